/*
 * Makes pixels of the picture's bottom-left colour transparent in a returned copy.
 */
#include "ui/widgets/transparent_colour.h"

#include <QBitmap>
#include <QImage>

QPixmap maskBottomLeftColour(const QPixmap& picture)
{
    // A null picture has no corner pixel to read, so it is returned unchanged.
    if (picture.isNull()) {
        return picture;
    }
    const QColor key = picture.toImage().pixelColor(0, picture.height() - 1);
    QPixmap masked = picture.copy();
    masked.setMask(picture.createMaskFromColor(key, Qt::MaskInColor));
    return masked;
}
