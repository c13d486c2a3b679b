#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/conversions.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

struct Quantity {
    const char* value;
    std::string text;
};

struct ConversionRow {
    std::string in1, in2, in3;
    Quantity q1, q2, q3;
};

template <typename Result>
void ExpectQuantities(const ConversionRow& row, const Result& r, double Result::*v1, std::string Result::*t1,
                      double Result::*v2, std::string Result::*t2, double Result::*v3, std::string Result::*t3)
{
    EXPECT_TRUE(SameBits(r.*v1, Dbl(row.q1.value)));
    EXPECT_EQ(r.*t1, row.q1.text);
    EXPECT_TRUE(SameBits(r.*v2, Dbl(row.q2.value)));
    EXPECT_EQ(r.*t2, row.q2.text);
    EXPECT_TRUE(SameBits(r.*v3, Dbl(row.q3.value)));
    EXPECT_EQ(r.*t3, row.q3.text);
}

// clang-format would spread a long row one value to a line; one row, one line.
// clang-format off
const ConversionRow kConversion1Rows[] = {
    {"50", "100", "10", {"314.15926", "314,2"}, {"31.415926000000002", "31,42"}, {"318.309891613572", "318,3"}},
    {"1000", "1", "1", {"6283.1852", "6283"}, {"6.2831852", "6,283"}, {"159.15494580678603", "159,2"}},
    {"50", "0,5", "2200", {"314.15926", "314,2"}, {"0.15707963", "0,1571"}, {"1.4468631436980546", "1,447"}},
    {"100000", "10", "0,001", {"628318.52", "6,283E5"}, {"6283.1852", "6283"}, {"1591.54945806786", "1592"}},
    {"1", "0,01", "1000", {"6.2831852", "6,283"}, {"6.2831852E-5", "6,283E-5"}, {"159.15494580678603", "159,2"}},
    {"-50", "100", "10", {"-314.15926", "-314,2"}, {"-31.415926000000002", "-31,42"}, {"-318.309891613572", "-318,3"}},
    {"2,8E307", "1", "1", {"1.759291856E308", "1,759E308"}, {"1.759291856E305", "1,759E305"},
     {"5.684105207385215E-303", "5,684E-303"}},
};
// clang-format on

// clang-format would spread a long row one value to a line; one row, one line.
// clang-format off
const ConversionRow kConversion2Rows[] = {
    {"50", "31,42", "318,3", {"314.15926", "314,2"}, {"100.01296794498434", "100,01"}, {"10.000310763857117", "10"}},
    {"50", "31,415926", "318,30989", {"314.15926", "314,2"}, {"99.99999999999999", "100"}, {"10.00000005069186", "10"}},
    {"1000", "1", "1", {"6283.1852", "6283"}, {"0.15915494580678602", "0,15915"}, {"159.15494580678603", "159,2"}},
    {"50", "100", "100", {"314.15926", "314,2"}, {"318.309891613572", "318,31"}, {"31.830989161357202", "31,83"}},
    {"1E-300", "1", "1", {"6.2831852E-300", "6,283E-300"}, {"1.5915494580678601E302", "1,5915E302"},
     {"1.5915494580678602E305", "1,592E305"}},
};
// clang-format on

TEST(CalcConversion1, Results)
{
    for (const ConversionRow& row : kConversion1Rows) {
        SCOPED_TRACE("F=" + row.in1 + " L=" + row.in2 + " C=" + row.in3);
        const Conversion1Result r = CalcConversion1(row.in1, row.in2, row.in3, ',');
        ExpectQuantities(row, r, &Conversion1Result::Omega, &Conversion1Result::OmegaText, &Conversion1Result::XL,
                         &Conversion1Result::XLText, &Conversion1Result::XC, &Conversion1Result::XCText);
    }
}

TEST(CalcConversion2, Results)
{
    for (const ConversionRow& row : kConversion2Rows) {
        SCOPED_TRACE("F=" + row.in1 + " XL=" + row.in2 + " XC=" + row.in3);
        const Conversion2Result r = CalcConversion2(row.in1, row.in2, row.in3, ',');
        ExpectQuantities(row, r, &Conversion2Result::Omega, &Conversion2Result::OmegaText, &Conversion2Result::L,
                         &Conversion2Result::LText, &Conversion2Result::C, &Conversion2Result::CText);
    }
}

TEST(CalcConversion1, FullStopSeparator)
{
    const Conversion1Result r = CalcConversion1("100000", "0.5", "2200", '.');
    EXPECT_EQ(r.OmegaText, "6.283E5");
    EXPECT_EQ(r.XLText, "314.2");
    EXPECT_TRUE(FailsWith([] { CalcConversion1("50", "0,5", "1", '.'); }, typeid(EConvertError),
                          "'0,5' is not a valid floating point value"));
}

