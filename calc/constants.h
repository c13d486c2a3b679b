#pragma once
// Constants of the calculations, each held as the nearest extended value.

#include "calc/extended.h"

namespace calc::detail {

constexpr Extended kAngularFrequencyFactor = 6.2831852L; // 2 x 3.1415926
constexpr Extended kMilli = 0.001L;
constexpr Extended kMicro = 0.000001L;
constexpr Extended kThousand = 1000.0L;
constexpr Extended kMillion = 1000000.0L;

// 180 / 3.1415926 divided in extended: one unit in the last place below the extended value
// nearest to the exact quotient.
constexpr Extended kDegreesPerRadian = 180.0L / 3.1415926L;

} // namespace calc::detail
