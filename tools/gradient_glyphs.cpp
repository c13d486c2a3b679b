#include "tools/gradient_glyphs.h"

#include "tools/colours.h"
#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The range of x + y over the shape: the gradient runs along this diagonal, blue at the
// shape's upper-left extreme, yellow at its lower-right one.
std::pair<int, int> DiagonalRange(const PixelMask& mask)
{
    int lo = mask.Width() + mask.Height(), hi = -1;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.At(x, y)) {
                lo = std::min(lo, x + y);
                hi = std::max(hi, x + y);
            }
    return {lo, hi};
}

QRgb DiagonalGradient(int x, int y, std::pair<int, int> range, int levels)
{
    const double span = range.second - range.first;
    const double t = span > 0 ? (x + y - range.first) / span : 0.0;
    const int step = std::min(levels - 1, static_cast<int>(t * levels));
    return Blend(vga::kBlue, vga::kYellow, levels > 1 ? double(step) / (levels - 1) : 0.0);
}

QImage GradientGlyph(const PixelMask& shape, int shadowDx, int shadowDy, int levels)
{
    QImage image(shape.Width(), shape.Height(), QImage::Format_RGB32);
    image.fill(vga::kSilver);
    const PixelMask shadow = shape.Shifted(shadowDx, shadowDy).Minus(shape);
    const PixelMask outline = shape.Border();
    const auto range = DiagonalRange(shape.Minus(outline));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (outline.At(x, y)) {
                image.setPixel(x, y, colours::kOutlineBlue);
            } else if (shape.At(x, y)) {
                image.setPixel(x, y, DiagonalGradient(x, y, range, levels));
            } else if (shadow.At(x, y)) {
                image.setPixel(x, y, vga::kBlack);
            }
        }
    }
    return image;
}

QPainterPath Rect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath Octagon(double x, double y, double size, double corner)
{
    QPolygonF poly;
    poly << QPointF(x + corner, y) << QPointF(x + size - corner, y) << QPointF(x + size, y + corner)
         << QPointF(x + size, y + size - corner) << QPointF(x + size - corner, y + size)
         << QPointF(x + corner, y + size) << QPointF(x, y + size - corner) << QPointF(x, y + corner);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPointF OnCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// The point of an arrowhead whose base stands across the ring at `degrees`: straight ahead
// along the ring's tangent, clockwise.
QPointF HeadTip(QPointF centre, double radius, double degrees, double length)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return OnCircle(centre, radius, degrees) + QPointF(-std::sin(a), std::cos(a)) * length;
}

// Angles grow clockwise on screen because y points down.
QPainterPath RingSector(QPointF centre, double inner, double outer, double from, double to)
{
    QPolygonF poly;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i)
        poly << OnCircle(centre, outer, from + (to - from) * i / steps);
    for (int i = steps; i >= 0; --i)
        poly << OnCircle(centre, inner, from + (to - from) * i / steps);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

} // namespace

QImage MakePlusGlyph()
{
    QPainterPath plus = Rect(3, 16, 41, 15).united(Rect(16, 3, 15, 41));
    return GradientGlyph(PixelMask::FromPath(50, 50, plus), 3, 3, 54);
}

QImage MakeMinusGlyph()
{
    return GradientGlyph(PixelMask::FromPath(49, 38, Rect(3, 11, 41, 15)), 3, 3, 19);
}

QImage MakeCrossGlyph()
{
    QPainterPath lines;
    lines.moveTo(5.5, 5.5);
    lines.lineTo(33.5, 33.5);
    lines.moveTo(33.5, 5.5);
    lines.lineTo(5.5, 33.5);
    QPainterPathStroker stroker;
    stroker.setWidth(11);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath cross = stroker.createStroke(lines).simplified();
    return GradientGlyph(PixelMask::FromPath(42, 42, cross), 3, 3, 62);
}

QImage MakeColonGlyph()
{
    QPainterPath dots = Octagon(5, 6, 17, 5).united(Octagon(5, 28, 17, 5));
    return GradientGlyph(PixelMask::FromPath(30, 51, dots), 3, 3, 19);
}

QImage MakeArrowsGlyph()
{
    const int w = 47, h = 45;
    const QPointF centre(23.5, 22.5);
    const double inner = 10.0, outer = 17.0, mid = (inner + outer) / 2;
    const double bodySweep = 115.0, headLength = 12.5, headFlare = 4.5;
    const double starts[2] = {195.0, 15.0};
    PixelMask bodies(w, h);
    PixelMask heads[2] = {PixelMask(w, h), PixelMask(w, h)};
    for (int i = 0; i < 2; ++i) {
        const double headBase = starts[i] + bodySweep;
        bodies = bodies.Or(PixelMask::FromPath(w, h, RingSector(centre, inner, outer, starts[i], headBase + 1)));
        QPolygonF head;
        head << OnCircle(centre, inner - headFlare, headBase) << OnCircle(centre, outer + headFlare, headBase)
             << HeadTip(centre, mid, headBase, headLength);
        QPainterPath headPath;
        headPath.addPolygon(head);
        headPath.closeSubpath();
        heads[i] = PixelMask::FromPath(w, h, headPath);
    }
    const PixelMask shape = bodies.Or(heads[0]).Or(heads[1]);
    const PixelMask outline = shape.Border();

    QImage image(w, h, QImage::Format_RGB32);
    image.fill(vga::kSilver);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (outline.At(x, y)) {
                image.setPixel(x, y, colours::kOutlineBlue);
                continue;
            }
            bool inHead = false;
            for (int i = 0; i < 2 && !inHead; ++i) {
                if (!heads[i].At(x, y))
                    continue;
                inHead = true;
                // Each head brightens towards its point: the arrow glows where it leads.
                const QPointF base = OnCircle(centre, mid, starts[i] + bodySweep);
                const QPointF axis = HeadTip(centre, mid, starts[i] + bodySweep, headLength) - base;
                const double t =
                    QPointF::dotProduct(QPointF(x + 0.5, y + 0.5) - base, axis) / QPointF::dotProduct(axis, axis);
                const int levels = 24;
                const int step = std::clamp(static_cast<int>(t * 1.3 * levels), 0, levels - 1);
                image.setPixel(x, y, Blend(vga::kBlue, vga::kYellow, double(step) / (levels - 1)));
            }
            if (!inHead && bodies.At(x, y))
                image.setPixel(x, y, colours::kMediumBlue);
        }
    }
    return image;
}
