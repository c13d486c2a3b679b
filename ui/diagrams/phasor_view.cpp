#include "ui/diagrams/phasor_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/diagrams/diagram_painting.h"

namespace {

constexpr double kTitleBand = 34;
constexpr double kLabelRoom = 150; // beside the circle, for the labels of horizontal arrows
constexpr double kAxisOverhang = 22;

const QColor& ColourOf(int phasor)
{
    static const QColor* const colours[] = {&paint::kBlue, &paint::kGreen, &paint::kRed};
    return *colours[phasor];
}

void Arrow(QPainter& painter, const QPointF& from, const QPointF& to, double headLength)
{
    const QLineF line(from, to);
    const double length = line.length();
    if (length <= 0)
        return;
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * headLength;
    painter.drawLine(from, base);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(base + normal * headLength * 0.38);
    head.lineTo(base - normal * headLength * 0.38);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

double Area(const QRectF& r)
{
    return r.isValid() ? r.width() * r.height() : 0;
}

// How much of a line runs through the box, in samples.
int Crossings(const QLineF& line, const QRectF& box)
{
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
QRectF LabelBox(const QPointF& tip, const QPointF& direction, const QSizeF& size, const QRectF& area,
                const Obstacles& obstacles)
{
    const double gap = 7;
    const double outX = direction.x() >= 0 ? 1 : -1;
    const double outY = direction.y() <= 0 ? -1 : 1;
    QRectF best;
    double bestCost = 0;
    for (const auto& [sx, sy] : {std::pair{outX, outY}, {-outX, outY}, {outX, -outY}, {-outX, -outY}}) {
        const double left = sx > 0 ? tip.x() + gap : tip.x() - gap - size.width();
        const double top = sy < 0 ? tip.y() - gap - size.height() : tip.y() + gap;
        const QRectF box(QPointF(left, top), size);
        double cost = 10 * (Area(box) - Area(box.intersected(area)));
        for (const QRectF& label : obstacles.labels)
            cost += 10 * Area(label.intersected(box));
        for (const QLineF& arrow : obstacles.arrows)
            cost += 400 * Crossings(arrow, box);
        for (const QLineF& axis : obstacles.axes)
            cost += 20 * Crossings(axis, box);
        if (best.isNull() || cost < bestCost) {
            best = box;
            bestCost = cost;
        }
    }
    best.moveLeft(std::clamp(best.left(), area.left(), std::max(area.left(), area.right() - best.width())));
    best.moveTop(std::clamp(best.top(), area.top(), std::max(area.top(), area.bottom() - best.height())));
    return best;
}

QString Caption(const Phasor& p)
{
    return paint::Text(p.name + " = " + p.valueText);
}

QString Detail(const Phasor& p)
{
    std::string detail = "|" + p.name + "| = " + p.modulusText;
    if (!p.argumentText.empty())
        detail += ", φ = " + p.argumentText + "°";
    return paint::Text(detail);
}

} // namespace

PhasorView::PhasorView(QWidget* parent) : DiagramView(QStringLiteral("Векторна діаграма"), parent)
{
    SetDiagram(EmptyPhasorDiagram(EmptyCause::NoResultYet));
}

void PhasorView::SetDiagram(PhasorDiagram diagram)
{
    diagram_ = std::move(diagram);
    Refresh(diagram_.description);
}

QString PhasorView::FileStem() const
{
    return QStringLiteral("vektorna-diahrama");
}

QStringList PhasorView::FootLines() const
{
    QStringList lines{paint::Text("Радіус кола — модуль " + diagram_.scaleText + " (найбільший із трьох)")};
    if (!diagram_.angleNote.empty())
        lines << paint::Text(diagram_.angleNote);
    return lines;
}

PhasorView::Plane PhasorView::PlaneIn(const QRectF& area) const
{
    QFont foot = paint::Font(font(), 13);
    const QFontMetricsF metrics(foot);
    double footHeight = 0;
    for (const QString& line : FootLines())
        footHeight += metrics.boundingRect(QRectF(0, 0, area.width() - 16, 1e6), Qt::TextWordWrap, line).height();
    const QRectF band = area.adjusted(8, kTitleBand, -8, -(footHeight + 12));
    const double fitted = std::min(band.width() / 2 - kLabelRoom, band.height() / 2 - 40);
    const double radius = std::max(fitted, std::min(band.width(), band.height()) / 4);
    return {band.center(), std::max(radius, 1.0)};
}

QPointF PhasorView::TipIn(const QRectF& area, int phasor) const
{
    const Plane plane = PlaneIn(area);
    const Phasor& p = diagram_.phasors.at(phasor);
    return plane.origin + QPointF(p.x, -p.y) * plane.radius;
}

void PhasorView::Draw(QPainter& painter, const QRectF& area) const
{
    const QFont base = font();
    paint::Title(painter, area, paint::Text(diagram_.title));

    painter.setFont(paint::Font(base, 13));
    paint::FootLines(painter, area.adjusted(8, 0, -8, -6), FootLines());

    const Plane plane = PlaneIn(area);
    const QPointF o = plane.origin;
    const double r = plane.radius;

    painter.setPen(QPen(paint::kGrid, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(o, r, r);

    painter.setPen(QPen(paint::kFaint, 1));
    Arrow(painter, o - QPointF(r + kAxisOverhang, 0), o + QPointF(r + kAxisOverhang, 0), 8);
    Arrow(painter, o + QPointF(0, r + kAxisOverhang), o - QPointF(0, r + kAxisOverhang), 8);
    painter.setFont(paint::Font(base, 13, true));
    painter.setPen(paint::kFaint);
    painter.drawText(o + QPointF(r + kAxisOverhang - 14, 18), QStringLiteral("+1"));
    painter.drawText(o + QPointF(8, -r - kAxisOverhang + 10), QStringLiteral("+j"));

    // Z first and widest, Z1 last and narrowest: arrows that coincide stay visible as stripes.
    for (int i = 2; i >= 0; --i) {
        const Phasor& p = diagram_.phasors[i];
        const QPointF tip = TipIn(area, i);
        const QColor& colour = ColourOf(i);
        if (p.dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(tip, 3.0 + i, 3.0 + i);
            painter.setBrush(Qt::NoBrush);
        } else {
            const double width = 1.8 + 1.3 * i;
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            Arrow(painter, o, tip, std::min(12.0 + 2 * width, QLineF(o, tip).length() * 0.4));
        }
    }

    const QFont captionFont = paint::Font(base, 14, true);
    const QFont detailFont = paint::Font(base, 13);
    const QFontMetricsF captionMetrics(captionFont);
    const QFontMetricsF detailMetrics(detailFont);
    Obstacles obstacles;
    obstacles.axes = {QLineF(o - QPointF(r + kAxisOverhang, 0), o + QPointF(r + kAxisOverhang, 0)),
                      QLineF(o - QPointF(0, r + kAxisOverhang), o + QPointF(0, r + kAxisOverhang))};
    for (int i = 0; i < 3; ++i)
        if (!diagram_.phasors[i].dot)
            obstacles.arrows.emplace_back(o, TipIn(area, i));
    for (int i = 0; i < 3; ++i) {
        const Phasor& p = diagram_.phasors[i];
        const QString caption = Caption(p);
        const QString detail = Detail(p);
        const QSizeF size(std::max(captionMetrics.horizontalAdvance(caption), detailMetrics.horizontalAdvance(detail))
                              + 6,
                          captionMetrics.height() + detailMetrics.height() + 2);
        const QPointF direction = p.dot ? QPointF(1, -1) : QPointF(p.x, -p.y);
        const QRectF box = LabelBox(TipIn(area, i), direction, size, area.adjusted(4, kTitleBand, -4, 0), obstacles);
        obstacles.labels.push_back(box);
        painter.fillRect(box, QColor(255, 255, 255, 215));
        painter.setPen(ColourOf(i));
        painter.setFont(captionFont);
        painter.drawText(QRectF(box.left() + 3, box.top(), box.width(), captionMetrics.height()), Qt::AlignLeft,
                         caption);
        painter.setFont(detailFont);
        painter.drawText(
            QRectF(box.left() + 3, box.top() + captionMetrics.height() + 1, box.width(), detailMetrics.height()),
            Qt::AlignLeft, detail);
    }
}
