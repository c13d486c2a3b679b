/*
 * Holds one tool's input texts, its last result and the result fields' texts. A bit mask tells
 * which fields still match the inputs. Editing an input clears that input's stale bits and emits
 * resultsCleared with them. A new result shows every field and emits resultChanged. record() then
 * builds a history row from the shown fields only.
 */
#include "ui/tools/tool_model.h"

#include "ui/tools/complex_operation.h"
#include "ui/tools/shown_number.h"

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// One input text per input of the tool's description, each starting empty.
ToolModel::ToolModel(Tool tool, QObject* parent)
    : QObject(parent), tool_(tool), inputs_(static_cast<qsizetype>(descriptionOf(tool).inputs.size()))
{
}

void ToolModel::setInput(int index, const QString& typed)
{
    // Typing a text over the same text (a selection replaced) changes nothing: the
    // results still match it.
    if (index < 0 || index >= inputs_.size() || inputs_.at(index) == typed)
        return;
    inputs_[index] = typed;
    // Changing Conversion1's input 1 (L) clears bit 0b010 only, so XL's text hides while ω and XC
    // stay.
    const unsigned stale = description().staleOnInput.at(static_cast<std::size_t>(index));
    shown_ &= ~stale;
    emit resultsCleared(stale);
}

void ToolModel::setResult(const calc::Conversion1Result& r, char separator)
{
    store(r, {text(r.OmegaText), text(r.XLText), text(r.XCText)}, separator);
}

void ToolModel::setResult(const calc::Conversion2Result& r, char separator)
{
    store(r, {text(r.OmegaText), text(r.LText), text(r.CText)}, separator);
}

void ToolModel::setResult(const calc::ComplexResult& r, char separator)
{
    // Set before store so that resultChanged listeners already see the new operation.
    operation_ = r.Op;
    store(r,
          {text(r.M1Text), text(r.Angle1Text), text(r.M2Text), text(r.Angle2Text), text(r.AText), text(r.BText),
           text(r.MText), text(r.AngleText)},
          separator);
}

void ToolModel::store(Result result, QStringList texts, char separator)
{
    result_ = std::move(result);
    texts_ = std::move(texts);
    separator_ = separator;
    // Every field is shown: eight texts give mask 0xFF, three give 0b111.
    shown_ = (1u << texts_.size()) - 1;
    emit resultChanged();
}

void ToolModel::clearResult()
{
    result_ = std::monostate{};
    texts_.clear();
    shown_ = 0;
    // Reset to Sum so that a later record names no earlier run's operation.
    operation_ = calc::ComplexOp::Sum;
    // Clears every field the tool has, for example 0b111 for a conversion, even when no result was
    // stored.
    emit resultsCleared((1u << description().resultFields) - 1);
}

QStringList ToolModel::resultTexts() const
{
    // Always as many entries as the tool has result fields; hidden or missing texts stay empty.
    QStringList texts(description().resultFields);
    for (int i = 0; i < texts_.size(); ++i) {
        if (shown_ & (1u << i))
            texts[i] = texts_.at(i);
    }
    return texts;
}

// The direction of the complex number whose angle field is `field`, as the diagrams write it;
// empty for zero, which has none.
QString ToolModel::argumentText(int field) const
{
    const auto* r = std::get_if<calc::ComplexResult>(&result_);
    if (!r)
        return {};
    // Field 1 is Z1's angle and field 3 is Z2's; any other field means the result Z.
    const auto [re, im] = field == 1 ? std::pair(r->A1, r->B1)
        : field == 3                 ? std::pair(r->A2, r->B2)
                                     : std::pair(r->A, r->B);
    if (re == 0 && im == 0)
        return {};
    return text(shownNumber(calc::ComplexArgument(re, im), separator_, kAnglePrecision));
}

ToolRecord ToolModel::record() const
{
    const ToolDescription& d = description();
    ToolRecord record;
    record.tool = tool_;
    record.caption = QString::fromUtf8(d.caption);
    record.separator = separator_;
    for (std::size_t i = 0; i < d.inputs.size(); ++i)
        record.inputs.append({QString::fromUtf8(d.inputs[i].symbol), inputs_.value(static_cast<qsizetype>(i)),
                              QString::fromUtf8(d.inputs[i].unit)});
    const QStringList texts = resultTexts();
    for (const RecordedQuantity& q : d.recorded) {
        // A quantity whose field is hidden or empty is left out, so φ goes wherever its angle
        // field goes.
        const QString shown = texts.value(q.field);
        if (shown.isEmpty())
            continue;
        const QString value = q.argument ? argumentText(q.field) : shown;
        // An argument of zero comes back empty and is skipped.
        if (!value.isEmpty())
            record.results.append({QString::fromUtf8(q.info.symbol), value, QString::fromUtf8(q.info.unit)});
    }
    // Tools with a fixed operation name use it. The complex tool names the operation it ran, and
    // only when some result was kept.
    if (d.operation)
        record.operation = QString::fromUtf8(d.operation);
    else if (!record.results.isEmpty())
        record.operation = QString::fromUtf8(textsOf(operation_).formula);
    return record;
}
