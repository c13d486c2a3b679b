/*
 * Implements a width-by-height grid of on/off pixels, stored one byte per pixel row by row. Every
 * operation returns a new mask of the receiver's size. Shapes enter through FromPath, which
 * rasterises a path without antialiasing; the set operations, shifts and edge filters then combine
 * them. Reads outside the grid count as off and writes there are ignored, and the neighbour-based
 * operations rely on this at the grid's edges.
 */
#include "tools/pixel_mask.h"

#include <QImage>
#include <QPainter>

PixelMask::PixelMask(int width, int height)
    : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height), 0)
{
}

PixelMask PixelMask::FromPath(int width, int height, const QPainterPath& path, const QTransform& transform)
{
    // The path is filled white on black. With antialiasing off, each pixel is either fully black
    // or fully white, so the red threshold below only reads whether the fill covered it.
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(transform);
        painter.fillPath(path, Qt::white);
    }
    PixelMask mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mask.Set(x, y, qRed(canvas.pixel(x, y)) > 127);
        }
    }
    return mask;
}

bool PixelMask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    return bits_[static_cast<std::size_t>(y * width_ + x)] != 0;
}

void PixelMask::Set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    bits_[static_cast<std::size_t>(y * width_ + x)] = on ? 1 : 0;
}

// Content moves by (dx, dy): Shifted(1, 0) sets out(5, y) to At(4, y). Pixels pushed off the grid
// are lost, and the uncovered ones are off.
PixelMask PixelMask::Shifted(int dx, int dy) const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x - dx, y - dy));
    return out;
}

// The other mask is read through At with this mask's coordinates, so any of its pixels outside its
// own grid count as off.
PixelMask PixelMask::Or(const PixelMask& other) const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x, y) || other.At(x, y));
    return out;
}

PixelMask PixelMask::Minus(const PixelMask& other) const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x, y) && !other.At(x, y));
    return out;
}

PixelMask PixelMask::And(const PixelMask& other) const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x, y) && other.At(x, y));
    return out;
}

// Because At is false off the grid, a shape pixel on the grid's edge always counts as border.
PixelMask PixelMask::Border() const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x, y) && (!At(x - 1, y) || !At(x + 1, y) || !At(x, y - 1) || !At(x, y + 1)));
    return out;
}

// The result is on wherever any of the nine pixels around and including (x, y) is on. The inner
// loops stop at the first hit.
PixelMask PixelMask::Grown() const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            bool on = false;
            for (int dy = -1; dy <= 1 && !on; ++dy)
                for (int dx = -1; dx <= 1 && !on; ++dx)
                    on = At(x + dx, y + dy);
            out.Set(x, y, on);
        }
    return out;
}

// For example, EdgeFacing(-1, 0) keeps the shape pixels whose left neighbour is off, which is the
// left edge.
PixelMask PixelMask::EdgeFacing(int dx, int dy) const
{
    PixelMask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.Set(x, y, At(x, y) && !At(x + dx, y + dy));
    return out;
}

// Each byte is 0 or 1, so the sum is the number of pixels that are on.
int PixelMask::Count() const
{
    int n = 0;
    for (auto b : bits_)
        n += b;
    return n;
}
