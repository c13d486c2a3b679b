#pragma once
// The decimal separator of the user's regional settings, for the windows to pass to the core.

namespace calc {

// Reads the settings at each call; "." when they cannot be read or the separator is not one
// single-byte character. Leaves the process-wide C locale alone.
char ReadRegionalDecimalSeparator();

} // namespace calc
