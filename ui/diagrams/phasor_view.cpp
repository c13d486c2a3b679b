/*
 * Paints a PhasorDiagram. planeIn places the origin and unit radius between the title band and the
 * foot lines, and tipIn maps each phasor's scaled end point into that plane. draw paints the
 * circle, the axes and the arrows, then the labels. Labels come last so that labelBox can weigh
 * each candidate corner against the arrows, the axes and the labels already placed; each placed
 * label then becomes an obstacle for the next. setDiagram replaces the model and passes its
 * description to refresh.
 */
#include "ui/diagrams/phasor_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/diagrams/diagram_painting.h"

namespace {

// Height kept free at the top for the title; planeIn's band and the labels' allowed area both
// start below it.
constexpr double kTitleBand = 34;
constexpr double kLabelRoom = 150; // beside the circle, for the labels of horizontal arrows
// How far each axis runs past the circle, so the arrowheads and the +1 and +j marks sit outside
// it.
constexpr double kAxisOverhang = 22;

const QColor& colourOf(int phasor)
{
    // Index 0, 1, 2 is Z1, Z2, Z; the same index sets the arrow width and dot size in draw.
    static const QColor* const colours[] = {&paint::kBlue, &paint::kGreen, &paint::kRed};
    return *colours[phasor];
}

double areaOf(const QRectF& r)
{
    // A non-overlapping intersection is an empty, invalid rectangle and counts as area 0.
    return r.isValid() ? r.width() * r.height() : 0;
}

// How much of a line runs through the box, in samples.
int crossings(const QLineF& line, const QRectF& box)
{
    // Samples 25 points at 0, 1/24 and so on up to 1 along the line; a line wholly inside the box
    // scores 25.
    int count = 0;
    for (int i = 0; i <= 24; ++i)
        count += box.contains(line.pointAt(i / 24.0)) ? 1 : 0;
    return count;
}

struct Obstacles {
    std::vector<QRectF> labels;
    std::vector<QLineF> arrows;
    std::vector<QLineF> axes;
};

// In one of the four corners beside the tip, the one that covers least of the
// other labels, the arrows and the axes; the corner away from the origin first.
QRectF labelBox(const QPointF& tip, const QPointF& direction, const QSizeF& size, const QRectF& area,
                const Obstacles& obstacles)
{
    const double gap = 7;
    // direction is already in screen form, with y growing downwards; a tip up and to the right
    // gives outX 1 and outY -1, so the first candidate is the box above and to the right of the
    // tip.
    const double outX = direction.x() >= 0 ? 1 : -1;
    const double outY = direction.y() <= 0 ? -1 : 1;
    QRectF best;
    double bestCost = 0;
    for (const auto& [sx, sy] : {std::pair{outX, outY}, {-outX, outY}, {outX, -outY}, {-outX, -outY}}) {
        const double left = sx > 0 ? tip.x() + gap : tip.x() - gap - size.width();
        const double top = sy < 0 ? tip.y() - gap - size.height() : tip.y() + gap;
        const QRectF box(QPointF(left, top), size);
        // Cost: the part of the box outside the area times 10, overlap with earlier labels times
        // 10, each arrow sample inside times 400 and each axis sample times 20. Crossing an arrow
        // therefore outweighs covering an axis. Because the comparison is strict, ties keep the
        // earlier corner.
        double cost = 10 * (areaOf(box) - areaOf(box.intersected(area)));
        for (const QRectF& label : obstacles.labels)
            cost += 10 * areaOf(label.intersected(box));
        for (const QLineF& arrow : obstacles.arrows)
            cost += 400 * crossings(arrow, box);
        for (const QLineF& axis : obstacles.axes)
            cost += 20 * crossings(axis, box);
        if (best.isNull() || cost < bestCost) {
            best = box;
            bestCost = cost;
        }
    }
    // The chosen box is pushed back inside the area. The max keeps clamp's bounds ordered when the
    // box is wider or taller than the area, and the box then sits at the left or top edge.
    best.moveLeft(std::clamp(best.left(), area.left(), std::max(area.left(), area.right() - best.width())));
    best.moveTop(std::clamp(best.top(), area.top(), std::max(area.top(), area.bottom() - best.height())));
    return best;
}

QString captionOf(const Phasor& p)
{
    return paint::text(p.name + " = " + p.valueText);
}

QString detailOf(const Phasor& p)
{
    std::string detail = "|" + p.name + "| = " + p.modulusText;
    // Zero has no argument, so its detail gives the modulus alone.
    if (!p.argumentText.empty())
        detail += ", φ = " + p.argumentText + "°";
    return paint::text(detail);
}

} // namespace

