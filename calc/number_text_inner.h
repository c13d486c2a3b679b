#pragma once
// The number texts for the core's own use, inside a call that already holds the x87 state.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc::detail {

Extended ParseNumber(std::string_view text, char separator);

std::string FormatNumber(double value, int precision, char separator);

} // namespace calc::detail
