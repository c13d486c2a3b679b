#include "ui/diagrams/diagram_view.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/diagrams/diagram_painting.h"

namespace {

// A screen reader announces a drawing as a picture, then its name and description.
QAccessibleInterface* DrawingAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<DiagramView*>(object))
        return new QAccessibleWidget(view, QAccessible::Graphic);
    return nullptr;
}

} // namespace

DiagramView::DiagramView(const QString& name, QWidget* parent) : QWidget(parent), name_(name)
{
    setMinimumSize(320, 240);
    // Tab reaches the drawing, so that a screen reader reads its description.
    setFocusPolicy(Qt::TabFocus);
    static const bool installed = (QAccessible::installFactory(DrawingAccessible), true);
    Q_UNUSED(installed);
}

void DiagramView::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, QRectF(rect()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void DiagramView::Render(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setFont(font());
    paint::Paper(painter, area);
    if (IsEmpty())
        paint::EmptyMessage(painter, area, name_, paint::Text(EmptyReason()));
    else
        Draw(painter, area);
    painter.restore();
}

void DiagramView::Refresh(const std::string& description)
{
    setAccessibleDescription(QString::fromStdString(description));
    update();
    emit Changed();
}