PhasorView::PhasorView(QWidget* parent) : DiagramView(QStringLiteral("Векторна діаграма"), parent)
{
    // Shows the no-result-yet reason until a result arrives.
    setDiagram(emptyPhasorDiagram(EmptyCause::NoResultYet));
}

void PhasorView::setDiagram(PhasorDiagram diagram)
{
    diagram_ = std::move(diagram);
    refresh(diagram_.description);
}

QString PhasorView::fileStem() const
{
    return QStringLiteral("vektorna-diahrama");
}

QStringList PhasorView::footLines() const
{
    // The scale line is always there; the angle note follows only when some phasor has one.
    QStringList lines{paint::text("Радіус кола — модуль " + diagram_.scaleText + " (найбільший із трьох)")};
    if (!diagram_.angleNote.empty())
        lines << paint::text(diagram_.angleNote);
    return lines;
}

PhasorView::Plane PhasorView::planeIn(const QRectF& area) const
{
    QFont foot = paint::font(font(), 13);
    const QFontMetricsF metrics(foot);
    double footHeight = 0;
    // Measured at the wrap width draw gives the foot lines (the area less 8 on each side), so the
    // band ends just above them.
    for (const QString& line : footLines())
        footHeight += metrics.boundingRect(QRectF(0, 0, area.width() - 16, 1e6), Qt::TextWordWrap, line).height();
    const QRectF band = area.adjusted(8, kTitleBand, -8, -(footHeight + 12));
    // Example: a 600 by 500 area with 40 of foot text leaves a band 584 wide and 414 high. fitted
    // is min(142, 167) = 142 and a quarter of the shorter side is 103.5, so the radius is 142. In
    // a narrow area the quarter wins, giving up label room instead of shrinking the circle
    // further; the floor of 1 keeps the radius positive.
    const double fitted = std::min(band.width() / 2 - kLabelRoom, band.height() / 2 - 40);
    const double radius = std::max(fitted, std::min(band.width(), band.height()) / 4);
    return {band.center(), std::max(radius, 1.0)};
}

QPointF PhasorView::tipIn(const QRectF& area, int phasor) const
{
    const Plane plane = planeIn(area);
    const Phasor& p = diagram_.phasors.at(phasor);
    // Screen y grows downwards, so the model's upward y is negated; length 1 maps to the radius.
    return plane.origin + QPointF(p.x, -p.y) * plane.radius;
}

