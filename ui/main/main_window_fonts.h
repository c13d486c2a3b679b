#pragma once
// The main window's fonts, and the clock's colours.

class QWidget;

// Sets them on each control by its class. A style sheet would say the same in
// fewer lines, but then every clock tick would run through its rules.
void useMainWindowFonts(QWidget& window);
