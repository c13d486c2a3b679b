/*
 * Checks a BMP file byte by byte against the layout of an uncompressed file with a 40-byte info
 * header and returns its size, depth, palette, bottom-left colour and count of distinct colours.
 * Each header field is read little-endian at its fixed offset, and the function stops at the first
 * field that disagrees, putting the reason in the caller's string. The offset of the pixel data
 * and the total file size must match exactly what the palette length and the padded row width
 * imply, so the pixel loop can index the bytes without further bounds checks.
 */
#include "tests/resources/bmp_header.h"

#include <cstdint>
#include <set>

namespace {

// Assembles four bytes little-endian, lowest address first; each byte goes through uint8_t first
// so that a negative char cannot sign-extend into the upper bits.
std::uint32_t U32(const QByteArray& b, int at)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]))
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// The two-byte counterpart of U32, returned as int because the fields it reads, planes and depth,
// are small.
int U16(const QByteArray& b, int at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// Takes a 64-bit offset from the pixel arithmetic and narrows it to QByteArray's int index; the
// size checks above keep it inside the array.
std::uint8_t byte(const QByteArray& b, std::int64_t at)
{
    return static_cast<std::uint8_t>(b[static_cast<int>(at)]);
}

} // namespace

std::optional<BmpFacts> readBmpFacts(const QByteArray& bytes, QString* error)
{
    // Writes through error without checking it, so callers must pass a string.
    auto fail = [error](const QString& why) {
        *error = why;
        return std::optional<BmpFacts>();
    };
    // 54 is the 14-byte file header plus the 40-byte info header, the smallest file that holds
    // every field read below.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return fail("not a BMP file");
    if (U32(bytes, 2) != static_cast<std::uint32_t>(bytes.size()))
        return fail("file size field is wrong");
    if (U32(bytes, 14) != 40)
        return fail("info header is not a BITMAPINFOHEADER");
    if (U16(bytes, 26) != 1)
        return fail("planes is not 1");
    if (U32(bytes, 30) != 0)
        return fail("compressed");

    BmpFacts facts;
    // Width and height are stored signed; a negative height would mean top-down rows, which this
    // reader does not accept.
    facts.width = static_cast<std::int32_t>(U32(bytes, 18));
    facts.height = static_cast<std::int32_t>(U32(bytes, 22));
    facts.bitsPerPixel = U16(bytes, 28);
    if (facts.width <= 0 || facts.height <= 0)
        return fail("not a bottom-up bitmap of positive size");
    if (facts.bitsPerPixel != 4 && facts.bitsPerPixel != 8 && facts.bitsPerPixel != 24)
        return fail("unexpected depth");

    std::uint32_t entries = 0;
    if (facts.bitsPerPixel != 24) {
        // A stored palette count of 0 means the full 2^bits entries: 16 for 4-bit, 256 for 8-bit.
        entries = U32(bytes, 46);
        if (entries == 0)
            entries = 1u << facts.bitsPerPixel;
        if (entries > (1u << facts.bitsPerPixel))
            return fail("palette too long");
    }
    const std::uint32_t offset = U32(bytes, 10);
    // With a 4-bit full palette the pixels must start at 54 + 16 * 4 = 118; 24-bit files have no
    // palette and start at 54.
    if (offset != 54 + entries * 4)
        return fail("pixel data does not follow the palette");
    for (std::uint32_t i = 0; i < entries; ++i) {
        const int at = 54 + static_cast<int>(i) * 4;
        // Palette entries are stored blue, green, red, then a reserved byte, so the bytes are
        // reversed into qRgb.
        facts.palette.push_back(qRgb(byte(bytes, at + 2), byte(bytes, at + 1), byte(bytes, at)));
    }
    // Each row is rounded up to whole 32-bit words: 50 pixels at 24 bits is 1200 bits, (1200 + 31)
    // / 32 = 38 words, 152 bytes, two of them padding; 169 pixels at 4 bits is 676 bits, 22 words,
    // 88 bytes.
    const std::int64_t rowBytes = ((static_cast<std::int64_t>(facts.width) * facts.bitsPerPixel + 31) / 32) * 4;
    if (static_cast<std::int64_t>(offset) + rowBytes * facts.height != bytes.size())
        return fail("rows are not padded to four bytes");

    std::set<QRgb> used;
    for (int row = 0; row < facts.height; ++row) {
        const std::int64_t start = offset + row * rowBytes;
        for (int x = 0; x < facts.width; ++x) {
            QRgb colour = 0;
            if (facts.bitsPerPixel == 24) {
                const std::int64_t at = start + x * 3;
                colour = qRgb(byte(bytes, at + 2), byte(bytes, at + 1), byte(bytes, at));
            } else {
                // At 4 bits two pixels share a byte, the even one in the high nibble.
                const std::uint8_t packed = byte(bytes, start + (facts.bitsPerPixel == 8 ? x : x / 2));
                const unsigned index = facts.bitsPerPixel == 8 ? packed : (x % 2 == 0 ? packed >> 4 : packed & 0x0Fu);
                if (index >= entries)
                    return fail("pixel refers past the palette");
                colour = facts.palette[index];
            }
            if (row == 0 && x == 0)
                facts.bottomLeft = colour; // the first stored row is the bottom one
            used.insert(colour);
        }
    }
    // Counts distinct colours, not palette entries, so an unused palette entry does not raise it.
    facts.coloursUsed = static_cast<int>(used.size());
    return facts;
}
