// What each handler does to the indicators, the results and Label3, driven by
// keyboard and mouse as a user would.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/kit/picture_widget.h"
#include "ui/main/main_window.h"

namespace {

const QString kSum = QStringLiteral("Z  = Z1 +  Z2 =");
const QString kDifference = QStringLiteral("Z  = Z1 -  Z2 =");
const QString kProduct = QStringLiteral("Z  = Z1 *  Z2 =");
const QString kQuotient = QStringLiteral("Z  = Z1 :  Z2 =");

// Steps for RunSteps are tokens joined by "|": "EditN=text" sets a field, "EditN+text" appends
// typed characters (Edit2=100 then Edit2+5 reads 1005), and an SB token is a click. Expected
// results use the comma as the decimal separator.
const QString kConv1 = QStringLiteral("Edit1=50|Edit2=100|Edit3=10|SB5");
const QString kConv1Results = QStringLiteral("StaticText1=314,2 StaticText2=31,42 StaticText3=318,3");
const QString kConv2 = QStringLiteral("Edit4=50|Edit5=31,42|Edit6=318,3|SB6");
const QString kConv2Results = QStringLiteral("StaticText4=314,2 StaticText5=100,01 StaticText6=10");
// By the row names below, Edit7 and Edit10 are a1 and b1 and Edit8 and Edit9 are a2 and b2, so Z1
// = 3 + 4i and Z2 = 1 + 2i. The fields are listed in tab order.
const QString kZ = QStringLiteral("Edit7=3|Edit10=4|Edit8=1|Edit9=2");
// Z1 = 3 + 4i gives modulus 5 and angle atan(4/3) = 53,1 degrees; Z2 = 1 + 2i gives modulus 2,236
// and angle atan(2/1) = 63,4.
const QString kZ1Results = QStringLiteral("StaticText7=5 StaticText8=53,1");
const QString kZ2Results = QStringLiteral("StaticText9=2,236 StaticText10=63,4");

// "Edit1=50 Edit2=100": the inputs that do not read "0".
QString ChangedInputs(const MainWindow& window)
{
    QStringList texts;
    // The fields are read in number order, not tab order, so Edit10 comes last. Only the exact
    // text "0" counts as unchanged, so an emptied field is listed as "Edit1=".
    for (int n = 1; n <= 10; ++n) {
        const auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
        if (edit->text() != QStringLiteral("0")) {
            texts << edit->objectName() + u'=' + edit->text();
        }
    }
    return texts.join(u' ');
}

} // namespace

// Each case works on the window that FormFixture opens in init. The watcher collects the failure
// boxes that the window raises, and the cases compare them as text.
class TestForm1Handlers : public FormFixture {
    Q_OBJECT
private slots:
    void init();
    void handlerEffects_data();
    void handlerEffects();
    void resetRunsTheChangeHandlersOfChangedInputsOnly_data();
    void resetRunsTheChangeHandlersOfChangedInputsOnly();
    void changeHandlerRunsInsideTheReset();
    void helpShowsOneWindowInFront();
    void exitClosesTheWindow();

private:
    // A new watcher is made in each init for the window just opened; the cases empty it with
    // TakeSeen.
    FailureBoxWatcher* boxes_ = nullptr;
};

void TestForm1Handlers::init()
{
    // The window must be open first, because the watcher is built around window_.
    OpenForm();
    boxes_ = new FailureBoxWatcher(window_);
}

