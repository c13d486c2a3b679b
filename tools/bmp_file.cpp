#include "tools/bmp_file.h"

#include "tools/byte_writer.h"
#include "tools/palette.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre96Dpi = 3780;

std::uint32_t RowBytes(int width, int bitsPerPixel)
{
    return ((static_cast<std::uint32_t>(width * bitsPerPixel) + 31u) / 32u) * 4u;
}

} // namespace

void WriteBmp(const std::string& path, const QImage& image, int bitsPerPixel, const std::vector<QRgb>& palette)
{
    const int w = image.width();
    const int h = image.height();
    const std::uint32_t paletteEntries = bitsPerPixel == 24 ? 0u : static_cast<std::uint32_t>(palette.size());
    const std::uint32_t rowBytes = RowBytes(w, bitsPerPixel);
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteEntries * 4u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(h);

    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(pixelOffset + pixelBytes);
    out.U32(0);
    out.U32(pixelOffset);

    out.U32(kInfoHeaderSize);
    out.I32(w);
    out.I32(h);
    out.U16(1);
    out.U16(static_cast<std::uint16_t>(bitsPerPixel));
    out.U32(0); // BI_RGB
    out.U32(pixelBytes);
    out.I32(kPixelsPerMetre96Dpi);
    out.I32(kPixelsPerMetre96Dpi);
    out.U32(paletteEntries);
    out.U32(0);

    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        out.U8(static_cast<std::uint8_t>(qBlue(palette[i])));
        out.U8(static_cast<std::uint8_t>(qGreen(palette[i])));
        out.U8(static_cast<std::uint8_t>(qRed(palette[i])));
        out.U8(0);
    }

    std::vector<int> indices;
    if (bitsPerPixel != 24)
        indices = PaletteIndices(image, palette);

    for (int y = h - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        if (bitsPerPixel == 24) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                out.U8(static_cast<std::uint8_t>(qBlue(c)));
                out.U8(static_cast<std::uint8_t>(qGreen(c)));
                out.U8(static_cast<std::uint8_t>(qRed(c)));
            }
            written = static_cast<std::uint32_t>(w * 3);
        } else if (bitsPerPixel == 8) {
            for (int x = 0; x < w; ++x)
                out.U8(static_cast<std::uint8_t>(indices[static_cast<std::size_t>(y * w + x)]));
            written = static_cast<std::uint32_t>(w);
        } else {
            for (int x = 0; x < w; x += 2) {
                const int hi = indices[static_cast<std::size_t>(y * w + x)];
                const int lo = x + 1 < w ? indices[static_cast<std::size_t>(y * w + x + 1)] : 0;
                out.U8(static_cast<std::uint8_t>((hi << 4) | lo));
            }
            written = static_cast<std::uint32_t>((w + 1) / 2);
        }
        for (; written < rowBytes; ++written)
            out.U8(0);
    }
    out.SaveTo(path);
}
