/*
 * Turns a ToolRecord into text: one line of labelled quantities for the copy and the history, and
 * a fixed row of spreadsheet cells. The cells' columns are the union of every tool's input and
 * recorded quantity headers. A value finds its column by header text, its symbol plus its unit in
 * parentheses, so a quantity lands in a column only when its symbol and unit equal those of a
 * described quantity.
 */
#include "ui/tools/tool_record.h"

#include <QStringList>

namespace {

// info.unit is a C string; when its first character is the terminator, the header is the bare
// symbol.
QString header(const QuantityInfo& info)
{
    const QString symbol = QString::fromUtf8(info.symbol);
    return *info.unit ? symbol + QStringLiteral(" (") + QString::fromUtf8(info.unit) + QLatin1Char(')') : symbol;
}

// Must give exactly the same text as the overload above, or quantityCells finds no column for the
// value.
QString header(const Quantity& q)
{
    return q.unit.isEmpty() ? q.symbol : q.symbol + QStringLiteral(" (") + q.unit + QLatin1Char(')');
}

} // namespace

QString labelledText(const QList<Quantity>& quantities)
{
    QStringList parts;
    for (const Quantity& q : quantities) {
        QString part = q.symbol + QStringLiteral(" = ") + q.text;
        if (!q.unit.isEmpty())
            part += (q.unit == QStringLiteral("°") ? QString() : QStringLiteral(" ")) + q.unit;
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

QString toolText(const ToolRecord& record)
{
    QStringList parts;
    // The operation leads only for the complex and RLC tools, and only when results exist, so a
    // record of inputs alone reads as just its inputs.
    if (!record.results.isEmpty() && (record.tool == Tool::Complex || record.tool == Tool::Rlc))
        parts << record.operation;
    parts << labelledText(record.inputs);
    if (!record.results.isEmpty())
        parts << labelledText(record.results);
    return parts.join(QStringLiteral("; "));
}

QStringList quantityColumns()
{
    QStringList columns;
    const auto add = [&columns](const QString& column) {
        if (!columns.contains(column))
            columns << column;
    };
    // The order of tools, and within each the inputs before the recorded results, fixes the column
    // order; a header shared by two tools keeps its first position.
    for (Tool tool : {Tool::Conversion1, Tool::Conversion2, Tool::Complex, Tool::Rlc}) {
        const ToolDescription& d = descriptionOf(tool);
        for (const QuantityInfo& input : d.inputs)
            add(header(input));
        for (const RecordedQuantity& result : d.recorded)
            add(header(result.info));
    }
    return columns;
}

QStringList quantityCells(const ToolRecord& record)
{
    // Built on the first call and reused by every later call.
    static const QStringList columns = quantityColumns();
    QStringList cells(columns.size());
    // Inputs are placed before results, so where both carry the same header the result's text
    // wins; quantities whose header matches no column are dropped.
    for (const QList<Quantity>* list : {&record.inputs, &record.results}) {
        for (const Quantity& q : *list) {
            const qsizetype column = columns.indexOf(header(q));
            if (column >= 0)
                cells[column] = q.text.trimmed();
        }
    }
    return cells;
}
