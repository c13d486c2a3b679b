#pragma once
// An input text read as a number and rounded to double at once.

#include <string_view>

#include "calc/fault_checks.h"
#include "calc/number_text_inner.h"

namespace calc::detail {

inline double InputValue(std::string_view text, char separator)
{
    return RoundToDouble(ParseNumber(text, separator));
}

} // namespace calc::detail
