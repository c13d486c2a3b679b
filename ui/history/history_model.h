#pragma once
// The history of calculations: one row per successful calculation (time, tool,
// operation, inputs as typed, results as shown), kept in memory only. The oldest
// rows go once kLimit is reached, so a long session's memory stays bounded.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kLimit = 1000;
    enum Column { TimeColumn, ToolColumn, OperationColumn, InputsColumn, ResultsColumn, ColumnCount };

    explicit HistoryModel(QObject* parent = nullptr);

    // Fields in column order.
    void add(const QStringList& row);
    const QList<QStringList>& rows() const { return rows_; }
    static QStringList headers();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> rows_;
};
