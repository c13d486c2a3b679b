#pragma once
// Saving a view as PNG or SVG.

#include <QString>

#include "ui/app/save_file.h"

class DiagramView;

// PNG or SVG (where the build has SVG) by the path's suffix, at the view's size. Returns what went wrong, or empty.
QString writeDiagram(const DiagramView& view, const QString& path);

// The view saved under its own name, PNG first; the view must outlive the request.
SaveRequest diagramSaveRequest(const DiagramView& view);
