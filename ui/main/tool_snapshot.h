#pragma once
// What one tool of the main window shows, read from its fields: the inputs as
// typed and the results as shown, each with its symbol and unit, for copying and
// for the history.

#include <QList>
#include <QString>

class QWidget;

enum class Tool { Conversion1, Conversion2, Complex };

struct QuantityText {
    QString symbol;
    QString text;
    QString unit;
};

struct ToolSnapshot {
    Tool kind = Tool::Conversion1;
    QString tool; // the group's caption
    QString operation; // what was computed from what
    QList<QuantityText> inputs;
    QList<QuantityText> results; // only the fields that show a result
};

// `window` is the main window; its fields are found by their names.
ToolSnapshot snapshotOf(const QWidget& window, Tool tool);

// "F = 50 Гц; L = 100 мГн"
QString labelledText(const QList<QuantityText>& quantities);
// The operation (complex tool, with results), the inputs and the results as one line.
QString toolText(const ToolSnapshot& snapshot);
