// What each handler does to the indicators, the results and operationLabel, driven by
// keyboard and mouse as a user would.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/main_window.h"
#include "ui/widgets/picture_widget.h"

namespace {

// The four operationLabel captions, with their double spaces. kSum is the caption shown at start
// and after any reset, as the rows of handlerEffects expect.
const QString kSum = QStringLiteral("Z  = Z1 +  Z2 =");
const QString kDifference = QStringLiteral("Z  = Z1 -  Z2 =");
const QString kProduct = QStringLiteral("Z  = Z1 *  Z2 =");
const QString kQuotient = QStringLiteral("Z  = Z1 :  Z2 =");

// A runSteps script: "|" separates steps, "name=text" sets an input, and a bare name clicks a
// button. The rows also use "name+text", which adds to the input's text: "inductanceEdit+5" turns
// 100 into 1005.
const QString kConv1 =
    QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button");
// The results in resultTexts form, with decimal commas. They agree with ω = 2π·50 ≈ 314,2, XL =
// 314,16 · 0,1 H ≈ 31,42 Ω, and XC = 1 / (314,16 · 10 µF) ≈ 318,3 Ω.
const QString kConv1Results =
    QStringLiteral("omegaResult=314,2 inductiveReactanceResult=31,42 capacitiveReactanceResult=318,3");
const QString kConv2 = QStringLiteral(
    "frequency2Edit=50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3|calculateConversion2Button");
// This works conversion 1 backwards: L = 31,42 / 314,16 ≈ 0,10001 H, shown as 100,01 mH, and C = 1
// / (314,16 · 318,3) ≈ 10 µF.
const QString kConv2Results = QStringLiteral("omega2Result=314,2 inductanceResult=100,01 capacitanceResult=10");
// Z1 = 3 + 4j has modulus 5 and angle atan(4/3) ≈ 53,1°. Z2 = 1 + 2j has modulus √5 ≈ 2,236 and
// angle ≈ 63,4°.
const QString kZ = QStringLiteral("a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2");
const QString kZ1Results = QStringLiteral("modulus1Result=5 angle1Result=53,1");
const QString kZ2Results = QStringLiteral("modulus2Result=2,236 angle2Result=63,4");

// "frequencyEdit=50 inductanceEdit=100": the inputs that do not read "0".
QString changedInputs(const MainWindow& window)
{
    QStringList texts;
    // The output follows the order of kInputNames, and the result is empty when every input reads
    // "0".
    for (const QString& name : kInputNames) {
        const auto* edit = window.findChild<QLineEdit*>(name);
        if (edit->text() != QStringLiteral("0")) {
            texts << edit->objectName() + u'=' + edit->text();
        }
    }
    return texts.join(u' ');
}

} // namespace

// init opens a new window before each test function and data row, so no row sees another row's
// inputs, results or failure boxes.
class TestMainWindow : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void handlerEffects_data();
    void handlerEffects();
    void resetRunsTheChangeHandlersOfChangedInputsOnly_data();
    void resetRunsTheChangeHandlersOfChangedInputsOnly();
    void changeHandlerRunsInsideTheReset();
    void resultSignalsCarryTheInputsAsRead_data();
    void resultSignalsCarryTheInputsAsRead();
    void helpShowsOneWindowInFront();
    void exitClosesTheWindow();

private:
    FailureBoxWatcher* boxes_ = nullptr;
};