// Three input texts and the doubles the calculation read from them.
struct InputRow {
    std::string in1, in2, in3;
    const char* read1;
    const char* read2;
    const char* read3;
};

const InputRow kConversion1Inputs[] = {
    {"50", "100", "10", "50", "100", "10"},
    {" 5E1", ",5", "-0,001 ", "50", "0.5", "-0.001"},
    {"2,8E307", "1E-320", "1", "2.8e307", "1e-320", "1"}, // subnormal L as read
};

const InputRow kConversion2Inputs[] = {
    {"50", "31,42", "318,3", "50", "31.42", "318.3"},
    {"+50", "1E-400", "0,5", "50", "0", "0.5"}, // 1E-400 reads as 0
    {"50", "-0", "1E308", "50", "-0", "1e308"},
};

template <typename Result>
void ExpectInputsAsRead(std::span<const InputRow> rows,
                        Result (*calculate)(std::string_view, std::string_view, std::string_view, char),
                        double Result::*v1, double Result::*v2, double Result::*v3)
{
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.in1 + "; " + row.in2 + "; " + row.in3);
        const Result r = calculate(row.in1, row.in2, row.in3, ',');
        EXPECT_TRUE(SameBits(r.*v1, Dbl(row.read1)));
        EXPECT_TRUE(SameBits(r.*v2, Dbl(row.read2)));
        EXPECT_TRUE(SameBits(r.*v3, Dbl(row.read3)));
    }
}

TEST(CalcConversion1, ResultHoldsTheInputsAsRead)
{
    ExpectInputsAsRead(kConversion1Inputs, CalcConversion1, &Conversion1Result::F, &Conversion1Result::L,
                       &Conversion1Result::C);
}

TEST(CalcConversion2, ResultHoldsTheInputsAsRead)
{
    ExpectInputsAsRead(kConversion2Inputs, CalcConversion2, &Conversion2Result::F, &Conversion2Result::XL,
                       &Conversion2Result::XC);
}

struct FailureRow {
    std::string in1, in2, in3;
    const std::type_info& kind;
    std::string message;
};

const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalidOp = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

const FailureRow kConversion1Failures[] = {
    {"0", "5", "5", typeid(EZeroDivide), kZeroDivide},
    {"50", "5", "0", typeid(EZeroDivide), kZeroDivide},
    {"0", "0", "0", typeid(EZeroDivide), kZeroDivide},
    {"1E-400", "1", "1", typeid(EZeroDivide), kZeroDivide},
    {"1E400", "1", "1", typeid(EOverflow), kOverflow},
    {"2,9E307", "1", "1", typeid(EOverflow), kOverflow},
    {"1E308", "1", "1", typeid(EOverflow), kOverflow},
    {"1E-300", "1", "1E-300", typeid(EOverflow), kOverflow},
    {"1E300", "1E300", "1", typeid(EOverflow), kOverflow},
    {"abc", "0", "0", typeid(EConvertError), "'abc' is not a valid floating point value"},
    {"1", "", "x", typeid(EConvertError), "'' is not a valid floating point value"},
    {"1E400", "x", "0", typeid(EOverflow), kOverflow},
    {"1", "1E999", "x", typeid(EOverflow), kOverflow},
};

const FailureRow kConversion2Failures[] = {
    {"0", "0", "5", typeid(EInvalidOp), kInvalidOp},
    {"0", "0", "0", typeid(EInvalidOp), kInvalidOp},
    {"0", "5", "5", typeid(EZeroDivide), kZeroDivide},
    {"0", "5", "0", typeid(EZeroDivide), kZeroDivide},
    {"50", "5", "0", typeid(EZeroDivide), kZeroDivide},
    {"1E-300", "1E300", "1", typeid(EOverflow), kOverflow},
    {"1E-300", "1", "1E-300", typeid(EOverflow), kOverflow},
    {"2,9E307", "0", "0", typeid(EOverflow), kOverflow},
    {" 5 ", "5 0", "0", typeid(EConvertError), "'5 0' is not a valid floating point value"},
};

TEST(CalcConversion1, FaultsStopAtTheEarliestProblem)
{
    for (const FailureRow& row : kConversion1Failures) {
        SCOPED_TRACE("F=" + row.in1 + " L=" + row.in2 + " C=" + row.in3);
        EXPECT_TRUE(FailsWith([&] { CalcConversion1(row.in1, row.in2, row.in3, ','); }, row.kind, row.message));
    }
}

TEST(CalcConversion2, FaultsStopAtTheEarliestProblem)
{
    for (const FailureRow& row : kConversion2Failures) {
        SCOPED_TRACE("F=" + row.in1 + " XL=" + row.in2 + " XC=" + row.in3);
        EXPECT_TRUE(FailsWith([&] { CalcConversion2(row.in1, row.in2, row.in3, ','); }, row.kind, row.message));
    }
}

} // namespace
} // namespace calc::test