void TestForm1Handlers::handlerEffects_data()
{
    // Each expectation is one text, with an empty string meaning none. The indicators are the
    // visible indicator names, the results are the result fields as ResultTexts joins them, and
    // the inputs are as ChangedInputs reports them. The failure box texts are joined by "|".
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("indicators");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("boxes");

    const QString conv1Inputs = QStringLiteral("Edit1=50 Edit2=100 Edit3=10");
    const QString conv2Inputs = QStringLiteral("Edit4=50 Edit5=31,42 Edit6=318,3");
    const QString zInputs = QStringLiteral("Edit7=3 Edit8=1 Edit9=2 Edit10=4");
    const QString allZ = QStringLiteral("Image7 Image8 Image9");
    const QString divZero = QStringLiteral("Floating point division by zero.");
    const QString invalid = QStringLiteral("Invalid floating point operation.");

    QTest::newRow("conversion 1")
        << kConv1 << "Image1 Image2 Image3" << kConv1Results << kSum << conv1Inputs << "";
    // With every input still "0", the click shows the three indicators but no results, and it
    // raises a division-by-zero box.
    QTest::newRow("conversion 1 at start fails")
        << "SB5" << "Image1 Image2 Image3" << "" << kSum << "" << divZero;
    // A second click raises no box and leaves the same texts.
    QTest::newRow("conversion 1 twice rewrites the same texts")
        << kConv1 + "|SB5" << "Image1 Image2 Image3" << kConv1Results << kSum << conv1Inputs << "";
    // Appending to one input hides only that input's indicator and result; the other two rows
    // stay.
    QTest::newRow("typing into L keeps the F and C rows")
        << kConv1 + "|Edit2+5" << "Image1 Image3" << "StaticText1=314,2 StaticText3=318,3" << kSum
        << "Edit1=50 Edit2=1005 Edit3=10" << "";
    QTest::newRow("typing into C keeps the F and L rows")
        << kConv1 + "|Edit3+5" << "Image1 Image2" << "StaticText1=314,2 StaticText2=31,42" << kSum
        << "Edit1=50 Edit2=100 Edit3=105" << "";
    // Changing F hides all three indicators and results, unlike L or C.
    QTest::newRow("typing into F clears conversion 1")
        << kConv1 + "|Edit1+5" << "" << "" << kSum << "Edit1=505 Edit2=100 Edit3=10" << "";
    // Emptying F first clears conversion 1. The click then shows the indicators again but fails on
    // the empty text, so no result appears.
    QTest::newRow("emptied F: conversion error with the indicators shown")
        << kConv1 + "|Edit1=|SB5" << "Image1 Image2 Image3" << "" << kSum << "Edit1= Edit2=100 Edit3=10"
        << "'' is not a valid floating point value.";
    QTest::newRow("reset conversion 1")
        << kConv1 + "|SB7" << "" << "" << kSum << "" << "";
    // "x" in L clears only L's row. The failing click brings back all three indicators but leaves
    // the surviving F and C results as they were.
    QTest::newRow("failed click keeps the earlier results")
        << kConv1 + "|Edit2=x|SB5" << "Image1 Image2 Image3" << "StaticText1=314,2 StaticText3=318,3" << kSum
        << "Edit1=50 Edit2=x Edit3=10" << "'x' is not a valid floating point value.";

    QTest::newRow("conversion 2")
        << kConv2 << "Image4 Image5 Image6" << kConv2Results << kSum << conv2Inputs << "";
    // At start, conversion 2 fails with the invalid-operation box rather than division by zero.
    QTest::newRow("conversion 2 at start fails")
        << "SB6" << "Image4 Image5 Image6" << "" << kSum << "" << invalid;
    QTest::newRow("typing into XL keeps the F and XC rows")
        << kConv2 + "|Edit5+1" << "Image4 Image6" << "StaticText4=314,2 StaticText6=10" << kSum
        << "Edit4=50 Edit5=31,421 Edit6=318,3" << "";
    QTest::newRow("typing into XC keeps the F and XL rows")
        << kConv2 + "|Edit6+1" << "Image4 Image5" << "StaticText4=314,2 StaticText5=100,01" << kSum
        << "Edit4=50 Edit5=31,42 Edit6=318,31" << "";
    QTest::newRow("typing into F clears conversion 2")
        << kConv2 + "|Edit4+1" << "" << "" << kSum << "Edit4=501 Edit5=31,42 Edit6=318,3" << "";
    QTest::newRow("reset conversion 2")
        << kConv2 + "|SB8" << "" << "" << kSum << "" << "";

    // (3 + 4i) + (1 + 2i) = 4 + 6i. StaticText13 and StaticText14 hold 4 and 6, and StaticText11
    // and StaticText12 hold the modulus sqrt(52) = 7,211 and the angle atan(6/4) = 56,3.
    QTest::newRow("sum")
        << kZ + "|SB3" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=7,211 "
           "StaticText12=56,3 StaticText13=4 StaticText14=6"
        << kSum << zInputs << "";
    // (3 + 4i) - (1 + 2i) = 2 + 2i, which gives modulus 2,828 and angle 45.
    QTest::newRow("difference")
        << kZ + "|SB2" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=2,828 "
           "StaticText12=45 StaticText13=2 StaticText14=2"
        << kDifference << zInputs << "";
    // (3 + 4i)(1 + 2i) = 3 + 6i + 4i - 8 = -5 + 10i, so StaticText13 and StaticText14 read -5 and
    // 10 and the modulus is sqrt(125) = 11,18.
    QTest::newRow("product")
        << kZ + "|SB4" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=11,18 "
           "StaticText12=-63,4 StaticText13=-5 StaticText14=10"
        << kProduct << zInputs << "";
    // (3 + 4i)/(1 + 2i) = (3 + 4i)(1 - 2i)/5 = (11 - 2i)/5 = 2,2 - 0,4i, which gives modulus 2,236
    // and angle atan(-0,4/2,2) = -10,3.
    QTest::newRow("quotient")
        << kZ + "|SB1" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=2,236 "
           "StaticText12=-10,3 StaticText13=2,2 StaticText14=-0,4"
        << kQuotient << zInputs << "";
    QTest::newRow("products of zeros succeed")
        << "SB4" << allZ
        << "StaticText7=0 StaticText8=90 StaticText9=0 StaticText10=90 StaticText11=0 StaticText12=90 "
           "StaticText13=0 StaticText14=0"
        << kProduct << "" << "";
    // Dividing zeros shows the indicators but no results. Label3 keeps the sum text, so a failed
    // quotient never sets its label.
    QTest::newRow("quotient of zeros fails")
        << "SB1" << allZ << "" << kSum << "" << invalid;
    // Editing an input of Z1 clears Z1's indicator and values and also the result. Only Image8 and
    // Z2's pair remain, and Label3 keeps the product text.
    QTest::newRow("editing a1 keeps Z2's modulus and angle")
        << kZ + "|SB4|Edit7+1" << "Image8" << kZ2Results << kProduct
        << "Edit7=31 Edit8=1 Edit9=2 Edit10=4" << "";
    QTest::newRow("editing b1 keeps Z2's modulus and angle")
        << kZ + "|SB4|Edit10+1" << "Image8" << kZ2Results << kProduct
        << "Edit7=3 Edit8=1 Edit9=2 Edit10=41" << "";
    QTest::newRow("editing a2 keeps Z1's modulus and angle")
        << kZ + "|SB4|Edit8+1" << "Image7" << kZ1Results << kProduct
        << "Edit7=3 Edit8=11 Edit9=2 Edit10=4" << "";
    QTest::newRow("editing b2 keeps Z1's modulus and angle")
        << kZ + "|SB4|Edit9+1" << "Image7" << kZ1Results << kProduct
        << "Edit7=3 Edit8=1 Edit9=21 Edit10=4" << "";
    // Only Z1 is set, so the sum is 3 + 4i and Z2 shows modulus 0 and angle 90. The quotient by
    // that zero then fails and leaves the sum's results and label.
    QTest::newRow("quotient after a sum with Z2 = 0 keeps the sum")
        << "Edit7=3|Edit10=4|SB3|SB1" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=0 StaticText10=90 StaticText11=5 StaticText12=53,1 "
           "StaticText13=3 StaticText14=4"
        << kSum << "Edit7=3 Edit10=4" << invalid;
    // Zeroing a2 and b2 clears Z2 and the result. The second quotient fails and keeps Z1's pair,
    // while Label3 still has the quotient text from the first click.
    QTest::newRow("quotient after setting Z2 to 0")
        << kZ + "|SB1|Edit8=0|Edit9=0|SB1" << allZ << kZ1Results << kQuotient << "Edit7=3 Edit10=4"
        << invalid;
    QTest::newRow("reset the complex tool after a product")
        << kZ + "|SB4|SB10" << "" << "" << kSum << "" << "";

    // All three tools are run, then the difference. The edit of F clears conversion 2's outputs
    // but not its inputs, and the reset of conversion 1 empties only its own fields, so the
    // complex results survive.
    QTest::newRow("the tools do not touch each other")
        << kConv1 + "|" + kConv2 + "|" + kZ + "|SB2|Edit4+1|SB7" << allZ
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=2,828 "
           "StaticText12=45 StaticText13=2 StaticText14=2"
        << kDifference << "Edit4=501 Edit5=31,42 Edit6=318,3 " + zInputs << "";
}

