#pragma once
// The SVG side of saving a view. Qt's SVG module is not in every build (the
// Windows one has none); without it the views save as PNG only.

#include <QString>

class QSaveFile;
class QSize;
class DiagramView;

extern const bool kSvgAvailable;

// Returns what went wrong, or empty.
QString writeSvg(const DiagramView& view, QSaveFile& file, const QSize& size);
