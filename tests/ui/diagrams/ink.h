/*
 * Renders a view into an RGB32 image with antialiasing. It then counts, inside a box clipped to
 * the image, the pixels that read as a given colour thinned over white, so tests can ask whether
 * ink of that colour lies near a point.
 */
#pragma once
// Looking for drawn colour in a rendered view.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>

#include "ui/diagrams/diagram_view.h"

inline QImage renderOf(const DiagramView& view, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The colour laid over white paper at some coverage, as antialiased edges are.
inline bool like(QColor pixel, const QColor& colour)
{
    const int p[] = {pixel.red(), pixel.green(), pixel.blue()};
    const int c[] = {colour.red(), colour.green(), colour.blue()};
    int strongest = 0;
    for (int i = 1; i < 3; ++i)
        if (c[i] < c[strongest])
            strongest = i;
    // Coverage is read off the colour's darkest channel, the one that moves most: for colour (255,
    // 0, 0), pixel (255, 128, 128) gives (255 - 128) / 255 ≈ 0.5.
    const double coverage = (255.0 - p[strongest]) / (255.0 - c[strongest]);
    if (coverage < 0.3 || coverage > 1.15)
        return false;
    double residual = 0;
    for (int i = 0; i < 3; ++i)
        residual += std::abs(p[i] - (coverage * c[i] + (1 - coverage) * 255));
    // The three channels together may stray at most 45 from that blend.
    return residual < 45;
}

inline int inkCount(const QImage& image, const QRect& box, const QColor& colour)
{
    int count = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += like(image.pixelColor(x, y), colour) ? 1 : 0;
    return count;
}

inline QRect around(QPointF point, int half)
{
    return QRect(point.toPoint() - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
}
