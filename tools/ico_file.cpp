#include "tools/ico_file.h"

#include "tools/byte_writer.h"
#include "tools/palette.h"

void WriteIco16(const std::string& path, const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    const std::vector<QRgb> palette = StandardPalette16();

    // Transparent pixels are stored black in the colour data, the usual Windows convention.
    QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(opaque.pixel(x, y)) == 0)
                opaque.setPixel(x, y, vga::kBlack);
    const std::vector<int> indices = PaletteIndices(opaque, palette);

    const std::uint32_t xorRow = ((static_cast<std::uint32_t>(w) * 4u + 31u) / 32u) * 4u;
    const std::uint32_t andRow = ((static_cast<std::uint32_t>(w) + 31u) / 32u) * 4u;
    const std::uint32_t imageBytes = 40u + 16u * 4u + (xorRow + andRow) * static_cast<std::uint32_t>(h);

    ByteWriter out;
    out.U16(0); // reserved
    out.U16(1); // icon
    out.U16(1); // one image
    out.U8(static_cast<std::uint8_t>(w));
    out.U8(static_cast<std::uint8_t>(h));
    out.U8(16);
    out.U8(0);
    out.U16(1);
    out.U16(4);
    out.U32(imageBytes);
    out.U32(6 + 16);

    out.U32(40);
    out.I32(w);
    out.I32(h * 2); // colour rows followed by mask rows
    out.U16(1);
    out.U16(4);
    out.U32(0);
    out.U32((xorRow + andRow) * static_cast<std::uint32_t>(h));
    out.I32(0);
    out.I32(0);
    out.U32(16);
    out.U32(0);
    for (QRgb c : palette) {
        out.U8(static_cast<std::uint8_t>(qBlue(c)));
        out.U8(static_cast<std::uint8_t>(qGreen(c)));
        out.U8(static_cast<std::uint8_t>(qRed(c)));
        out.U8(0);
    }

    for (int y = h - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < w; x += 2, ++written) {
            const int hi = indices[static_cast<std::size_t>(y * w + x)];
            const int lo = x + 1 < w ? indices[static_cast<std::size_t>(y * w + x + 1)] : 0;
            out.U8(static_cast<std::uint8_t>((hi << 4) | lo));
        }
        for (; written < xorRow; ++written)
            out.U8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < w; x += 8, ++written) {
            std::uint8_t bits = 0;
            for (int b = 0; b < 8 && x + b < w; ++b)
                if (qAlpha(image.pixel(x + b, y)) == 0)
                    bits |= static_cast<std::uint8_t>(0x80 >> b);
            out.U8(bits);
        }
        for (; written < andRow; ++written)
            out.U8(0);
    }
    out.SaveTo(path);
}
