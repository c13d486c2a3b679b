#pragma once
// Input text to number and result to text, with the decimal separator the caller passes.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// Throws EConvertError naming the text as passed. Never raises a floating-point fault.
Extended ParseNumberText(std::string_view text, char separator);

// General format with `precision` significant digits (clamped to 2..18).
std::string FormatNumberText(double value, int precision, char separator);

} // namespace calc
