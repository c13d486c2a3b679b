/*
 * Computes the resonance curve's data in plain doubles. makeRlcResonanceCurve picks a whole-decade
 * frequency range around f and f0. It samples that range on a logarithmic grid, plus the marked
 * frequencies and a dense run across the pass band, and evaluates |Z| with rlcImpedanceAt and I =
 * U/|Z| at each point. axisOf then fits each value axis to whole decades. A curve with no drawable
 * |Z| point becomes an empty curve whose reason tells a short from an open circuit.
 */
#include "ui/rlc/rlc_curve_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calc/engineering_format.h"

namespace {

using calc::RlcQuantity;
using calc::RlcValue;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Frequencies stay normal doubles at both ends of the axis.
constexpr int kLowestDecade = -300;
constexpr int kHighestDecade = 300;

// An absent quantity reads as 0; rlcImpedanceAt still tells absent from zero through the optionals
// themselves.
double value(const std::optional<calc::Extended>& x)
{
    return x ? static_cast<double>(*x) : 0;
}

bool drawable(double x)
{
    return std::isfinite(x) && x > 0;
}

CurveAxis axisOf(const std::vector<CurvePoint>& points)
{
    // Needs at least one point, each finite and positive; callers pass only non-empty lists of
    // drawable values. Example: values from 0.5 to 2000 give decades −1 to 4.
    double low = kInfinity, high = 0;
    for (const CurvePoint& p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    CurveAxis axis{static_cast<int>(std::floor(std::log10(low))), static_cast<int>(std::ceil(std::log10(high)))};
    // log10 of a value just below a power of ten may round up to it (MinGW's does).
    if (std::pow(10.0, axis.decadeLow) > low)
        --axis.decadeLow;
    if (std::pow(10.0, axis.decadeHigh) < high)
        ++axis.decadeHigh;
    // If all values sit on one power of ten, e.g. all 100, the range would be 2 to 2; the axis
    // then spans 2 to 3.
    if (axis.decadeHigh <= axis.decadeLow)
        axis.decadeHigh = axis.decadeLow + 1;
    return axis;
}

const RlcValue* finite(const calc::RlcResult& result, RlcQuantity q)
{
    const RlcValue& v = result[q];
    return v.kind == RlcValue::Kind::Finite && drawable(v.number) ? &v : nullptr;
}

} // namespace

double rlcImpedanceAt(const calc::RlcInputs& in, double f)
{
    const double w = 2 * std::numbers::pi * f;
    const double r = value(in.r), l = value(in.l), c = value(in.c);
    // Series: an absent L or C adds no reactance, while C = 0 is a gap with infinite XC. Example:
    // R 3, XL 10, XC 6 gives hypot(3, 4) = 5.
    if (in.connection == calc::RlcConnection::Series) {
        const double xl = in.l ? w * l : 0;
        const double xc = !in.c ? 0 : c > 0 ? 1 / (w * c) : kInfinity;
        return std::hypot(r, xl - xc);
    }
    // Parallel, in admittances: an absent part is a missing branch (0), while a zero R or L is a
    // short (infinite), which makes |Z| = 0. With nothing given, the result is 1/0 = ∞.
    const double g = !in.r ? 0 : r > 0 ? 1 / r : kInfinity;
    const double bl = !in.l ? 0 : l > 0 ? 1 / (w * l) : kInfinity;
    const double bc = in.c ? w * c : 0;
    return 1 / std::hypot(g, bc - bl);
}

RlcResonanceCurve emptyRlcResonanceCurve(const std::string& reason)
{
    RlcResonanceCurve d;
    d.emptyReason = reason;
    d.description = "Резонансна крива порожня: " + reason;
    return d;
}

RlcResonanceCurve makeRlcResonanceCurve(const calc::RlcResult& result, char separator)
{
    const calc::RlcInputs& in = result.inputs;
    const double f = static_cast<double>(in.f);
    const RlcValue* f0 = finite(result, RlcQuantity::F0);
    const double centre = f0 ? f0->number : f;
    // Example: f = 50 and f0 = 159.2 give decades 1 − 2 = −1 and 3 + 2 = 5, so 361 grid
    // frequencies from 10^−1 to 10^5 Hz.
    const int low = std::max(kLowestDecade, static_cast<int>(std::floor(std::log10(std::min(centre, f)))) - 2);
    const int high = std::min(kHighestDecade, static_cast<int>(std::ceil(std::log10(std::max(centre, f)))) + 2);

    std::vector<double> frequencies;
    for (int i = low * kCurvePointsPerDecade; i <= high * kCurvePointsPerDecade; ++i)
        frequencies.push_back(std::pow(10.0, static_cast<double>(i) / kCurvePointsPerDecade));
    frequencies.push_back(f);
    std::vector<CurveMark> marks{
        {CurveMark::Role::Entered, f, "f = " + calc::FormatEngineeringShort(f, "Гц", separator)}};
    const std::pair<CurveMark::Role, RlcQuantity> resonance[] = {{CurveMark::Role::Resonance, RlcQuantity::F0},
                                                                 {CurveMark::Role::Lower, RlcQuantity::F1},
                                                                 {CurveMark::Role::Upper, RlcQuantity::F2}};
    for (const auto& [role, q] : resonance) {
        if (const RlcValue* v = finite(result, q)) {
            frequencies.push_back(v->number);
            marks.push_back(
                {role, v->number, std::string(calc::RlcInfo(q).symbol) + " = " + calc::RlcValueText(*v, q, separator)});
        }
    }
    if (const RlcValue* band = finite(result, RlcQuantity::Bandwidth); band && f0) {
        // k runs from −60 to 60 in steps of a fifteenth of the bandwidth, so 121 points cover f0 ±
        // 4 bandwidths; any at or below 0 Hz are skipped.
        for (int k = -kBandPoints / 2; k <= kBandPoints / 2; ++k) {
            const double at = f0->number + k * band->number / (kBandPoints / 8);
            if (at > 0)
                frequencies.push_back(at);
        }
    }
    std::sort(frequencies.begin(), frequencies.end());

    RlcResonanceCurve d;
    d.separator = separator;
    d.frequency = {low, high};
    const double lowest = std::pow(10.0, low), highest = std::pow(10.0, high);
    for (double at : frequencies) {
        // Points outside the whole-decade range, such as pass-band points beyond it, are dropped
        // here, as marks are below.
        if (at < lowest || at > highest)
            continue;
        const double z = rlcImpedanceAt(in, at);
        if (drawable(z))
            d.impedancePoints.push_back({at, z});
        if (in.u && drawable(z) && drawable(static_cast<double>(*in.u) / z))
            d.currentPoints.push_back({at, static_cast<double>(*in.u) / z});
    }
    // The reason is chosen by |Z| at the entered f: exactly 0 reads as a short, anything else as
    // an open circuit.
    if (d.impedancePoints.empty())
        return emptyRlcResonanceCurve(rlcImpedanceAt(in, f) == 0 ? "|Z| = 0 на всіх частотах: коло закорочене"
                                                                 : "|Z| = ∞ на всіх частотах: коло розірване");
    d.impedance = axisOf(d.impedancePoints);
    d.hasCurrent = !d.currentPoints.empty();
    if (d.hasCurrent)
        d.current = axisOf(d.currentPoints);
    for (const CurveMark& mark : marks) {
        if (mark.f >= lowest && mark.f <= highest)
            d.marks.push_back(mark);
    }
    if (!f0)
        d.notes.push_back(in.l && in.c ? "Резонансу немає: L або C дорівнює нулю"
                                       : "Резонансу немає: у колі немає і котушки, і конденсатора");

    d.empty = false;
    d.title = std::string(in.connection == calc::RlcConnection::Series ? "Послідовне" : "Паралельне") + " коло: |Z|"
        + (d.hasCurrent ? " і I" : "") + " залежно від частоти";
    d.description = d.title + ", частота від 10^" + std::to_string(low) + " до 10^" + std::to_string(high) + " Гц.";
    for (const CurveMark& mark : d.marks)
        d.description += " " + mark.label + ";";
    for (const std::string& note : d.notes)
        d.description += " " + note + ".";
    return d;
}