void TestMainWindow::init()
{
    openWindow();
    // A new watcher per window records the failure message boxes that the steps raise.
    boxes_ = new FailureBoxWatcher(window_);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindow::handlerEffects_data()
{
    // indicators and results are the forms that visibleIndicators and resultTexts return. inputs
    // is the changedInputs form, and boxes holds the failure texts joined by "|", empty when none
    // appeared.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("indicators");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("boxes");

    const QString conv1Inputs = QStringLiteral("frequencyEdit=50 inductanceEdit=100 capacitanceEdit=10");
    const QString conv2Inputs = QStringLiteral("frequency2Edit=50 inductiveReactanceEdit=31,42 capacitiveReactanceEdit=318,3");
    const QString zInputs = QStringLiteral("a1Edit=3 b1Edit=4 a2Edit=1 b2Edit=2");
    const QString allZ = QStringLiteral("z1Indicator z2Indicator zIndicator");
    const QString divZero = QStringLiteral("Floating point division by zero.");
    const QString invalid = QStringLiteral("Invalid floating point operation.");

    QTest::newRow("conversion 1")
        << kConv1 << "omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator" << kConv1Results << kSum << conv1Inputs << "";
    // At start every input reads "0", so conversion 1 fails with a division by zero, yet the three
    // indicators are still shown with empty results.
    QTest::newRow("conversion 1 at start fails")
        << "calculateConversion1Button" << "omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator" << "" << kSum << "" << divZero;
    QTest::newRow("conversion 1 twice rewrites the same texts")
        << kConv1 + "|calculateConversion1Button" << "omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator" << kConv1Results << kSum << conv1Inputs << "";
    // Editing an input clears only the results derived from it: a changed L drops XL and its
    // indicator, but keeps ω and XC.
    QTest::newRow("typing into L keeps the F and C rows")
        << kConv1 + "|inductanceEdit+5" << "omegaIndicator capacitiveReactanceIndicator" << "omegaResult=314,2 capacitiveReactanceResult=318,3" << kSum
        << "frequencyEdit=50 inductanceEdit=1005 capacitanceEdit=10" << "";
    QTest::newRow("typing into C keeps the F and L rows")
        << kConv1 + "|capacitanceEdit+5" << "omegaIndicator inductiveReactanceIndicator" << "omegaResult=314,2 inductiveReactanceResult=31,42" << kSum
        << "frequencyEdit=50 inductanceEdit=100 capacitanceEdit=105" << "";
    QTest::newRow("typing into F clears conversion 1")
        << kConv1 + "|frequencyEdit+5" << "" << "" << kSum << "frequencyEdit=505 inductanceEdit=100 capacitanceEdit=10" << "";
    QTest::newRow("emptied F: conversion error with the indicators shown")
        << kConv1 + "|frequencyEdit=|calculateConversion1Button" << "omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator" << "" << kSum << "frequencyEdit= inductanceEdit=100 capacitanceEdit=10"
        << "'' is not a valid floating point value.";
    QTest::newRow("reset conversion 1")
        << kConv1 + "|resetConversion1Button" << "" << "" << kSum << "" << "";
    // Editing L had already cleared XL. The failed parse of "x" then leaves ω and XC as they were.
    QTest::newRow("failed click keeps the earlier results")
        << kConv1 + "|inductanceEdit=x|calculateConversion1Button" << "omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator" << "omegaResult=314,2 capacitiveReactanceResult=318,3" << kSum
        << "frequencyEdit=50 inductanceEdit=x capacitanceEdit=10" << "'x' is not a valid floating point value.";

    QTest::newRow("conversion 2")
        << kConv2 << "omega2Indicator inductanceIndicator capacitanceIndicator" << kConv2Results << kSum << conv2Inputs << "";
    // Unlike conversion 1, conversion 2 with all inputs at zero fails with an invalid operation
    // rather than a division by zero.
    QTest::newRow("conversion 2 at start fails")
        << "calculateConversion2Button" << "omega2Indicator inductanceIndicator capacitanceIndicator" << "" << kSum << "" << invalid;
    QTest::newRow("typing into XL keeps the F and XC rows")
        << kConv2 + "|inductiveReactanceEdit+1" << "omega2Indicator capacitanceIndicator" << "omega2Result=314,2 capacitanceResult=10" << kSum
        << "frequency2Edit=50 inductiveReactanceEdit=31,421 capacitiveReactanceEdit=318,3" << "";
    QTest::newRow("typing into XC keeps the F and XL rows")
        << kConv2 + "|capacitiveReactanceEdit+1" << "omega2Indicator inductanceIndicator" << "omega2Result=314,2 inductanceResult=100,01" << kSum
        << "frequency2Edit=50 inductiveReactanceEdit=31,42 capacitiveReactanceEdit=318,31" << "";
    QTest::newRow("typing into F clears conversion 2")
        << kConv2 + "|frequency2Edit+1" << "" << "" << kSum << "frequency2Edit=501 inductiveReactanceEdit=31,42 capacitiveReactanceEdit=318,3" << "";
    QTest::newRow("reset conversion 2")
        << kConv2 + "|resetConversion2Button" << "" << "" << kSum << "" << "";

    // (3 + 4j) + (1 + 2j) = 4 + 6j, whose modulus is √52 ≈ 7,211 and angle atan(6/4) ≈ 56,3°.
    QTest::newRow("sum")
        << kZ + "|addButton" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=4 bResult=6 "
           "modulusResult=7,211 angleResult=56,3"
        << kSum << zInputs << "";
    QTest::newRow("difference")
        << kZ + "|subtractButton" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=2 bResult=2 "
           "modulusResult=2,828 angleResult=45"
        << kDifference << zInputs << "";
    // (3 + 4j)(1 + 2j) = 3 + 6j + 4j − 8 = −5 + 10j, whose modulus is √125 ≈ 11,18; the expected
    // angle −63,4 is atan(10 / −5).
    QTest::newRow("product")
        << kZ + "|multiplyButton" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=-5 bResult=10 "
           "modulusResult=11,18 angleResult=-63,4"
        << kProduct << zInputs << "";
    // (3 + 4j) / (1 + 2j) = (3 + 4j)(1 − 2j) / 5 = (11 − 2j) / 5 = 2,2 − 0,4j, whose modulus is ≈
    // 2,236 and angle atan(−0,4 / 2,2) ≈ −10,3°.
    QTest::newRow("quotient")
        << kZ + "|divideButton" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=2,2 bResult=-0,4 "
           "modulusResult=2,236 angleResult=-10,3"
        << kQuotient << zInputs << "";
    // With all four inputs at zero, both moduli are 0 and both angles read 90.
    QTest::newRow("products of zeros succeed")
        << "multiplyButton" << allZ
        << "modulus1Result=0 angle1Result=90 modulus2Result=0 angle2Result=90 aResult=0 bResult=0 modulusResult=0 "
           "angleResult=90"
        << kProduct << "" << "";
    QTest::newRow("quotient of zeros fails")
        << "divideButton" << allZ << "" << kSum << "" << invalid;
    QTest::newRow("editing a1 keeps Z2's modulus and angle")
        << kZ + "|multiplyButton|a1Edit+1" << "z2Indicator" << kZ2Results << kProduct
        << "a1Edit=31 b1Edit=4 a2Edit=1 b2Edit=2" << "";
    QTest::newRow("editing b1 keeps Z2's modulus and angle")
        << kZ + "|multiplyButton|b1Edit+1" << "z2Indicator" << kZ2Results << kProduct
        << "a1Edit=3 b1Edit=41 a2Edit=1 b2Edit=2" << "";
    QTest::newRow("editing a2 keeps Z1's modulus and angle")
        << kZ + "|multiplyButton|a2Edit+1" << "z1Indicator" << kZ1Results << kProduct
        << "a1Edit=3 b1Edit=4 a2Edit=11 b2Edit=2" << "";
    QTest::newRow("editing b2 keeps Z1's modulus and angle")
        << kZ + "|multiplyButton|b2Edit+1" << "z1Indicator" << kZ1Results << kProduct
        << "a1Edit=3 b1Edit=4 a2Edit=1 b2Edit=21" << "";
    // The failed quotient leaves the sum's results and the sum caption in place.
    QTest::newRow("quotient after a sum with Z2 = 0 keeps the sum")
        << "a1Edit=3|b1Edit=4|addButton|divideButton" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=0 angle2Result=90 aResult=3 bResult=4 modulusResult=5 "
           "angleResult=53,1"
        << kSum << "a1Edit=3 b1Edit=4" << invalid;
    // Setting a2 and b2 to 0 clears Z2 and Z but keeps Z1. The failed quotient then keeps the
    // quotient caption and shows all three indicators.
    QTest::newRow("quotient after setting Z2 to 0")
        << kZ + "|divideButton|a2Edit=0|b2Edit=0|divideButton" << allZ << kZ1Results << kQuotient << "a1Edit=3 b1Edit=4"
        << invalid;
    QTest::newRow("reset the complex tool after a product")
        << kZ + "|multiplyButton|resetComplexButton" << "" << "" << kSum << "" << "";

    // Steps on one tool must leave the other two tools' inputs and results unchanged.
    QTest::newRow("the tools do not touch each other")
        << kConv1 + "|" + kConv2 + "|" + kZ + "|subtractButton|frequency2Edit+1|resetConversion1Button" << allZ
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=2 bResult=2 "
           "modulusResult=2,828 angleResult=45"
        << kDifference << "frequency2Edit=501 inductiveReactanceEdit=31,42 capacitiveReactanceEdit=318,3 " + zInputs << "";
}
// clang-format on

void TestMainWindow::handlerEffects()
{
    QFETCH(QString, steps);
    QFETCH(QString, indicators);
    QFETCH(QString, results);
    QFETCH(QString, operation);
    QFETCH(QString, inputs);
    QFETCH(QString, boxes);

    // If a step fails, runSteps fails the test itself. Returning at once means only that first
    // failure is reported.
    runSteps(*window_, steps);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(visibleIndicators(*window_), indicators);
    QCOMPARE(resultTexts(*window_), results);
    QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), operation);
    QCOMPARE(changedInputs(*window_), inputs);
    QStringList seen;
    // The failure box texts, in the order they appeared.
    for (const SeenFailureBox& box : boxes_->takeSeen()) {
        seen << box.text;
    }
    QCOMPARE(seen.join(u'|'), boxes);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindow::resetRunsTheChangeHandlersOfChangedInputsOnly_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("reset");
    // The inputs whose textChanged fires during the reset, in the order the reset writes them. An
    // emptied input counts as changed, because it differs from "0".
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("conversion 1, nothing changed") << "" << "resetConversion1Button" << QStringList{};
    QTest::newRow("conversion 1, F and C changed") << "frequencyEdit=50|capacitanceEdit=1" << "resetConversion1Button" << QStringList{"frequencyEdit", "capacitanceEdit"};
    QTest::newRow("conversion 2, XL and XC changed") << "inductiveReactanceEdit=2|capacitiveReactanceEdit=3|calculateConversion2Button" << "resetConversion2Button" << QStringList{"inductiveReactanceEdit", "capacitiveReactanceEdit"};
    QTest::newRow("complex, nothing changed") << "multiplyButton" << "resetComplexButton" << QStringList{};
    QTest::newRow("complex, a1 and b2 changed") << "a1Edit=3|b2Edit=4|multiplyButton" << "resetComplexButton" << QStringList{"a1Edit", "b2Edit"};
    QTest::newRow("complex, b1 emptied and a2 changed")
        << "b1Edit=|a2Edit=2" << "resetComplexButton" << QStringList{"a2Edit", "b1Edit"};
}
// clang-format on

