#pragma once
// The RLC window's state: the connection, the five inputs as typed, the separator they were read
// with, and either the core's result or the fields it refused. The window writes it at each edit;
// its result fields, refusal messages, working, pictures and history rows read it.

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/rlc_circuit.h"
#include "calc/rlc_solution.h"
#include "ui/tools/tool_record.h"

class RlcModel : public QObject {
    Q_OBJECT
public:
    explicit RlcModel(QObject* parent = nullptr);

    // The texts in the order R, L, C, f, U, read with `separator`: the fields refused, or the result.
    void store(calc::RlcConnection connection, const QStringList& texts, char separator,
               std::vector<calc::RlcRefusal> refusals, std::optional<calc::RlcResult> result);

    calc::RlcConnection connection() const { return connection_; }
    const QStringList& texts() const { return texts_; }
    char separator() const { return separator_; }
    const std::optional<calc::RlcResult>& result() const { return result_; }
    // The core's message for a refused field, or empty.
    QString refusal(calc::RlcField field) const;

    // As its result field shows it: "724,2 мА", "∞", "—"; empty when absent or not computed.
    QString valueText(calc::RlcQuantity quantity) const;
    // Why a value is "—", or empty.
    QString reason(calc::RlcQuantity quantity) const;

    const std::vector<calc::RlcStep>& steps() const { return steps_; }
    // One line a step.
    QString solutionText() const;
    // The same with subscripts, a paragraph a step, for word processors.
    QString solutionHtml() const;

    // "послідовне з'єднання"
    static QString connectionText(calc::RlcConnection connection);
    // The calculation as the history and the copy take it; no results when nothing was computed.
    ToolRecord record() const;
    // Asks for the calculation to go to the history: emits recorded when there is a result.
    bool commit();

signals:
    void changed();
    void recorded(const ToolRecord& record);

private:
    calc::RlcConnection connection_ = calc::RlcConnection::Series;
    QStringList texts_;
    char separator_ = '.';
    std::optional<calc::RlcResult> result_;
    std::vector<calc::RlcRefusal> refusals_;
    std::vector<calc::RlcStep> steps_;
};

// "X_L" → "X<sub>L</sub>", the rest escaped for HTML.
QString subscriptHtml(const QString& text);
