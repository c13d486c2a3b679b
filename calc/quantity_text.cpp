/*
 * Reads a typed quantity in three stages. First, Read scans the sign, the digits, a separator or
 * component-marking prefix, and the exponent, keeping the digits as one string with a count of
 * fraction digits. Next, ReadSuffix checks the trailing prefix and unit against the field's unit.
 * Last, the digits are rebuilt as a "0,D E size" text, read by the core's ParseNumber and
 * range-checked against double. Read returns a value of 0 with every status but Value.
 */
#include "calc/quantity_text.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>

#include "calc/failures.h"
#include "calc/number_text_inner.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

struct Prefix {
    std::string_view text;
    // Power of ten the prefix stands for.
    int exponent;
};

// Longest first where one spelling begins another ("мк" before "м").
constexpr std::array<Prefix, 16> kPrefixes = {{{"мк", -6},
                                               {"\xC2\xB5", -6}, // µ micro sign
                                               {"\xCE\xBC", -6}, // μ Greek mu
                                               {"u", -6},
                                               {"п", -12},
                                               {"p", -12},
                                               {"н", -9},
                                               {"n", -9},
                                               {"м", -3},
                                               {"m", -3},
                                               {"к", 3},
                                               {"k", 3},
                                               {"М", 6},
                                               {"M", 6},
                                               {"Г", 9},
                                               {"G", 9}}};

struct UnitSpelling {
    QuantityUnit unit;
    std::string_view text;
};

constexpr std::array<UnitSpelling, 12> kUnits = {{{QuantityUnit::Ohm, "Ом"},
                                                  {QuantityUnit::Ohm, "\xCE\xA9"}, // Ω Greek omega
                                                  {QuantityUnit::Ohm, "\xE2\x84\xA6"}, // Ω ohm sign
                                                  {QuantityUnit::Ohm, "Ohm"},
                                                  {QuantityUnit::Henry, "Гн"},
                                                  {QuantityUnit::Henry, "H"},
                                                  {QuantityUnit::Farad, "Ф"},
                                                  {QuantityUnit::Farad, "F"},
                                                  {QuantityUnit::Hertz, "Гц"},
                                                  {QuantityUnit::Hertz, "Hz"},
                                                  {QuantityUnit::Volt, "В"},
                                                  {QuantityUnit::Volt, "V"}}};

// Far enough beyond the double range (about 1e-308 to 1e308) that the digits cannot bring it back.
constexpr std::int64_t kSizeLimit = 330;
// Exponent digits stop adding once this is reached, but all of them are still consumed, so an
// exponent of any length is accepted without overflowing.
constexpr std::int64_t kExponentCap = 1000000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length in bytes of the UTF-8 blank at the start: space or tab 1, no-break space 2, narrow
// no-break space 3, and 0 when there is none.
std::size_t BlankLength(std::string_view rest)
{
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'))
        return 1;
    if (rest.starts_with("\xC2\xA0")) // no-break space
        return 2;
    if (rest.starts_with("\xE2\x80\xAF")) // narrow no-break space
        return 3;
    return 0;
}

void SkipBlanks(std::string_view& rest)
{
    while (const std::size_t n = BlankLength(rest))
        rest.remove_prefix(n);
}

void TrimTrailingBlanks(std::string_view& rest)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        // Each length n is tried on the last n bytes and accepted only when a blank of exactly n
        // bytes starts there. The outer loop repeats until a pass trims nothing.
        for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{3}})
            if (rest.size() >= n && BlankLength(rest.substr(rest.size() - n)) == n) {
                rest.remove_suffix(n);
                trimmed = true;
            }
    }
}

const Prefix* PrefixAt(std::string_view rest)
{
    for (const Prefix& prefix : kPrefixes)
        if (rest.starts_with(prefix.text))
            return &prefix;
    return nullptr;
}

const UnitSpelling* UnitNamed(std::string_view text)
{
    for (const UnitSpelling& spelling : kUnits)
        if (text == spelling.text)
            return &spelling;
    return nullptr;
}

// What follows the number, blanks trimmed: "", a prefix, a unit, or a prefix and a unit.
struct Suffix {
    QuantityText::Status status;
    int exponent;
};

Suffix ReadSuffix(std::string_view suffix, QuantityUnit unit, bool prefixAllowed)
{
    if (suffix.empty())
        return {QuantityText::Status::Value, 0};
    bool otherUnit = false;
    // Accepts rest when it is empty (a bare prefix, as "4,7мк") or names this field's unit; a
    // known unit of another field only sets otherUnit, so the result is WrongUnit if nothing else
    // matches.
    const auto tryUnit = [&](std::string_view rest, int exponent, Suffix& out) {
        if (rest.empty()) {
            out = {QuantityText::Status::Value, exponent};
            return true;
        }
        if (const UnitSpelling* spelling = UnitNamed(rest)) {
            if (spelling->unit == unit) {
                out = {QuantityText::Status::Value, exponent};
                return true;
            }
            otherUnit = true;
        }
        return false;
    };
    Suffix out{QuantityText::Status::NotANumber, 0};
    // The whole suffix is tried as a unit before any prefix, so "Гн" is the henry and never "Г"
    // with "н"; in a hertz field it sets otherUnit and, since "н" is no unit, ends as WrongUnit.
    if (tryUnit(suffix, 0, out))
        return out;
    if (prefixAllowed) {
        for (const Prefix& prefix : kPrefixes)
            if (suffix.starts_with(prefix.text) && tryUnit(suffix.substr(prefix.text.size()), prefix.exponent, out))
                return out;
    }
    return {otherUnit ? QuantityText::Status::WrongUnit : QuantityText::Status::NotANumber, 0};
}

