#pragma once
// Result texts with four significant digits, in the decimal separator passed in.

#include <string>
#include <string_view>

namespace calc {

// "724,2 мА", "159,2 Гц", "1,000 кОм" (999,96 Ом rounds up to the next prefix): a mantissa from 1 to
// below 1000 and a prefix п н мк м к М Г before `unit`; beyond them "1,500E12 Ом"; zero "0 Ом".
// An infinite value is "∞" or "-∞" and not-a-number "—", without the unit.
std::string FormatEngineering(double value, std::string_view unit, char separator);

// The same with the mantissa's trailing zeros dropped, for values as typed: "50 Гц", "100 мГн", "4,7 мкФ".
std::string FormatEngineeringShort(double value, std::string_view unit, char separator);

// "0,8000", "31,62", "1235", "1,235E4", "1,235E-4": the same digits without a prefix, from 0,001 to
// 9999 written out; `unit` follows at once ("-36,87°"). Infinite and not-a-number as above.
std::string FormatPlain(double value, std::string_view unit, char separator);

} // namespace calc
