#pragma once
// The diagrams window: the phasors of the last complex operation and the reactances
// of Conversion 1 against frequency, each on its own tab. Non-modal; closing only
// hides it, so it comes back where it was left. Escape closes it; its context menu
// saves the shown view as PNG or SVG, and a line under the tabs says where. Each view is empty, and says why, whenever
// the main window's matching result fields are.

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/diagrams/diagram_export.h"
#include "ui/diagrams/ui_diagrams_window.h"
#include "ui/tools/tool_model.h"
#include "ui/widgets/top_level_window.h"

class DiagramsWindow : public TopLevelWindow, private Ui::DiagramsWindow {
    Q_OBJECT
public:
    explicit DiagramsWindow(QWidget* parent = nullptr);

    void setSaveAsking(SaveAsking asking);
    // The view on the front tab, saved as the user asks; the path written, or empty.
    QString saveShownView();

    // The views show what these tools' models hold, now and after each change: a model's
    // result while all of its fields match the inputs, else why there is none.
    void follow(const ToolModel& complex, const ToolModel& conversion1);

    void showComplexResult(const calc::ComplexResult& result, char separator);
    void clearComplexResult();
    void showConversion1Result(const calc::Conversion1Result& result, char separator);
    void clearConversion1Result();

private:
    void showComplexModel(const ToolModel& complex);
    void showConversion1Model(const ToolModel& conversion1);
    DiagramView* shownView() const;
    void updateSaveAction();

    SaveAsking saveAsking_;
};
