#include <cfenv>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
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

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

// The start-up failure box names a failure by ClassName(): whatever a calculation
// raises, and the kinds above them, must name their own class.
TEST(Failures, EachKindNamesItself)
{
    const std::function<void()> raisers[] = {
        [] { CalcConversion1("abc", "1", "1", ','); },
        [] { CalcConversion1("0", "5", "5", ','); },
        [] { CalcConversion2("0", "0", "1", ','); },
        [] { CalcConversion1("1E400", "1", "1", ','); },
        [] { throw EMathError("m"); },
        [] { throw EExternal("x"); },
        [] { throw Exception("e"); },
    };
    for (const auto& raise : raisers) {
        try {
            raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const Exception& failure) {
            EXPECT_EQ("calc::" + std::string(failure.ClassName()), Demangled(typeid(failure)));
        }
    }
}

// Faults are found before they happen: no infinity, not-a-number or fault flag is ever
// produced, so nothing is left for the next calculation and a trapping unit would not trap.
TEST(Failures, CalculationsLeaveNoFaultFlags)
{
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
    attempt([] { CalcComplex(ComplexOp::Quotient, "1", "1", "0", "0", ','); });
    attempt([] { CalcComplex(ComplexOp::Sum, "1,5E308", "1,5E308", "0", "0", ','); });
    attempt([] { CalcComplex(ComplexOp::Product, "1E200", "0", "1E200", "0", ','); });
    attempt([] { ParseNumberText("1E4933", ','); });
    attempt([] { ParseNumberText("1E4999", ','); });
    attempt([] { ParseNumberText(std::string(4940, '9'), ','); });
    attempt([] { ParseNumberText("1E4932", ','); });
    attempt([] { CalcComplex(ComplexOp::Sum, "1E4932", "0", "0", "0", ','); });
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    const Conversion1Result r = CalcConversion1("50", "100", "10", ',');
    EXPECT_EQ(r.XC, 318.309891613572);
}

} // namespace
} // namespace calc::test
