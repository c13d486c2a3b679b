#pragma once
// Saving a view as PNG or SVG.

#include <QString>

#include "ui/app/save_file.h"

class DiagramView;
class QLabel;
class QWidget;

// PNG or SVG (where the build has SVG) by the path's suffix, at the view's size. Returns what went wrong, or empty.
QString writeDiagram(const DiagramView& view, const QString& path);

// The view saved under its own name, PNG first; the view must outlive the request.
SaveRequest diagramSaveRequest(const DiagramView& view);

// A window's shown view (nothing when there is none or it is empty) saved as the user asks, and
// `notice` saying where it went. The path written, or empty.
QString saveShownDiagram(QWidget* window, const DiagramView* view, const SaveAsking& asking, QLabel& notice);
