#pragma once
// One calculation of a tool as labelled texts: the inputs as typed and the results as shown, each
// with its symbol and unit. The copy, the history and its files are made from it.

#include <QList>
#include <QString>

#include "ui/tools/tool.h"

struct Quantity {
    QString symbol;
    QString text;
    QString unit;
};

struct ToolRecord {
    Tool tool = Tool::Conversion1;
    QString caption; // the tool's group caption
    QString operation; // what was computed from what
    QList<Quantity> inputs;
    QList<Quantity> results; // only those that match the inputs
    char separator = '.'; // the decimal separator of the texts
};

// "F = 50 Гц; L = 100 мГн"
QString labelledText(const QList<Quantity>& quantities);

// The operation (complex tool, with results), the inputs and the results as one line.
QString toolText(const ToolRecord& record);

// A spreadsheet's columns for every quantity any tool records: "F (Гц)", …, "φ (°)".
QStringList quantityColumns();
// The record's values under quantityColumns(), empty where it has none.
QStringList quantityCells(const ToolRecord& record);
