// The history table: headers a screen reader announces, and the bound on its rows.

#include <QSignalSpy>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/history/history_model.h"

class TestHistoryModel : public QObject {
    Q_OBJECT
private slots:
    void headersNameEveryColumn();
    void oldestRowsGoAtTheLimit();
};

void TestHistoryModel::headersNameEveryColumn()
{
    HistoryModel model;
    QCOMPARE(model.columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Час", "Інструмент", "Дія", "Введено", "Результати"}));
    model.add({"10:00:00", "Перетворення 2", "F, XL, XC → ω, L, C", "F = 50 Гц", "ω = 314,2 1/с"});
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("F = 50 Гц"));
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
}

void TestHistoryModel::oldestRowsGoAtTheLimit()
{
    HistoryModel model;
    for (int n = 1; n <= HistoryModel::kLimit + 3; ++n)
        model.add({QString::number(n)});
    QCOMPARE(model.rowCount(), HistoryModel::kLimit);
    QCOMPARE(model.rows().first().first(), QStringLiteral("4"));
    QCOMPARE(model.rows().last().first(), QString::number(HistoryModel::kLimit + 3));
    // A view hears of each row that goes.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.add({"next"});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), HistoryModel::kLimit);
}

VELTRA_TEST_MAIN(TestHistoryModel)
#include "tst_history_model.moc"
