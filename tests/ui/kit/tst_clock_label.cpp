/*
 * Checks TabcClockLabel, which shows the date alone at midnight and the date and time otherwise.
 * Each test fixes the clock's forms with SetClockForms and its moment with SetTimeSource, then
 * drives it through timer ticks, Refresh or a LocaleChange event. The pixel test compares every
 * state with a plain QLabel holding the same text, font, palette and direction.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/kit/kit_test_main.h"
#include "tests/ui/kit/clock_forms_fixture.h"
#include "ui/kit/clock_label.h"

namespace {

// A moment at exact midnight, where the clock shows the date alone.
const QDateTime kMidnight(QDate(2001, 12, 15), QTime(0, 0));

} // namespace

class ClockLabelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTextFromCreation();
    void refreshesOnTimerKeepingLeftEdge();
    void rereadsFormsOnLocaleChange();
    void intervalZeroStops();
    void measuresAndDrawsLikeALabel_data();
    void measuresAndDrawsLikeALabel();
};

void ClockLabelTest::showsTextFromCreation()
{
    TabcClockLabel clock;
    QVERIFY(!clock.text().isEmpty());
    // Defaults: a one-second interval and format "c"; the clock is sized to its hint from the
    // start.
    QCOMPARE(clock.interval(), 1000);
    QCOMPARE(clock.format(), QStringLiteral("c"));
    QCOMPARE(clock.size(), clock.sizeHint());
}

void ClockLabelTest::refreshesOnTimerKeepingLeftEdge()
{
    QWidget window;
    auto* clock = new TabcClockLabel(&window);
    QFont font = clock->font();
    font.setPixelSize(24);
    clock->setFont(font);
    clock->setGeometry(424, 496, 212, 29);
    QDateTime now = kMidnight;
    clock->SetClockForms(Dotted24());
    // The source reads now by reference, so changing now sets what the next tick shows.
    clock->SetTimeSource([&now] { return now; });
    QCOMPARE(clock->text(), QStringLiteral("15.12.2001"));
    const int dateWidth = clock->width();

    // A 20 ms interval makes ticks arrive quickly; each wait allows up to two seconds for Ticked.
    clock->setInterval(20);
    QSignalSpy ticks(clock, &TabcClockLabel::Ticked);
    now = kMidnight.addSecs(1);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(clock->text(), QStringLiteral("15.12.2001 0:00:01"));
    // The text grew on the tick, but the left edge stays at its set position while the width
    // follows the hint.
    QCOMPARE(clock->pos(), QPoint(424, 496));
    QVERIFY(clock->width() > dateWidth);
    QCOMPARE(clock->size(), clock->sizeHint());

    // The next midnight shows the date alone again, so the width shrinks back to the date's.
    now = kMidnight.addDays(1);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(clock->text(), QStringLiteral("16.12.2001"));
    QCOMPARE(clock->pos(), QPoint(424, 496));
    QCOMPARE(clock->width(), dateWidth);
}

void ClockLabelTest::rereadsFormsOnLocaleChange()
{
    TabcClockLabel clock;
    clock.SetTimeSource([] { return kMidnight.addSecs(9 * 3600 + 5 * 60 + 7); });
    ClockForms odd = Dotted24();
    // A quoted picture would be written literally, so any trace of it after the locale change
    // shows that the forms were not reread.
    odd.shortDatePicture = QStringLiteral("'not the locale's'");
    clock.SetClockForms(odd);

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&clock, &change);
    // After LocaleChange the text is what ReadClockForms gives for the same moment.
    QCOMPARE(clock.text(), FormatClockText(kMidnight.addSecs(9 * 3600 + 5 * 60 + 7), ReadClockForms()));
}

void ClockLabelTest::intervalZeroStops()
{
    TabcClockLabel clock;
    QSignalSpy ticks(&clock, &TabcClockLabel::Ticked);
    // Interval 0 stops the timer: no tick in 100 ms.
    clock.setInterval(0);
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);
    clock.setInterval(70000);
    // Intervals above 65535 are clamped to it.
    QCOMPARE(clock.interval(), 65535);
}

void ClockLabelTest::measuresAndDrawsLikeALabel_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<bool>("rightToLeftWidget");
    // Starting from 23:58:58, the steps below give 23:58:59, 23:59:00 and 23:59:59, and then
    // 00:59:59 of the next day, so the minute, the hour and the date each change.
    const QDateTime evening = kMidnight.addSecs(23 * 3600 + 58 * 60 + 58);
    QTest::newRow("24 px, date only") << 24 << false << QString() << kMidnight << false;
    QTest::newRow("24 px, date and time") << 24 << false << QString() << evening << false;
    // Digits that are all ones at a small size.
    QTest::newRow("11 px, ones") << 11 << false << QString() << QDateTime(QDate(2011, 11, 11), QTime(11, 11, 11)) << false;
    QTest::newRow("designator after the seconds") << 24 << true << QStringLiteral("PM") << evening << false;
    // The designator is a right-to-left character.
    QTest::newRow("right-to-left designator") << 24 << true << QStringLiteral("\u0645") << evening << false;
    QTest::newRow("right-to-left window") << 24 << true << QStringLiteral("PM") << evening << true;
    QTest::newRow("right-to-left designator and window") << 24 << true << QStringLiteral("\u0645") << evening << true;
}

namespace {

// The plain label the clock stands in for, with the clock's text, font and colours.
void CompareWithLabel(TabcClockLabel& clock)
{
    // Background autofill makes the label paint its window colour, so the label's pixels can match
    // the clock's. The label takes the clock's text, font, palette and direction; its hint, the
    // clock's size and both grabbed images must agree.
    QLabel label(clock.text());
    label.setFont(clock.font());
    label.setPalette(clock.palette());
    label.setAutoFillBackground(true);
    label.setLayoutDirection(clock.layoutDirection());
    QCOMPARE(clock.sizeHint(), label.sizeHint());
    QCOMPARE(clock.size(), label.sizeHint());
    label.resize(label.sizeHint());
    QCOMPARE(clock.grab().toImage(), label.grab().toImage());
}

} // namespace

// The clock draws its own face and keeps parts of it between ticks, for
// speed; it must look and size as the plain label it stands in for would,
// tick after tick and after its font changes.
void ClockLabelTest::measuresAndDrawsLikeALabel()
{
    QFETCH(int, pixels);
    QFETCH(bool, twelveHour);
    QFETCH(QString, pm);
    QFETCH(QDateTime, when);
    QFETCH(bool, rightToLeftWidget);
    QPalette colours;
    colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    ClockForms forms = Dotted24();
    forms.twelveHour = twelveHour;
    forms.pmDesignator = pm;

    TabcClockLabel clock;
    clock.setLayoutDirection(rightToLeftWidget ? Qt::RightToLeft : Qt::LeftToRight);
    clock.setFont(font);
    clock.setPalette(colours);
    clock.SetClockForms(forms);
    QDateTime now = when;
    clock.SetTimeSource([&now] { return now; });
    CompareWithLabel(clock);
    // From midnight the same steps give 0:00:01, 0:00:02, 0:01:01 and 1:01:01.
    for (int seconds : {1, 1, 59, 3600}) {
        now = now.addSecs(seconds);
        clock.Refresh();
        CompareWithLabel(clock);
    }
    // A font change must redo whatever the clock kept from the earlier ticks.
    font.setPixelSize(pixels + 5);
    clock.setFont(font);
    CompareWithLabel(clock);
    // A new background colour must show up in the next paint.
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    clock.setPalette(colours);
    CompareWithLabel(clock);
}

VELTRA_KIT_TEST_MAIN(ClockLabelTest)
#include "tst_clock_label.moc"
