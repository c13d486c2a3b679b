#pragma once
// The windows are laid out for one face, Liberation Sans, which travels inside
// the program so that they look the same whatever fonts a machine has.

inline constexpr char kFontFamily[] = "Liberation Sans";

// Registers the bundled regular and bold faces and keeps text widths free of
// the machine's hinting settings; true when both faces could be read.
// Needs the GUI application and the program's resources, and must run before
// the first window.
bool registerBundledFonts();