void PhasorView::draw(QPainter& painter, const QRectF& area) const
{
    const QFont base = font();
    paint::title(painter, area, paint::text(diagram_.title));

    painter.setFont(paint::font(base, 13));
    paint::footLines(painter, area.adjusted(8, 0, -8, -6), footLines());

    const Plane plane = planeIn(area);
    const QPointF o = plane.origin;
    const double r = plane.radius;

    painter.setPen(QPen(paint::kGrid, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(o, r, r);

    painter.setPen(QPen(paint::kFaint, 1));
    // Real axis left to right, imaginary axis bottom to top, each head at the positive end.
    paint::arrow(painter, o - QPointF(r + kAxisOverhang, 0), o + QPointF(r + kAxisOverhang, 0), 8);
    paint::arrow(painter, o + QPointF(0, r + kAxisOverhang), o - QPointF(0, r + kAxisOverhang), 8);
    painter.setFont(paint::font(base, 13, true));
    painter.setPen(paint::kFaint);
    painter.drawText(o + QPointF(r + kAxisOverhang - 14, 18), QStringLiteral("+1"));
    painter.drawText(o + QPointF(8, -r - kAxisOverhang + 10), QStringLiteral("+j"));

    // Z first and widest, Z1 last and narrowest: arrows that coincide stay visible as stripes.
    for (int i = 2; i >= 0; --i) {
        const Phasor& p = diagram_.phasors[i];
        const QPointF tip = tipIn(area, i);
        const QColor& colour = colourOf(i);
        if (p.dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // Dot radius grows with the index as well: 3 for Z1, 4 for Z2, 5 for Z.
            painter.drawEllipse(tip, 3.0 + i, 3.0 + i);
            painter.setBrush(Qt::NoBrush);
        } else {
            // Widths are 1.8, 3.1 and 4.4 for Z1, Z2 and Z. The head is 12 plus twice the width
            // but at most 40% of the arrow, so a short arrow keeps a shaft.
            const double width = 1.8 + 1.3 * i;
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            paint::arrow(painter, o, tip, std::min(12.0 + 2 * width, QLineF(o, tip).length() * 0.4));
        }
    }

    const QFont captionFont = paint::font(base, 14, true);
    const QFont detailFont = paint::font(base, 13);
    const QFontMetricsF captionMetrics(captionFont);
    const QFontMetricsF detailMetrics(detailFont);
    Obstacles obstacles;
    // The axes and the non-dot arrows are obstacles for every label; dots have no line to avoid.
    obstacles.axes = {QLineF(o - QPointF(r + kAxisOverhang, 0), o + QPointF(r + kAxisOverhang, 0)),
                      QLineF(o - QPointF(0, r + kAxisOverhang), o + QPointF(0, r + kAxisOverhang))};
    for (int i = 0; i < 3; ++i)
        if (!diagram_.phasors[i].dot)
            obstacles.arrows.emplace_back(o, tipIn(area, i));
    for (int i = 0; i < 3; ++i) {
        const Phasor& p = diagram_.phasors[i];
        const QString caption = captionOf(p);
        const QString detail = detailOf(p);
        // Wide enough for the longer of the two lines plus 3 of padding on each side, and tall
        // enough for both line heights with 2 between them.
        const QSizeF size(std::max(captionMetrics.horizontalAdvance(caption), detailMetrics.horizontalAdvance(detail))
                              + 6,
                          captionMetrics.height() + detailMetrics.height() + 2);
        // A dot has no direction, so its label tries above and to the right first.
        const QPointF direction = p.dot ? QPointF(1, -1) : QPointF(p.x, -p.y);
        // The title band is kept out of the labels' allowed area; the bottom edge stays at the
        // area's own.
        const QRectF box = labelBox(tipIn(area, i), direction, size, area.adjusted(4, kTitleBand, -4, 0), obstacles);
        // Recorded before drawing, so later labels avoid this one; Z1 is placed first and gets its
        // cheapest corner.
        obstacles.labels.push_back(box);
        // A mostly opaque white fill keeps the text readable over the grid and arrows beneath.
        painter.fillRect(box, QColor(255, 255, 255, 215));
        painter.setPen(colourOf(i));
        painter.setFont(captionFont);
        painter.drawText(QRectF(box.left() + 3, box.top(), box.width(), captionMetrics.height()), Qt::AlignLeft,
                         caption);
        painter.setFont(detailFont);
        painter.drawText(
            QRectF(box.left() + 3, box.top() + captionMetrics.height() + 1, box.width(), detailMetrics.height()),
            Qt::AlignLeft, detail);
    }
}
