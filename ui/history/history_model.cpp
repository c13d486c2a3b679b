/*
 * Keeps the history entries in a list and exposes them through Qt's table model, building each row
 * on demand with shown from the stored time and ToolRecord. add drops the oldest entry once kLimit
 * is reached, then appends the new one. Each of those changes is wrapped in the begin and end
 * calls that attached views need to stay in step. sheet gives the spreadsheet form, with quantity
 * columns in place of the inputs and results texts.
 */
#include "ui/history/history_model.h"

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent)
{
}

QStringList HistoryModel::headers()
{
    return {QStringLiteral("Час"), QStringLiteral("Інструмент"), QStringLiteral("Дія"), QStringLiteral("Введено"),
            QStringLiteral("Результати")};
}

void HistoryModel::add(const QString& time, const ToolRecord& record)
{
    // When full, row 0 goes before the new row is appended, so the count never exceeds kLimit.
    if (entries_.size() >= kLimit) {
        beginRemoveRows({}, 0, 0);
        entries_.removeFirst();
        endRemoveRows();
    }
    beginInsertRows({}, static_cast<int>(entries_.size()), static_cast<int>(entries_.size()));
    entries_.append({time, record});
    endInsertRows();
}

QStringList HistoryModel::shown(const Entry& entry)
{
    return {entry.time, entry.record.caption, entry.record.operation, labelledText(entry.record.inputs),
            labelledText(entry.record.results)};
}

QList<QStringList> HistoryModel::rows() const
{
    QList<QStringList> rows;
    for (const Entry& entry : entries_)
        rows << shown(entry);
    return rows;
}

QList<QStringList> HistoryModel::sheet(const QList<int>& rows) const
{
    // The first three headers, then quantityColumns; the inputs and results columns are left out
    // of the sheet.
    QList<QStringList> sheet{QStringList{headers().mid(0, 3)} + quantityColumns()};
    const auto addRow = [&sheet](const Entry& entry) {
        sheet << QStringList{entry.time, entry.record.caption, entry.record.operation} + quantityCells(entry.record);
    };
    // An empty list means every entry. Given rows are used in the order passed, so callers sort
    // them first.
    if (rows.isEmpty()) {
        for (const Entry& entry : entries_)
            addRow(entry);
    }
    for (int row : rows)
        addRow(entries_.at(row));
    return sheet;
}

char HistoryModel::separator() const
{
    // Entries may differ in separator; only the newest entry's separator counts.
    return entries_.isEmpty() ? '.' : entries_.last().record.separator;
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    // Tooltips carry the same text as the cell, so a cut-off value can be read whole.
    if (!index.isValid() || index.row() >= entries_.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return shown(entries_.at(index.row())).value(index.column());
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return headers().value(section);
    // Vertical headers number rows from 1.
    return section + 1;
}
