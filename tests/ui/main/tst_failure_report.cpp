// Failures end to end: a click whose calculation fails shows the real box, with
// its text, caption and icon, and the window goes on as the handler left it.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/main/application_title.h"
#include "ui/main/main_window.h"

class TestFailureReport : public FormFixture {
    Q_OBJECT
public:
    TestFailureReport() : FormFixture(Shown::Active) {}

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
    OpenForm();
    boxes_ = new FailureBoxWatcher(window_);
}

void TestFailureReport::failureRows_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("indicators");
    QTest::addColumn<QString>("goodSteps");
    QTest::addColumn<QString>("goodResults");

    const QString conv1 = QStringLiteral("Image1 Image2 Image3");
    const QString conv1Good = QStringLiteral("Edit1=50|Edit2=100|Edit3=10|SB5");
    const QString conv1Results = QStringLiteral("StaticText1=314,2 StaticText2=31,42 StaticText3=318,3");

    QTest::newRow("abc in F") << "Edit1=abc|SB5" << "'abc' is not a valid floating point value." << conv1
                              << conv1Good << conv1Results;
    QTest::newRow("F emptied") << "Edit1=|SB5" << "'' is not a valid floating point value." << conv1
                               << conv1Good << conv1Results;
    QTest::newRow("point instead of comma") << "Edit1=1.5|SB5" << "'1.5' is not a valid floating point value."
                                            << conv1 << conv1Good << conv1Results;
    QTest::newRow("Cyrillic text") << "Edit2=сто|SB5" << "'сто' is not a valid floating point value." << conv1
                                   << conv1Good << conv1Results;
    QTest::newRow("trailing blank is allowed")
        << "Edit1=1,5 |Edit2=1|Edit3=1|SB5" << "" << conv1 << conv1Good << conv1Results;
    QTest::newRow("F = 0") << "Edit2=1|Edit3=1|SB5" << "Floating point division by zero." << conv1 << conv1Good
                           << conv1Results;
    QTest::newRow("F underflows to 0") << "Edit1=1E-400|Edit2=1|Edit3=1|SB5" << "Floating point division by zero."
                                       << conv1 << conv1Good << conv1Results;
    QTest::newRow("F overflows") << "Edit1=1E400|SB5" << "Floating point overflow." << conv1 << conv1Good
                                 << conv1Results;
    QTest::newRow("conversion 2 with F = 0 and XL = 0")
        << "Edit6=1|SB6" << "Invalid floating point operation." << "Image4 Image5 Image6"
        << "Edit4=50|Edit5=31,42|Edit6=318,3|SB6" << "StaticText4=314,2 StaticText5=100,01 StaticText6=10";
    QTest::newRow("quotient with Z2 = 0")
        << "Edit7=3|Edit10=4|SB1" << "Invalid floating point operation." << "Image7 Image8 Image9"
        << "Edit8=1|Edit9=2|SB1"
        << "StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 StaticText11=2,236 "
           "StaticText12=-10,3 StaticText13=2,2 StaticText14=-0,4";
}

void TestFailureReport::failureRows()
{
    QFETCH(QString, steps);
    QFETCH(QString, boxText);
    QFETCH(QString, indicators);
    QFETCH(QString, goodSteps);
    QFETCH(QString, goodResults);

    const QString resultsBefore = ResultTexts(*window_);
    RunSteps(*window_, steps);
    const QList<SeenFailureBox> seen = boxes_->TakeSeen();
    if (boxText.isEmpty()) {
        QVERIFY(seen.isEmpty());
    } else {
        QCOMPARE(seen.size(), 1);
        const SeenFailureBox& box = seen.first();
        QCOMPARE(box.text, boxText);
        QCOMPARE(box.caption, ApplicationTitle());
        QCOMPARE(box.caption, ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(box.modality, Qt::ApplicationModal);

        // The window as the handler left it: indicators shown, results untouched.
        QCOMPARE(VisibleIndicators(*window_), indicators);
        QCOMPARE(ResultTexts(*window_), resultsBefore);
        QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
        QVERIFY(window_->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), window_);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The same button with good inputs calculates as if nothing had happened.
    RunSteps(*window_, goodSteps);
    QVERIFY(boxes_->TakeSeen().isEmpty());
    QCOMPARE(ResultTexts(*window_), goodResults);
}

void TestFailureReport::boxBlocksTheWindowWhileTheClockTicks()
{
    RunSteps(*window_, QStringLiteral("Edit2=7"));
    auto* clock = Named<ClockLabel>(*window_, "abcClockLabel1");
    QSignalSpy ticks(clock, &ClockLabel::Ticked);
    QSignalSpy resets(Named<PictureButton>(*window_, "SpeedButton7"), &QAbstractButton::clicked);
    // The box stays open until the clock has ticked beneath it; a short interval
    // keeps that wait short.
    boxes_->SetCloseWhen([&] { return ticks.count() >= 2; });
    bool boxWasInFront = true;
    boxes_->SetOnOpen([&](QMessageBox*) {
        clock->setInterval(20);
        // A real click on the reset button, through the window system.
        const QPoint at = Named<PictureButton>(*window_, "SpeedButton7")->mapTo(window_, QPoint(28, 28));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
        boxWasInFront = QApplication::activeModalWidget() != nullptr && QApplication::activeWindow() != window_;
    });
    RunSteps(*window_, QStringLiteral("SB5"));
    QCOMPARE(boxes_->TakeSeen().size(), 1);
    QVERIFY(boxWasInFront);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(Named<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("7"));
    QVERIFY2(ticks.count() >= 2, "the clock stood still while the box was open");

    // Without the box the same click through the window system does reset.
    QTRY_COMPARE(QApplication::activeWindow(), window_);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, Named<PictureButton>(*window_, "SpeedButton7")->mapTo(window_, QPoint(28, 28)));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(Named<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("0"));
}

void TestFailureReport::boxEndsAMouseGrab()
{
    Named<CaptionedPanel>(*window_, "Panel4")->grabMouse();
    QWidget* grabberWhileOpen = window_;
    boxes_->SetOnOpen([&](QMessageBox*) { grabberWhileOpen = QWidget::mouseGrabber(); });
    RunSteps(*window_, QStringLiteral("SB5"));
    QCOMPARE(boxes_->TakeSeen().size(), 1);
    QCOMPARE(grabberWhileOpen, nullptr);
}

VELTRA_TEST_MAIN(TestFailureReport)
#include "tst_failure_report.moc"