void TestForm1Handlers::handlerEffects()
{
    QFETCH(QString, steps);
    QFETCH(QString, indicators);
    QFETCH(QString, results);
    QFETCH(QString, label3);
    QFETCH(QString, inputs);
    QFETCH(QString, boxes);

    RunSteps(*window_, steps);
    // When a step has already failed the case, the window's state is not meaningful, so the
    // compares below are skipped.
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(VisibleIndicators(*window_), indicators);
    QCOMPARE(ResultTexts(*window_), results);
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), label3);
    QCOMPARE(ChangedInputs(*window_), inputs);
    QStringList seen;
    // TakeSeen empties the watcher, so this lists the boxes raised during the steps, in order.
    for (const SeenFailureBox& box : boxes_->TakeSeen()) {
        seen << box.text;
    }
    QCOMPARE(seen.join(u'|'), boxes);
}

void TestForm1Handlers::resetRunsTheChangeHandlersOfChangedInputsOnly_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("reset");
    // These are the inputs whose textChanged is expected during the reset, in the order the reset
    // sets them; the compare below is order-sensitive.
    QTest::addColumn<QStringList>("changed");
    // With every input still "0", the reset announces no change, because setting the same text
    // raises nothing.
    QTest::newRow("conversion 1, nothing changed") << "" << "SB7" << QStringList{};
    QTest::newRow("conversion 1, F and C changed") << "Edit1=50|Edit3=1" << "SB7" << QStringList{"Edit1", "Edit3"};
    QTest::newRow("conversion 2, XL and XC changed") << "Edit5=2|Edit6=3|SB6" << "SB8" << QStringList{"Edit5", "Edit6"};
    QTest::newRow("complex, nothing changed") << "SB4" << "SB10" << QStringList{};
    QTest::newRow("complex, a1 and b2 changed") << "Edit7=3|Edit9=4|SB4" << "SB10" << QStringList{"Edit7", "Edit9"};
    // An emptied field counts as changed because its text is not "0"; Edit8 is still expected
    // before Edit10.
    QTest::newRow("complex, b1 emptied and a2 changed")
        << "Edit10=|Edit8=2" << "SB10" << QStringList{"Edit8", "Edit10"};
}

