#pragma once
// The floating-point settings every calculation expects: rounding to nearest,
// 64-bit significand for x87 intermediates, no trapping (the core checks its
// results), no stale status flags.

void EstablishFloatingPointEnvironment() noexcept;
