#pragma once
// Numbers in the diagrams read exactly as in the main window's result fields.

#include <string>

inline constexpr int kValuePrecision = 4;
inline constexpr int kAnglePrecision = 3;

// The result fields' form: general format, the regional decimal separator.
std::string shownNumber(double value, int precision = kValuePrecision);

// "a + jb", or "a - jb" when the text of b carries a minus.
std::string complexText(const std::string& aText, const std::string& bText);
