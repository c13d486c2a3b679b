#pragma once
// The diagrams window: the phasors of the last complex operation and the reactances
// of Conversion 1 against frequency, each on its own tab. Non-modal; closing only
// hides it, so it comes back where it was left. Escape closes it; its context menu
// saves the shown view as PNG or SVG. Each view is empty, and says why, whenever
// the main window's matching result fields are.

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/diagrams/diagram_export.h"
#include "ui/diagrams/ui_diagrams_window.h"
#include "ui/kit/top_level_window.h"

class DiagramsWindow : public TopLevelWindow, private Ui::DiagramsWindow {
    Q_OBJECT
public:
    explicit DiagramsWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open.
    void Open();

    void SetSaveChoices(SaveChoices choices);
    // The view on the front tab, saved through the save choices.
    void SaveShownView();

    void ShowComplexResult(const calc::ComplexResult& result);
    void ClearComplexResult();
    void ShowConversion1Result(const calc::Conversion1Result& result);
    void ClearConversion1Result();

private:
    DiagramView* ShownView() const;
    void UpdateSaveAction();

    SaveChoices saveChoices_;
    QString saveFolder_;
};
