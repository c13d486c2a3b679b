#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// What a test needs to know of a BMP file, read straight from its bytes rather than
// through Qt's reader, which would forgive a wrong header.
struct BmpFacts {
    int width = 0;
    int height = 0; // positive: rows stored bottom-up
    int bitsPerPixel = 0;
    std::vector<QRgb> palette;
    QRgb bottomLeft = 0;
    int coloursUsed = 0;
};

// Empty, with the reason in *error, when the bytes are not a well-formed uncompressed BMP
// with a BITMAPINFOHEADER whose sizes and padding add up.
std::optional<BmpFacts> readBmpFacts(const QByteArray& bytes, QString* error);
