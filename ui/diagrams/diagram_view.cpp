/*
 * Base widget for both diagrams: render paints paper and then either the subclass's draw or the
 * empty message, for the screen and for saved files alike. Subclasses call refresh after replacing
 * their model, so the words for screen readers, the repaint and the changed signal all follow.
 */
#include "ui/diagrams/diagram_view.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/diagrams/diagram_painting.h"

namespace {

// A screen reader announces a drawing as a picture, then its name and description.
QAccessibleInterface* drawingAccessible(const QString&, QObject* object)
{
    // Any DiagramView gets the Graphic role; for other objects the factory returns null, so Qt
    // tries its other factories.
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
    // A function-local static is initialised once, so the first view installs the factory and
    // later views do not install it again.
    static const bool installed = (QAccessible::installFactory(drawingAccessible), true);
    Q_UNUSED(installed);
}

void DiagramView::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    render(painter, QRectF(rect()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame, inset 2 pixels, is drawn only here and never by render, so saved files
        // carry none.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void DiagramView::render(QPainter& painter, const QRectF& area) const
{
    // save and restore leave the caller's pen, brush and font as they were, whether the painter is
    // the widget's or the SVG generator's.
    painter.save();
    painter.setFont(font());
    paint::paper(painter, area);
    if (isEmpty())
        paint::emptyMessage(painter, area, name_, paint::text(emptyReason()));
    else
        draw(painter, area);
    painter.restore();
}

void DiagramView::refresh(const std::string& description)
{
    setAccessibleDescription(QString::fromStdString(description));
    update();
    emit changed();
}
