#pragma once

#include <QImage>
#include <QRgb>

#include <string>
#include <vector>

// Writes an uncompressed BMP with a BITMAPINFOHEADER, rows bottom-up.
// bitsPerPixel 24 ignores the palette; 8 and 4 map every pixel to an entry of it.
void WriteBmp(const std::string& path, const QImage& image, int bitsPerPixel, const std::vector<QRgb>& palette = {});
