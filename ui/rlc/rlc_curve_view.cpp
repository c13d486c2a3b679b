/*
 * Paints a RlcResonanceCurve. setCurve stores the model and hands its description to
 * DiagramView::refresh. draw reserves a header band and a foot under the title and notes. It then
 * draws the legend, the decade grid, thinned tick labels, both curves clipped to the plot, and a
 * dashed line with a label for each mark. Every position comes from fraction, the log10 place of a
 * value between an axis's whole decades.
 */
#include "ui/rlc/rlc_curve_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "calc/engineering_format.h"
#include "ui/diagrams/diagram_painting.h"
#include "ui/rlc/subscript_label.h"

namespace {

// Space above the plot for the title and the legend, which sits 44 pixels below the area's top.
constexpr double kHeaderBand = 56;
constexpr double kTickLength = 5;
// Width kept beside the plot for a value axis's tick labels; it is kept on the right only when a
// current axis is drawn.
constexpr double kTickRoom = 74;
// At most this many labelled decades an axis.
constexpr int kMostLabels = 8;

const QColor& kImpedanceColour = paint::kBlue;
const QColor& kCurrentColour = paint::kRed;

QColor markColour(CurveMark::Role role)
{
    return role == CurveMark::Role::Entered  ? paint::kInk
        : role == CurveMark::Role::Resonance ? paint::kGreen
                                             : paint::kPurple;
}

// Ceiling division: a span of 6 decades labels each one, a span of 20 every third.
int labelStep(const CurveAxis& axis)
{
    return (axis.decadeHigh - axis.decadeLow + kMostLabels - 1) / kMostLabels;
}

// Gives 0 at 10^decadeLow and 1 at 10^decadeHigh; an axis from −1 to 5 puts 100 at (2 + 1) / 6 =
// 0.5.
double fraction(const CurveAxis& axis, double value)
{
    return (std::log10(value) - axis.decadeLow) / (axis.decadeHigh - axis.decadeLow);
}

QString decadeText(int decade, const char* unit, char separator)
{
    return paint::text(calc::FormatEngineeringShort(std::pow(10.0, decade), unit, separator));
}

// y is measured up from the plot's bottom, since screen y grows downward.
QPolygonF polyline(const std::vector<CurvePoint>& points, const CurveAxis& f, const CurveAxis& y, const QRectF& plot)
{
    QPolygonF line;
    for (const CurvePoint& p : points)
        line << QPointF(plot.left() + fraction(f, p.f) * plot.width(),
                        plot.bottom() - fraction(y, p.value) * plot.height());
    return line;
}

} // namespace

RlcCurveView::RlcCurveView(QWidget* parent) : DiagramView(QStringLiteral("Резонансна крива"), parent)
{
    // Starts empty, so isEmpty and emptyReason have an answer before any result is set.
    setCurve(emptyRlcResonanceCurve("результатів ще немає"));
}

void RlcCurveView::setCurve(RlcResonanceCurve curve)
{
    model_ = std::move(curve);
    refresh(model_.description);
}

QString RlcCurveView::fileStem() const
{
    return QStringLiteral("rlc-rezonansna-kryva");
}

