/*
 * Generates a seamless 169 x 133 tile in three colours. Two random fields from a fixed seed are
 * blurred with wraparound and summed into a height field. That field is lit by the difference
 * between each cell and its lower-right neighbour, plus some raw grain. Percentile thresholds then
 * make about 18% of the pixels grey and 27% white, with the rest silver, so the proportions hold
 * whatever the noise.
 */
#include "tools/stipple_tile.h"

#include "tools/palette.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 169;
constexpr int kHeight = 133;

using Field = std::vector<double>;

double& Cell(Field& f, int x, int y)
{
    // Coordinates wrap in both directions: x = -1 becomes (-1 + 169) % 169 = 168.
    x = (x % kWidth + kWidth) % kWidth;
    y = (y % kHeight + kHeight) % kHeight;
    return f[static_cast<std::size_t>(y * kWidth + x)];
}

// Box blur that wraps around, so the tile joins its neighbours without a seam.
Field Blurred(Field f, int radius)
{
    Field out(f.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double sum = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    sum += Cell(f, x + dx, y + dy);
            // The sum is divided by the size of the box; a radius of 1 averages 9 cells.
            Cell(out, x, y) = sum / ((2 * radius + 1) * (2 * radius + 1));
        }
    return out;
}

double Percentile(Field values, double fraction)
{
    // For 22477 values and a fraction of 0.18, k = floor(4045.68) = 4045. nth_element reorders
    // only this copy, not the caller's field.
    const auto k = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

} // namespace

QImage MakeStippleTile()
{
    // A fixed seed makes every run produce the same tile.
    std::mt19937 random(20011011u);
    Field grain(kWidth * kHeight), lumps(kWidth * kHeight);
    for (auto& v : grain)
        v = static_cast<double>(random()) / 4294967296.0;
    for (auto& v : lumps)
        v = static_cast<double>(random()) / 4294967296.0;
    const Field fine = Blurred(grain, 1);
    // Blurring twice at radius 2 gives broad, smooth lumps under the fine grain.
    const Field coarse = Blurred(Blurred(lumps, 2), 2);

    // Height of the surface, then light falling from the upper left on it.
    Field height(fine.size());
    for (std::size_t i = 0; i < height.size(); ++i)
        height[i] = fine[i] + 1.6 * coarse[i];
    Field light(fine.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            Cell(light, x, y) = Cell(height, x, y) - Cell(height, x + 1, y + 1)
                + 0.35 * (grain[static_cast<std::size_t>(y * kWidth + x)] - 0.5);

    const double greyBelow = Percentile(light, 0.18);
    const double whiteAbove = Percentile(light, 1.0 - 0.27);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double v = Cell(light, x, y);
            image.setPixel(x, y, v < greyBelow ? vga::kGrey : v > whiteAbove ? vga::kWhite : vga::kSilver);
        }
    // The bottom-left pixel is the tile's transparent colour.
    image.setPixel(0, kHeight - 1, vga::kSilver);
    return image;
}
