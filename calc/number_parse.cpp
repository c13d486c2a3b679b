#include <cmath>
#include <cstdint>
#include <string>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "calc/number_text_inner.h"
#include "calc/powers_of_ten.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

constexpr int kExponentReadingStop = 500; // exponent reading stops once this is reached
constexpr std::int64_t kZeroBelow = -5120; // n at or below this gives 0

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// value * factor rounded to extended; false (value untouched) when the product would leave
// the extended range. Works on the significand alone, so no infinity is ever produced.
bool MultiplyWithinRange(Extended& value, Extended factor)
{
    int exponent = 0;
    const Extended product = std::frexp(value, &exponent) * factor;
    int productExponent = 0;
    std::frexp(product, &productExponent);
    if (productExponent + exponent > std::numeric_limits<Extended>::max_exponent)
        return false;
    value = std::ldexp(product, exponent);
    return true;
}

// M * 10^n as powers 10^a, 10^(32b), 10^(512c) with |n| = a + 32b + 512c, one rounding each.
bool ScaleByPowerOfTen(Extended& value, std::int64_t n)
{
    if (n <= kZeroBelow) {
        value = 0;
        return true;
    }
    const auto magnitude = static_cast<unsigned>(n < 0 ? -n : n);
    const Extended factors[] = {detail::kPowersOfTen[magnitude % 32],
                                magnitude / 32 % 16 ? detail::kPowersOfTen32[magnitude / 32 % 16] : 0,
                                magnitude / 512 ? detail::kPowersOfTen512[magnitude / 512] : 0};
    for (const Extended factor : factors) {
        if (factor == 0)
            continue;
        if (n > 0) {
            if (!MultiplyWithinRange(value, factor))
                return false;
        } else {
            value /= factor; // factors are at least 1: may underflow, never overflows
        }
    }
    return true;
}

} // namespace

Extended detail::ParseNumber(std::string_view text, char separator)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto invalid = [text] { return EConvertError(std::string(text)); };

    while (p != end && *p == ' ')
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';

    // M is kept as an integer while it is exact, which is what the extended accumulation
    // gives up to that point, and as extended after it.
    constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
    constexpr Extended kAccumulateLimit = 0x1p+16379L; // 10 * M + 9 stays finite below it
    std::uint64_t exact = 0;
    Extended wide = 0;
    bool isWide = false;
    bool tooLarge = false;
    const auto accumulate = [&](unsigned digit) {
        if (!isWide) {
            if (exact <= kExactLimit) {
                exact = exact * 10 + digit;
                return;
            }
            wide = static_cast<Extended>(exact);
            isWide = true;
        }
        if (wide < kAccumulateLimit) {
            wide = wide * 10 + digit;
        } else if (MultiplyWithinRange(wide, 10)) {
            wide += digit;
        } else {
            tooLarge = true;
        }
    };

    const char* const digitsStart = p;
    for (; p != end && IsDigit(*p); ++p)
        accumulate(static_cast<unsigned>(*p - '0'));
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        ++p;
        for (; p != end && IsDigit(*p); ++p, ++fractionDigits)
            accumulate(static_cast<unsigned>(*p - '0'));
    }
    if (p == digitsStart)
        throw invalid();

    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == '+' || *p == '-'))
            exponentNegative = *p++ == '-';
        while (p != end && IsDigit(*p) && exponent < kExponentReadingStop)
            exponent = exponent * 10 + (*p++ - '0');
        if (exponentNegative)
            exponent = -exponent;
    }

    while (p != end && *p == ' ')
        ++p;
    if (p != end || tooLarge)
        throw invalid();

    const std::int64_t n = exponent - fractionDigits;
    Extended value;
    if (!isWide && n >= -27 && n <= 27) {
        // M is exact, so one multiplication or division gives the value.
        value = static_cast<Extended>(exact);
        if (n > 0)
            value *= detail::kPowersOfTen[n];
        else if (n < 0)
            value /= detail::kPowersOfTen[-n];
    } else {
        value = isWide ? wide : static_cast<Extended>(exact);
        if (!ScaleByPowerOfTen(value, n))
            throw invalid();
    }
    return negative ? -value : value;
}

Extended ParseNumberText(std::string_view text, char separator)
{
    const detail::X87Scope x87;
    return detail::ParseNumber(text, separator);
}

} // namespace calc
