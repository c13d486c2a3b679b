// Each public entry of the core computes in its own x87 state and gives the caller's control
// word back on every way out; a caller with exceptions unmasked gets no trap from flags the core
// raised, and the caller's own flags stay.

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "calc/reactance.h"
#include "tests/calc/test_support.h"
#include "tests/calc/x87_state.h"

namespace calc::test {
namespace {

struct CallRow {
    const char* name;
    std::function<void()> call;
    const std::type_info* fault; // nullptr: succeeds
};

const CallRow kCalls[] = {
    {"CalcConversion1", [] { CalcConversion1("8,0E0", ",42157658", "5,262", ','); }, nullptr},
    {"CalcConversion2", [] { CalcConversion2("50", "31,42", "318,3", ','); }, nullptr},
    {"CalcComplex", [] { CalcComplex(ComplexOp::Quotient, "3", "4", "1", "2", ','); }, nullptr},
    {"ParseNumberText", [] { ParseNumberText("1E-4940", ','); }, nullptr},
    {"FormatNumberText", [] { FormatNumberText(0.1, 4, ','); }, nullptr},
    {"FormatNumberText of a subnormal", [] { FormatNumberText(-4.94e-324, 4, ','); }, nullptr},
    {"ComplexModulus", [] { ComplexModulus(1, 1); }, nullptr},
    {"ComplexAngle", [] { ComplexAngle(3, 1); }, nullptr},
    {"ComplexModulus of subnormals", [] { ComplexModulus(4.94e-324, -4.94e-324); }, nullptr},
    {"ComplexAngle of subnormals", [] { ComplexAngle(4.94e-324, -4.94e-324); }, nullptr},
    {"ComplexArgument", [] { ComplexArgument(-3, -0.0); }, nullptr},
    {"ComplexArgument of subnormals", [] { ComplexArgument(-4.94e-324, 4.94e-324); }, nullptr},
    {"InductiveReactance", [] { InductiveReactance(1e300, 1e300); }, nullptr},
    {"CapacitiveReactance", [] { CapacitiveReactance(0, 10); }, nullptr},
    {"ResonanceFrequency of subnormals", [] { ResonanceFrequency(4.94e-324, 4.94e-324); }, nullptr},
    {"ResonanceReactance", [] { ResonanceReactance(100, 10); }, nullptr},
    {"EConvertError", [] { CalcConversion1("50", "1.5", "1", ','); }, &typeid(EConvertError)},
    {"EZeroDivide", [] { CalcConversion1("50", "1", "0", ','); }, &typeid(EZeroDivide)},
    {"EInvalidOp", [] { CalcComplex(ComplexOp::Quotient, "0", "0", "0", "0", ','); }, &typeid(EInvalidOp)},
    {"EOverflow", [] { CalcComplex(ComplexOp::Product, "1E200", "0", "1E200", "0", ','); }, &typeid(EOverflow)},
    {"EOverflow in ComplexModulus", [] { ComplexModulus(1.5e308, 1.5e308); }, &typeid(EOverflow)},
};

struct CallerRow {
    std::uint16_t control;
    std::uint16_t flags;
};

const CallerRow kCallers[] = {
    {0x037F, 0x00}, // what the core wants
    {0x027F, 0x00}, // 53-bit: a new Windows thread
    {0x0C7F, 0x00}, // 24-bit, toward zero
    {0x1372, 0x00}, // invalid, zero divide and overflow unmasked (0x1332; bit 6 reads as set)
    {0x0340, 0x00}, // every exception unmasked: a leaked flag would trap at once
    {0x027F, 0x04}, // a zero-divide flag of the caller's own
    {0x037F, 0x21}, // invalid and inexact flags of the caller's own
};

TEST(X87Scope, CallerStateComesBackAfterSuccessAndEveryFailureKind)
{
    const std::uint16_t before = X87Control();
    for (const CallerRow& caller : kCallers) {
        for (const CallRow& row : kCalls) {
            SCOPED_TRACE(std::string(row.name) + " called with control word " + std::to_string(caller.control)
                         + " and flags " + std::to_string(caller.flags));
            SetX87Control(caller.control);
            SetX87StatusFlags(caller.flags);
            const std::type_info* fault = nullptr;
            try {
                row.call();
            } catch (const Exception& failure) {
                fault = &typeid(failure);
            }
            const std::uint16_t control = X87Control();
            const std::uint16_t flags = X87StatusFlags();
            SetX87Control(before); // clears the flags first, so that nothing traps here
            EXPECT_EQ(control, caller.control);
            const std::uint16_t raised = flags & ~caller.flags;
            EXPECT_EQ(flags & caller.flags, caller.flags) << "the caller's own flags are kept";
            EXPECT_EQ(raised & ~caller.control & kX87Flags, 0) << "nothing left pending where the caller unmasked it";
            EXPECT_EQ(raised & kX87FaultFlags, 0) << "faults are checked, never raised";
            EXPECT_TRUE(fault == row.fault || (fault && row.fault && *fault == *row.fault))
                << (fault ? fault->name() : "no failure");
        }
    }
}

// The example that gives other last digits when the core computes at the caller's precision.
TEST(X87Scope, ResultsDoNotDependOnTheCallersPrecisionOrRounding)
{
    const std::uint16_t before = X87Control();
    SetX87Control(0x037F);
    const Conversion1Result expected = CalcConversion1("8,0E0", ",42157658", "5,262", ',');
    for (const std::uint16_t control : {std::uint16_t{0x027F}, std::uint16_t{0x0C7F}, std::uint16_t{0x007F}}) {
        SCOPED_TRACE(control);
        SetX87Control(control);
        const Conversion1Result r = CalcConversion1("8,0E0", ",42157658", "5,262", ',');
        SetX87Control(before);
        EXPECT_TRUE(SameBits(r.XL, expected.XL));
        EXPECT_TRUE(SameBits(r.XC, expected.XC));
        EXPECT_EQ(r.XLText, expected.XLText);
    }
    EXPECT_TRUE(SameBits(expected.XL, Dbl("0.02119074982498093")));
}

} // namespace
} // namespace calc::test
