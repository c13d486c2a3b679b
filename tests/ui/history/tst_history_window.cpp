// The history window opened while empty: the rows that arrive later get columns
// as wide as their texts, not the empty table's.

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/history/history_window.h"

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void columnsFollowRowsThatArriveWhileOpen();
};

void TestHistoryWindow::columnsFollowRowsThatArriveWhileOpen()
{
    HistoryWindow window;
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = Named<QTableView>(window, "table");
    window.close();
    window.addRow(
        {QStringLiteral("09:05:09"), QStringLiteral("Дії над комплексними числами"), QStringLiteral("Z = Z1 * Z2"),
         QStringLiteral("a1 = 3; b1 = 4; a2 = 1; b2 = 2"),
         QStringLiteral("M1 = 5; φ1 = 53,1°; M2 = 2,236; φ2 = 63,4°; a = -5; b = 10; M = 11,18; φ = -63,4°")});
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The last column stretches over what is left.
    for (int column = 0; column + 1 < table->model()->columnCount(); ++column) {
        const QString text = table->model()->index(0, column).data().toString();
        QVERIFY2(table->columnWidth(column) > table->fontMetrics().horizontalAdvance(text), qPrintable(text));
    }
}

VELTRA_TEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
