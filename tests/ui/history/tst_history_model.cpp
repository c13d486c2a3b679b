// The history table: headers a screen reader announces, the bound on its rows, and the
// spreadsheet form with a column per quantity.

#include <QSignalSpy>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/history/history_model.h"

namespace {

// Builds a Conversion 2 record whose F input is the given text. The other values are fixed, and
// its separator of ',' is what model.separator() reports after the record is added.
ToolRecord conversion2(const QString& f)
{
    ToolRecord r;
    r.tool = Tool::Conversion2;
    r.caption = QStringLiteral("Перетворення 2");
    r.operation = QStringLiteral("F, XL, XC → ω, L, C");
    r.inputs = {{"F", f, "Гц"}, {"XL", "31,42", "Ом"}, {"XC", "318,3", "Ом"}};
    r.results = {{"ω", "314,2", "1/с"}, {"L", "100,01", "мГн"}, {"C", "10", "мкФ"}};
    r.separator = ',';
    return r;
}

// Leaves the record's separator unset; once this record is added the model reports '.'. The " 3"
// input carries a leading blank that the sheet's cell does not keep.
ToolRecord complexProduct()
{
    ToolRecord r;
    r.tool = Tool::Complex;
    r.caption = QStringLiteral("Дії над комплексними числами");
    r.operation = QStringLiteral("Z = Z1 * Z2");
    r.inputs = {{"a1", " 3", ""}, {"b1", "4", ""}, {"a2", "1", ""}, {"b2", "2", ""}};
    r.results = {{"a", "-5", ""}, {"b", "10", ""}, {"Кут Z", "-63,4", "°"}, {"φ", "117", "°"}};
    return r;
}

} // namespace

class TestHistoryModel : public QObject {
    Q_OBJECT
private slots:
    void headersNameEveryColumn();
    void keepsTheLastThousandRows();
    void sheetHasAColumnPerQuantity();
};

void TestHistoryModel::headersNameEveryColumn()
{
    HistoryModel model;
    // Five columns: time, tool, operation, inputs and results.
    QCOMPARE(model.columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Час", "Інструмент", "Дія", "Введено", "Результати"}));
    model.add("10:00:00", conversion2("50"));
    // Inputs and results are each joined as "name = value unit" pieces separated by "; ".
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("F = 50 Гц; XL = 31,42 Ом; XC = 318,3 Ом"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("ω = 314,2 1/с; L = 100,01 мГн; C = 10 мкФ"));
    // The vertical header numbers rows from 1, not 0.
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
}

void TestHistoryModel::keepsTheLastThousandRows()
{
    HistoryModel model;
    // Of 1003 rows added under the bound of 1000, the three oldest go, so the first row's time is
    // "4" and the last is "1003".
    for (int n = 1; n <= 1003; ++n)
        model.add(QString::number(n), conversion2(QString::number(n)));
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.rows().first().first(), QStringLiteral("4"));
    QCOMPARE(model.rows().last().first(), QStringLiteral("1003"));
    // A view hears of each row that goes.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // At the bound, one more add drops exactly one row and emits one rowsRemoved; the count stays
    // at 1000.
    model.add("next", conversion2("1"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 1000);
}

void TestHistoryModel::sheetHasAColumnPerQuantity()
{
    HistoryModel model;
    // An empty model reports '.'.
    QCOMPARE(model.separator(), '.');
    model.add("10:00:00", conversion2("50"));
    QCOMPARE(model.separator(), ',');
    model.add("10:00:01", complexProduct());
    // The newest row's numbers set the file's list separator.
    QCOMPARE(model.separator(), '.');
    const QList<QStringList> sheet = model.sheet();
    // A header row plus one row per record: 1 + 2 = 3.
    QCOMPARE(sheet.size(), 3);
    const QStringList& header = sheet.at(0);
    // After the three fixed columns, each quantity becomes a "name (unit)" column, in the order
    // the model gives them; these are the first nine.
    QCOMPARE(
        header.mid(0, 9),
        QStringList({"Час", "Інструмент", "Дія", "F (Гц)", "L (мГн)", "C (мкФ)", "ω (1/с)", "XL (Ом)", "XC (Ом)"}));
    // Looks a column up by its header text. A misspelt name gives index -1, for which value()
    // returns an empty string, so check the spelling before trusting an empty result.
    const auto cell = [&](int row, const char* column) { return sheet.at(row).value(header.indexOf(column)); };
    // Conversion 2 takes XL and XC and gives L and C: the same columns as Conversion 1.
    QCOMPARE(cell(1, "XL (Ом)"), QStringLiteral("31,42"));
    QCOMPARE(cell(1, "L (мГн)"), QStringLiteral("100,01"));
    // A record without a quantity leaves that cell empty.
    QCOMPARE(cell(1, "a1"), QString());
    // A quantity with no unit has no parentheses in its header, and " 3" is written as "3".
    QCOMPARE(cell(2, "a1"), QStringLiteral("3"));
    QCOMPARE(cell(2, "Кут Z (°)"), QStringLiteral("-63,4"));
    QCOMPARE(cell(2, "φ (°)"), QStringLiteral("117"));
    QCOMPARE(cell(2, "F (Гц)"), QString());
    for (const QStringList& row : sheet)
        QCOMPARE(row.size(), header.size());
    // Chosen rows, in the order given, under the same header.
    const QList<QStringList> chosen = model.sheet({1});
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(1).first(), QStringLiteral("10:00:01"));
}

VELTRA_TEST_MAIN(TestHistoryModel)
#include "tst_history_model.moc"