void TestMainWindow::resetRunsTheChangeHandlersOfChangedInputsOnly()
{
    QFETCH(QString, steps);
    QFETCH(QString, reset);
    QFETCH(QStringList, changed);
    runSteps(*window_, steps);
    // Boxes raised while the inputs were being set up do not belong to this row.
    boxes_->takeSeen();

    QStringList ran;
    // The connections are made after the setup steps, so only the reset's writes are recorded.
    // setText emits textChanged only when the text really changes, so inputs that already read "0"
    // never appear.
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, [&ran, edit] { ran << edit->objectName(); });
    }
    runSteps(*window_, reset);
    QCOMPARE(ran, changed);
    // After any reset, the window shows exactly what it showed at start.
    QCOMPARE(changedInputs(*window_), QString());
    QCOMPARE(visibleIndicators(*window_), QString());
    QCOMPARE(resultTexts(*window_), QString());
    QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), kSum);
}

// A reset's setting of "0" runs the input's change handler at once: the handler
// has cleared its own fields while the reset has not yet reached the others.
void TestMainWindow::changeHandlerRunsInsideTheReset()
{
    runSteps(*window_, kZ + "|multiplyButton");
    QString seenInside;
    connect(named<QLineEdit>(*window_, "a1Edit"), &QLineEdit::textChanged, this, [&] {
        seenInside = visibleIndicators(*window_) + u'/' + resultTexts(*window_) + u'/'
            + named<AutoSizeLabel>(*window_, "operationLabel")->text();
    });
    runSteps(*window_, QStringLiteral("resetComplexButton"));
    // At the moment a1Edit changes, no indicator is visible, only Z2's modulus and angle remain,
    // and the caption is already kSum.
    QCOMPARE(seenInside, QStringLiteral("/modulus2Result=2,236 angle2Result=63,4/") + kSum);
    QCOMPARE(resultTexts(*window_), QString());
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindow::resultSignalsCarryTheInputsAsRead_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("emitted");  // the values each signal carried, with the results' texts
    // " 5E1" reads as 50 and ",5" as 0.5. L is carried as typed, in mH, and gives XL = 314,16 ·
    // 0,0005 ≈ 0,1571.
    QTest::newRow("conversion 1") << "frequencyEdit= 5E1|inductanceEdit=,5|capacitanceEdit=10|calculateConversion1Button" << "1: 50 0.5 10 -> 314,2 0,1571 318,3";
    // "+50" reads as 50, and "1E-400" underflows to 0, which makes L 0. XC = 0,5 gives C = 1 /
    // (314,16 · 0,5) ≈ 0,006366 F, shown as 6366 µF.
    QTest::newRow("conversion 2") << "frequency2Edit=+50|inductiveReactanceEdit=1E-400|capacitiveReactanceEdit=,5|calculateConversion2Button" << "2: 50 0 0.5 -> 314,2 0 6366";
    // The result is Z1 − Z2 = (−3 − 0,25) + (45 − (−1))j = −3,25 + 46j. Op 1 is the value r.Op
    // carries for subtractButton.
    QTest::newRow("complex, the operation clicked") << "a1Edit=-3|b1Edit=4,5E1|a2Edit=,25|b2Edit=-1|subtractButton"
                                                    << "op 1: -3 45 0.25 -1 -> -3,25 46";
    // A capacitance of 0 makes the calculation fail, so resultChanged is never emitted.
    QTest::newRow("a failed calculation emits nothing") << "frequencyEdit=50|inductanceEdit=100|capacitanceEdit=0|calculateConversion1Button" << "";
}
// clang-format on

