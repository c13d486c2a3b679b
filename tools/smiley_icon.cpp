/*
 * Draws a 32-pixel smiley from two one-bit masks, one for the disc and one for the eyes plus the
 * stroked smile. The disc is shaded by distance from a point up and to the left of its centre.
 * Each test overrides the ones before it, so rim and feature pixels inside the disc end up black.
 */
#include "tools/smiley_icon.h"

#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainterPathStroker>

#include <cmath>

QImage MakeSmileyIcon()
{
    const int size = 32;
    QPainterPath discPath;
    discPath.addEllipse(QRectF(1, 1, 30, 30));
    const PixelMask disc = PixelMask::FromPath(size, size, discPath);
    const PixelMask rim = disc.Border();

    QPainterPath eyes;
    eyes.addEllipse(QRectF(10, 8, 3.6, 6.5));
    eyes.addEllipse(QRectF(18.4, 8, 3.6, 6.5));
    QPainterPath smileLine;
    const QRectF smileArc(7.5, 7.5, 17, 15.5);
    smileLine.arcMoveTo(smileArc, 205);
    // The smile spans 205 to 335 degrees, the lower part of its ellipse.
    smileLine.arcTo(smileArc, 205, 130);
    QPainterPathStroker stroker;
    stroker.setWidth(2.2);
    stroker.setCapStyle(Qt::RoundCap);
    const PixelMask features = PixelMask::FromPath(size, size, eyes.united(stroker.createStroke(smileLine)));

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!disc.At(x, y))
                continue;
            // Light comes from the upper left; the far side of the ball falls into olive.
            const double d = std::hypot(x + 0.5 - 12.0, y + 0.5 - 12.0);
            QRgb c = vga::kYellow;
            if (d > 17.0 || (d > 15.6 && (x + y) % 2 == 0))
                c = vga::kOlive;
            if (d < 3.2 && x < 12 && y < 12 && (x + y) % 2 == 0)
                c = vga::kWhite;
            if (rim.At(x, y) || features.At(x, y))
                c = vga::kBlack;
            image.setPixel(x, y, c);
        }
    return image;
}
