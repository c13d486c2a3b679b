#pragma once
// The windows name "MS Sans Serif", which Linux lacks; it is mapped to an
// installed sans-serif face that has Cyrillic letters.

#include <QString>

inline constexpr char kDesignFontFamily[] = "MS Sans Serif";

// Installs the substitution and returns the face chosen. Needs the GUI application.
QString MapPlatformFonts();
