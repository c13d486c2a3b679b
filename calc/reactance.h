#pragma once
// Reactances of an L and a C against frequency and their resonance, as the diagrams draw them:
// f in Hz, L in mH, C in uF, results in Hz or ohms, with the conversions' 2 x 3.1415926. Each
// is one extended expression, given as a double only when it is a positive normal double (the
// values a logarithmic axis takes) and as 0 otherwise. Never fails.

namespace calc {

// 2 pi f L
double InductiveReactance(double f, double l);

// 1 / (2 pi f C)
double CapacitiveReactance(double f, double c);

// 1 / (2 pi sqrt(L C)); 0 unless L and C are both positive.
double ResonanceFrequency(double l, double c);

// sqrt(L / C), the value of both reactances at the resonance; 0 unless L and C are both positive.
double ResonanceReactance(double l, double c);

} // namespace calc
