// The whole program under a long walk of random user actions from a seed, every
// property checked after each action. A failing walk prints its seed and the shortest
// list of actions found that still fails, ready to paste into tst_random_use_replays.
//
// VELTRA_RANDOM_SEED: the seed ("new": one from the system, printed); VELTRA_RANDOM_ACTIONS:
// how many; VELTRA_RANDOM_SHRINK_SECONDS: how long the cutting down may take.
// Prints the actions per second and, on Linux, the resident memory after 1,000, 10,000,
// 20,000, 50,000 and 100,000 actions and at the end.

#include <QElapsedTimer>
#include <QTest>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "tests/long/resident_memory.h"
#include "tests/support/random_use/action_source.h"
#include "tests/support/random_use/random_use.h"
#include "tests/support/random_use/shrink.h"
#include "tests/support/test_main.h"
#include "ui/main/report_failure.h"

class TestRandomUse : public QObject {
    Q_OBJECT
public:
    static void prepareApplication(Application& app)
    {
        app.setFailureReport(reportFailure);
        // A long walk takes longer than Qt Test's five minutes; ctest's time limit still holds.
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    }

private slots:
    void randomUse();
};

namespace {

quint32 seedToUse()
{
    const QByteArray asked = qgetenv("VELTRA_RANDOM_SEED");
    if (asked == "new")
        return QRandomGenerator::system()->generate();
    return asked.isEmpty() ? 20261217u : asked.toUInt();
}

int settingOr(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The C library's heap in use beside the resident memory: what the program holds, apart
// from what the allocator keeps for reuse.
QString heapInUse()
{
#ifdef __GLIBC__
    return QStringLiteral(", heap in use %1 kB").arg(mallinfo2().uordblks / 1024);
#else
    return {};
#endif
}

void reportMemory(int done, const QElapsedTimer& clock)
{
    const auto rss = residentMemoryKb();
    qInfo("after %d actions: %.0f actions/s, resident memory %s kB%s", done,
          done * 1000.0 / std::max<qint64>(1, clock.elapsed()), rss ? qPrintable(QString::number(*rss)) : "unknown",
          qPrintable(heapInUse()));
}

} // namespace

void TestRandomUse::randomUse()
{
    const quint32 seed = seedToUse();
    const int actions = settingOr("VELTRA_RANDOM_ACTIONS", 3000);
    qInfo("seed %u, %d actions (replay: VELTRA_RANDOM_SEED=%u)", seed, actions, seed);

    ActionSource source(seed);
    QList<Action> done;
    WalkFailure failure;
    QElapsedTimer clock;
    clock.start();
    {
        RandomUse use;
        for (int i = 0; i < actions && failure.at < 0; ++i) {
            done << source.next();
            if (const QString broken = use.step(done.last()); !broken.isEmpty())
                failure = {i, broken};
            if (const int n = i + 1; n == 1000 || n == 10000 || n == 20000 || n == 50000 || n == 100000)
                reportMemory(i + 1, clock);
        }
        if (failure.at < 0) {
            if (const QString broken = use.finalCheck(); !broken.isEmpty())
                failure = {int(done.size()) - 1, broken};
        }
        const RandomUse::Counts& counts = use.counts();
        qInfo("%d calculations, %d failure boxes, %d saves, %d states with results shown, %d with an RLC result",
              counts.calculations, counts.failures, counts.saves, counts.shownResults, counts.rlcResults);
    }
    reportMemory(int(done.size()), clock);
    if (failure.at < 0)
        return;

    const QList<Action> shortest =
        shrink(done, propertyOf(failure.broken), settingOr("VELTRA_RANDOM_SHRINK_SECONDS", 120) * 1000LL);
    const WalkFailure again = replay(shortest);
    QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nThe shortest list of actions found, %4, breaks: %5\n%6")
                         .arg(seed)
                         .arg(failure.at)
                         .arg(failure.broken)
                         .arg(shortest.size())
                         .arg(again.broken, replayText(shortest))));
}

VELTRA_TEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
