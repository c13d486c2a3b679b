#pragma once
// A physical quantity typed into a field: "4,7", "1,5E-3", "4,7мк", "4,7 мкФ", "2,2кОм", or a prefix
// letter standing for the decimal separator as on component markings ("4к7", "4n7", "2u2").

#include <string_view>

#include "calc/extended.h"

namespace calc {

// The units a field may name after the number (Ukrainian or Latin): Ом/Ω/Ohm, Гн/H, Ф/F, Гц/Hz, В/V.
enum class QuantityUnit { Ohm, Henry, Farad, Hertz, Volt };

struct QuantityText {
    enum class Status {
        Value, // `value` holds the number in the unit itself (prefix applied), sign as typed
        Empty, // nothing but blanks
        NotANumber,
        WrongUnit, // a number followed by another field's unit, such as "10 мГн" for a capacitance
        OutOfRange, // not zero, and above the largest or below the smallest normal double in magnitude
    };
    Status status = Status::Empty;
    Extended value = 0;
};

// The number part reads as ParseNumberText reads it with `separator` (only that separator), except
// that a lone separator and an exponent without digits are refused, and an exponent of any length is
// read ("0E5000" is zero, "1E5000" out of range, where ParseNumberText stops at 500). Then, after optional blanks,
// an optional prefix (п p, н n, мк µ μ u, м m, к k, М M, Г G; case as SI writes them) and the
// field's unit. Blanks are spaces, tabs and no-break spaces. Rounded to extended once. Never fails.
QuantityText ReadQuantityText(std::string_view text, char separator, QuantityUnit unit);

} // namespace calc
