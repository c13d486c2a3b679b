#include <cmath>
#include <span>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/complex_ops.h"
#include "calc/number_text.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

struct Quantity {
    const char* value;
    std::string text;
};

void ExpectQuantity(double value, const std::string& text, const Quantity& expected)
{
    EXPECT_TRUE(SameBits(value, Dbl(expected.value)));
    EXPECT_EQ(text, expected.text);
}

struct OperationRow {
    ComplexOp op;
    Quantity a, b, m, angle;
};

// Z1 = 3 + j4, Z2 = 1 + j2
// clang-format off
const OperationRow kOperationRows[] = {
    {ComplexOp::Sum, {"4", "4"}, {"6", "6"}, {"7.211102550927978", "7,211"}, {"56.30993343456412", "56,3"}},
    {ComplexOp::Difference, {"2", "2"}, {"2", "2"}, {"2.8284271247461903", "2,828"}, {"45.00000076761726", "45"}},
    {ComplexOp::Product, {"-5", "-5"}, {"10", "10"}, {"11.180339887498949", "11,18"}, {"-63.434949905005595", "-63,4"}},
    {ComplexOp::Quotient,
     {"2.2", "2,2"},
     {"-0.4", "-0,4"},
     {"2.23606797749979", "2,236"},
     {"-10.304846644547764", "-10,3"}},
};
// clang-format on

TEST(CalcComplex, OperationsOnThreePlusJFourAndOnePlusJTwo)
{
    for (const OperationRow& row : kOperationRows) {
        SCOPED_TRACE("operation " + std::to_string(static_cast<int>(row.op)));
        const ComplexResult r = CalcComplex(row.op, "3", "4", "1", "2", ',');
        ExpectQuantity(r.M1, r.M1Text, {"5", "5"});
        ExpectQuantity(r.Angle1, r.Angle1Text, {"53.13010326045784", "53,1"});
        ExpectQuantity(r.M2, r.M2Text, {"2.23606797749979", "2,236"});
        ExpectQuantity(r.Angle2, r.Angle2Text, {"63.434949905005595", "63,4"});
        ExpectQuantity(r.A, r.AText, row.a);
        ExpectQuantity(r.B, r.BText, row.b);
        ExpectQuantity(r.M, r.MText, row.m);
        ExpectQuantity(r.Angle, r.AngleText, row.angle);
    }
}

struct InputRow {
    ComplexOp op;
    std::string a1, b1, a2, b2;
    const char* read[4];
};

const InputRow kInputRows[] = {
    {ComplexOp::Sum, "3", "4", "1", "2", {"3", "4", "1", "2"}},
    {ComplexOp::Difference, " -3 ", "+4,5E1", ",25", "-0", {"-3", "45", "0.25", "-0"}},
    {ComplexOp::Product, "1E-320", "1E-400", "0,1", "1E308", {"1e-320", "0", "0.1", "1e308"}},
    {ComplexOp::Quotient, "0", "0", "1", "-1", {"0", "0", "1", "-1"}},
};

TEST(CalcComplex, ResultHoldsTheOperationAndTheInputsAsRead)
{
    for (const InputRow& row : kInputRows) {
        SCOPED_TRACE("operation " + std::to_string(static_cast<int>(row.op)) + ": " + row.a1 + ", " + row.b1 + ", "
                     + row.a2 + ", " + row.b2);
        const ComplexResult r = CalcComplex(row.op, row.a1, row.b1, row.a2, row.b2, ',');
        EXPECT_EQ(r.Op, row.op);
        EXPECT_TRUE(SameBits(r.A1, Dbl(row.read[0])));
        EXPECT_TRUE(SameBits(r.B1, Dbl(row.read[1])));
        EXPECT_TRUE(SameBits(r.A2, Dbl(row.read[2])));
        EXPECT_TRUE(SameBits(r.B2, Dbl(row.read[3])));
    }
}

TEST(CalcComplex, FullStopSeparator)
{
    const ComplexResult r = CalcComplex(ComplexOp::Quotient, "3", "4.0", "1", "2", '.');
    EXPECT_EQ(r.AText, "2.2");
    EXPECT_EQ(r.M2Text, "2.236");
}

TEST(CalcComplex, ZeroSecondOperandIsAcceptedExceptByTheQuotient)
{
    for (const ComplexOp op : {ComplexOp::Sum, ComplexOp::Difference, ComplexOp::Product}) {
        SCOPED_TRACE("operation " + std::to_string(static_cast<int>(op)));
        const ComplexResult r = CalcComplex(op, "0", "0", "0", "0", ',');
        EXPECT_TRUE(SameBits(r.M2, 0));
        EXPECT_TRUE(SameBits(r.Angle2, 90));
        EXPECT_EQ(r.Angle2Text, "90");
        EXPECT_EQ(r.MText, "0");
    }
}

struct AngleRow {
    const char* re;
    const char* im;
    const char* degrees;
    std::string text;
};

