#include "ui/history/history_model.h"

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent)
{
}

QStringList HistoryModel::headers()
{
    return {QStringLiteral("Час"), QStringLiteral("Інструмент"), QStringLiteral("Дія"), QStringLiteral("Введено"),
            QStringLiteral("Результати")};
}

void HistoryModel::add(const QStringList& row)
{
    if (rows_.size() >= kLimit) {
        beginRemoveRows({}, 0, 0);
        rows_.removeFirst();
        endRemoveRows();
    }
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size()));
    rows_.append(row);
    endInsertRows();
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return rows_.value(index.row()).value(index.column());
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return headers().value(section);
    return section + 1;
}
