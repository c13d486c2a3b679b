#pragma once

#include <QImage>

// The calculator's operation buttons: blue-to-yellow gradient shapes with a dark-blue
// outline and a black drop shadow on silver.
QImage MakePlusGlyph();
QImage MakeMinusGlyph();
QImage MakeCrossGlyph();
QImage MakeColonGlyph();
// Two arrows chasing each other clockwise, the "calculate" button.
QImage MakeArrowsGlyph();
