#pragma once
// Pictures whose bottom-left pixel names their transparent colour.

#include <QPixmap>

// A copy in which every pixel of the bottom-left pixel's colour is fully transparent.
QPixmap maskBottomLeftColour(const QPixmap& picture);
