#pragma once
// The main window: three tools (two reactance conversions and the complex-number
// operations), a clock, help and exit. Layout, captions, fonts and pictures are in
// form1.ui; this class holds the handlers.

#include <QPointer>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/kit/top_level_window.h"
#include "ui/main/ui_main_window.h"

class MainWindow : public TopLevelWindow, private Ui::MainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The window the help button shows and brings to the front.
    void SetHelpWindow(QWidget* window);

    // Each handler takes the control that raised its event and ignores it.
    void SpeedButton5Click(QObject* sender);
    void SpeedButton7Click(QObject* sender);
    void SpeedButton6Click(QObject* sender);
    void SpeedButton8Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void SpeedButton10Click(QObject* sender);
    void SpeedButton11Click(QObject* sender);
    void SpeedButton9Click(QObject* sender);
    void Edit1Change(QObject* sender);
    void Edit2Change(QObject* sender);
    void Edit7Change(QObject* sender);
    void Edit10Change(QObject* sender);
    void Edit8Change(QObject* sender);
    void Edit9Change(QObject* sender);
    void Edit4Change(QObject* sender);
    void Edit5Change(QObject* sender);
    void Edit6Change(QObject* sender);
    void Edit3Change(QObject* sender);

signals:
    // For the diagrams: a result just written with the inputs as read, and results taken off the screen.
    void ComplexResultShown(calc::TComplexOp op, double a1, double b1, double a2, double b2,
                            const calc::TComplexResult& result);
    void ComplexResultsCleared();
    void Conversion1ResultShown(double f, double l, double c, const calc::TConversion1Result& result);
    void Conversion1ResultsCleared();
    void Conversion2ResultShown();

private:
    void ConnectHandlers();
    // Return in an input field: the same handlers as the buttons.
    void ConnectKeys();
    // The complex operation whose caption Label3 shows, run as its button's click.
    void RepeatShownOperation();
    void ComplexOperation(calc::TComplexOp op, const QString& caption);

    // Each tool's arrows, and the results with the arrows of their rows.
    void ShowConversion1Arrows();
    void ClearConversion1();
    void ShowConversion2Arrows();
    void ClearConversion2();
    void ShowComplexArrows();
    void ClearZ1Results();
    void ClearZ2Results();
    void ClearResultRow();

    QPointer<QWidget> helpWindow_;
};
