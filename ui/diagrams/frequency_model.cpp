/*
 * Builds the frequency characteristic's model from a Conversion 1 result. After checking L and C,
 * it sets the frequency axis around the entered F and the resonance frequency, marks whichever of
 * them lies on that axis, samples XL and XC along it, then fits the reactance axis to everything
 * that will be drawn. Each early exit sets an empty reason that also serves as the screen-reader
 * description; only the full path clears empty and describes the plot in words.
 */
#include "ui/diagrams/frequency_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calc/reactance.h"
#include "ui/tools/shown_number.h"

namespace {

// Only normal doubles have a finite logarithm that the axes can take.
bool plottable(double value)
{
    // DBL_MIN is the smallest normal positive double, so zero, negatives, subnormals and infinity
    // fail, and NaN fails both comparisons.
    return value >= DBL_MIN && value <= DBL_MAX;
}

std::string hertz(double f, char separator)
{
    return shownNumber(f, separator) + " Гц";
}

std::string ohms(const std::string& text)
{
    return text + " Ом";
}

std::string inputsText(double l, double c, char separator)
{
    return "L = " + shownNumber(l, separator) + " мГн, C = " + shownNumber(c, separator) + " мкФ";
}

// A labelled tick every 1, 2, 5, 10, 20, 50… decades, at most eight gaps.
std::vector<DecadeTick> ticks(int low, int high, char separator)
{
    // The step grows through 1, 2, 5, 10, 20, 50… until the span fits in eight steps: for decades
    // -3 to 20 the span of 23 gives 23 and 11 gaps at steps 1 and 2, then 4 at step 5.
    int step = 1;
    for (int scale = 1; (high - low) / step > 8; scale *= 10) {
        for (int m : {1, 2, 5}) {
            step = m * scale;
            if ((high - low) / step <= 8)
                break;
        }
    }
    std::vector<DecadeTick> ticks;
    // The first multiple of step at or above low; for a negative low, dividing the magnitude
    // rounds toward zero, so low -3 with step 5 gives 0 and the ticks are 0, 5, 10, 15 and 20.
    const int first = low >= 0 ? (low + step - 1) / step * step : -((-low) / step * step);
    for (int k = first; k <= high; k += step)
        ticks.push_back({k, shownNumber(std::pow(10.0, k), separator)});
    return ticks;
}

// The reactances give 0 where a point cannot be drawn.
std::vector<PlotPoint> curve(int low, int high, double (*reactance)(double, double), double element)
{
    std::vector<PlotPoint> points;
    // Eight samples per decade with both ends included: decades -1 to 4 give 40 intervals and 41
    // points.
    const int count = (high - low) * kPointsPerDecade;
    for (int i = 0; i <= count; ++i) {
        const long double exponent = low + static_cast<long double>(i) / kPointsPerDecade;
        const auto f = static_cast<double>(std::pow(10.0L, exponent));
        const double x = reactance(f, element);
        // Points with no positive reactance are dropped rather than kept, since log10 could not
        // place a zero.
        if (x > 0)
            points.push_back({f, x});
    }
    return points;
}

void fitReactanceAxis(FrequencyCharacteristic& d, char separator)
{
    // Starting from the extreme normals means the first value taken replaces both;
    // makeFrequencyCharacteristic returns early when nothing at all would be taken.
    double low = DBL_MAX;
    double high = DBL_MIN;
    const auto take = [&](double x) {
        low = std::min(low, x);
        high = std::max(high, x);
    };
    for (const auto* points : {&d.xl, &d.xc, &d.enteredPoints})
        for (const PlotPoint& p : *points)
            take(p.x);
    if (d.resonanceReactance > 0)
        take(d.resonanceReactance);
    d.xDecadeLow = static_cast<int>(std::floor(std::log10(low)));
    d.xDecadeHigh = static_cast<int>(std::ceil(std::log10(high)));
    // If every value is exactly 100, floor and ceil both give decade 2 and pointIn would divide by
    // a zero span, so one decade is added.
    if (d.xDecadeHigh <= d.xDecadeLow)
        d.xDecadeHigh = d.xDecadeLow + 1;
    d.xTicks = ticks(d.xDecadeLow, d.xDecadeHigh, separator);
}

std::string description(const FrequencyCharacteristic& d, const calc::Conversion1Result& result, char separator)
{
    std::string text = "Частотна характеристика: XL = 2πfL і XC = 1/(2πfC) у логарифмічному масштабі, " + d.subtitle
        + "; частота від " + shownNumber(std::pow(10.0, d.fDecadeLow), separator) + " до "
        + shownNumber(std::pow(10.0, d.fDecadeHigh), separator) + " Гц, опір від "
        + shownNumber(std::pow(10.0, d.xDecadeLow), separator) + " до "
        + shownNumber(std::pow(10.0, d.xDecadeHigh), separator) + " Ом.";
    if (d.entered.shown)
        text += " Введена частота " + d.entered.label + ": XL = " + ohms(result.XLText)
            + ", XC = " + ohms(result.XCText) + ".";
    if (d.resonance.shown) {
        text += " Резонансна частота " + d.resonance.label;
        if (d.resonanceReactance > 0)
            text += ", де XL = XC = " + ohms(shownNumber(d.resonanceReactance, separator));
        text += ".";
    }
    for (const std::string& note : d.notes)
        text += " " + note + ".";
    return text;
}

} // namespace

