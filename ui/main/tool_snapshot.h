#pragma once
// What one tool of the main window shows, read from its fields: the inputs as
// typed and the results as shown, each with its symbol and unit, for copying and
// for the history.

#include <QList>
#include <QString>

class QWidget;

enum class TTool { Conversion1, Conversion2, Complex };

struct TQuantityText {
    QString symbol;
    QString text;
    QString unit;
};

struct TToolSnapshot {
    TTool kind = TTool::Conversion1;
    QString tool;       // the group's caption
    QString operation;  // what was computed from what
    QList<TQuantityText> inputs;
    QList<TQuantityText> results;  // only the fields that show a result
};

// `form` is the main window; its fields are found by their names.
TToolSnapshot SnapshotOf(const QWidget& form, TTool tool);

// "F = 50 Гц; L = 100 мГн"
QString LabelledText(const QList<TQuantityText>& quantities);
// The operation (complex tool, with results), the inputs and the results as one line.
QString ToolText(const TToolSnapshot& snapshot);