void RlcCurveView::draw(QPainter& painter, const QRectF& area) const
{
    const QFontMetricsF metrics(paint::font(font(), 13));
    const double foot = paint::titleAndNotes(painter, area, model_.title, model_.notes);
    // Below the plot go the foot height that titleAndNotes returns, two text rows for the
    // frequency labels and caption, and 14 pixels more.
    const QRectF plot = area.adjusted(kTickRoom, kHeaderBand, model_.hasCurrent ? -kTickRoom : -24,
                                      -(foot + 14 + 2 * metrics.height()));

    // Legend under the title.
    QPointF legend(plot.left(), area.top() + 44);
    const auto swatch = [&](const QColor& colour, const QString& text) {
        painter.setPen(QPen(colour, 2.4));
        painter.drawLine(legend + QPointF(0, -4), legend + QPointF(22, -4));
        painter.setPen(paint::kInk);
        painter.drawText(legend + QPointF(28, 0), text);
        // The next swatch starts after the 28-pixel line and gap, the text, and 24 pixels more.
        legend.rx() += 28 + metrics.horizontalAdvance(text) + 24;
    };
    swatch(kImpedanceColour, QStringLiteral("|Z|, Ом (ліва вісь)"));
    if (model_.hasCurrent)
        swatch(kCurrentColour, QStringLiteral("I, А (права вісь)"));

    // Vertical lines mark each frequency decade and horizontal ones only the impedance decades;
    // the current axis gets ticks but no grid.
    painter.setPen(QPen(paint::kGrid, 1));
    for (int k = model_.frequency.decadeLow; k <= model_.frequency.decadeHigh; ++k) {
        const double x = plot.left() + fraction(model_.frequency, std::pow(10.0, k)) * plot.width();
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (int k = model_.impedance.decadeLow; k <= model_.impedance.decadeHigh; ++k) {
        const double y = plot.bottom() - fraction(model_.impedance, std::pow(10.0, k)) * plot.height();
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(paint::kFaint, 1));
    painter.drawRect(plot);

    painter.setPen(paint::kInk);
    for (int k = model_.frequency.decadeLow; k <= model_.frequency.decadeHigh; k += labelStep(model_.frequency)) {
        const double x = plot.left() + fraction(model_.frequency, std::pow(10.0, k)) * plot.width();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        painter.drawText(QRectF(x - 60, plot.bottom() + kTickLength + 2, 120, metrics.height()), Qt::AlignHCenter,
                         decadeText(k, "Гц", model_.separator));
    }
    const auto yTicks = [&](const CurveAxis& axis, const char* unit, bool right, const QColor& colour) {
        painter.setPen(colour);
        for (int k = axis.decadeLow; k <= axis.decadeHigh; k += labelStep(axis)) {
            const double y = plot.bottom() - fraction(axis, std::pow(10.0, k)) * plot.height();
            const double edge = right ? plot.right() : plot.left();
            painter.drawLine(QPointF(edge, y), QPointF(edge + (right ? kTickLength : -kTickLength), y));
            // Left labels end just before their tick and align right; right labels start after it
            // and align left. Both are centred on the tick's height.
            const QRectF box = right
                ? QRectF(edge + kTickLength + 3, y - metrics.height() / 2, kTickRoom, metrics.height())
                : QRectF(edge - kTickLength - 3 - kTickRoom, y - metrics.height() / 2, kTickRoom, metrics.height());
            painter.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             decadeText(k, unit, model_.separator));
        }
    };
    yTicks(model_.impedance, "Ом", false, kImpedanceColour);
    if (model_.hasCurrent)
        yTicks(model_.current, "А", true, kCurrentColour);
    painter.setPen(paint::kInk);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + kTickLength + 4 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter, QStringLiteral("Частота f, Гц (логарифмічна шкала)"));

    painter.save();
    // The clip, one pixel beyond the plot, keeps curves and labels inside while strokes on the
    // border stay whole.
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(kImpedanceColour, 2.2));
    painter.drawPolyline(polyline(model_.impedancePoints, model_.frequency, model_.impedance, plot));
    if (model_.hasCurrent) {
        painter.setPen(QPen(kCurrentColour, 2.2));
        painter.drawPolyline(polyline(model_.currentPoints, model_.frequency, model_.current, plot));
    }
    const auto column = [&](double f) { return plot.left() + fraction(model_.frequency, f) * plot.width(); };
    for (const CurveMark& mark : model_.marks) {
        painter.setPen(QPen(markColour(mark.role), 1.3, Qt::DashLine));
        painter.drawLine(QPointF(column(mark.f), plot.top()), QPointF(column(mark.f), plot.bottom()));
    }
    // The labels over every line, one row each.
    double top = plot.top() + 4;
    // Labels go down in the order of marks, each to the right of its line unless that would cross
    // the plot's right edge, and then to its left.
    for (const CurveMark& mark : model_.marks) {
        const SubscriptLabel label(mark.label, painter.font());
        const double x = column(mark.f), width = label.size().width();
        label.draw(painter, QPointF(x + 4 + width <= plot.right() ? x + 4 : x - 4 - width, top), markColour(mark.role));
        top += label.size().height() + 3;
    }
    painter.restore();
}