FrequencyCharacteristic emptyFrequencyCharacteristic(EmptyCause cause)
{
    FrequencyCharacteristic d;
    d.emptyReason = cause == EmptyCause::NoResultYet
        ? "Ще немає результату перетворення 1. Обчисліть його в головному вікні — тут з'являться XL(f) і XC(f)."
        : "Результати перетворення 1 очищено: змінилися вхідні дані або їх скинуто. "
          "Обчисліть перетворення 1 знову в головному вікні.";
    d.description = d.emptyReason;
    return d;
}

FrequencyCharacteristic makeFrequencyCharacteristic(const calc::Conversion1Result& result, char separator)
{
    const double f = result.F;
    const double l = result.L;
    const double c = result.C;
    FrequencyCharacteristic d;
    d.subtitle = inputsText(l, c, separator);
    // Negated comparisons, so NaN inputs take this exit too.
    if (!(l > 0) || !(c > 0)) {
        d.emptyReason = "Частотна характеристика потребує додатних L і C; введено " + d.subtitle + ".";
        d.description = d.emptyReason;
        return d;
    }
    d.title = "Частотна характеристика реактивних опорів";

    const double f0 = calc::ResonanceFrequency(l, c);
    std::vector<double> anchors;
    if (plottable(f))
        anchors.push_back(std::log10(f));
    if (f0 > 0)
        anchors.push_back(std::log10(f0));
    // No anchor means neither F nor f0 has a finite logarithm, so there is nowhere to place the
    // axis.
    if (anchors.empty()) {
        d.emptyReason = "Ні F = " + hertz(f, separator)
            + ", ні резонансна частота не лежать на логарифмічній осі "
              "чисел подвійної точності; "
            + d.subtitle + ".";
        d.description = d.emptyReason;
        return d;
    }
    const auto [lowest, highest] = std::minmax_element(anchors.begin(), anchors.end());
    // Two decades of margin on each side, clamped to the normal range: anchors at log10 50 ≈ 1.70
    // and 2.2 give decades -1 to 5.
    d.fDecadeLow = std::max(kLowestDecade, static_cast<int>(std::floor(*lowest)) - 2);
    d.fDecadeHigh = std::min(kHighestDecade, static_cast<int>(std::ceil(*highest)) + 2);
    d.fTicks = ticks(d.fDecadeLow, d.fDecadeHigh, separator);
    const double fLow = std::pow(10.0, d.fDecadeLow);
    const double fHigh = std::pow(10.0, d.fDecadeHigh);
    const auto onAxis = [&](double value) { return value >= fLow && value <= fHigh; };

    d.entered.label = "F = " + hertz(f, separator);
    d.entered.f = f;
    // The mark needs F on the axis; its dots also need XL and XC to be plottable.
    d.entered.shown = onAxis(f);
    if (d.entered.shown) {
        for (double x : {result.XL, result.XC})
            if (plottable(x))
                d.enteredPoints.push_back({f, x});
    } else if (f < 0) {
        d.notes.push_back(d.entered.label + ": від'ємну частоту на логарифмічній осі не позначено");
    } else {
        d.notes.push_back(d.entered.label + " поза межами осі частот, тому не позначена");
    }

    if (f0 > 0 && onAxis(f0)) {
        d.resonance.shown = true;
        d.resonance.f = f0;
        d.resonance.label = "f0 = " + hertz(f0, separator);
        d.resonanceReactance = calc::ResonanceReactance(l, c);
    } else {
        d.notes.push_back("Резонансна частота f0 поза межами осі частот, тому не позначена");
    }

    d.xl = curve(d.fDecadeLow, d.fDecadeHigh, calc::InductiveReactance, l);
    d.xc = curve(d.fDecadeLow, d.fDecadeHigh, calc::CapacitiveReactance, c);
    // resonanceReactance stays 0 when f0 is not marked, so this checks that nothing at all could
    // be drawn.
    if (d.xl.empty() && d.xc.empty() && d.enteredPoints.empty() && d.resonanceReactance == 0) {
        d.emptyReason =
            "XL і XC на цих частотах виходять за межі нормальних чисел подвійної точності; " + d.subtitle + ".";
        d.description = d.emptyReason;
        return d;
    }
    fitReactanceAxis(d, separator);
    d.empty = false;
    d.description = description(d, result, separator);
    return d;
}