// A plain arctangent of im / re, blind to the quadrant, with 3.1415926 for pi.
const AngleRow kAngleRows[] = {
    {"-3", "4", "-53.13010326045784", "-53,1"},
    {"-3", "0", "-0", "0"},
    {"-3", "-0", "0", "0"},
    {"0", "-5", "90", "90"},
    {"-0", "-5", "90", "90"},
    {"0", "0", "90", "90"},
    {"1", "1", "45.00000076761726", "45"},
    {"1", "1e20", "90.00000153523452", "90"},
    {"-1", "1e300", "-90.00000153523452", "-90"},
    {"1", "1e-320", "5.72953e-319", "5,73E-319"}, // subnormal, no fault
};

void ExpectAngles(std::span<const AngleRow> rows, double (*angleOf)(double, double))
{
    for (const AngleRow& row : rows) {
        SCOPED_TRACE(std::string(row.re) + " + j" + row.im);
        const double angle = angleOf(Dbl(row.re), Dbl(row.im));
        EXPECT_TRUE(SameBits(angle, Dbl(row.degrees)));
        EXPECT_EQ(FormatNumberText(angle, 3, ','), row.text);
    }
}

TEST(ComplexAngle, PlainArctangentInDegrees)
{
    ExpectAngles(kAngleRows, ComplexAngle);
}

// atan2 in degrees with the same factor: the negative real axis at 180.0000031.
const AngleRow kArgumentRows[] = {
    {"3", "4", "53.13010326045784", "53,1"},
    {"1", "1", "45.00000076761726", "45"},
    {"-3", "4", "126.86989981001119", "127"},
    {"-1", "-1", "-135.00000230285178", "-135"},
    {"2", "0", "0", "0"},
    {"2", "-0", "0", "0"},
    {"-2", "0", "180.00000307046903", "180"},
    {"-2", "-0", "180.00000307046903", "180"}, // never -180
    {"-0", "5", "90.00000153523452", "90"},
    {"0", "-5", "-90.00000153523452", "-90"},
    {"1e-320", "-1", "-90.00000153523452", "-90"},
    {"-1e300", "1e-300", "180.00000307046903", "180"},
    {"0", "0", "0", "0"},
    {"-0", "-0", "0", "0"},
};

TEST(ComplexArgument, DirectionInAllFourQuadrants)
{
    ExpectAngles(kArgumentRows, ComplexArgument);
}

struct FailureRow {
    ComplexOp op;
    std::string a1, b1, a2, b2;
    const std::type_info& kind;
    std::string message;
};

const std::string kInvalidOp = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

const FailureRow kFailureRows[] = {
    {ComplexOp::Quotient, "1", "1", "0", "0", typeid(EInvalidOp), kInvalidOp},
    {ComplexOp::Quotient, "0", "0", "0", "0", typeid(EInvalidOp), kInvalidOp},
    {ComplexOp::Quotient, "1E300", "0", "1E-300", "0", typeid(EOverflow), kOverflow},
    {ComplexOp::Quotient, "1E-400", "0", "-0", "1E-400", typeid(EInvalidOp), kInvalidOp},
    {ComplexOp::Sum, "1E308", "0", "1E308", "0", typeid(EOverflow), kOverflow},
    {ComplexOp::Difference, "0", "-1E308", "0", "1E308", typeid(EOverflow), kOverflow},
    {ComplexOp::Product, "1E200", "0", "1E200", "0", typeid(EOverflow), kOverflow},
    {ComplexOp::Sum, "1,5E308", "1,5E308", "0", "0", typeid(EOverflow), kOverflow},
    {ComplexOp::Sum, "1E400", "abc", "0", "0", typeid(EOverflow), kOverflow},
    {ComplexOp::Sum, "1", "abc", "1E400", "0", typeid(EConvertError), "'abc' is not a valid floating point value"},
    {ComplexOp::Quotient, "1", "1", "0", "", typeid(EConvertError), "'' is not a valid floating point value"},
};

TEST(CalcComplex, FaultsStopAtTheEarliestProblem)
{
    for (const FailureRow& row : kFailureRows) {
        SCOPED_TRACE("operation " + std::to_string(static_cast<int>(row.op)) + ": " + row.a1 + ", " + row.b1 + ", "
                     + row.a2 + ", " + row.b2);
        EXPECT_TRUE(
            FailsWith([&] { CalcComplex(row.op, row.a1, row.b1, row.a2, row.b2, ','); }, row.kind, row.message));
    }
}

TEST(ComplexModulus, OverflowsOnlyBeyondTheDoubleRange)
{
    EXPECT_TRUE(SameBits(ComplexModulus(Dbl("1.7976931348623157e308"), 0), Dbl("1.7976931348623157e308")));
    EXPECT_TRUE(SameBits(ComplexModulus(-3, -4), 5));
    EXPECT_TRUE(SameBits(ComplexModulus(Dbl("5e-324"), 0), Dbl("5e-324")));
    EXPECT_TRUE(FailsWith([] { ComplexModulus(1.5e308, 1.5e308); }, typeid(EOverflow), kOverflow));
}

} // namespace
} // namespace calc::test