QuantityText Read(std::string_view text, char separator, QuantityUnit unit)
{
    using Status = QuantityText::Status;
    std::string_view rest = text;
    SkipBlanks(rest);
    if (rest.empty())
        return {Status::Empty, 0};

    bool negative = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    std::string digits; // integer and fraction digits, leading zeros dropped
    std::int64_t fractionDigits = 0;
    const auto takeDigits = [&](bool fraction) {
        std::size_t n = 0;
        for (; n < rest.size() && IsDigit(rest[n]); ++n) {
            // Leading zeros are not stored but are still counted as fraction digits, so "0,005"
            // keeps digits "5" with three fraction digits.
            if (!digits.empty() || rest[n] != '0')
                digits += rest[n];
            fractionDigits += fraction;
        }
        rest.remove_prefix(n);
        // The count includes dropped zeros, so "0" still counts as a number.
        return n;
    };
    std::size_t digitCount = takeDigits(false);
    int markingExponent = 0;
    bool marking = false;
    if (!rest.empty() && rest[0] == separator) {
        rest.remove_prefix(1);
        digitCount += takeDigits(true);
    } else if (digitCount > 0) {
        // A component marking is a prefix right after integer digits and followed by a digit,
        // standing for the separator: "4к7" gives digits "47", one fraction digit and exponent 3,
        // so size 4 and 4700.
        if (const Prefix* prefix = PrefixAt(rest);
            prefix != nullptr && rest.size() > prefix->text.size() && IsDigit(rest[prefix->text.size()])) {
            rest.remove_prefix(prefix->text.size());
            takeDigits(true);
            marking = true;
            markingExponent = prefix->exponent;
        }
    }
    if (digitCount == 0)
        return {Status::NotANumber, 0};

    std::int64_t exponent = 0;
    // A marking takes no exponent, and an E must be followed by digits after its optional sign.
    if (!marking && !rest.empty() && (rest[0] == 'E' || rest[0] == 'e')) {
        rest.remove_prefix(1);
        bool exponentNegative = false;
        if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
            exponentNegative = rest[0] == '-';
            rest.remove_prefix(1);
        }
        if (rest.empty() || !IsDigit(rest[0]))
            return {Status::NotANumber, 0};
        for (; !rest.empty() && IsDigit(rest[0]); rest.remove_prefix(1))
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (rest[0] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }

    SkipBlanks(rest);
    TrimTrailingBlanks(rest);
    // After a marking the suffix may only be a unit, since the prefix is already used, so "4к7
    // кОм" is NotANumber.
    const Suffix suffix = ReadSuffix(rest, unit, !marking);
    if (suffix.status != Status::Value)
        return {suffix.status, 0};

    // All digits were zeros, so the value is zero whatever the exponent, before the range test;
    // "0E5000" is zero.
    if (digits.empty())
        return {Status::Value, 0};
    // The value is 0.D x 10^size; read through the core's own number reading so that the digits
    // round exactly as the main window's do.
    const std::int64_t size =
        static_cast<std::int64_t>(digits.size()) - fractionDigits + exponent + markingExponent + suffix.exponent;
    // For "4,7 мкФ" there are two digits, one fraction digit and suffix -6, so size is -5 and the
    // text read is "0,47E-5". The ±330 limit also keeps the exponent text below ParseNumber's
    // reading stop of 500, so it is read in full.
    if (size > kSizeLimit || size < -kSizeLimit)
        return {Status::OutOfRange, 0};
    const std::string normalised = std::string("0") + separator + digits + "E" + std::to_string(size);
    const Extended magnitude = detail::ParseNumber(normalised, separator);
    constexpr Extended kOverflowThreshold = 0x1.fffffffffffff8p+1023L; // rounds above DBL_MAX
    // Compared in extended: at or above the half-way point past DBL_MAX the rounding to double
    // would overflow, and below DBL_MIN it would be subnormal; the value returned stays extended.
    if (magnitude >= kOverflowThreshold || magnitude < DBL_MIN)
        return {Status::OutOfRange, 0};
    return {Status::Value, negative ? -magnitude : magnitude};
}

} // namespace

QuantityText ReadQuantityText(std::string_view text, char separator, QuantityUnit unit)
{
    const detail::X87Scope x87;
    QuantityText reading = Read(text, separator, unit);
    reading.value = detail::Fenced(reading.value);
    return reading;
}

} // namespace calc
