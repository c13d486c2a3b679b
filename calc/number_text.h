#pragma once
// Input text to number and result to text, with the user's decimal separator.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// The program's decimal separator from the user's regional settings. The core never reads it:
// the windows pass it to each call, so the calculations depend on their arguments alone.
extern char NumberDecimalSeparator;

// Reads the separator from the user's regional settings; "." when it cannot be
// read or is not one single-byte character.
void LoadRegionalNumberSettings();

// Throws EConvertError naming the text as passed. Never raises a floating-point fault.
Extended ParseNumberText(std::string_view text, char separator);

// General format with `precision` significant digits (clamped to 2..18).
std::string FormatNumberText(double value, int precision, char separator);

} // namespace calc
