// FormatNumberText on any double and precision: the text has the general format's shape,
// stands for a figure within half a unit of its last place of the exact value, and reads
// back through ParseNumberText to within that distance.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "fuzz/exact_decimal.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr int kFigureDigits = 18;

// The decimal figure a formatted text shows: digits without leading or trailing zeros and E,
// the text standing for 0.d1d2...dk x 10^E.
struct ShownFigure {
    bool negative = false;
    bool scientific = false;
    std::string digits;
    int exponent = 0;
};

// Reads the text as the general format writes it, checking its shape on the way.
ShownFigure ReadShape(const std::string& text, char separator, int precision, const std::string& details)
{
    ShownFigure f;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        f.negative = true;
        ++i;
    }
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    std::string integer, fraction;
    while (isDigit(i))
        integer += text[i++];
    bool hasSeparator = false;
    if (i < text.size() && text[i] == separator) {
        hasSeparator = true;
        ++i;
        while (isDigit(i))
            fraction += text[i++];
    }
    fuzz::Require(!integer.empty(), "the text starts with a digit after an optional minus", details);
    fuzz::Require(!hasSeparator || !fraction.empty(), "a separator only where digits follow", details);
    fuzz::Require(fraction.empty() || fraction.back() != '0', "no trailing zeros in the fraction", details);

    if (i < text.size() && text[i] == 'E') {
        f.scientific = true;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && text[i] == '-') {
            negativeExponent = true;
            ++i;
        }
        std::string exponent;
        while (isDigit(i))
            exponent += text[i++];
        fuzz::Require(!exponent.empty() && exponent[0] != '0', "the exponent has digits and no leading zero", details);
        fuzz::Require(exponent.size() <= 3, "the exponent has at most three digits", details);
        fuzz::Require(integer.size() == 1 && integer != "0",
                      "scientific notation has one non-zero digit before the separator", details);
        f.exponent = std::stoi(exponent) * (negativeExponent ? -1 : 1) + 1;
        f.digits = integer + fraction;
    } else if (integer == "0") {
        fuzz::Require(hasSeparator, "a fixed text below one has a fraction", details);
        const std::size_t zeros = fraction.find_first_not_of('0');
        f.exponent = -static_cast<int>(zeros);
        f.digits = fraction.substr(zeros);
    } else {
        fuzz::Require(integer[0] != '0', "no leading zeros", details);
        f.exponent = static_cast<int>(integer.size());
        f.digits = integer + fraction;
    }
    fuzz::Require(i == text.size(), "only digits, one minus, one separator and E: no thousands separator", details);

    while (f.digits.size() > 1 && f.digits.back() == '0')
        f.digits.pop_back();
    fuzz::Require(static_cast<int>(f.digits.size()) <= precision, "at most P significant digits", details);
    const bool fixedRange = f.exponent >= -3 && f.exponent <= precision;
    fuzz::Require(f.scientific != fixedRange, "fixed notation exactly when -3 <= E <= P", details);
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 + sizeof(double))
        return -1;
    const char separator = (data[0] & 1) ? ',' : '.';
    const int asked = static_cast<int>(data[0] >> 1) % 24 - 2; // -2..21: clamping is checked too
    double x;
    std::memcpy(&x, data + 1, sizeof x);

    const std::string text = calc::FormatNumberText(x, asked, separator);
    char shownX[40];
    std::snprintf(shownX, sizeof shownX, "%.17g (%a)", x, x);
    const std::string details = "value " + std::string(shownX) + ", precision " + std::to_string(asked)
        + ", separator '" + separator + "', text " + fuzz::Quoted(text);

    if (std::isnan(x)) {
        fuzz::Require(text == "NAN", "not-a-number gives NAN", details);
        return 0;
    }
    if (std::isinf(x)) {
        fuzz::Require(text == (x < 0 ? "-INF" : "INF"), "infinity gives INF with its sign", details);
        return 0;
    }
    if (x == 0) {
        fuzz::Require(text == "0", "zero of either sign gives 0", details);
        return 0;
    }

    const int precision = asked < 2 ? 2 : asked > kFigureDigits ? kFigureDigits : asked;
    if (precision != asked)
        fuzz::Require(text == calc::FormatNumberText(x, precision, separator), "precision is clamped to 2..18",
                      details);

    const ShownFigure shown = ReadShape(text, separator, precision, details);
    fuzz::Require(shown.negative == (x < 0), "a minus exactly for negative values", details);

    // The exact bound: half a unit in the P-th place of |x|, plus half a unit in the 18th
    // place for the first rounding to 18 digits.
    const fuzz::ExactDecimal exact = fuzz::ExactDecimal::OfDouble(x);
    const int leading = exact.LeadingPlace();
    fuzz::ExactDecimal bound = fuzz::ExactDecimal::Unit(leading - precision, 5);
    if (precision < kFigureDigits)
        bound = bound + fuzz::ExactDecimal::Unit(leading - kFigureDigits, 5);
    const fuzz::ExactDecimal distance = Distance(fuzz::ExactDecimal::OfFigure(shown.digits, shown.exponent), exact);
    fuzz::Require(Compare(distance, bound) <= 0, "the shown figure is within half a unit of its last place", details);

    // Read back: the same distance, plus the few extended roundings of parsing.
    long double back = 0;
    try {
        back = calc::ParseNumberText(text, separator);
    } catch (const calc::Exception& failure) {
        fuzz::Broken("a formatted text parses back", details + ": " + failure.what());
    }
    const long double x80 = x;
    long double allowed = 5 * std::pow(10.0L, leading - precision);
    if (precision < kFigureDigits)
        allowed += 5 * std::pow(10.0L, leading - kFigureDigits);
    allowed += std::fabs(x80) * 0x1p-61L;
    fuzz::Require(std::fabs(back - x80) <= allowed, "the text parses back within half a unit of its last place",
                  details);
    return 0;
}
