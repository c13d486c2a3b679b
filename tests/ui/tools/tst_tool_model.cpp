// A tool's model: which result fields an edit makes stale, what a record holds, and the
// operation the complex tool runs again.

#include <QSignalSpy>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/tools/tool_model.h"

namespace {

// The model after one calculation, its inputs as typed.
void calculate(ToolModel& model, const QStringList& typed, calc::ComplexOp op = calc::ComplexOp::Sum)
{
    // Inputs go in before the result, because an input edit clears the results it makes stale;
    // setting them after the result would leave fewer fields than the calculation gave.
    for (int i = 0; i < typed.size(); ++i)
        model.setInput(i, typed.at(i));
    // Converts input i for the calc functions; at() needs the list to hold an entry for every
    // index read, four for the complex tool.
    const auto s = [&typed](int i) { return typed.at(i).toStdString(); };
    switch (model.tool()) {
    case Tool::Conversion1:
        // The ',' passed to both the calculator and the model is why results read "314,2" rather
        // than "314.2".
        model.setResult(calc::CalcConversion1(s(0), s(1), s(2), ','), ',');
        break;
    case Tool::Conversion2:
        model.setResult(calc::CalcConversion2(s(0), s(1), s(2), ','), ',');
        break;
    case Tool::Complex:
        model.setResult(calc::CalcComplex(op, s(0), s(1), s(2), s(3), ','), ',');
        break;
    // Nothing is set here, so an Rlc model keeps no result.
    case Tool::Rlc: // a model of its own
        break;
    }
}

} // namespace

class TestToolModel : public QObject {
    Q_OBJECT
private slots:
    void anEditLeavesOnlyWhatStillMatches_data();
    void anEditLeavesOnlyWhatStillMatches();
    void recordLabelsTheAnglesAndGivesTheArgument();
    void operationChangesOnlyWithAResult();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestToolModel::anEditLeavesOnlyWhatStillMatches_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QStringList>("typed");
    // The index of the input overwritten with "7" after the calculation.
    QTest::addColumn<int>("edited");
    // The result texts expected after that edit, one per field, with "" for a field that was
    // cleared.
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("recorded"); // results in the record: the fields left and their arguments

    const QStringList conv1{"50", "100", "10"};
    // For a1 = 3 and b1 = 4, the modulus is sqrt(9 + 16) = 5 and the angle is atan(4/3) = 53,1°,
    // as row 62 expects; Z2 = 1 + 2j gives 2,236 and 63,4.
    const QStringList z{"3", "4", "1", "2"};
    // Editing the first input clears every field, so nothing is left for the record.
    QTest::newRow("conversion 1, F: all") << Tool::Conversion1 << conv1 << 0 << QStringList{"", "", ""} << 0;
    QTest::newRow("conversion 1, L: XL") << Tool::Conversion1 << conv1 << 1 << QStringList{"314,2", "", "318,3"} << 2;
    QTest::newRow("conversion 1, C: XC") << Tool::Conversion1 << conv1 << 2 << QStringList{"314,2", "31,42", ""} << 2;
    QTest::newRow("conversion 2, XL: L") << Tool::Conversion2 << QStringList{"50", "31,42", "318,3"} << 1 << QStringList{"314,2", "", "10"} << 2;
    // Editing b1 clears the two Z1 fields and the four fields of the result row, and keeps only
    // the Z2 pair.
    QTest::newRow("complex, b1: Z1 and the result row") << Tool::Complex << z << 1 << QStringList{"", "", "2,236", "63,4", "", "", "", ""} << 3;
    QTest::newRow("complex, a2: Z2 and the result row") << Tool::Complex << z << 2 << QStringList{"5", "53,1", "", "", "", "", "", ""} << 3;
}
// clang-format on

void TestToolModel::anEditLeavesOnlyWhatStillMatches()
{
    QFETCH(Tool, tool);
    QFETCH(QStringList, typed);
    QFETCH(int, edited);
    QFETCH(QStringList, left);
    QFETCH(int, recorded);
    ToolModel model(tool);
    calculate(model, typed);
    // The spy is created after the calculation, so only the edit's own clearing is counted, and it
    // must come exactly once.
    QSignalSpy cleared(&model, &ToolModel::resultsCleared);

    model.setInput(edited, QStringLiteral("7"));

    QCOMPARE(model.resultTexts(), left);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(model.inputs().at(edited), QStringLiteral("7"));
    // The record carries only the results that still match.
    QCOMPARE(model.record().results.size(), recorded);
}

void TestToolModel::recordLabelsTheAnglesAndGivesTheArgument()
{
    // Z1 = -3 + 4j and Z2 = 0. atan(4 / -3) gives -53,1°, which is labelled as the angle, while
    // the true argument is 180 - 53,1 ≈ 127°. The zero Z2 and the zero product show 90° in the
    // expected text.
    ToolModel model(Tool::Complex);
    calculate(model, {"-3", "4", "0", "0"}, calc::ComplexOp::Product);
    const ToolRecord record = model.record();
    QCOMPARE(record.operation, QStringLiteral("Z = Z1 * Z2"));
    QCOMPARE(record.separator, ',');
    QCOMPARE(
        labelledText(record.results),
        QStringLiteral("M1 = 5; Кут Z1 = -53,1°; φ1 = 127°; M2 = 0; Кут Z2 = 90°; a = 0; b = 0; M = 0; Кут Z = 90°"));
    // The tool text starts with the operation, then "; ", then the labelled results.
    QCOMPARE(toolText(record).left(14), QStringLiteral("Z = Z1 * Z2; a"));
}

void TestToolModel::operationChangesOnlyWithAResult()
{
    ToolModel model(Tool::Complex);
    QCOMPARE(model.operation(), calc::ComplexOp::Sum);
    // A calculation that sets a result also sets the model's operation.
    calculate(model, {"1", "1", "1", "1"}, calc::ComplexOp::Quotient);
    QCOMPARE(model.operation(), calc::ComplexOp::Quotient);
    // 1E200 * 1E200 is far past the double range, so the calculation throws. The inputs have
    // already been set, but the operation stays Quotient.
    QVERIFY_THROWS_EXCEPTION(std::exception, calculate(model, {"1E200", "0", "1E200", "0"}, calc::ComplexOp::Product));
    QCOMPARE(model.operation(), calc::ComplexOp::Quotient);
    QSignalSpy cleared(&model, &ToolModel::resultsCleared);
    // Clearing resets the operation to Sum, sends resultsCleared once with 0xFF, empties the
    // result and leaves the record with no results.
    model.clearResult();
    QCOMPARE(model.operation(), calc::ComplexOp::Sum);
    QCOMPARE(cleared.takeFirst().at(0).toUInt(), 0xFFu);
    QVERIFY(std::holds_alternative<std::monostate>(model.result()));
    QCOMPARE(model.record().results.size(), 0);
}

VELTRA_TEST_MAIN(TestToolModel)
#include "tst_tool_model.moc"
