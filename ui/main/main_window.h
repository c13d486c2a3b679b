#pragma once
// The main window: three tools (two reactance conversions and the complex-number
// operations), a clock, help and exit. Layout, captions, fonts and pictures are in
// main_window.ui; this class holds the handlers. Each tool's model holds what was
// typed and computed; the result fields show it, as the history, the copy and the
// diagrams read it.

#include <QPointer>
#include <array>

#include "calc/complex_ops.h"
#include "ui/main/ui_main_window.h"
#include "ui/tools/tool_model.h"
#include "ui/widgets/top_level_window.h"

class QButtonGroup;

class MainWindow : public TopLevelWindow, private Ui::MainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The window the help button shows and brings to the front.
    void setHelpWindow(TopLevelWindow* help);

    ToolModel& model(Tool tool);

    // A menu entry for another window (diagrams, history), listed before the exit
    // group; the caller connects it.
    QAction* addWindowAction(const QString& text, const QKeySequence& keys, const QString& name);

private slots:
    void calculateReactances();
    void resetConversion1();
    void calculateInductanceAndCapacitance();
    void resetConversion2();
    void runComplexOperation(calc::ComplexOp op);
    // Return in a complex input: the operation whose caption stands before the result row.
    void repeatLastOperation();
    void resetComplex();
    void showHelp();
    // The tool's inputs and results as one labelled line on the clipboard.
    void copyTool(Tool tool);

private:
    // One tool on the screen: its model, its inputs, and per result field the field
    // and the arrow of its row.
    struct ToolView {
        ToolModel* model;
        QList<QLineEdit*> inputs;
        QList<ResultField*> results;
        QList<QWidget*> arrows;
    };

    void bind(ToolView& view);
    void connectButtons();
    void addMenuActions();
    ToolView& viewOf(Tool tool);
    void showArrows(const ToolView& view);
    void showResults(const ToolView& view);
    void clearResults(const ToolView& view, unsigned fields);
    void showOperation();
    // Sets the inputs to "0" in this order, then the model to no result.
    void reset(ToolModel& model, const QList<QLineEdit*>& inputs);

    ToolModel conversion1_{Tool::Conversion1};
    ToolModel conversion2_{Tool::Conversion2};
    ToolModel complex_{Tool::Complex};
    std::array<ToolView, 3> views_;
    QButtonGroup* operations_ = nullptr;
    QAction* exitGroup_ = nullptr; // further windows' entries go before it
    QPointer<TopLevelWindow> helpWindow_;
};
