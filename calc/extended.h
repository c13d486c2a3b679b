#pragma once
// The 80-bit extended format (64-bit significand) in which every intermediate is carried.

#include <limits>

namespace calc {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384
                  && std::numeric_limits<Extended>::min_exponent == -16381,
              "VELTRA-3 needs long double to be the x87 80-bit extended format (64-bit significand); "
              "build with GCC or Clang for x86 or x86-64. Any other format gives different last digits.");

} // namespace calc
