#pragma once

#include <QImage>

// The splash banner's tile: a fine embossed stucco stipple in silver, white and grey,
// seamless when repeated and the same on every run.
QImage MakeStippleTile();
