/*
 * Draws a pixmap at the widget's top-left corner. Each setter stores its value and calls
 * updateShown. updateShown rebuilds the drawn copy, masking it with maskBottomLeftColour when
 * transparent is on, resizes the widget to the picture when autoSize is on, and schedules a
 * repaint. Creating the first widget installs an accessibility factory that reports these widgets
 * as graphics.
 */
#include "ui/widgets/picture_widget.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "ui/widgets/transparent_colour.h"

namespace {

// A picture is a graphic to assistive technology; its accessible name says what it means.
QAccessibleInterface* makeImageInterface(const QString& className, QObject* object)
{
    // For any other class the factory returns null, which leaves the object to other factories or
    // Qt's own interfaces.
    if (className == QLatin1String("PictureWidget") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent)
{
    // A function-local static is initialised once, so the factory is installed once however many
    // widgets are made.
    static const bool installed = [] {
        QAccessible::installFactory(makeImageInterface);
        return true;
    }();
    (void)installed;
}

QPixmap PictureWidget::picture() const
{
    return picture_;
}

void PictureWidget::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    updateShown();
}

bool PictureWidget::autoSize() const
{
    return autoSize_;
}

void PictureWidget::setAutoSize(bool on)
{
    autoSize_ = on;
    updateShown();
}

bool PictureWidget::transparent() const
{
    return transparent_;
}

void PictureWidget::setTransparent(bool on)
{
    transparent_ = on;
    updateShown();
}

void PictureWidget::updateShown()
{
    shown_ = transparent_ ? maskBottomLeftColour(picture_) : picture_;
    // A null picture leaves the widget's size as it was.
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.size());
    }
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    // Until a picture is set nothing is drawn; the widget paints no background of its own.
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}
