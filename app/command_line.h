#pragma once
// The program's own command-line options, answered before any window system is
// touched: --version and --help print and end the program; an option that
// neither we nor Qt take is refused; `veltra3 rlc …` computes an RLC circuit and ends.
// Everything else is left to Qt.

#include <cstdio>
#include <optional>

// The exit code when the program ends here, or nothing when it goes on.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
