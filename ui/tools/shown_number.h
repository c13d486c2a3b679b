#pragma once
// Numbers beside the result fields (the diagrams, the full arguments) read exactly as the fields do.

#include <string>

inline constexpr int kValuePrecision = 4;
inline constexpr int kAnglePrecision = 3;

// The result fields' form: general format, the separator their result was written with.
std::string shownNumber(double value, char separator, int precision = kValuePrecision);

// "a + jb", or "a - jb" when the text of b carries a minus.
std::string complexText(const std::string& aText, const std::string& bText);
