/*
 * Checks ClockLabel, the widget that shows the clock text. It has text and its hinted size as soon
 * as it is created, with a 1000 ms interval by default. Each timer tick rereads an injectable time
 * source and resizes the label to its text while its top-left corner stays put. A LocaleChange
 * event makes it read the system forms again. An interval of 0 stops the ticks, and larger
 * intervals are held at 65535.
 */
#include <QSignalSpy>
#include <QTest>

#include "tests/support/test_main.h"
#include "tests/ui/widgets/clock_forms_fixture.h"
#include "ui/widgets/clock_label.h"

namespace {

// At midnight the clock shows the date alone, which gives the narrowest text to measure against.
const QDateTime kMidnight(QDate(2001, 12, 15), QTime(0, 0));

} // namespace

class ClockLabelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTextFromCreation();
    void refreshesOnTimerKeepingLeftEdge();
    void rereadsFormsOnLocaleChange();
    void intervalZeroStops();
};

void ClockLabelTest::showsTextFromCreation()
{
    ClockLabel clock;
    QVERIFY(!clock.text().isEmpty());
    QCOMPARE(clock.interval(), 1000);
    QCOMPARE(clock.size(), clock.sizeHint());
}

void ClockLabelTest::refreshesOnTimerKeepingLeftEdge()
{
    QWidget window;
    auto* clock = new ClockLabel(&window);
    QFont font = clock->font();
    font.setPixelSize(24);
    clock->setFont(font);
    // The position is set here so the checks below can show that resizing keeps the top-left
    // corner.
    clock->setGeometry(424, 496, 212, 29);
    QDateTime now = kMidnight;
    clock->setClockForms(dotted24());
    clock->setTimeSource([&now] { return now; });
    // The text already follows the injected time and forms, before any tick.
    QCOMPARE(clock->text(), QStringLiteral("15.12.2001"));
    const int dateWidth = clock->width();

    // The spy is created after the interval is shortened, so each wait below returns on the next
    // tick.
    clock->setInterval(20);
    QSignalSpy ticks(clock, &ClockLabel::ticked);
    now = kMidnight.addSecs(1);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(clock->text(), QStringLiteral("15.12.2001 0:00:01"));
    QCOMPARE(clock->pos(), QPoint(424, 496));
    QVERIFY(clock->width() > dateWidth);
    QCOMPARE(clock->size(), clock->sizeHint());

    // At the next midnight the time drops out again, so the label shrinks back to the date's
    // width.
    now = kMidnight.addDays(1);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(clock->text(), QStringLiteral("16.12.2001"));
    QCOMPARE(clock->pos(), QPoint(424, 496));
    QCOMPARE(clock->width(), dateWidth);
}

void ClockLabelTest::rereadsFormsOnLocaleChange()
{
    ClockLabel clock;
    clock.setTimeSource([] { return kMidnight.addSecs(9 * 3600 + 5 * 60 + 7); });
    ClockForms odd = dotted24();
    // A picture no locale gives makes the comparison fail unless the event replaces these forms.
    odd.shortDatePicture = QStringLiteral("'not the locale's'");
    clock.setClockForms(odd);

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&clock, &change);
    // readClockForms gives the system's forms, the same ones the label must read on the event.
    QCOMPARE(clock.text(), formatClockText(kMidnight.addSecs(9 * 3600 + 5 * 60 + 7), readClockForms()));
}

void ClockLabelTest::intervalZeroStops()
{
    ClockLabel clock;
    QSignalSpy ticks(&clock, &ClockLabel::ticked);
    clock.setInterval(10);
    QVERIFY(ticks.wait(2000));
    clock.setInterval(0);
    // Ticks already queued are discarded, so only ticks after the stop are counted.
    ticks.clear();
    // Twenty of the old intervals, so even a coarse timer would have ticked.
    QTest::qWait(200);
    QCOMPARE(ticks.count(), 0);
    // Intervals above 65535 are held at 65535.
    clock.setInterval(70000);
    QCOMPARE(clock.interval(), 65535);
}

VELTRA_TEST_MAIN(ClockLabelTest)
#include "tst_clock_label.moc"
