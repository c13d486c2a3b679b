#pragma once
// Principal arctangent in extended, by the x87 FPATAN instruction wherever it exists, so
// that the last bit does not depend on the maths library or on constant folding.

#include <cmath>

#include "calc/extended.h"

namespace calc::detail {

inline Extended ArcTangent(Extended x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    Extended result;
    __asm__("fld1\n\tfpatan" : "=t"(result) : "0"(x));
    return result;
#else
    return std::atan(x);
#endif
}

} // namespace calc::detail
