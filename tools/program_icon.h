#pragma once

#include <QImage>

// The program's own icon: a teal pocket calculator on ruled paper with a yellow pencil.
// At 32 pixels it is drawn in the sixteen standard colours without smoothing, for the
// .ico; larger sizes are drawn smooth from the same geometry.
QImage MakeProgramIcon(int size, bool smooth);
