#pragma once

#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <vector>

// A one-bit shape on a pixel grid; the pictures are composed from these so that
// every pixel gets exactly one flat colour.
class PixelMask {
public:
    PixelMask(int width, int height);

    static PixelMask FromPath(int width, int height, const QPainterPath& path,
                              const QTransform& transform = QTransform());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const;
    void Set(int x, int y, bool on = true);

    PixelMask Shifted(int dx, int dy) const;
    PixelMask Or(const PixelMask& other) const;
    PixelMask Minus(const PixelMask& other) const;
    PixelMask And(const PixelMask& other) const;
    // Pixels of the shape that touch the outside (4-neighbourhood).
    PixelMask Border() const;
    // The shape grown by one pixel in all eight directions.
    PixelMask Grown() const;
    // Pixels of the shape whose neighbour at (dx, dy) is outside it.
    PixelMask EdgeFacing(int dx, int dy) const;
    int Count() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bits_;
};
