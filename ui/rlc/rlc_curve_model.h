#pragma once
// What the RLC window's resonance curve draws: |Z| (and I = U/|Z| when U is given) against f, both
// on logarithmic axes spanning at least two decades either side of f0 (of f when the circuit has
// no resonance) and of f, with f, f0, f1 and f2 marked. Plain C++, so that tables can check it.

#include <string>
#include <vector>

#include "calc/rlc_circuit.h"

inline constexpr int kCurvePointsPerDecade = 60;
// Points across the pass band, which a high quality factor makes far narrower than a decade's steps.
inline constexpr int kBandPoints = 120;

struct CurvePoint {
    double f = 0; // Hz
    double value = 0; // ohms or amperes
};

struct CurveAxis {
    int decadeLow = 0, decadeHigh = 1;
};

struct CurveMark {
    enum class Role { Entered, Resonance, Lower, Upper };
    Role role = Role::Entered;
    double f = 0;
    std::string label; // "f_0 = 159,2 Гц"
};

struct RlcResonanceCurve {
    bool empty = true;
    std::string emptyReason;
    std::string title;
    CurveAxis frequency; // Hz
    CurveAxis impedance; // ohms
    std::vector<CurvePoint> impedancePoints; // points at 0 or ∞ are left out
    bool hasCurrent = false;
    CurveAxis current; // amperes
    std::vector<CurvePoint> currentPoints;
    std::vector<CurveMark> marks; // those inside the frequency axis
    std::vector<std::string> notes;
    std::string description;
    char separator = '.'; // of the axes' texts
};

RlcResonanceCurve emptyRlcResonanceCurve(const std::string& reason);

RlcResonanceCurve makeRlcResonanceCurve(const calc::RlcResult& result, char separator);

// |Z| of the circuit at frequency f, in double; 0 or ∞ where the ideal circuit is a short or a gap.
double rlcImpedanceAt(const calc::RlcInputs& inputs, double f);
