#pragma once
// One tool's state: the inputs as typed, the separator its last result was read and written with,
// that result (the core's struct) and which of its fields still match the inputs, and for the
// complex tool the operation run last. The main window writes it; the result fields, the history,
// the copy and the diagrams read it and hear of each change.

#include <QObject>
#include <QStringList>
#include <variant>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "ui/tools/tool_record.h"

class ToolModel : public QObject {
    Q_OBJECT
public:
    using Result = std::variant<std::monostate, calc::Conversion1Result, calc::Conversion2Result, calc::ComplexResult>;

    explicit ToolModel(Tool tool, QObject* parent = nullptr);

    Tool tool() const { return tool_; }
    const ToolDescription& description() const { return descriptionOf(tool_); }

    // An input as typed; when it differs, the result fields that depend on it no longer match.
    void setInput(int index, const QString& text);
    const QStringList& inputs() const { return inputs_; }

    void setResult(const calc::Conversion1Result& result, char separator);
    void setResult(const calc::Conversion2Result& result, char separator);
    void setResult(const calc::ComplexResult& result, char separator);
    // A reset: no result, and the complex tool back at the sum.
    void clearResult();
    // The complex tool back at the sum, its result left as it is.
    void restartOperation() { operation_ = calc::ComplexOp::Sum; }

    const Result& result() const { return result_; }
    char separator() const { return separator_; }
    // The last complex operation run: the sum at start and after a reset.
    calc::ComplexOp operation() const { return operation_; }
    // Per result field: its text, or empty where it no longer matches the inputs.
    QStringList resultTexts() const;
    // A result is held and every one of its fields still matches the inputs.
    bool wholeResultShown() const { return !texts_.isEmpty() && shown_ == (1u << texts_.size()) - 1; }

    ToolRecord record() const;

signals:
    // A whole new result.
    void resultChanged();
    // These result fields (bits by field) no longer match the inputs.
    void resultsCleared(unsigned fields);

private:
    void store(Result result, QStringList texts, char separator);
    QString argumentText(int field) const;

    Tool tool_;
    QStringList inputs_;
    Result result_;
    QStringList texts_;
    unsigned shown_ = 0;
    char separator_ = '.';
    calc::ComplexOp operation_ = calc::ComplexOp::Sum;
};
