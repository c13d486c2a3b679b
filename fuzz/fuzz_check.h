#pragma once
// What the fuzz targets share: a broken property stops the run with a message (libFuzzer
// then keeps the input), the input split into texts, and the floating-point fault flags.

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "calc/failures.h"

namespace fuzz {

[[noreturn]] inline void Broken(const std::string& property, const std::string& details)
{
    std::fprintf(stderr, "\nBROKEN PROPERTY: %s\n  %s\n", property.c_str(), details.c_str());
    std::abort();
}

inline void Require(bool holds, const char* property, const std::string& details = {})
{
    if (!holds)
        Broken(property, details);
}

// The text with every byte outside printable ASCII written as \xNN, for messages.
inline std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out + "\"";
}

// The first byte picks the decimal separator (bit 0: ',' or '.') and, for the complex target,
// the operation (bits 1-2); the rest is split at '\n' into `count` texts, missing ones empty.
struct Input {
    char separator = '.';
    unsigned selector = 0;
    std::vector<std::string> texts;
};

inline Input SplitInput(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    Input input;
    input.texts.resize(count);
    if (size == 0)
        return input;
    input.separator = (data[0] & 1) ? ',' : '.';
    input.selector = data[0] >> 1;
    std::size_t field = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && field + 1 < count) {
            ++field;
        } else {
            input.texts[field] += static_cast<char>(data[i]);
        }
    }
    return input;
}

// Faults the core must never leave behind: it reports them as failures instead.
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline std::string ConvertErrorMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// The exact kind of a failure, among the four a calculation may raise; null for any other.
inline const char* CalculationFailureKind(const calc::Exception& failure)
{
    const std::type_info& kind = typeid(failure);
    if (kind == typeid(calc::EConvertError))
        return "EConvertError";
    if (kind == typeid(calc::EZeroDivide))
        return "EZeroDivide";
    if (kind == typeid(calc::EInvalidOp))
        return "EInvalidOp";
    if (kind == typeid(calc::EOverflow))
        return "EOverflow";
    return nullptr;
}

} // namespace fuzz
