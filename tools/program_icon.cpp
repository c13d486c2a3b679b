/*
 * Paints the program icon at any square size with QPainter: a ruled sheet, then a calculator over
 * it, then a pencil over both, each later drawing covering the earlier ones. IconPainter maps a
 * 32-unit grid onto the image and converts line widths so that smooth large icons keep thin
 * strokes. It also reports whether there are at least two pixels per unit, which turns on finer
 * details such as rounded corners and real digits. Without smoothing, pixels left partly
 * transparent are cleared afterwards, leaving alpha at only 0 or 255.
 */
#include "tools/program_icon.h"

#include "tools/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

QColor C(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// Coordinates are in a 32 x 32 grid; line widths are kept in real pixels, so that the large
// icons get fine lines instead of the small icon's fat ones.
class IconPainter {
public:
    // Only the width is used, so the image is taken to be square; for example, 256 pixels gives a
    // unit of 8. The painter is active on the image until the IconPainter is destroyed.
    IconPainter(QImage& image, bool smooth) : p_(&image), unit_(image.width() / 32.0), smooth_(smooth)
    {
        p_.setRenderHint(QPainter::Antialiasing, smooth);
        p_.scale(unit_, unit_);
    }
    QPainter& P() { return p_; }
    bool Large() const { return unit_ >= 2.0; }
    // A line `pixels` wide at 32, thinner relative to the grid as the icon grows.
    double Line(double pixels) const { return smooth_ ? std::max(1.0, pixels * std::sqrt(unit_)) / unit_ : pixels; }
    QPen Pen(QRgb colour, double pixels) const
    {
        return QPen(C(colour), Line(pixels), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }
    void Fill(const QRectF& r, QRgb colour) { p_.fillRect(r, C(colour)); }

private:
    QPainter p_;
    double unit_;
    bool smooth_;
};

void DrawPaper(IconPainter& ip)
{
    QPainter& p = ip.P();
    const QRectF sheet(2, 6, 25, 25);
    ip.Fill(sheet, vga::kWhite);
    // Large icons get half-unit rules and margin, so the lines stay thin.
    const double rule = ip.Large() ? 0.5 : 1.0;
    for (int y = 10; y <= 28; y += 3)
        ip.Fill(QRectF(3, y, 23, rule), vga::kSilver);
    ip.Fill(QRectF(6, 7, rule, 23), vga::kRed);
    p.setBrush(Qt::NoBrush);
    const double edge = ip.Line(1);
    p.setPen(ip.Pen(vga::kGrey, 1));
    // A pen is centred on its path, so the rectangle is widened by half a pen width. The grey edge
    // then lies just outside the white fill.
    p.drawRect(sheet.adjusted(-edge / 2, -edge / 2, edge / 2, edge / 2));
}

// Seven-segment digits on the display, when there is room for them.
void DrawDigits(IconPainter& ip, const QRectF& area)
{
    // Bit s lights seg[s]. The digits index this table, so each must be below 5.
    static const int kSegments[] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110};
    const int digits[] = {3, 1, 4};
    // Each digit is area width / 3.6 wide. Segment thickness is an eighth of the height, but never
    // below 0.35 units.
    const double w = area.width() / 3.6, h = area.height(), t = std::max(0.35, h / 8);
    for (int i = 0; i < 3; ++i) {
        // The digits are aligned to the right: digit i starts (3 - i) * 1.15 * w from the right
        // edge, which leaves 0.15 w between digits.
        const double x = area.left() + area.width() - (3 - i) * w * 1.15;
        const double y = area.top();
        const int bits = kSegments[digits[i]];
        const QRectF seg[] = {{x, y, w, t},
                              {x + w - t, y, t, h / 2},
                              {x + w - t, y + h / 2, t, h / 2},
                              {x, y + h - t, w, t},
                              {x, y + h / 2, t, h / 2},
                              {x, y, t, h / 2},
                              {x, y + h / 2 - t / 2, w, t}};
        for (int s = 0; s < 7; ++s)
            if (bits & (1 << s))
                ip.Fill(seg[s], vga::kLime);
    }
}

void DrawCalculator(IconPainter& ip)
{
    QPainter& p = ip.P();
    const QRectF body(10, 2, 12, 23);
    const double outline = ip.Line(1);
    const double radius = ip.Large() ? 1.0 : 0.0;
    p.setPen(Qt::NoPen);
    p.setBrush(C(vga::kGrey));
    // A grey copy offset by (2, 2), drawn first and without a pen, serves as the drop shadow.
    p.drawRoundedRect(body.translated(2, 2), radius, radius);
    p.setBrush(C(vga::kTeal));
    p.setPen(ip.Pen(vga::kBlack, 1));
    p.drawRoundedRect(body.adjusted(-outline / 2, -outline / 2, outline / 2, outline / 2), radius, radius);
    const double rim = ip.Large() ? 0.6 : 1.0;
    // Aqua strips along the top and left edges over the body's fill give the highlighted side.
    ip.Fill(QRectF(body.left(), body.top(), body.width(), rim), vga::kAqua);
    ip.Fill(QRectF(body.left(), body.top(), rim, body.height()), vga::kAqua);

    const QRectF display(12, 4, 8, 5);
    ip.Fill(display, vga::kBlack);
    // The green is inset only at the top and left, so a black strip remains there.
    ip.Fill(display.adjusted(1, 1, 0, 0), vga::kGreen);
    if (ip.Large()) {
        DrawDigits(ip, display.adjusted(1.6, 1.6, -0.6, -0.6));
    } else {
        // Small icons get two lime blocks in place of the digits.
        ip.Fill(QRectF(15, 6, 1, 2), vga::kLime);
        ip.Fill(QRectF(17, 6, 2, 2), vga::kLime);
    }

    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF key(12 + col * 3, 11 + row * 3, 2, 2);
            // Only the key at the bottom right of the 3 by 4 grid is red.
            const QRgb face = row == 3 && col == 2 ? vga::kRed : vga::kWhite;
            if (ip.Large()) {
                p.setPen(Qt::NoPen);
                p.setBrush(C(vga::kNavy));
                p.drawRoundedRect(key.translated(0.35, 0.35), 0.4, 0.4);
                p.setBrush(C(face));
                p.drawRoundedRect(key, 0.4, 0.4);
            } else {
                ip.Fill(key, face);
                // In the small icon, a single navy pixel at each key's lower right stands in for
                // the large icon's offset shadow.
                ip.Fill(QRectF(key.x() + 1, key.y() + 1, 1, 1), vga::kNavy);
            }
        }
}

