#pragma once
// Saving a view as PNG or SVG, asking as SaveChoices says.

#include <QString>

#include "ui/app/save_choices.h"

class QWidget;
class DiagramView;

// The file dialog (PNG or SVG) and the message boxes.
SaveChoices diagramSaveDialogs();

// PNG or SVG (where the build has SVG) by the path's suffix, at the view's size. Returns what went wrong, or empty.
QString writeDiagram(const DiagramView& view, const QString& path);

// Asks, writes, reports; the path written, or empty when nothing was written.
QString saveDiagramAs(QWidget* parent, const DiagramView& view, const QString& folder, const SaveChoices& choices);