void TestForm1Handlers::resetRunsTheChangeHandlersOfChangedInputsOnly()
{
    QFETCH(QString, steps);
    QFETCH(QString, reset);
    QFETCH(QStringList, changed);
    RunSteps(*window_, steps);
    boxes_->TakeSeen();

    QStringList ran;
    // The signals are connected only after the setup steps, so `ran` records just the reset's text
    // changes.
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, [&ran, edit] { ran << edit->objectName(); });
    }
    RunSteps(*window_, reset);
    QCOMPARE(ran, changed);
    // After the reset every input reads "0", nothing is shown and Label3 is back to the sum text.
    QCOMPARE(ChangedInputs(*window_), QString());
    QCOMPARE(VisibleIndicators(*window_), QString());
    QCOMPARE(ResultTexts(*window_), QString());
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), kSum);
}

// A reset's setting of "0" runs the input's change handler at once: the handler
// has cleared its own fields while the reset has not yet reached the others.
void TestForm1Handlers::changeHandlerRunsInsideTheReset()
{
    RunSteps(*window_, kZ + "|SB4");
    QString seenInside;
    // Edit7 is the first field that the complex reset sets. The expected text shows that the
    // indicators are already hidden and Label3 already restored at that moment, while Z2's pair is
    // still there.
    connect(Named<QLineEdit>(*window_, "Edit7"), &QLineEdit::textChanged, this, [&] {
        seenInside = VisibleIndicators(*window_) + u'/' + ResultTexts(*window_) + u'/' + Named<AutoSizeLabel>(*window_, "Label3")->text();
    });
    RunSteps(*window_, QStringLiteral("SB10"));
    QCOMPARE(seenInside, QStringLiteral("/StaticText9=2,236 StaticText10=63,4/") + kSum);
    // The handlers of the fields set later have cleared Z2's pair by the end.
    QCOMPARE(ResultTexts(*window_), QString());
}

void TestForm1Handlers::helpShowsOneWindowInFront()
{
    QWidget help;
    help.setWindowTitle(QStringLiteral("help"));
    window_->SetHelpWindow(&help);
    // The count is taken before any click, so the check further down shows that the click reuses
    // the given help window and creates no new top-level window.
    const int before = QApplication::topLevelWidgets().size();
    RunSteps(*window_, QStringLiteral("SB11"));
    QVERIFY(help.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    // Focus is given back to the main window first, so the second click has to raise help again
    // rather than find it still active.
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    RunSteps(*window_, QStringLiteral("SB11"));
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    QVERIFY(window_->isVisible());
    QVERIFY(!help.isModal());

    // Even a minimized help window must be restored by the click.
    help.showMinimized();
    RunSteps(*window_, QStringLiteral("SB11"));
    QVERIFY(!help.isMinimized());
}

void TestForm1Handlers::exitClosesTheWindow()
{
    QWidget help;
    window_->SetHelpWindow(&help);
    // The exit click still hides the main window with help open and an input changed, and it
    // raises no failure box.
    RunSteps(*window_, QStringLiteral("SB11|Edit1=5|SB9"));
    QVERIFY(!window_->isVisible());
    QVERIFY(boxes_->TakeSeen().isEmpty());
}

VELTRA_TEST_MAIN(TestForm1Handlers)
#include "tst_form1_handlers.moc"
