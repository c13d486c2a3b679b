// The history window opened while empty: the rows that arrive later get columns
// as wide as their texts, not the empty table's.

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/history/history_window.h"
#include "ui/tools/tool_model.h"

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void columnsFollowRowsThatArriveWhileOpen();
};

void TestHistoryWindow::columnsFollowRowsThatArriveWhileOpen()
{
    HistoryModel model;
    HistoryWindow window(model);
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = named<QTableView>(window, "table");
    window.close();
    ToolModel complex(Tool::Complex);
    for (const auto& [i, typed] : {std::pair(0, "3"), std::pair(1, "4"), std::pair(2, "1"), std::pair(3, "2")})
        complex.setInput(i, QString::fromUtf8(typed));
    complex.setResult(calc::CalcComplex(calc::ComplexOp::Product, "3", "4", "1", "2", ','), ',');
    model.add(QStringLiteral("09:05:09"), complex.record());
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
