#include "ui/kit/image.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "ui/kit/transparent_colour.h"

namespace {

// A picture is a graphic to assistive technology; its accessible name says what it means.
QAccessibleInterface* MakeImageInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeImageInterface);
        return true;
    }();
    (void)installed;
}

QPixmap TImage::picture() const
{
    return picture_;
}

void TImage::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    updateShown();
}

bool TImage::autoSize() const
{
    return autoSize_;
}

void TImage::setAutoSize(bool on)
{
    autoSize_ = on;
    updateShown();
}

bool TImage::transparent() const
{
    return transparent_;
}

void TImage::setTransparent(bool on)
{
    transparent_ = on;
    updateShown();
}

void TImage::updateShown()
{
    shown_ = transparent_ ? MaskBottomLeftColour(picture_) : picture_;
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.size());
    }
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}
