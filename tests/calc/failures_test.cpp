#include <cfenv>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/failures.h"
#include "calc/number_text.h"

namespace calc::test {
namespace {

struct KindRow {
    std::shared_ptr<Exception> failure;
    const char* className;
    const char* message;
};

TEST(Failures, KindsNamesAndMessages) {
    const KindRow rows[] = {
        {std::make_shared<EConvertError>("1,5,3"), "EConvertError", "'1,5,3' is not a valid floating point value"},
        {std::make_shared<EConvertError>(" x "), "EConvertError", "' x ' is not a valid floating point value"},
        {std::make_shared<EInvalidOp>(), "EInvalidOp", "Invalid floating point operation"},
        {std::make_shared<EZeroDivide>(), "EZeroDivide", "Floating point division by zero"},
        {std::make_shared<EOverflow>(), "EOverflow", "Floating point overflow"},
        {std::make_shared<EMathError>("m"), "EMathError", "m"},
        {std::make_shared<EExternal>("x"), "EExternal", "x"},
        {std::make_shared<Exception>("e"), "Exception", "e"},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.className);
        EXPECT_STREQ(row.failure->ClassName(), row.className);
        EXPECT_STREQ(row.failure->what(), row.message);
        EXPECT_EQ(row.failure->Message(), row.message);
    }
}

TEST(Failures, KindTree) {
    const EZeroDivide zeroDivide;
    const EConvertError convertError("a");
    const std::exception& zeroDivideAsStd = zeroDivide;
    const Exception& convertErrorAsBase = convertError;
    EXPECT_NE(dynamic_cast<const EMathError*>(&zeroDivideAsStd), nullptr);
    EXPECT_NE(dynamic_cast<const EExternal*>(&zeroDivideAsStd), nullptr);
    EXPECT_EQ(dynamic_cast<const EMathError*>(&convertErrorAsBase), nullptr);
    EXPECT_EQ(dynamic_cast<const EExternal*>(&convertErrorAsBase), nullptr);
}

// Faults are found before they happen: no infinity, not-a-number or fault flag is ever
// produced, so nothing is left for the next calculation and a trapping unit would not trap.
TEST(Failures, CalculationsLeaveNoFaultFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto attempt = [](auto call) {
        try {
            call();
        } catch (const Exception&) {
        }
    };
    attempt([] { CalcConversion1("0", "5", "5", ','); });
    attempt([] { CalcConversion1("2,9E307", "1", "1", ','); });
    attempt([] { CalcConversion1("1E-300", "1", "1E-300", ','); });
    attempt([] { CalcConversion2("0", "0", "0", ','); });
    attempt([] { CalcConversion2("50", "5", "0", ','); });
    attempt([] { CalcComplex(coQuotient, "1", "1", "0", "0", ','); });
    attempt([] { CalcComplex(coSum, "1,5E308", "1,5E308", "0", "0", ','); });
    attempt([] { CalcComplex(coProduct, "1E200", "0", "1E200", "0", ','); });
    attempt([] { ParseNumberText("1E4933", ','); });
    attempt([] { ParseNumberText("1E4999", ','); });
    attempt([] { ParseNumberText(std::string(4940, '9'), ','); });
    attempt([] { ParseNumberText("1E4932", ','); });
    attempt([] { CalcComplex(coSum, "1E4932", "0", "0", "0", ','); });
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    const TConversion1Result r = CalcConversion1("50", "100", "10", ',');
    EXPECT_EQ(r.XC, 318.309891613572);
}

} // namespace
} // namespace calc::test
