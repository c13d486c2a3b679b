// Random texts and doubles checked against an exact-arithmetic model of the same rules
// (tools/gen_reference_cases.py): long digit strings, exponents across the whole extended
// range, subnormal results, half-way points at 18 and at P digits, and calculations whose
// extended intermediates the model rounds one by one (all results but the angles).

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/number_text.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

#include "tests/calc/reference_cases.inc"

bool SameExtended(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(ReferenceCases, ParseNumberText)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        if (!c.valid) {
            EXPECT_THROW(ParseNumberText(c.text, ','), EConvertError);
            continue;
        }
        const Extended value = ParseNumberText(c.text, ',');
        EXPECT_TRUE(SameExtended(value, c.value)) << std::hexfloat << value << " instead of " << c.value;
    }
}

TEST(ReferenceCases, FormatNumberText)
{
    for (const FormatCase& c : kFormatCases) {
        const double value = std::bit_cast<double>(static_cast<std::uint64_t>(c.bits));
        SCOPED_TRACE(Hex(value) + " with precision " + std::to_string(c.precision));
        EXPECT_EQ(FormatNumberText(value, c.precision, ','), c.text);
    }
}

std::vector<double> Calculate(const CalcCase& c)
{
    const std::string op = c.op;
    if (op == "CalcConversion1") {
        const auto r = CalcConversion1(c.in[0], c.in[1], c.in[2], ',');
        return {r.Omega, r.XL, r.XC};
    }
    if (op == "CalcConversion2") {
        const auto r = CalcConversion2(c.in[0], c.in[1], c.in[2], ',');
        return {r.Omega, r.L, r.C};
    }
    const ComplexOp kind = op == "Sum" ? ComplexOp::Sum
        : op == "Difference"           ? ComplexOp::Difference
        : op == "Product"              ? ComplexOp::Product
                                       : ComplexOp::Quotient;
    const auto r = CalcComplex(kind, c.in[0], c.in[1], c.in[2], c.in[3], ',');
    return {r.A, r.B, r.M1, r.M2, r.M};
}

TEST(ReferenceCases, Calculations)
{
    for (const CalcCase& c : kCalcCases) {
        SCOPED_TRACE(std::string(c.op) + "(" + c.in[0] + "; " + c.in[1] + "; " + c.in[2] + "; " + c.in[3] + ")");
        std::vector<double> values;
        try {
            values = Calculate(c);
        } catch (const Exception& failure) {
            EXPECT_STREQ(failure.ClassName(), c.fault);
            continue;
        }
        ASSERT_STREQ("", c.fault);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double expected = std::bit_cast<double>(static_cast<std::uint64_t>(c.bits[i]));
            // the model does not keep the sign of a zero
            if (expected == 0)
                EXPECT_EQ(values[i], 0) << "result " << i;
            else
                EXPECT_TRUE(SameBits(values[i], expected)) << "result " << i;
        }
    }
}

} // namespace
} // namespace calc::test
