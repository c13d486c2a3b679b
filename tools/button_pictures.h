#pragma once

#include <QImage>

// Flat-colour button and indicator pictures.
QImage MakeResetCross(); // brush-stroke black cross, 32 x 32
QImage MakeDoor(); // open door with an arrow leading in, 34 x 33
QImage MakeIndicator(); // hollow etched arrow pointing right, 40 x 33
