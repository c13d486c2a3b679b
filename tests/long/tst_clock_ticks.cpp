// The main window's clock running for many thousands of ticks, on a fake time source a
// second ahead each tick and a one-millisecond interval: the text follows the time, no
// failure box opens, and the process's memory stays within a fixed bound.
//
// VELTRA_CLOCK_TICKS overrides the number of ticks.

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "resident_memory.h"
#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/main_window.h"
#include "ui/widgets/clock_label.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELTRA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRA_SANITIZED 1
#endif
#endif

class TestClockTicks : public MainWindowFixture {
    Q_OBJECT
private slots:
    void manyTicksKeepMemoryBounded();
};

namespace {

// Runs the event loop until the clock has ticked `count` more times (or a minute passed).
int runTicks(ClockLabel& clock, int count)
{
    int ticks = 0;
    QEventLoop loop;
    const auto connection = QObject::connect(&clock, &ClockLabel::ticked, &loop, [&] {
        if (++ticks == count)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return ticks;
}

} // namespace

void TestClockTicks::manyTicksKeepMemoryBounded()
{
    const int ticks =
        qEnvironmentVariableIsSet("VELTRA_CLOCK_TICKS") ? qEnvironmentVariableIntValue("VELTRA_CLOCK_TICKS") : 10000;
    FailureBoxWatcher boxes;

    QDateTime now(QDate(2001, 12, 14), QTime(23, 59, 0));
    const ClockForms forms;
    ClockLabel& clock = *named<ClockLabel>(*window_, "clock");
    clock.setClockForms(forms);
    clock.setTimeSource([&now] {
        now = now.addSecs(1);
        return now;
    });
    clock.setInterval(1);

    QCOMPARE(runTicks(clock, ticks / 10), ticks / 10);
    const auto warm = residentMemoryKb();
    QCOMPARE(runTicks(clock, ticks), ticks);
    const auto after = residentMemoryKb();

    QCOMPARE(clock.text(), formatClockText(now, forms));
    QVERIFY2(clock.geometry().right() < window_->width(), "the clock stays inside the window");
    QVERIFY2(boxes.takeSeen().isEmpty(), "no failure box");
    if (!warm || !after)
        QSKIP("no /proc/self/status: memory not measured");
#ifdef VELTRA_SANITIZED
    // The sanitizer holds freed memory back on purpose; its leak check stands in here.
    qInfo("resident memory %ld kB -> %ld kB (not bounded under the sanitizer)", *warm, *after);
#else
    // Growth allowed after warming up: a leak of a few dozen bytes a tick exceeds it.
    constexpr long kGrowthLimitKb = 512;
    qInfo("resident memory %ld kB -> %ld kB over %d ticks", *warm, *after, ticks);
    QVERIFY2(*after - *warm <= kGrowthLimitKb, qPrintable(QStringLiteral("memory grew by %1 kB").arg(*after - *warm)));
#endif
}

VELTRA_TEST_MAIN(TestClockTicks)
#include "tst_clock_ticks.moc"
