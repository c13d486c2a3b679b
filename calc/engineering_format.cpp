/*
 * Writes a double as result text with four significant digits, either with an SI prefix that steps
 * by powers of a thousand (FormatEngineering, plus FormatEngineeringShort, which trims its
 * finished text) or without a prefix (FormatPlain). Both writers send NaN and infinities through
 * SpecialText and round the magnitude once in RoundedFigure. They then build the text from the
 * sign, Mantissa or ExponentForm, and the unit.
 */
#include "calc/engineering_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calc/x87_scope.h"

namespace calc {

namespace {

constexpr int kDigits = 4;

// |value| rounded to four significant digits (to_chars rounds exactly): d1 d2 d3 d4 x 10^(exponent - 3).
struct Figure {
    char digits[kDigits];
    int exponent;
};

Figure RoundedFigure(double magnitude)
{
    char text[32];
    // Scientific with three decimals gives "d.ddde+XX", so the digits sit at 0 and 2 to 4 and the
    // exponent sign at 6; for example 999.96 gives "1.000e+03", digits 1000 and exponent 3.
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kDigits - 1);
    Figure figure{};
    figure.digits[0] = text[0];
    for (int i = 1; i < kDigits; ++i)
        figure.digits[i] = text[i + 1];
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over, while a '-' is left for
    // from_chars to read.
    std::from_chars(text + kDigits + 2 + (text[kDigits + 2] == '+'), written.ptr, exponent);
    figure.exponent = exponent;
    return figure;
}

// The digits with `whole` of them before the separator (1 to 4).
std::string Mantissa(const Figure& figure, int whole, char separator)
{
    std::string out(figure.digits, static_cast<std::size_t>(whole));
    if (whole < kDigits) {
        out += separator;
        out.append(figure.digits + whole, static_cast<std::size_t>(kDigits - whole));
    }
    return out;
}

std::string ExponentForm(const Figure& figure, char separator)
{
    return Mantissa(figure, 1, separator) + "E" + std::to_string(figure.exponent);
}

// Special values, or an empty text for a finite non-zero one.
std::string SpecialText(double value)
{
    if (std::isnan(value))
        return "—";
    if (std::isinf(value))
        return value < 0 ? "-∞" : "∞";
    return {};
}

constexpr std::array<const char*, 8> kPrefixes = {"п", "н", "мк", "м", "", "к", "М", "Г"}; // 10^-12 .. 10^9
constexpr int kLowestPrefixExponent = -12;

} // namespace

std::string FormatEngineering(double value, std::string_view unit, char separator)
{
    const detail::X87Scope x87;
    if (std::string special = SpecialText(value); !special.empty())
        return special;
    const std::string space = unit.empty() ? "" : " ";
    if (value == 0)
        return "0" + space + std::string(unit);
    const Figure figure = RoundedFigure(std::fabs(value));
    std::string out = value < 0 ? "-" : "";
    // Floor of exponent / 3, negative exponents included: -1 to -3 give -1 and -4 gives -2. 0.7242
    // has exponent -1, so group -1, prefix index 3 ("м") and three whole digits, "724,2".
    const int group = figure.exponent >= 0 ? figure.exponent / 3 : -((2 - figure.exponent) / 3);
    const int index = group - kLowestPrefixExponent / 3;
    // Groups outside 10^-12 to 10^9, such as exponent 12, fall back to the exponent form.
    if (index < 0 || index >= static_cast<int>(kPrefixes.size()))
        return out + ExponentForm(figure, separator) + space + std::string(unit);
    out += Mantissa(figure, figure.exponent - 3 * group + 1, separator);
    return out + space + kPrefixes[static_cast<std::size_t>(index)] + std::string(unit);
}

std::string FormatEngineeringShort(double value, std::string_view unit, char separator)
{
    std::string text = FormatEngineering(value, unit, separator);
    const std::size_t point = text.find(separator);
    if (point == std::string::npos)
        return text;
    // Only the digit run right after the first separator is trimmed, so the unit and any "E12"
    // stay; "1,000 кОм" becomes "1 кОм" because an all-zero run drops the separator too.
    std::size_t end = point + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    std::size_t last = end;
    while (last > point + 1 && text[last - 1] == '0')
        --last;
    if (last == point + 1)
        last = point;
    return text.erase(last, end - last);
}

std::string FormatPlain(double value, std::string_view unit, char separator)
{
    const detail::X87Scope x87;
    if (std::string special = SpecialText(value); !special.empty())
        return special;
    if (value == 0)
        return std::string("0").append(unit);
    const Figure figure = RoundedFigure(std::fabs(value));
    std::string out = value < 0 ? "-" : "";
    // Exponents 0 to 3 give 1 to 4 whole digits; -1 to -3 put -exponent - 1 zeros after "0,"
    // before the four digits, so 0.8 is "0,8000".
    if (figure.exponent > 3 || figure.exponent < -3)
        out += ExponentForm(figure, separator);
    else if (figure.exponent >= 0)
        out += Mantissa(figure, figure.exponent + 1, separator);
    else
        out.append(1, '0')
            .append(1, separator)
            .append(static_cast<std::size_t>(-figure.exponent - 1), '0')
            .append(figure.digits, kDigits);
    return out + std::string(unit);
}

} // namespace calc
