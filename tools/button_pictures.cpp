#include "tools/button_pictures.h"

#include "tools/colours.h"
#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// A stroke that swells in the middle and frays at its ends, as a loaded brush leaves it.
QPainterPath BrushStroke(QPointF from, QPointF to, double width, const std::vector<double>& wobble)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / length, d.x() / length);
    const int steps = static_cast<int>(wobble.size()) - 1;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double swell = 0.75 + 0.25 * std::sin(t * 3.14159);
        const double half = width / 2 * swell;
        const QPointF p = from + d * t;
        left << p + n * (half + wobble[static_cast<std::size_t>(i)]);
        right.prepend(p - n * (half - wobble[static_cast<std::size_t>(steps - i)] * 0.5));
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

// Where the brush lifts off, its bristles leave parallel gaps in the paint.
void DryBrushEnd(PixelMask& ink, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x) {
            const QPointF p = QPointF(x + 0.5, y + 0.5) - from;
            const double along = QPointF::dotProduct(p, u) / length;
            const double across = QPointF::dotProduct(p, n);
            if (along > 0.8 && along < 1.2 && std::abs(across) < 4.5
                && static_cast<int>(std::floor(across + 10.0)) % 3 == 0)
                ink.Set(x, y, false);
        }
}

} // namespace

QImage MakeResetCross()
{
    const int size = 32;
    const QPainterPath down = BrushStroke({5, 4}, {25, 24}, 7.5, {0.3, -0.4, 0.2, 0.5, 0.0, -0.3, 0.4, 0.1, -0.5});
    const QPainterPath up = BrushStroke({26, 4}, {5, 25}, 7.0, {-0.4, 0.3, 0.5, -0.2, 0.2, 0.4, -0.3, 0.3, 0.6});
    PixelMask ink = PixelMask::FromPath(size, size, down.united(up));
    DryBrushEnd(ink, {5, 4}, {25, 24});
    DryBrushEnd(ink, {26, 4}, {5, 25});
    for (int y = 27; y <= 29; ++y)
        for (int x = 23; x <= 25; ++x)
            ink.Set(x, y);
    // Light catches the lower and right edges of the strokes; the brush skips now and then.
    const PixelMask shine = ink.Shifted(1, 0).Or(ink.Shifted(0, 1)).Minus(ink);

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(vga::kSilver);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (ink.At(x, y))
                image.setPixel(x, y, vga::kBlack);
            else if (shine.At(x, y) && (x * 5 + y * 3) % 11 != 0)
                image.setPixel(x, y, vga::kWhite);
        }
    return image;
}

QImage MakeDoor()
{
    QImage image(34, 33, QImage::Format_RGB32);
    image.fill(colours::kLightGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    // Floor in perspective: two-pixel tiles, the rows widening towards the viewer.
    for (int row = 0; row < 4; ++row) {
        const int y = 28 + row;
        const int x0 = 5 - row, x1 = 31 - row;
        for (int x = x0; x <= x1; ++x) {
            const bool dark = ((x - x0) / 3 + row / 2) % 2 == 0;
            image.setPixel(x, y, dark ? vga::kGrey : vga::kWhite);
        }
    }
    // Frame and the dark doorway.
    p.fillRect(9, 1, 15, 27, QColor::fromRgb(vga::kGrey));
    p.fillRect(11, 3, 11, 24, QColor::fromRgb(vga::kBlack));
    // The leaf, hinged on the frame's left edge, swung out towards the viewer.
    const QPolygon leaf({QPoint(11, 3), QPoint(3, 0), QPoint(3, 31), QPoint(11, 26)});
    p.setBrush(QColor::fromRgb(vga::kTeal));
    p.setPen(QColor::fromRgb(vga::kAqua));
    p.drawPolygon(leaf);
    p.setPen(QColor::fromRgb(vga::kBlack));
    p.drawPoint(5, 16);
    p.drawPoint(5, 17);
    // Arrow leading into the doorway.
    const QPolygon arrow({QPoint(14, 14), QPoint(21, 8), QPoint(21, 12), QPoint(31, 12), QPoint(31, 17), QPoint(21, 17),
                          QPoint(21, 21)});
    p.setBrush(QColor::fromRgb(vga::kAqua));
    p.setPen(QColor::fromRgb(vga::kBlack));
    p.drawPolygon(arrow);
    return image;
}

QImage MakeIndicator()
{
    QImage image(40, 33, QImage::Format_RGB32);
    image.fill(vga::kSilver);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Two nested outlines; each edge is lit (white) when it faces up or left.
    // The head's sides run at 45 degrees, so the two lines stay side by side along them too.
    const QPolygon outer(
        {QPoint(3, 9), QPoint(22, 9), QPoint(22, 1), QPoint(37, 16), QPoint(22, 31), QPoint(22, 23), QPoint(3, 23)});
    const QPolygon inner(
        {QPoint(4, 10), QPoint(23, 10), QPoint(23, 3), QPoint(36, 16), QPoint(23, 29), QPoint(23, 22), QPoint(4, 22)});
    for (const QPolygon* poly : {&outer, &inner}) {
        // Shaded edges first, so the lit ones win the shared corner pixels.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < poly->size(); ++i) {
                const QPoint a = poly->at(i);
                const QPoint b = poly->at((i + 1) % poly->size());
                const QPoint outward(b.y() - a.y(), a.x() - b.x()); // clockwise polygon on screen
                const bool lit = outward.y() < 0 || (outward.y() == 0 && outward.x() < 0);
                if (lit != (pass == 1))
                    continue;
                p.setPen(QColor::fromRgb(lit ? vga::kWhite : vga::kGrey));
                p.drawLine(a, b);
            }
        }
    }
    return image;
}
