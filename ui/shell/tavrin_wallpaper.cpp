/*
 * Tiles a stored pixmap over the widget with source composition and keeps the widget's geometry
 * tied to its parent. An event filter on the current parent re-applies the alignment on each
 * resize. A parent change moves that filter to the new parent. Setting a picture also derives its
 * transparent colour.
 */
#include "ui/shell/tavrin_wallpaper.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

namespace {

// A top byte of 2 marks the value as an RGB colour; the low three bytes carry the colour.
constexpr quint32 kRgbColourMark = 0x02000000;

quint32 ToColorValue(QRgb rgb)
{
    // Opaque red, qRgb(255,0,0), becomes 0x0000FF, and 0x020000FF once the mark is added.
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

} // namespace

TTavrinWallpaper::TTavrinWallpaper(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the background before painting, since the tiles are drawn over every
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This starting size stays while there is no parent or the alignment is alNone.
    resize(100, 100);
    if (parent) {
        watchedParent_ = parent;
        parent->installEventFilter(this);
    }
    // Under the default alClient alignment the widget fills its parent at once.
    followParent();
}

QPixmap TTavrinWallpaper::Image() const
{
    return tile_;
}

void TTavrinWallpaper::setImage(const QPixmap& picture)
{
    if (picture.isNull()) {
        tile_ = QPixmap();
        RequestRepaint();
        return;
    }
    // Taken from the original picture, so a one-bit picture reports white rather than a pixel of
    // its converted copy.
    transColor_ = BitmapTransparentColor(picture);
    // Painted as a bitmap, a one-bit picture would come out in the pen's colour.
    tile_ = picture.depth() == 1
        ? QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_RGB32))
        : picture.copy();
    RequestRepaint();
}

quint32 TTavrinWallpaper::TransColor() const
{
    return transColor_;
}

void TTavrinWallpaper::setTransColor(quint32 color)
{
    if (color == transColor_)
        return;
    transColor_ = color;
    RequestRepaint();
}

TTavrinWallpaper::TAlign TTavrinWallpaper::Align() const
{
    return align_;
}

void TTavrinWallpaper::setAlign(TAlign align)
{
    align_ = align;
    followParent();
}

quint32 TTavrinWallpaper::BitmapTransparentColor(const QPixmap& picture)
{
    if (picture.isNull())
        return kRgbColourMark;
    if (picture.depth() == 1)
        return kRgbColourMark | 0xFFFFFF;
    const QImage image = picture.toImage();
    // The bottom-left pixel: for a 16x16 picture, pixel (0, 15).
    return kRgbColourMark | ToColorValue(image.pixel(0, image.height() - 1));
}

void TTavrinWallpaper::paintEvent(QPaintEvent*)
{
    // A tile without height would never advance down the rows.
    if (tile_.width() <= 0 || tile_.height() <= 0)
        return;

    QPainter painter(this);
    // Source mode copies the tile's pixels, alpha included, instead of blending them over what is
    // already there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // For a 40-high widget and a 16-high tile, rows start at y 0, 16 and 32, and the last row is
    // clipped at the edge.
    for (int y = 0; y < height(); y += tile_.height()) {
        for (int x = 0; x < width(); x += tile_.width())
            painter.drawPixmap(x, y, tile_);
    }
}

bool TTavrinWallpaper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedParent_ && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void TTavrinWallpaper::changeEvent(QEvent* event)
{
    // The filter moves only when the parent really changed, so the parent never carries two
    // filters from this widget.
    if (event->type() == QEvent::ParentChange && parentWidget() != watchedParent_) {
        if (watchedParent_)
            watchedParent_->removeEventFilter(this);
        watchedParent_ = parentWidget();
        if (watchedParent_)
            watchedParent_->installEventFilter(this);
        followParent();
    }
    QWidget::changeEvent(event);
}

void TTavrinWallpaper::RequestRepaint()
{
    update();
}

// alTop keeps the height and spans the parent's width at its top; alClient fills the parent's
// rectangle; alNone leaves the geometry alone.
void TTavrinWallpaper::followParent()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    switch (align_) {
    case alNone:
        break;
    case alTop:
        setGeometry(0, 0, parent->width(), height());
        break;
    case alClient:
        setGeometry(parent->rect());
        break;
    }
}
