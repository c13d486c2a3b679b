#pragma once
// Arctangents in extended, by the x87 FPATAN instruction wherever it exists, so that the last
// bit does not depend on the maths library or on constant folding.

#include <cmath>

#include "calc/extended.h"

namespace calc::detail {

// The principal arctangent of x.
inline Extended ArcTangent(Extended x)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    Extended result;
    __asm__("fld1\n\tfpatan" : "=t"(result) : "0"(x));
    return result;
#else
    return std::atan(x);
#endif
}

// The angle of the point (x, y) in (-pi, pi], signed zeros as atan2 takes them.
inline Extended ArcTangent2(Extended y, Extended x)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    Extended result;
    __asm__("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
#else
    return std::atan2(y, x);
#endif
}

} // namespace calc::detail
