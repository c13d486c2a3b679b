#include "ui/rlc/rlc_phasor_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/diagrams/diagram_painting.h"
#include "ui/rlc/subscript_label.h"

namespace {

constexpr double kHeaderBand = 40;
constexpr double kLabelRoom = 130; // each side, for the labels
constexpr double kAside = 7;

bool isReactive(RlcArrow::Role role)
{
    return role == RlcArrow::Role::Inductive || role == RlcArrow::Role::Capacitive;
}

QColor colourOf(RlcArrow::Role role)
{
    switch (role) {
    case RlcArrow::Role::Reference:
        return paint::kFaint;
    case RlcArrow::Role::Active:
        return paint::kBlue;
    case RlcArrow::Role::Inductive:
        return paint::kGreen;
    case RlcArrow::Role::Capacitive:
        return paint::kRed;
    case RlcArrow::Role::Total:
        break;
    }
    return paint::kPurple;
}

// Where a label of this size goes: beside a horizontal arrow on the side away from the sum
// (`sumBelow`), right of a vertical one; the sum's label left of its middle, away from the parts.
QPointF labelAt(const RlcArrow& arrow, const QLineF& line, const QSizeF& size, bool sumBelow)
{
    const QPointF mid = line.center();
    switch (arrow.role) {
    case RlcArrow::Role::Reference:
        return {line.p2().x() - size.width(), line.p2().y() + 6};
    case RlcArrow::Role::Active:
        return {mid.x() - size.width() / 2, sumBelow ? mid.y() - 4 - size.height() : mid.y() + 4};
    case RlcArrow::Role::Inductive:
    case RlcArrow::Role::Capacitive:
        return {mid.x() + 6, mid.y() - size.height() / 2};
    case RlcArrow::Role::Total:
        break;
    }
    return {mid.x() - size.width() - 8, mid.y() - size.height() - 2};
}

} // namespace

RlcPhasorView::RlcPhasorView(QWidget* parent) : DiagramView(QStringLiteral("Векторна діаграма"), parent)
{
    setDiagram(emptyRlcPhasorDiagram("результатів ще немає"));
}

void RlcPhasorView::setDiagram(RlcPhasorDiagram diagram)
{
    model_ = std::move(diagram);
    refresh(model_.description);
}

QString RlcPhasorView::fileStem() const
{
    return QStringLiteral("rlc-vektorna-diahrama");
}

void RlcPhasorView::draw(QPainter& painter, const QRectF& area) const
{
    const QFontMetricsF metrics(paint::font(font(), 13));
    const double foot = paint::titleAndNotes(painter, area, model_.title, model_.notes);
    const QRectF plot =
        area.adjusted(kLabelRoom, kHeaderBand + metrics.height(), -kLabelRoom, -(foot + 12 + 2 * metrics.height()));

    double left = 0, right = 0, bottom = 0, top = 0;
    for (const RlcArrow& a : model_.arrows) {
        left = std::min({left, a.x0, a.x1});
        right = std::max({right, a.x0, a.x1, model_.reference.x1});
        bottom = std::min({bottom, a.y0, a.y1});
        top = std::max({top, a.y0, a.y1});
    }
    const double scale = std::min(plot.width() / std::max(right - left, 1e-300),
                                  plot.height() / std::max(top - bottom, right - left > 0 ? 1e-300 : 1.0));
    const QPointF origin(plot.center().x() - (left + right) / 2 * scale,
                         plot.center().y() + (top + bottom) / 2 * scale);
    const auto at = [&](double x, double y) { return origin + QPointF(x * scale, -y * scale); };

    painter.setPen(QPen(paint::kGrid, 1));
    painter.drawLine(QPointF(area.left() + 12, origin.y()), QPointF(area.right() - 12, origin.y()));

    std::vector<RlcArrow> drawn{model_.reference};
    drawn.insert(drawn.end(), model_.arrows.begin(), model_.arrows.end());
    // The second of two reactive parts runs back along the first: it is drawn a little aside so
    // that both stay visible.
    std::vector<QLineF> lines;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const RlcArrow& a = drawn[i];
        const bool aside = i > 0 && isReactive(a.role) && isReactive(drawn[i - 1].role);
        lines.push_back(QLineF(at(a.x0, a.y0), at(a.x1, a.y1)).translated(aside ? kAside : 0, 0));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool reference = drawn[i].role == RlcArrow::Role::Reference;
        painter.setPen(QPen(colourOf(drawn[i].role), reference ? 1.6 : 2.4, reference ? Qt::DashLine : Qt::SolidLine));
        paint::arrow(painter, lines[i].p1(), lines[i].p2(), std::min(14.0, lines[i].length() * 0.4));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const SubscriptLabel label(drawn[i].label, painter.font());
        label.draw(painter, labelAt(drawn[i], lines[i], label.size(), model_.arrows.back().y1 < 0),
                   drawn[i].role == RlcArrow::Role::Reference ? paint::kInk : colourOf(drawn[i].role));
    }
}
