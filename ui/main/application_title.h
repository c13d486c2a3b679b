#pragma once
// The caption of every failure box, derived from the running program's file name.

#include <QString>

// The rule on a path: what follows the last "\" or "/", cut at the first ".",
// every character after the first in lower case ("C:\\CALC.EXE" -> "Calc").
QString applicationTitleFromPath(const QString& path);

// The title of this program, derived once from its executable's path.
QString applicationTitle();
