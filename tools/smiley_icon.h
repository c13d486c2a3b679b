#pragma once

#include <QImage>

// The main window's icon: a yellow smiley, 32 x 32, transparent outside the disc.
QImage MakeSmileyIcon();
