/*
 * Builds the vector diagram's data from one complex-operation result. Each of Z1, Z2 and Z becomes
 * a Phasor with its parts, texts and argument. FitToScale then sets every end point relative to
 * the longest arrow, and AngleNote collects the phasors whose field angle is not the drawn
 * direction. Description turns the finished diagram into one text. MakePhasorDiagram calls these
 * in that order because the later steps read fields the earlier ones fill, while
 * EmptyPhasorDiagram gives a placeholder whose reason doubles as its description.
 */
#include "ui/diagrams/phasor_model.h"

#include <algorithm>
#include <cmath>

#include "ui/diagrams/shown_number.h"

namespace {

// Indexed by result.Op cast to int in MakePhasorDiagram, one caption per operation in that value's
// order.
const char* const kTitles[] = {"Z = Z1 + Z2", "Z = Z1 - Z2", "Z = Z1 * Z2", "Z = Z1 : Z2"};

std::string Degrees(const std::string& text)
{
    return text + "°";
}

Phasor MakePhasor(const char* name, double re, double im, const std::string& modulusText,
                  const std::string& fieldAngleText)
{
    Phasor p;
    p.name = name;
    p.re = re;
    p.im = im;
    p.valueText = ComplexText(ShownNumber(re), ShownNumber(im));
    p.modulusText = modulusText;
    p.fieldAngleText = fieldAngleText;
    // An exact zero has no direction, so argumentText stays empty and angleDiffers false;
    // Description and the view's detail line read the empty text as "no angle".
    const bool zero = re == 0 && im == 0;
    if (!zero) {
        // Example: for -3 + j4 the field's arctangent of b/a is about -53.13 while the full
        // argument is about 126.87, so angleDiffers is set and the note lists both.
        p.argumentText = ShownNumber(calc::ComplexArgument(re, im), kAnglePrecision);
        // The field takes the arctangent of b/a: off by 180° left of the imaginary
        // axis, and 90 instead of -90 straight down.
        p.angleDiffers = re < 0 || (re == 0 && im < 0);
    }
    return p;
}

// Divides by the largest component first, so that no square or sum can overflow or
// lose a subnormal value; the longest arrow then gets length 1.
void FitToScale(std::array<Phasor, 3>& phasors, std::string& scaleText)
{
    // Example: Z1 = 3 + j4, Z2 = 1, Z = 4 + j4 gives largest 4, so Z1 ends at (0.75, 1), length
    // 1.25, and Z at (1, 1), length about 1.414, the longest; the second pass divides by 1.414,
    // leaving Z at length 1, Z1 about 0.884 and Z2 about 0.177.
    double largest = 0;
    for (const Phasor& p : phasors)
        largest = std::max({largest, std::fabs(p.re), std::fabs(p.im)});
    // All three are zero, so there is nothing to divide by: every phasor is a dot at the origin
    // and the scale shows the front phasor's modulus text.
    if (largest == 0) {
        for (Phasor& p : phasors)
            p.dot = true;
        scaleText = phasors.front().modulusText;
        return;
    }
    double longest = 0;
    // Once largest is positive some length is positive, so this start value is always replaced; it
    // only gives the pointer a valid start.
    const Phasor* longestPhasor = &phasors.front();
    for (Phasor& p : phasors) {
        p.x = p.re / largest;
        p.y = p.im / largest;
        const double length = std::hypot(p.x, p.y);
        if (length > longest) {
            longest = length;
            longestPhasor = &p;
        }
    }
    for (Phasor& p : phasors) {
        p.x /= longest;
        p.y /= longest;
        // Example: with a longest modulus of 100, a phasor of modulus 3 gets length 0.03, under
        // kShortestArrow, and becomes a dot; its argumentText stays set, so Description still
        // gives its direction.
        p.dot = std::hypot(p.x, p.y) < kShortestArrow;
    }
    // Length 1 stands for the longest phasor's modulus, shown exactly as that phasor's modulus
    // field reads.
    scaleText = longestPhasor->modulusText;
}

// Lists in Z1, Z2, Z order each phasor whose field angle differs, with both angles; returns empty
// when none differs, and footLines and Description then add no note.
std::string AngleNote(const std::array<Phasor, 3>& phasors)
{
    std::string list;
    for (const Phasor& p : phasors) {
        if (!p.angleDiffers)
            continue;
        if (!list.empty())
            list += "; ";
        list += p.name + ": " + Degrees(p.fieldAngleText) + " у полі, " + Degrees(p.argumentText) + " тут";
    }
    if (list.empty())
        return {};
    return "Кут у полі — арктангенс b/a; тут — повний аргумент (" + list + ")";
}

// The diagram as one text, stored in description and handed to refresh when the view takes the
// diagram: title, scale, then each phasor in one of three cases, zero, dot or arrow.
std::string Description(const PhasorDiagram& d)
{
    std::string text = "Векторна діаграма " + d.title + ", масштаб: найдовша стрілка — модуль " + d.scaleText + ".";
    for (const Phasor& p : d.phasors) {
        text += " " + p.name + " = " + p.valueText + ", модуль " + p.modulusText;
        if (p.argumentText.empty())
            text += ", точка в початку координат.";
        else if (p.dot)
            text += ", напрям " + Degrees(p.argumentText) + ", надто коротка для стрілки, показана точкою.";
        else
            text += ", напрям " + Degrees(p.argumentText) + ".";
    }
    if (!d.angleNote.empty())
        text += " " + d.angleNote + ".";
    return text;
}

} // namespace

PhasorDiagram EmptyPhasorDiagram(EmptyCause cause)
{
    PhasorDiagram d;
    // The two causes differ only in the message; empty stays true, so the view reports this reason
    // instead of drawing.
    d.emptyReason = cause == EmptyCause::NoResultYet
        ? "Ще немає результату дій над комплексними числами. Виконайте дію в головному вікні — "
          "тут з'являться Z1, Z2 і Z."
        : "Результати дій над комплексними числами очищено: змінилися вхідні дані або їх скинуто. "
          "Виконайте дію знову в головному вікні.";
    d.description = d.emptyReason;
    return d;
}

PhasorDiagram MakePhasorDiagram(const calc::ComplexResult& result)
{
    PhasorDiagram d;
    d.empty = false;
    d.title = kTitles[static_cast<int>(result.Op)];
    d.phasors = {MakePhasor("Z1", result.A1, result.B1, result.M1Text, result.Angle1Text),
                 MakePhasor("Z2", result.A2, result.B2, result.M2Text, result.Angle2Text),
                 MakePhasor("Z", result.A, result.B, result.MText, result.AngleText)};
    // Z's parts are the result fields' own texts.
    d.phasors[2].valueText = ComplexText(result.AText, result.BText);
    // Scaling must come after the texts are set because scaleText copies a modulusText, and
    // Description reads both dot and scaleText.
    FitToScale(d.phasors, d.scaleText);
    d.angleNote = AngleNote(d.phasors);
    d.description = Description(d);
    return d;
}
