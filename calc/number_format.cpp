/*
 * Writes a double in general format. RoundedFigure turns the magnitude into at most 18 significant
 * decimal digits with an exponent, and FormatNumber lays them out either written out or as a
 * mantissa and an E exponent. FormatNumberText wraps FormatNumber in an X87Scope; the detail
 * FormatNumber is the form for calls that already hold that state.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "calc/number_text.h"
#include "calc/number_text_inner.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

constexpr int kFigureDigits = 18;

struct DecimalFigure {
    char digits[kFigureDigits]; // d1 d2 ... dk, d1 not '0'
    int count; // k
    int exponent; // E: the figure is 0.d1d2...dk x 10^E
};

// |value| rounded to 18 significant digits, ties to even, then to `precision` digits with
// half-way going up, trailing zeros removed.
DecimalFigure RoundedFigure(double magnitude, int precision)
{
    // d.ddddddddddddddddde+xxx: to_chars rounds exactly, ties to even
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kFigureDigits - 1);
    DecimalFigure figure{};
    figure.digits[0] = text[0];
    std::memcpy(figure.digits + 1, text + 2, kFigureDigits - 1);
    // Scientific output is "d." then 17 digits then 'e', so this points at the exponent's sign,
    // which to_chars always writes in this format.
    const char* exponentText = text + kFigureDigits + 2; // after the 'e'
    const bool exponentNegative = *exponentText == '-';
    int exponent = 0;
    for (const char* p = exponentText + 1; p != written.ptr; ++p)
        exponent = exponent * 10 + (*p - '0');
    // One is added because the figure is read as 0.d1d2... rather than d1.d2...; 1234.5 gives
    // exponent 4.
    figure.exponent = (exponentNegative ? -exponent : exponent) + 1;

    // Rounds the 18-digit string at `precision`, half-way going up. At precision 4, 0.99996 has
    // '6' after "9999", so every 9 becomes 0 and the carry gives "1" with exponent 1. At precision
    // 18 only the to_chars rounding applies.
    if (precision < kFigureDigits && figure.digits[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && figure.digits[i] == '9')
            figure.digits[i--] = '0';
        if (i >= 0) {
            ++figure.digits[i];
        } else {
            figure.digits[0] = '1';
            ++figure.exponent;
        }
    }
    figure.count = precision;
    while (figure.count > 1 && figure.digits[figure.count - 1] == '0')
        --figure.count;
    return figure;
}

} // namespace

std::string detail::FormatNumber(double value, int precision, char separator)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    precision = std::clamp(precision, 2, kFigureDigits);
    const DecimalFigure figure = RoundedFigure(std::fabs(value), precision);
    const int k = figure.count;
    const int e = figure.exponent;

    char out[48]; // longest: "-0,000" + 18 digits, or "-d," + 17 digits + "E-324"
    char* o = out;
    if (value < 0)
        *o++ = '-';
    // Written out while the exponent lies from -3 to `precision`: at precision 6, 123456 stays
    // fixed and 1234567 becomes "1,23457E6", and 0.000012345 (exponent -4) becomes "1,2345E-5".
    if (e >= -3 && e <= precision) {
        if (e >= 1) {
            for (int i = 0; i < e; ++i)
                *o++ = i < k ? figure.digits[i] : '0';
            if (k > e) {
                *o++ = separator;
                for (int i = e; i < k; ++i)
                    *o++ = figure.digits[i];
            }
        } else {
            *o++ = '0';
            *o++ = separator;
            for (int i = 0; i < -e; ++i)
                *o++ = '0';
            for (int i = 0; i < k; ++i)
                *o++ = figure.digits[i];
        }
    } else {
        *o++ = figure.digits[0];
        if (k > 1) {
            *o++ = separator;
            for (int i = 1; i < k; ++i)
                *o++ = figure.digits[i];
        }
        *o++ = 'E';
        const int shown = e - 1;
        if (shown < 0)
            *o++ = '-';
        o = std::to_chars(o, out + sizeof out, shown < 0 ? -shown : shown).ptr;
    }
    return std::string(out, o);
}

std::string FormatNumberText(double value, int precision, char separator)
{
    const detail::X87Scope x87;
    return detail::FormatNumber(value, precision, separator);
}

} // namespace calc
