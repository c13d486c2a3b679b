/*
 * Reads one tool's fields from the main window into a ToolSnapshot and writes it as one line. A
 * static table per tool gives each field's object name, symbol and unit. snapshotOf finds those
 * fields by name, keeping every input but only the results that show text, and toolText joins them
 * with labelledText.
 */
#include "ui/main/tool_snapshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "ui/widgets/result_field.h"

namespace {

struct Field {
    const char* name;
    const char* symbol;
    const char* unit;
};

struct ToolFields {
    const char* caption;
    const char* operation; // empty: read from the caption before the result row
    QList<Field> inputs;
    QList<Field> results;
};

// Any value other than the first two enumerators gets the complex tool's table.
const ToolFields& fieldsOf(Tool tool)
{
    static const ToolFields conversion1{
        "Перетворення 1",
        "F, L, C → ω, XL, XC",
        {{"frequencyEdit", "F", "Гц"}, {"inductanceEdit", "L", "мГн"}, {"capacitanceEdit", "C", "мкФ"}},
        {{"omegaResult", "ω", "1/с"},
         {"inductiveReactanceResult", "XL", "Ом"},
         {"capacitiveReactanceResult", "XC", "Ом"}}};
    static const ToolFields conversion2{
        "Перетворення 2",
        "F, XL, XC → ω, L, C",
        {{"frequency2Edit", "F", "Гц"},
         {"inductiveReactanceEdit", "XL", "Ом"},
         {"capacitiveReactanceEdit", "XC", "Ом"}},
        {{"omega2Result", "ω", "1/с"}, {"inductanceResult", "L", "мГн"}, {"capacitanceResult", "C", "мкФ"}}};
    static const ToolFields complex{
        "Дії над комплексними числами",
        "",
        {{"a1Edit", "a1", ""}, {"b1Edit", "b1", ""}, {"a2Edit", "a2", ""}, {"b2Edit", "b2", ""}},
        {{"modulus1Result", "M1", ""},
         {"angle1Result", "φ1", "°"},
         {"modulus2Result", "M2", ""},
         {"angle2Result", "φ2", "°"},
         {"aResult", "a", ""},
         {"bResult", "b", ""},
         {"modulusResult", "M", ""},
         {"angleResult", "φ", "°"}}};
    switch (tool) {
    case Tool::Conversion1:
        return conversion1;
    case Tool::Conversion2:
        return conversion2;
    case Tool::Complex:
        break;
    }
    return complex;
}

// "Z  = Z1 *  Z2 =" reads "Z = Z1 * Z2".
QString operationOfCaption(const QString& caption)
{
    // Collapsing the spaces first is what lets the trailing " =" match as exactly one space and a
    // sign.
    QString text = caption.simplified();
    if (text.endsWith(QStringLiteral(" =")))
        text.chop(2);
    return text;
}

// Tries a line edit, then a result field, then a label under that name. A name found as none of
// them reads as empty, so an input is kept with empty text and a result is dropped.
QString textOf(const QWidget& window, const char* name)
{
    if (const auto* edit = window.findChild<const QLineEdit*>(QLatin1String(name)))
        return edit->text();
    if (const auto* field = window.findChild<const ResultField*>(QLatin1String(name)))
        return field->text();
    if (const auto* label = window.findChild<const QLabel*>(QLatin1String(name)))
        return label->text();
    return {};
}

} // namespace

ToolSnapshot snapshotOf(const QWidget& window, Tool tool)
{
    const ToolFields& fields = fieldsOf(tool);
    ToolSnapshot snapshot;
    snapshot.kind = tool;
    snapshot.tool = QString::fromUtf8(fields.caption);
    for (const Field& field : fields.inputs)
        snapshot.inputs.append(
            {QString::fromUtf8(field.symbol), textOf(window, field.name), QString::fromUtf8(field.unit)});
    for (const Field& field : fields.results) {
        const QString text = textOf(window, field.name);
        if (!text.isEmpty())
            snapshot.results.append({QString::fromUtf8(field.symbol), text, QString::fromUtf8(field.unit)});
    }
    // An empty operation in the table is taken from the window's operationLabel, and only once
    // some result shows, so a complex snapshot without results has no operation.
    if (*fields.operation != '\0')
        snapshot.operation = QString::fromUtf8(fields.operation);
    else if (!snapshot.results.isEmpty())
        snapshot.operation = operationOfCaption(textOf(window, "operationLabel"));
    return snapshot;
}

QString labelledText(const QList<QuantityText>& quantities)
{
    QStringList parts;
    for (const QuantityText& q : quantities) {
        QString part = q.symbol + QStringLiteral(" = ") + q.text;
        // Only the degree sign sits right after the number, as in "φ = 30°" but "F = 50 Гц"; a
        // quantity without a unit ends at its text.
        if (!q.unit.isEmpty())
            part += (q.unit == QStringLiteral("°") ? QString() : QStringLiteral(" ")) + q.unit;
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

QString toolText(const ToolSnapshot& snapshot)
{
    QStringList parts;
    // Example for the complex tool with results: "Z = Z1 * Z2; a1 = 1; b1 = 2; …; M = 5; φ = 30°".
    // The other tools never lead with the operation.
    if (!snapshot.results.isEmpty() && snapshot.kind == Tool::Complex)
        parts << snapshot.operation;
    parts << labelledText(snapshot.inputs);
    if (!snapshot.results.isEmpty())
        parts << labelledText(snapshot.results);
    return parts.join(QStringLiteral("; "));
}
