#pragma once
// Floating-point faults found by explicit checks, so that no infinity or not-a-number is
// ever produced and no sticky floating-point state is left behind.

#include "calc/extended.h"
#include "calc/failures.h"

namespace calc::detail {

// Rounds to double; a value that would round above the largest finite double overflows.
// 2^1024 - 2^970 is the half-way point between that double and 2^1024; the tie rounds to
// the even significand, which is 2^1024, so it overflows too.
inline double RoundToDouble(Extended value)
{
    constexpr Extended kOverflowThreshold = 0x1.fffffffffffff8p+1023L;
    if (value >= kOverflowThreshold || value <= -kOverflowThreshold)
        throw EOverflow();
    return static_cast<double>(value);
}

inline Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return dividend / divisor;
}

} // namespace calc::detail
