// Random circuits typed as users type them, against mpmath's values of the exact inputs
// (tools/gen_rlc_cases.py): within 2 units in the last place, and near resonance within what the
// inputs' rounding to extended leaves of X_L - X_C.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/rlc_circuit.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

#include "tests/calc/rlc_cases.inc"

// Distance in doubles between two finite values.
std::uint64_t UlpDistance(double a, double b)
{
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t da = ordered(a);
    const std::int64_t db = ordered(b);
    return da > db ? static_cast<std::uint64_t>(da) - static_cast<std::uint64_t>(db)
                   : static_cast<std::uint64_t>(db) - static_cast<std::uint64_t>(da);
}

TEST(RlcReferenceCases, WithinTwoUlpOfTheExactValues)
{
    std::uint64_t worstPlain = 0;
    for (const char separator : {',', '.'}) {
        for (const RlcCase& c : kRlcCases) {
            std::string in[5];
            for (int k = 0; k < 5; ++k)
                in[k] = WithSeparator(c.in[k], separator);
            const RlcTexts texts{in[0], in[1], in[2], in[3], in[4]};
            SCOPED_TRACE(std::string(c.parallel ? "parallel" : "series") + " R=" + c.in[0] + " L=" + c.in[1]
                         + " C=" + c.in[2] + " f=" + c.in[3] + " U=" + c.in[4]);
            const RlcReading reading =
                ReadRlcInputs(c.parallel ? RlcConnection::Parallel : RlcConnection::Series, texts, separator);
            ASSERT_TRUE(reading.inputs.has_value()) << reading.refusals.front().message;
            const RlcResult result = CalcRlc(*reading.inputs);
            for (std::size_t i = 0; i < kRlcQuantityCount; ++i) {
                const RlcValue& value = result.values[i];
                const double expected = std::bit_cast<double>(static_cast<std::uint64_t>(c.bits[i]));
                SCOPED_TRACE(RlcInfo(static_cast<RlcQuantity>(i)).key);
                switch (c.kinds[i]) {
                case 'A':
                    EXPECT_EQ(value.kind, RlcValue::Kind::Absent);
                    break;
                case 'I':
                    EXPECT_EQ(value.kind, RlcValue::Kind::Infinite);
                    EXPECT_TRUE(SameBits(value.number, expected));
                    break;
                default: {
                    ASSERT_EQ(value.kind, RlcValue::Kind::Finite) << value.reason;
                    const double magnitude = std::fabs(expected);
                    const double ulp = std::nextafter(magnitude, INFINITY) - magnitude;
                    const double slack = c.kinds[i] == 'N' ? c.slack * magnitude / ulp : 0;
                    const std::uint64_t allowed = 2 + static_cast<std::uint64_t>(std::fmin(slack, 1e18));
                    const std::uint64_t distance = UlpDistance(value.number, expected);
                    EXPECT_LE(distance, allowed) << "got " << Hex(value.number) << ", exact " << Hex(expected);
                    if (c.kinds[i] == 'F' || c.slack < 0x1p-60)
                        worstPlain = std::max(worstPlain, distance);
                }
                }
            }
        }
    }
    RecordProperty("worst_ulp_away_from_resonance", std::to_string(worstPlain));
}

} // namespace
} // namespace calc::test
