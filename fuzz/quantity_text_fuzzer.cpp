// ReadQuantityText on any bytes, for each unit: it never fails and raises no floating-point fault; a
// value is zero or a normal double in size; a plain number (digits, sign, separator, exponent,
// spaces) it accepts reads to the same bits through ParseNumberText, as the main window reads it,
// but for a zero with an exponent too long for ParseNumberText.

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "calc/quantity_text.h"
#include "fuzz/fuzz_check.h"

namespace {

bool IsPlainNumber(const std::string& text, char separator)
{
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ' || c == separator))
            return false;
    return true;
}

// The exponent's size as written, saturated; ParseNumberText stops reading an exponent at 500.
long ExponentSize(const std::string& text)
{
    std::size_t i = text.find_first_of("Ee");
    if (i == std::string::npos)
        return 0;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    long size = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        size = size < 100000 ? size * 10 + (text[i] - '0') : size;
    return size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Input input = fuzz::SplitInput(data, size, 1);
    const std::string& text = input.texts[0];
    const std::string details = "text " + fuzz::Quoted(text) + ", separator '" + input.separator + "'";
    for (const calc::QuantityUnit unit : {calc::QuantityUnit::Ohm, calc::QuantityUnit::Henry, calc::QuantityUnit::Farad,
                                          calc::QuantityUnit::Hertz, calc::QuantityUnit::Volt}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const int rounding = std::fegetround();
        calc::QuantityText reading;
        try {
            reading = calc::ReadQuantityText(text, input.separator, unit);
        } catch (...) {
            fuzz::Broken("reading a quantity never fails", details);
        }
        fuzz::Require(!std::fetestexcept(fuzz::kFaultFlags), "reading raises no floating-point fault", details);
        fuzz::Require(std::fegetround() == rounding, "reading keeps the rounding mode", details);
        if (reading.status != calc::QuantityText::Status::Value)
            continue;
        const long double magnitude = std::fabs(reading.value);
        fuzz::Require(magnitude == 0 || (magnitude >= DBL_MIN && magnitude <= DBL_MAX),
                      "a value is zero or a normal double in size", details);
        if (!IsPlainNumber(text, input.separator))
            continue;
        try {
            const calc::Extended parsed = calc::ParseNumberText(text, input.separator);
            const calc::Extended expected = parsed == 0 ? 0 : parsed; // the reading has no -0
            fuzz::Require(std::memcmp(&expected, &reading.value, 10) == 0,
                          "a plain number reads as ParseNumberText reads it", details);
        } catch (const calc::EConvertError&) {
            // Only the zero with an exponent the main window stops reading ("0E5000") is ours alone.
            fuzz::Require(reading.value == 0 && ExponentSize(text) >= 500,
                          "a plain number the reading accepts ParseNumberText accepts too", details);
        }
    }
    return 0;
}
