/*
 * Supplies the sixteen standard colours in index order, and maps every pixel of an image, row by
 * row from the top left, to the index of its exact colour in a given palette. A colour that is
 * missing ends the process instead of being approximated.
 */
#include "tools/palette.h"

#include <cstdio>
#include <cstdlib>

std::vector<QRgb> StandardPalette16()
{
    return {vga::kBlack, vga::kMaroon, vga::kGreen, vga::kOlive,  vga::kNavy, vga::kPurple,  vga::kTeal, vga::kSilver,
            vga::kGrey,  vga::kRed,    vga::kLime,  vga::kYellow, vga::kBlue, vga::kFuchsia, vga::kAqua, vga::kWhite};
}

std::vector<int> PaletteIndices(const QImage& image, const std::vector<QRgb>& palette)
{
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced opaque on both sides, so only RGB is compared. A fully transparent
            // pixel still needs its RGB to be in the palette.
            const QRgb colour = image.pixel(x, y) | 0xFF000000u;
            int found = -1;
            // The first match wins, so a colour listed twice, such as black in a padded palette,
            // resolves to its lower index.
            for (std::size_t i = 0; i < palette.size() && found < 0; ++i) {
                if ((palette[i] | 0xFF000000u) == colour)
                    found = static_cast<int>(i);
            }
            if (found < 0) {
                std::fprintf(stderr, "colour %08X at %d,%d is not in the palette\n", colour, x, y);
                // The process exits with status 2, so a caller can tell this from other failures.
                std::exit(2);
            }
            indices.push_back(found);
        }
    }
    return indices;
}
