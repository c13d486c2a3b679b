#include "ui/kit/image.h"

#include <QPainter>

#include "ui/kit/transparent_colour.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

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
