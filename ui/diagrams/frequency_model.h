#pragma once
// What the frequency characteristic draws from Conversion 1's inputs: XL(f) = 2πfL
// and XC(f) = 1/(2πfC) on log-log axes, at least two decades either side of the
// entered F and of the resonance frequency f0. Plain C++, so that tables can check it.

#include <string>
#include <vector>

#include "calc/conversions.h"
#include "ui/diagrams/empty_cause.h"

inline constexpr int kPointsPerDecade = 8;
// Frequencies stay normal doubles at both ends of the axis.
inline constexpr int kLowestDecade = -307;
inline constexpr int kHighestDecade = 308;

struct PlotPoint {
    double f = 0; // Hz
    double x = 0; // ohms
};

struct DecadeTick {
    int decade = 0; // the tick stands at 10^decade
    std::string text;
};

struct FrequencyMark {
    bool shown = false;
    double f = 0;
    std::string label; // "F = 50 Гц"
};

struct FrequencyCharacteristic {
    bool empty = true;
    std::string emptyReason;
    std::string title;
    std::string subtitle; // "L = 100 мГн, C = 10 мкФ"
    int fDecadeLow = 0, fDecadeHigh = 0; // horizontal axis, Hz
    int xDecadeLow = 0, xDecadeHigh = 0; // vertical axis, ohms
    std::vector<DecadeTick> fTicks, xTicks;
    // Points outside the normal double range are left out, never kept as infinities.
    std::vector<PlotPoint> xl, xc;
    FrequencyMark entered; // F
    std::vector<PlotPoint> enteredPoints; // XL and XC at F, where they can be drawn
    FrequencyMark resonance; // f0
    double resonanceReactance = 0; // XL = XC at f0
    std::vector<std::string> notes;
    std::string description;
};

FrequencyCharacteristic emptyFrequencyCharacteristic(EmptyCause cause);

// From the inputs as the conversion read them (F in Hz, L in mH, C in µF) and its results.
// Texts in the result fields' form, with the separator the result was written with.
FrequencyCharacteristic makeFrequencyCharacteristic(const calc::Conversion1Result& result, char separator);
