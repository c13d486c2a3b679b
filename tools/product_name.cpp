/*
 * Draws the splash title from a word of eight letter paths set side by side, stretched sideways to
 * fit between two margins and rasterised into one-bit masks. The letters are filled with a rainbow
 * that varies with x, and their one-pixel border is grey. A sheared, vertically squashed copy of
 * the word contributes only its border, as a black shadow. Every other pixel stays silver, so each
 * pixel takes exactly one flat colour.
 */
#include "tools/product_name.h"

#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// kTop plus kCapHeight puts the baseline at row 84, two rows inside the 86-row picture.
constexpr int kWidth = 543;
constexpr int kHeight = 86;
constexpr double kTop = 2;
constexpr double kCapHeight = 82;
constexpr double kStem = 13; // vertical strokes
constexpr double kBar = 11; // horizontal strokes
// This is how far the shadow shifts left for each unit of height above the baseline.
constexpr double kShadowLean = 0.34;

struct Letter {
    QPainterPath path;
    double width;
};

// The polygon is closed so that union and subtraction treat it as a filled area.
QPainterPath Poly(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Box(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// Each letter is drawn in its own box, with x from 0 to its width and y from 0 at the top to H at
// the baseline.
constexpr double H = kCapHeight;

Letter LetterV()
{
    const double w = 58;
    // The two arms meet in a 16-unit foot, and the notch between them reaches down to H - 20.
    return {Poly({{0, 0}, {15, 0}, {w / 2, H - 20}, {w - 15, 0}, {w, 0}, {w / 2 + 8, H}, {w / 2 - 8, H}}), w};
}

Letter LetterE()
{
    const double w = 44;
    QPainterPath p = Box(0, 0, kStem, H);
    // The middle bar is 5 units shorter than the top and bottom bars.
    p = p.united(Box(0, 0, w, kBar)).united(Box(0, H / 2 - kBar / 2, w - 5, kBar)).united(Box(0, H - kBar, w, kBar));
    return {p, w};
}

Letter LetterL()
{
    const double w = 42;
    return {Box(0, 0, kStem, H).united(Box(0, H - kBar, w, kBar)), w};
}

Letter LetterT()
{
    const double w = 50;
    return {Box(0, 0, w, kBar + 1).united(Box(w / 2 - kStem / 2, 0, kStem, H)), w};
}

Letter LetterR()
{
    // The bowl ends 46 units down, with a 22-unit corner radius.
    const double w = 52, bowlBottom = 46, r = 22;
    QPainterPath outer;
    outer.moveTo(0, 0);
    outer.lineTo(w - r, 0);
    outer.arcTo(QRectF(w - 2 * r, 0, 2 * r, bowlBottom), 90, -180);
    outer.lineTo(0, bowlBottom);
    outer.closeSubpath();
    QPainterPath hole;
    // The hole sits one bar (plus one unit) inside the bowl at the top and bottom. Its radius ri
    // works out to 22 - 13 + 1 = 10.
    const double top = kBar + 1, bottom = bowlBottom - kBar - 1, ri = r - kStem + 1;
    hole.moveTo(kStem, top);
    hole.lineTo(w - r, top);
    hole.arcTo(QRectF(w - r - ri, top, 2 * ri, bottom - top), 90, -180);
    hole.lineTo(kStem, bottom);
    hole.closeSubpath();
    QPainterPath p = outer.subtracted(hole).united(Box(0, 0, kStem, H));
    // The leg runs from under the bowl to the lower right corner of the letter's box.
    p = p.united(Poly({{w / 2 - 8, bowlBottom - 4}, {w / 2 + 7, bowlBottom - 4}, {w, H}, {w - 15, H}}));
    return {p, w};
}

Letter LetterA()
{
    const double w = 60;
    QPainterPath p = Poly({{w / 2 - 9, 0}, {w / 2 + 5, 0}, {15, H}, {0, H}});
    p = p.united(Poly({{w / 2 - 5, 0}, {w / 2 + 9, 0}, {w, H}, {w - 15, H}}));
    p = p.united(Box(12, H * 0.62, w - 24, kBar));
    return {p, w};
}

Letter Hyphen()
{
    const double w = 28;
    return {Box(0, H * 0.5 - 5, w, kBar + 1), w};
}

Letter Three()
{
    // The digit is a centre line stroked afterwards with a width one unit less than a stem. Both
    // arcs run clockwise (negative sweep): the upper one from 155 degrees, and the lower one from
    // its top point at the middle.
    const double w = 50, s = kStem, middle = 40;
    QPainterPath line;
    const QRectF upper(s / 2, s / 2, w - s - 4, middle - s / 2);
    line.arcMoveTo(upper, 155);
    line.arcTo(upper, 155, -245);
    line.lineTo(w * 0.3, middle);
    const QRectF lower(s / 2, middle, w - s, H - s / 2 - middle);
    line.moveTo(lower.center().x() - 1, middle);
    line.arcTo(lower, 90, -250);
    QPainterPathStroker stroker;
    stroker.setWidth(s - 1);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return {stroker.createStroke(line), w};
}

// The word from left to right, placed and then stretched to the picture's width.
QPainterPath Word(double left, double right)
{
    // The letters' widths add up to 384, and 7 gaps of 9 add 63, so natural is 447. The stretch
    // below is then 511 / 447, about 1.14.
    const std::vector<Letter> letters = {LetterV(), LetterE(), LetterL(), LetterT(),
                                         LetterR(), LetterA(), Hyphen(),  Three()};
    const double gap = 9;
    double natural = -gap;
    for (const auto& l : letters)
        natural += l.width + gap;
    QPainterPath word;
    word.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const auto& l : letters) {
        // Each letter is simplified before placing, and the whole word again after, with winding
        // fill. This merges overlapping sub-paths, such as the E's bars and stem, into one
        // outline.
        word.addPath(l.path.simplified().translated(x, 0));
        x += l.width + gap;
    }
    QTransform place;
    place.translate(left, kTop);
    // Only x is scaled, so the letters keep their full cap height.
    place.scale((right - left) / natural, 1.0);
    return place.map(word.simplified());
}

// Rainbow stops across the word, from purple-magenta to violet.
QRgb Rainbow(double t)
{
    static const std::vector<std::pair<double, QRgb>> stops = {
        {0.00, qRgb(176, 0, 176)}, {0.14, qRgb(255, 0, 32)}, {0.28, qRgb(255, 136, 0)}, {0.42, qRgb(255, 240, 0)},
        {0.56, qRgb(160, 224, 0)}, {0.70, qRgb(0, 176, 32)}, {0.85, qRgb(0, 48, 255)},  {1.00, qRgb(136, 0, 255)}};
    // For example, t = 0.35 falls between the stops at 0.28 and 0.42, so u = 0.5. Mixing
    // (255,136,0) with (255,240,0) gives (255,188,0). Values outside 0 to 1 take the end colours.
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double u = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            const QRgb a = stops[i - 1].second, b = stops[i].second;
            auto mix = [u](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * u)); };
            return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
        }
    }
    return stops.back().second;
}

} // namespace

QImage MakeProductName()
{
    const double left = 30, right = 541;
    const QPainterPath word = Word(left, right);
    const PixelMask letters = PixelMask::FromPath(kWidth, kHeight, word);

    // The shadow falls back and to the left: flattened to a third, standing on the baseline.
    const double base = kTop + kCapHeight;
    // This maps x to x + 0.34(y - 84) and y to y/3 + 56. Points on the baseline stay put. The
    // letters' top at y = 2 moves to about y = 28.7 and about 27.9 to the left.
    const QTransform cast(1.0, 0.0, kShadowLean, 1.0 / 3.0, -kShadowLean * base, base * 2.0 / 3.0);
    const PixelMask shadow = PixelMask::FromPath(kWidth, kHeight, cast.map(word)).Border();

    const PixelMask outline = letters.Border();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(vga::kSilver);
    // Order of tests: the outline wins over the letter fill, and both win over the shadow, so the
    // shadow only shows where there is no letter.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (outline.At(x, y))
                image.setPixel(x, y, vga::kGrey);
            else if (letters.At(x, y))
                image.setPixel(x, y, Rainbow((x - left) / (right - left)));
            else if (shadow.At(x, y))
                image.setPixel(x, y, vga::kBlack);
        }
    return image;
}