void TestMainWindow::resultSignalsCarryTheInputsAsRead()
{
    QFETCH(QString, steps);
    QFETCH(QString, emitted);
    QStringList seen;
    // 17 significant digits in 'g' form print 0.5 as "0.5", with a dot, and would expose any value
    // that drifted by a rounding step.
    const auto values = [](std::initializer_list<double> list) {
        QStringList texts;
        for (const double v : list)
            texts << QString::number(v, 'g', 17);
        return texts.join(u' ');
    };
    const auto texts = [](std::initializer_list<std::string> list) {
        QStringList shown;
        for (const std::string& t : list)
            shown << QString::fromStdString(t);
        return shown.join(u' ');
    };
    // Connects one tool model's resultChanged to a recorder that reads model.result() when the
    // signal fires. All three recorders are connected before runSteps, so each emission is seen.
    const auto onResult = [this](Tool tool, auto record) {
        const ToolModel& model = window_->model(tool);
        connect(&model, &ToolModel::resultChanged, this, [&model, record] { record(model.result()); });
    };
    onResult(Tool::Conversion1, [&](const ToolModel::Result& result) {
        // std::get throws if the variant holds another tool's result type.
        const auto& r = std::get<calc::Conversion1Result>(result);
        seen << "1: " + values({r.F, r.L, r.C}) + " -> " + texts({r.OmegaText, r.XLText, r.XCText});
    });
    onResult(Tool::Conversion2, [&](const ToolModel::Result& result) {
        const auto& r = std::get<calc::Conversion2Result>(result);
        seen << "2: " + values({r.F, r.XL, r.XC}) + " -> " + texts({r.OmegaText, r.LText, r.CText});
    });
    onResult(Tool::Complex, [&](const ToolModel::Result& result) {
        const auto& r = std::get<calc::ComplexResult>(result);
        seen << QStringLiteral("op %1: ").arg(int(r.Op)) + values({r.A1, r.B1, r.A2, r.B2}) + " -> "
                + texts({r.AText, r.BText});
    });
    runSteps(*window_, steps);
    // The failing row raises a box, and it is discarded so it does not affect the comparison.
    boxes_->takeSeen();
    QCOMPARE(seen.join(u'|'), emitted);
}

