/*
 * Fills its rectangle with a repeated tile and keeps its geometry tied to its parent according to
 * placement. An event filter on the parent catches its resizes and moves to the new parent on
 * reparenting. followParent then sets the geometry: the full parent width along the top, the
 * parent's whole rect, or left alone. Painting replaces pixels rather than blending, and the
 * opaque-paint attribute tells Qt not to clear the area first.
 */
#include "ui/widgets/tiled_banner.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

TiledBanner::TiledBanner(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A starting size, which followParent overrides at once unless the placement is KeepGeometry.
    resize(100, 100);
    if (parent) {
        watchedParent_ = parent;
        parent->installEventFilter(this);
    }
    followParent();
}

QPixmap TiledBanner::tile() const
{
    return tile_;
}

void TiledBanner::setTile(const QPixmap& picture)
{
    if (picture.isNull()) {
        tile_ = QPixmap();
        update();
        return;
    }
    // Painted as a bitmap, a one-bit picture would come out in the pen's colour.
    tile_ = picture.depth() == 1 ? QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_RGB32))
                                 : picture.copy();
    update();
}

TiledBanner::Placement TiledBanner::placement() const
{
    return placement_;
}

void TiledBanner::setPlacement(Placement placement)
{
    placement_ = placement;
    followParent();
}

void TiledBanner::paintEvent(QPaintEvent*)
{
    // A tile without height would never advance down the rows.
    if (tile_.width() <= 0 || tile_.height() <= 0)
        return;

    QPainter painter(this);
    // Source composition copies the tile's pixels, alpha included, instead of blending them over
    // what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawTiledPixmap(rect(), tile_);
}

bool TiledBanner::eventFilter(QObject* watched, QEvent* event)
{
    // Only the watched parent's resizes matter; the event is passed on to the base filter, never
    // consumed here.
    if (watched == watchedParent_ && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void TiledBanner::changeEvent(QEvent* event)
{
    // ParentChange arrives after reparenting, so parentWidget() is already the new parent, and the
    // filter moves from the old one to it.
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

void TiledBanner::followParent()
{
    const QWidget* parent = parentWidget();
    // Without a parent, the geometry stays as it is.
    if (!parent)
        return;
    switch (placement_) {
    case KeepGeometry:
        break;
    case AlongTop:
        // Keeps its own height and spans the parent's width from the top-left corner.
        setGeometry(0, 0, parent->width(), height());
        break;
    case FillParent:
        // rect() starts at 0,0, which in the parent's coordinates is its top-left corner.
        setGeometry(parent->rect());
        break;
    }
}
