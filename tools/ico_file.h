#pragma once

#include <QImage>

#include <string>

// Writes a one-image .ico: 4 bits per pixel with the standard sixteen colours and an
// AND mask that makes every pixel of alpha 0 transparent.
void WriteIco16(const std::string& path, const QImage& image);