void TestMainWindow::helpShowsOneWindowInFront()
{
    TopLevelWindow help;
    help.setWindowTitle(QStringLiteral("help"));
    window_->setHelpWindow(&help);
    // The help window already exists as a top-level widget, so an extra window opened by a click
    // would raise this count.
    const int before = QApplication::topLevelWidgets().size();
    runSteps(*window_, QStringLiteral("helpButton"));
    QVERIFY(help.isVisible());
    // Activation passes through the window system, so these checks poll until it settles.
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    // A second click must bring back the same help window rather than open another one.
    runSteps(*window_, QStringLiteral("helpButton"));
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    QVERIFY(window_->isVisible());
    QVERIFY(!help.isModal());

    // A click must also restore a minimized help window.
    help.showMinimized();
    runSteps(*window_, QStringLiteral("helpButton"));
    QVERIFY(!help.isMinimized());
}

void TestMainWindow::exitClosesTheWindow()
{
    TopLevelWindow help;
    window_->setHelpWindow(&help);
    // Exit must close the main window even while help is open and an input has been edited, and it
    // must raise no failure box.
    runSteps(*window_, QStringLiteral("helpButton|frequencyEdit=5|exitButton"));
    QVERIFY(!window_->isVisible());
    QVERIFY(boxes_->takeSeen().isEmpty());
}

VELTRA_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
