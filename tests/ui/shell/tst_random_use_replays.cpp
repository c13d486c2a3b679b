// Walks of user actions that once broke what the whole program must keep, each cut down
// by tst_random_use to the shortest that did, replayed on a freshly started program.

#include <QTest>

#include "tests/support/random_use/shrink.h"
#include "tests/support/test_main.h"
#include "ui/main/report_failure.h"

Q_DECLARE_METATYPE(QList<Action>)

class TestRandomUseReplays : public QObject {
    Q_OBJECT
public:
    static void prepareApplication(Application& app) { app.setFailureReport(reportFailure); }

private slots:
    void replays_data();
    void replays();
};

void TestRandomUseReplays::replays_data()
{
    QTest::addColumn<QList<Action>>("actions");
    // A failed calculation shows the arrows; typing the same text over the selected input then
    // hid the arrow beside an empty field, though the input had not changed.
    QTest::newRow("same text typed over the input") << QList<Action>{
        {Act::Return, 5, 0, 0, ""},
        {Act::Type, 5, 0, 0, "0"},
    };
    // The RLC window offered "Зберегти як…" whenever the circuit had a result, also on a picture that
    // said why it was empty (a short circuit's resonance curve), and then saved nothing.
    QTest::newRow("RLC picture empty beside a result") << QList<Action>{
        {Act::RlcType, 0, 0, 0, "0"},
        {Act::RlcType, 3, 0, 0, "50"},
        {Act::RlcSave, 1, 0, 0, ""},
    };
}

void TestRandomUseReplays::replays()
{
    QFETCH(QList<Action>, actions);
    const WalkFailure failure = replay(actions);
    QVERIFY2(failure.at < 0, qPrintable(QStringLiteral("action %1: %2").arg(failure.at).arg(failure.broken)));
}

VELTRA_TEST_MAIN(TestRandomUseReplays)
#include "tst_random_use_replays.moc"
