#pragma once
// The history of calculations: one row per successful calculation (time, tool,
// operation, inputs as typed, results as shown), kept in memory only. The oldest
// rows go once kLimit is reached, so a long session's memory stays bounded. For a
// spreadsheet the same rows have a column per quantity.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "ui/tools/tool_record.h"

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kLimit = 1000;
    enum Column { TimeColumn, ToolColumn, OperationColumn, InputsColumn, ResultsColumn, ColumnCount };

    explicit HistoryModel(QObject* parent = nullptr);

    void add(const QString& time, const ToolRecord& record);
    // The rows as the table shows them, fields in column order.
    QList<QStringList> rows() const;
    static QStringList headers();

    // A header row, then per calculation (all, or those given in table order) its time, tool,
    // operation and a value under each quantity's column.
    QList<QStringList> sheet(const QList<int>& rows = {}) const;
    // The decimal separator of the newest row's numbers; '.' while there is none.
    char separator() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        QString time;
        ToolRecord record;
    };
    static QStringList shown(const Entry& entry);

    QList<Entry> entries_;
};