void DrawPencil(IconPainter& ip)
{
    QPainter& p = ip.P();
    // Lying across the sheet's lower right, point towards the lower left.
    const QPointF tip(13.5, 30.5), end(31.0, 23.0);
    const QPointF axis = end - tip;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF u = axis / length;
    const QPointF n(-u.y(), u.x()); // towards the pencil's lower side
    const double half = 2.2;
    auto at = [&](double along, double across) { return tip + u * along + n * across; };

    const QPen outline = ip.Pen(vga::kBlack, 1);
    p.setPen(outline);
    p.setBrush(C(vga::kYellow));
    // From tip to end: a silver cone over 0 to 5 with black lead over 0 to 1.8, the yellow body up
    // to length - 3, and a red end over the last 3 units.
    p.drawPolygon(QPolygonF({at(5, -half), at(length - 3, -half), at(length - 3, half), at(5, half)}));
    p.setPen(Qt::NoPen);
    p.setBrush(C(vga::kOlive));
    // An olive band runs along the lower side. The white highlight on the upper side appears only
    // on large icons.
    p.drawPolygon(QPolygonF(
        {at(5.5, half * 0.3), at(length - 3.5, half * 0.3), at(length - 3.5, half - 0.5), at(5.5, half - 0.5)}));
    if (ip.Large()) {
        p.setBrush(C(vga::kWhite));
        p.drawPolygon(QPolygonF({at(5.5, -half + 0.5), at(length - 3.5, -half + 0.5), at(length - 3.5, -half + 1.0),
                                 at(5.5, -half + 1.0)}));
    }
    p.setPen(outline);
    p.setBrush(C(vga::kSilver));
    p.drawPolygon(QPolygonF({at(0, 0), at(5, -half), at(5, half)}));
    p.setBrush(C(vga::kBlack));
    p.drawPolygon(QPolygonF({at(0, 0), at(1.8, -0.8), at(1.8, 0.8)}));
    p.setBrush(C(vga::kRed));
    p.drawPolygon(QPolygonF({at(length - 3, -half), at(length, -half), at(length, half), at(length - 3, half)}));
}

} // namespace

QImage MakeProgramIcon(int size, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        IconPainter ip(image, smooth);
        DrawPaper(ip);
        DrawCalculator(ip);
        DrawPencil(ip);
    }
    // Pixels that the painting left partly transparent are cleared to fully transparent.
    if (!smooth) {
        // Half-covered pixels are either in or out: the icon has a one-bit mask.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(image.pixel(x, y)) < 255)
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return image;
}
