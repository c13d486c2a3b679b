#pragma once
// Saving a view as PNG or SVG: which file (asked), whether to replace one that is
// there (asked), and a clear message when it cannot be written. The questions are
// functions so that tests can answer them without dialogs.

#include <QString>
#include <functional>

class QWidget;
class TDiagramView;

struct TSaveChoices {
    // The path to write, or empty when the user gives up.
    std::function<QString(QWidget* parent, const QString& suggestedPath)> chooseFile;
    std::function<bool(QWidget* parent, const QString& path)> allowReplace;
    std::function<void(QWidget* parent, const QString& message)> reportFailure;

    // The file dialog and message boxes.
    static TSaveChoices Dialogs();
};

// PNG or SVG (where the build has SVG) by the path's suffix, at the view's size. Returns what went wrong, or empty.
QString WriteDiagram(const TDiagramView& view, const QString& path);

// Asks, writes, reports; the path written, or empty when nothing was written.
QString SaveDiagramAs(QWidget* parent, const TDiagramView& view, const QString& folder, const TSaveChoices& choices);
