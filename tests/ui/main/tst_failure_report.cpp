// Failures end to end: a click whose calculation fails shows the real box, with
// its text, caption and icon, and the window goes on as the handler left it.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/application_title.h"
#include "ui/main/main_window.h"

class TestFailureReport : public MainWindowFixture {
    Q_OBJECT
public:
    // The window is opened active, so the clicks below reach it.
    TestFailureReport() : MainWindowFixture(Shown::Active) {}

private slots:
    void init();
    void failureRows_data();
    void failureRows();
    void boxBlocksTheWindowWhileTheClockTicks();
    void boxEndsAMouseGrab();

private:
    FailureBoxWatcher* boxes_ = nullptr;
};

void TestFailureReport::init()
{
    openWindow();
    // A new watcher for each test records the boxes the steps open.
    boxes_ = new FailureBoxWatcher(window_);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestFailureReport::failureRows_data()
{
    // An empty boxText means the steps must open no box at all.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("indicators");
    QTest::addColumn<QString>("goodSteps");
    QTest::addColumn<QString>("goodResults");

    // The indicators conversion 1 shows after a failure, with good inputs and their results: ω =
    // 2π · 50 ≈ 314,16 shows as 314,2.
    const QString conv1 = QStringLiteral("omegaIndicator inductiveReactanceIndicator capacitiveReactanceIndicator");
    const QString conv1Good = QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button");
    const QString conv1Results = QStringLiteral("omegaResult=314,2 inductiveReactanceResult=31,42 capacitiveReactanceResult=318,3");

    QTest::newRow("abc in F") << "frequencyEdit=abc|calculateConversion1Button" << "'abc' is not a valid floating point value." << conv1
                              << conv1Good << conv1Results;
    // An emptied field is quoted too, giving two quote marks around nothing.
    QTest::newRow("F emptied") << "frequencyEdit=|calculateConversion1Button" << "'' is not a valid floating point value." << conv1
                               << conv1Good << conv1Results;
    // A full stop is refused where a comma is the decimal separator.
    QTest::newRow("point instead of comma") << "frequencyEdit=1.5|calculateConversion1Button" << "'1.5' is not a valid floating point value."
                                            << conv1 << conv1Good << conv1Results;
    QTest::newRow("Cyrillic text") << "inductanceEdit=сто|calculateConversion1Button" << "'сто' is not a valid floating point value." << conv1
                                   << conv1Good << conv1Results;
    // "1,5 " with a trailing blank is accepted, so no box opens and the good steps follow at once.
    QTest::newRow("trailing blank is allowed")
        << "frequencyEdit=1,5 |inductanceEdit=1|capacitanceEdit=1|calculateConversion1Button" << "" << conv1 << conv1Good << conv1Results;
    // The frequency field still holds its starting "0", so the calculation divides by zero.
    QTest::newRow("F = 0") << "inductanceEdit=1|capacitanceEdit=1|calculateConversion1Button" << "Floating point division by zero." << conv1 << conv1Good
                           << conv1Results;
    // 1E-400 is too small for a double, becomes 0 and gives the same division by zero.
    QTest::newRow("F underflows to 0") << "frequencyEdit=1E-400|inductanceEdit=1|capacitanceEdit=1|calculateConversion1Button" << "Floating point division by zero."
                                       << conv1 << conv1Good << conv1Results;
    QTest::newRow("F overflows") << "frequencyEdit=1E400|calculateConversion1Button" << "Floating point overflow." << conv1 << conv1Good
                                 << conv1Results;
    // Conversion 2 with its frequency and inductive reactance left at 0 and only XC set gives an
    // invalid operation rather than a division by zero.
    QTest::newRow("conversion 2 with F = 0 and XL = 0")
        << "capacitiveReactanceEdit=1|calculateConversion2Button" << "Invalid floating point operation." << "omega2Indicator inductanceIndicator capacitanceIndicator"
        << "frequency2Edit=50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3|calculateConversion2Button" << "omega2Result=314,2 inductanceResult=100,01 capacitanceResult=10";
    // Z2 left at 0 + 0i makes the quotient invalid; the good steps give (3 + 4i) / (1 + 2i) = (11
    // − 2i) / 5, shown as a = 2,2 and b = -0,4.
    QTest::newRow("quotient with Z2 = 0")
        << "a1Edit=3|b1Edit=4|divideButton" << "Invalid floating point operation." << "z1Indicator z2Indicator zIndicator"
        << "a2Edit=1|b2Edit=2|divideButton"
        << "modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 aResult=2,2 bResult=-0,4 "
           "modulusResult=2,236 angleResult=-10,3";
}
// clang-format on

void TestFailureReport::failureRows()
{
    QFETCH(QString, steps);
    QFETCH(QString, boxText);
    QFETCH(QString, indicators);
    QFETCH(QString, goodSteps);
    QFETCH(QString, goodResults);

    // Taken before the failing click, to prove the click changed no result text.
    const QString resultsBefore = resultTexts(*window_);
    runSteps(*window_, steps);
    const QList<SeenFailureBox> seen = boxes_->takeSeen();
    if (boxText.isEmpty()) {
        QVERIFY(seen.isEmpty());
    } else {
        QCOMPARE(seen.size(), 1);
        const SeenFailureBox& box = seen.first();
        QCOMPARE(box.text, boxText);
        QCOMPARE(box.caption, applicationTitle());
        // The caption must also equal the title derived from the running program's own file path.
        QCOMPARE(box.caption, applicationTitleFromPath(QCoreApplication::applicationFilePath()));
        QVERIFY(box.criticalIcon);
        QCOMPARE(box.buttons, QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Ok});
        QCOMPARE(box.modality, Qt::ApplicationModal);

        // The window as the handler left it: indicators shown, results untouched.
        QCOMPARE(visibleIndicators(*window_), indicators);
        QCOMPARE(resultTexts(*window_), resultsBefore);
        // The operation label keeps the sum's text even after a failed quotient.
        QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
        QVERIFY(window_->isEnabled());
        // QTRY_COMPARE waits, since activation returns to the window only after the box has
        // closed.
        QTRY_COMPARE(QApplication::activeWindow(), window_);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The same button with good inputs calculates as if nothing had happened.
    runSteps(*window_, goodSteps);
    // The good steps must open no box.
    QVERIFY(boxes_->takeSeen().isEmpty());
    QCOMPARE(resultTexts(*window_), goodResults);
}

void TestFailureReport::boxBlocksTheWindowWhileTheClockTicks()
{
    // A value for the reset to clear, so the test can see whether the reset ran.
    runSteps(*window_, QStringLiteral("inductanceEdit=7"));
    auto* clock = named<ClockLabel>(*window_, "clock");
    QSignalSpy ticks(clock, &ClockLabel::ticked);
    QSignalSpy resets(named<PictureButton>(*window_, "resetConversion1Button"), &QAbstractButton::clicked);
    // The box stays open until the clock has ticked beneath it; a short interval
    // keeps that wait short.
    boxes_->setCloseWhen([&] { return ticks.count() >= 2; });
    bool boxWasInFront = true;
    boxes_->setOnOpen([&](FailureBox*) {
        // Shortened only once the box is open, so the ticks counted are ones under the box.
        clock->setInterval(20);
        // A real click on the reset button, through the window system.
        const QPoint at = named<PictureButton>(*window_, "resetConversion1Button")->mapTo(window_, QPoint(28, 28));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
        // The box counts as in front when a modal widget is active and the main window is not the
        // active one.
        boxWasInFront = QApplication::activeModalWidget() != nullptr && QApplication::activeWindow() != window_;
    });
    runSteps(*window_, QStringLiteral("calculateConversion1Button"));
    QCOMPARE(boxes_->takeSeen().size(), 1);
    QVERIFY(boxWasInFront);
    // The click under the box must not have reached the reset button, so the field still reads
    // "7".
    QCOMPARE(resets.count(), 0);
    QCOMPARE(named<QLineEdit>(*window_, "inductanceEdit")->text(), QStringLiteral("7"));
    QVERIFY2(ticks.count() >= 2, "the clock stood still while the box was open");

    // Without the box the same click through the window system does reset.
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      named<PictureButton>(*window_, "resetConversion1Button")->mapTo(window_, QPoint(28, 28)));
    QCOMPARE(resets.count(), 1);
    // The reset puts the field back to "0".
    QCOMPARE(named<QLineEdit>(*window_, "inductanceEdit")->text(), QStringLiteral("0"));
}

void TestFailureReport::boxEndsAMouseGrab()
{
    // A panel holds the mouse grab before the failing click.
    named<CaptionedPanel>(*window_, "omegaResultPanel")->grabMouse();
    // Starts as the window, not null, so the check fails if the callback never runs.
    QWidget* grabberWhileOpen = window_;
    boxes_->setOnOpen([&](FailureBox*) { grabberWhileOpen = QWidget::mouseGrabber(); });
    runSteps(*window_, QStringLiteral("calculateConversion1Button"));
    QCOMPARE(boxes_->takeSeen().size(), 1);
    // While the box is open no widget may hold the mouse grab.
    QCOMPARE(grabberWhileOpen, nullptr);
}

VELTRA_TEST_MAIN(TestFailureReport)
#include "tst_failure_report.moc"
