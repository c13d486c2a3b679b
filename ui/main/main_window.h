#pragma once
// The main window: three tools (two reactance conversions and the complex-number
// operations), a clock, help and exit. Layout, captions, fonts and pictures are in
// main_window.ui; this class holds the handlers.

#include <QPointer>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/main/ui_main_window.h"
#include "ui/widgets/top_level_window.h"

class MainWindow : public TopLevelWindow, private Ui::MainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The window the help button shows and brings to the front.
    void setHelpWindow(QWidget* help);

signals:
    // For the diagrams and the history: a result just written, and results taken off the screen.
    void complexResultShown(const calc::ComplexResult& result);
    void complexResultsCleared();
    void conversion1ResultShown(const calc::Conversion1Result& result);
    void conversion1ResultsCleared();
    void conversion2ResultShown(const calc::Conversion2Result& result);

private slots:
    void calculateReactances();
    void resetConversion1();
    void calculateInductanceAndCapacitance();
    void resetConversion2();
    void addComplex();
    void subtractComplex();
    void multiplyComplex();
    void divideComplex();
    void resetComplex();
    void showHelp();

    // An input changed: the results that depended on it go, with their arrows.
    void clearConversion1Results();
    void clearInductiveReactanceResult();
    void clearCapacitiveReactanceResult();
    void clearConversion2Results();
    void clearInductanceResult();
    void clearCapacitanceResult();
    void clearResultsOfZ1();
    void clearResultsOfZ2();

private:
    void connectHandlers();
    // Return in an input field: the same handlers as the buttons.
    void connectKeys();
    // The last complex operation run, as its button would run it.
    void repeatLastOperation();
    void complexOperation(calc::ComplexOp op);

    // Each tool's arrows, and the results with the arrows of their rows.
    void showConversion1Arrows();
    void showConversion2Arrows();
    void showComplexArrows();
    void clearZ1ModulusAndAngle();
    void clearZ2ModulusAndAngle();
    void clearResultRow();

    QPointer<QWidget> helpWindow_;
    // The one whose caption stands before the result row: the sum at start and after a reset.
    calc::ComplexOp lastOperation_ = calc::ComplexOp::Sum;
};
