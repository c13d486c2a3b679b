#pragma once
// A second, independent reading of the number text syntax, for the parse target to compare
// against: whether the text is well formed, and the decimal size of its value.

#include <cstdint>
#include <string_view>

namespace fuzz {

struct NumberSyntax {
    bool wellFormed = false;
    bool negative = false;
    std::int64_t significantDigits = 0; // digits of M without its leading zeros; 0 when M is 0
    std::int64_t scale = 0; // n: M x 10^n is the value
};

inline NumberSyntax ReadNumberSyntax(std::string_view text, char separator)
{
    NumberSyntax s;
    std::size_t i = 0;
    const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        s.negative = text[i++] == '-';

    bool mantissa = false;
    std::int64_t fraction = 0;
    const auto takeDigit = [&] {
        if (s.significantDigits > 0 || text[i] != '0')
            ++s.significantDigits;
        mantissa = true;
        ++i;
    };
    while (digit())
        takeDigit();
    if (i < text.size() && text[i] == separator) {
        mantissa = true;
        ++i;
        while (digit()) {
            takeDigit();
            ++fraction;
        }
    }
    if (!mantissa)
        return s;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // reading stops right after the digit that brings the magnitude to 500 or more
        while (digit() && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    s.wellFormed = i == text.size();
    s.scale = exponent - fraction;
    return s;
}

} // namespace fuzz
