/*
 * Holds the RLC tool's last computation and turns it into text. store replaces the connection,
 * typed texts, separator, refusals and result at once, recomputes the solution steps and emits
 * changed. The getters read from that state, record builds a history entry from it, and commit
 * emits that entry only when a result exists.
 */
#include "ui/rlc/rlc_model.h"

#include <QRegularExpression>

namespace {

using calc::RlcQuantity;
using calc::RlcValue;

// Parallel tables indexed by input field position, the same index as texts_: R, L, C, f, U.
constexpr calc::QuantityUnit kUnits[] = {calc::QuantityUnit::Ohm, calc::QuantityUnit::Henry, calc::QuantityUnit::Farad,
                                         calc::QuantityUnit::Hertz, calc::QuantityUnit::Volt};
constexpr const char* kUnitTexts[] = {"Ом", "Гн", "Ф", "Гц", "В"};
constexpr const char* kSymbols[] = {"R", "L", "C", "f", "U"};

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text as typed, with the field's unit after it where it names none, so that "100" reads
// "100 Ом" in the history while "100 мГн" and "10мк" keep their own.
QString withUnit(const QString& typed, int field, char separator)
{
    const QString text = typed.trimmed();
    const QString unit = QString::fromUtf8(kUnitTexts[field]);
    const std::string bare = text.toStdString();
    // The unit is appended only when both the trimmed text and the text followed by the unit read
    // as a value; otherwise the text is returned as it stands, also when it is empty.
    const calc::QuantityText read = calc::ReadQuantityText(bare, separator, kUnits[field]);
    const calc::QuantityText completed = calc::ReadQuantityText(bare + unit.toStdString(), separator, kUnits[field]);
    if (text.isEmpty() || read.status != calc::QuantityText::Status::Value
        || completed.status != calc::QuantityText::Status::Value)
        return text;
    // A space is added only after a digit: "100" becomes "100 Ом", while a text ending in a letter
    // takes the unit directly.
    return text + (text.back().isDigit() ? QStringLiteral(" ") : QString()) + unit;
}

} // namespace

// Five empty texts until the first store. record reads them with value, so a shorter stored list
// gives empty texts, which are skipped.
RlcModel::RlcModel(QObject* parent) : QObject(parent), texts_(5)
{
}

void RlcModel::store(calc::RlcConnection connection, const QStringList& texts, char separator,
                     std::vector<calc::RlcRefusal> refusals, std::optional<calc::RlcResult> result)
{
    connection_ = connection;
    texts_ = texts;
    separator_ = separator;
    refusals_ = std::move(refusals);
    result_ = std::move(result);
    // The steps follow the result here, so solutionText needs no result check and is empty when
    // there is no result.
    steps_ = result_ ? calc::RlcSolution(*result_, separator) : std::vector<calc::RlcStep>{};
    emit changed();
}

QString RlcModel::refusal(calc::RlcField field) const
{
    // The first refusal for the field wins.
    for (const calc::RlcRefusal& refusal : refusals_) {
        if (refusal.field == field)
            return fromStd(refusal.message);
    }
    return {};
}

QString RlcModel::valueText(RlcQuantity quantity) const
{
    if (!result_)
        return {};
    return fromStd(calc::RlcValueText((*result_)[quantity], quantity, separator_));
}

QString RlcModel::reason(RlcQuantity quantity) const
{
    return result_ ? fromStd((*result_)[quantity].reason) : QString();
}

QString RlcModel::solutionText() const
{
    return fromStd(calc::RlcSolutionText(steps_)).trimmed();
}

QString RlcModel::solutionHtml() const
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    for (const QString& line : solutionText().split(u'\n', Qt::SkipEmptyParts))
        html += QStringLiteral("<p>") + subscriptHtml(line) + QStringLiteral("</p>\n");
    return html + QStringLiteral("</body></html>\n");
}

QString RlcModel::connectionText(calc::RlcConnection connection)
{
    return connection == calc::RlcConnection::Series ? QStringLiteral("послідовне з'єднання")
                                                     : QStringLiteral("паралельне з'єднання");
}

ToolRecord RlcModel::record() const
{
    ToolRecord record;
    record.tool = Tool::Rlc;
    record.caption = QString::fromUtf8(descriptionOf(Tool::Rlc).caption);
    record.operation = connectionText(connection_);
    record.separator = separator_;
    for (int i = 0; i < 5; ++i) {
        const QString text = withUnit(texts_.value(i), i, separator_);
        if (!text.isEmpty())
            record.inputs.append({QString::fromUtf8(kSymbols[i]), text, QString()});
    }
    // Results are read only when a result exists, and a quantity whose text is empty is left out;
    // the unit slot stays empty for results as for inputs.
    for (std::size_t i = 0; result_ && i < calc::kRlcQuantityCount; ++i) {
        const auto q = static_cast<RlcQuantity>(i);
        const QString shown = valueText(q);
        if (!shown.isEmpty())
            record.results.append({QString::fromUtf8(calc::RlcInfo(q).symbol), shown, QString()});
    }
    return record;
}

bool RlcModel::commit()
{
    // Without a result, nothing is emitted and false is returned.
    if (!result_)
        return false;
    emit recorded(record());
    return true;
}

QString subscriptHtml(const QString& text)
{
    // Letters and decimal digits only: "Q_д²" keeps its square outside the subscript.
    static const QRegularExpression subscript(QStringLiteral("_([\\p{L}0-9]+)"));
    // Escaping first keeps a "<" or "&" in the text from becoming markup, while the tags added
    // next stay unescaped; "X_L" becomes "X<sub>L</sub>".
    QString html = text.toHtmlEscaped();
    html.replace(subscript, QStringLiteral("<sub>\\1</sub>"));
    return html;
}
