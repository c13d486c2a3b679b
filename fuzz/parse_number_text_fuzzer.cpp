// ParseNumberText on any bytes: it returns a finite value of the right sign and size, or
// raises exactly EConvertError naming the text; it never leaves a fault flag raised.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_syntax.h"

namespace {

// Largest extended value is about 1.19e4932: below 1e4932 always fits, from 1e4933 never.
constexpr std::int64_t kLargestFittingDigits = 4932;

bool MustFit(const fuzz::NumberSyntax& s)
{
    if (s.significantDigits == 0)
        return true; // zero, whatever its exponent
    return s.significantDigits <= kLargestFittingDigits && s.significantDigits + s.scale <= kLargestFittingDigits;
}

bool MayFit(const fuzz::NumberSyntax& s)
{
    if (s.significantDigits == 0)
        return true;
    return s.significantDigits <= kLargestFittingDigits + 1
        && s.significantDigits - 1 + s.scale <= kLargestFittingDigits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Input input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.texts[0];
    const fuzz::NumberSyntax syntax = fuzz::ReadNumberSyntax(text, input.separator);
    const std::string details = "text " + fuzz::Quoted(text) + ", separator '" + input.separator + "'";

    std::feclearexcept(FE_ALL_EXCEPT);
    const int rounding = std::fegetround();
    bool parsed = false;
    calc::Extended value = 0;
    try {
        value = calc::ParseNumberText(text, input.separator);
        parsed = true;
    } catch (const calc::Exception& failure) {
        fuzz::Require(typeid(failure) == typeid(calc::EConvertError), "parsing fails only with EConvertError",
                      details + ", got " + failure.ClassName());
        fuzz::Require(failure.Message() == fuzz::ConvertErrorMessage(text),
                      "the conversion error names the text exactly",
                      details + ", message " + fuzz::Quoted(failure.Message()));
    } catch (...) {
        fuzz::Broken("parsing fails only with EConvertError", details + ", got a foreign exception");
    }
    fuzz::Require(!std::fetestexcept(fuzz::kFaultFlags), "parsing raises no floating-point fault", details);
    fuzz::Require(std::fegetround() == rounding, "parsing keeps the rounding mode", details);

    if (!syntax.wellFormed) {
        fuzz::Require(!parsed, "a malformed text is rejected", details);
        return 0;
    }
    if (!parsed) {
        fuzz::Require(!MustFit(syntax), "a well-formed text within the extended range is accepted", details);
        return 0;
    }
    fuzz::Require(MayFit(syntax), "a text beyond the extended range is rejected", details);
    fuzz::Require(std::isfinite(value), "a parsed value is finite", details);
    fuzz::Require(std::signbit(value) == syntax.negative, "the value has the text's sign", details);
    if (syntax.significantDigits == 0) {
        fuzz::Require(value == 0, "a text without a significant digit reads as zero", details);
        return 0;
    }
    // M x 10^n lies in [10^(D-1+n), 10^(D+n)); rounding may reach either end. Far below the
    // normal extended range the value loses digits to underflow, so only its size is checked
    // where it is still normal.
    const std::int64_t upper = syntax.significantDigits + syntax.scale;
    if (upper > -4900) {
        fuzz::Require(value != 0, "a non-zero text within range reads as non-zero", details);
        const long double size = std::log10(std::fabs(value));
        fuzz::Require(size >= static_cast<long double>(upper - 1) - 1e-15L
                          && size <= static_cast<long double>(upper) + 1e-15L,
                      "the value has the text's decimal size", details);
    }
    return 0;
}
