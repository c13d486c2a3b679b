#pragma once
// Properties every calculation keeps: it returns a complete record of finite values whose
// texts are those values formatted, or it raises one of its four failure kinds; a failure of
// an input is the one of the first input that cannot be read.

#include <cfenv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "fuzz/fuzz_check.h"

namespace fuzz {

struct ExpectedInputs {
    std::vector<double> values; // the inputs rounded to double, when all can be read
    std::optional<std::string> failure; // else the kind and message of the first that cannot
};

// Reads the inputs as a calculation does, in order; a value beyond the double range overflows.
inline ExpectedInputs ReadInputs(const std::vector<std::string>& texts, char separator)
{
    ExpectedInputs expected;
    for (const std::string& text : texts) {
        long double value;
        try {
            value = calc::ParseNumberText(text, separator);
        } catch (const calc::EConvertError&) {
            expected.failure = "EConvertError: " + ConvertErrorMessage(text);
            return expected;
        }
        // half-way between the largest double and 2^1024, and above, rounds beyond the range
        if (std::fabs(value) >= 0x1.fffffffffffff8p+1023L) {
            expected.failure = "EOverflow: Floating point overflow";
            return expected;
        }
        expected.values.push_back(static_cast<double>(value));
    }
    return expected;
}

// a is b or one of b's neighbours: what rounding twice (to extended, then to double) allows.
inline bool WithinOneStep(double a, double b)
{
    return a == b || a == std::nextafter(b, INFINITY) || a == std::nextafter(b, -INFINITY);
}

inline std::string Describe(const Input& input)
{
    std::string out = "separator '" + std::string(1, input.separator) + "', selector " + std::to_string(input.selector);
    for (const std::string& text : input.texts)
        out += ", " + Quoted(text);
    return out;
}

inline void RequireResult(double value, const std::string& text, int precision, char separator, const char* name,
                          const std::string& details)
{
    Require(std::isfinite(value), "a returned record holds no infinity or not-a-number",
            details + ", " + name + " = " + std::to_string(value));
    Require(text == calc::FormatNumberText(value, precision, separator), "each result text is its value formatted",
            details + ", " + name + " text " + Quoted(text));
}

// Runs the calculation; returns the failure as "Kind: message", or nothing for a record,
// which `check` then examines. Checks the failure kind and the input failure order.
template <typename Calculation, typename Check>
std::optional<std::string> RunCalculation(const Input& input, Calculation calculation, Check check)
{
    const std::string details = Describe(input);
    const ExpectedInputs expected = ReadInputs(input.texts, input.separator);
    std::optional<std::string> failure;
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        check(calculation(), expected.values, details);
    } catch (const calc::Exception& e) {
        const char* kind = CalculationFailureKind(e);
        Require(kind != nullptr, "a calculation raises only EConvertError, EZeroDivide, EInvalidOp or EOverflow",
                details + ", got " + e.ClassName());
        failure = std::string(kind) + ": " + e.Message();
    } catch (...) {
        Broken("a calculation raises only its four failure kinds", details + ", got a foreign exception");
    }
    Require(!std::fetestexcept(kFaultFlags), "a calculation leaves no floating-point fault flag raised", details);
    if (expected.failure) {
        Require(failure == expected.failure, "the first input that cannot be read is the failure",
                details + ", expected " + *expected.failure + ", got " + failure.value_or("a record"));
    } else if (failure) {
        Require(failure->rfind("EConvertError", 0) != 0, "no conversion error when every input reads",
                details + ", got " + *failure);
    }
    return failure;
}

} // namespace fuzz
