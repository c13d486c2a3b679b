/*
 * Shows the shared HistoryModel in a table and offers copying and CSV saving. The constructor
 * sizes the columns once, from header hints and the rows already present. After that, fitToRow
 * widens them for each inserted row and the table scrolls to it. Copying, by shortcut or button,
 * puts the model's sheet of the selected rows on the clipboard as tab-separated text. Saving
 * writes the whole sheet as CSV through saveFileAs, with the asking set by setSaveAsking, and then
 * shows where the file went.
 */
#include "ui/history/history_window.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSaveFile>
#include <QShortcut>
#include <algorithm>

#include "ui/app/guard.h"
#include "ui/history/delimited_text.h"

namespace {

QString writeBytes(const QString& path, const QByteArray& bytes)
{
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file as it was; the error string is returned, and empty means success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

HistoryWindow::HistoryWindow(HistoryModel& model, QWidget* parent)
    : TopLevelWindow(parent), model_(model), saveAsking_(saveDialogs())
{
    setupUi(this);
    // The form's label text carries 1000, which is replaced by kLimit so the label follows the
    // real limit.
    limitLabel->setText(limitLabel->text().replace(QStringLiteral("1000"), QString::number(HistoryModel::kLimit)));
    table->setModel(&model_);
    // Sized to their contents row by row as rows come (fitToRow), not by Qt's ResizeToContents,
    // which measures every row again at each new one: a full history made each calculation slow.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    // Fixed heights: fitToRow sets one default height from the first row instead of measuring
    // every row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < model_.columnCount(); ++column)
        table->horizontalHeader()->resizeSection(column, table->horizontalHeader()->sectionSizeHint(column));
    for (int row = 0; row < model_.rowCount(); ++row)
        fitToRow(row);
    connect(&model_, &QAbstractItemModel::rowsInserted, table, [this](const QModelIndex&, int, int last) {
        // Only the last inserted row is measured, since add inserts one row at a time.
        fitToRow(last);
        table->scrollToBottom();
    });
    savedLabel->hide();
    copyAction->setShortcuts(QKeySequence::Copy);
    // With window context and the action added to the window, the copy keys work wherever focus is
    // inside this window.
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, [this] { copySelectedRows(); });
    connect(copyButton, &QAbstractButton::clicked, this, [this] { copySelectedRows(); });
    // Both save triggers are wrapped in guarded, unlike the copy triggers.
    connect(saveAction, &QAction::triggered, this, guarded([this] { saveCsv(); }));
    connect(saveButton, &QAbstractButton::clicked, this, guarded([this] { saveCsv(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Columns only widen: a wide row that has gone leaves its width, as a user who widened one would.
void HistoryWindow::fitToRow(int row)
{
    QHeaderView* columns = table->horizontalHeader();
    int height = table->verticalHeader()->sectionSizeHint(row);
    // As ResizeToContents measures: the grid line included, the stretched last column left alone.
    const int grid = table->showGrid() ? 1 : 0;
    for (int column = 0; column < model_.columnCount(); ++column) {
        const QSize wanted = table->sizeHintForIndex(model_.index(row, column)) + QSize(grid, grid);
        // Example: a cell that wants 180 in a 150-wide column widens it to 180; one that wants 120
        // leaves it at 150.
        if (column + 1 < model_.columnCount() && wanted.width() > columns->sectionSize(column))
            columns->resizeSection(column, wanted.width());
        height = std::max(height, wanted.height());
    }
    // Every row is one line of the same font: the first row's height serves all.
    if (row == 0) {
        table->verticalHeader()->setDefaultSectionSize(height);
        table->verticalHeader()->resizeSection(0, height);
    }
}

QString HistoryWindow::selectedRowsText() const
{
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    // The selection comes in click order; sorting restores table order, which sheet keeps.
    std::sort(rows.begin(), rows.end());
    // An empty selection gives an empty list, which sheet turns into every row.
    return delimitedText(model_.sheet(rows), u'\t');
}

void HistoryWindow::copySelectedRows() const
{
    // With no rows nothing is copied, so the clipboard never receives a lone header line.
    if (model_.rowCount() > 0)
        QGuiApplication::clipboard()->setText(selectedRowsText());
}

void HistoryWindow::setSaveAsking(SaveAsking asking)
{
    saveAsking_ = std::move(asking);
}

QString HistoryWindow::saveCsv()
{
    // The field separator follows the newest entry's decimal separator: a semicolon with a decimal
    // comma, a comma otherwise.
    const QByteArray bytes = csvFileBytes(model_.sheet(), csvListSeparator(model_.separator()));
    const SaveRequest request{QStringLiteral("Зберегти журнал як CSV"),
                              QStringLiteral("журнал.csv"),
                              {{QStringLiteral("Таблиця CSV"), QStringLiteral("csv")}},
                              [&bytes](const QString& path) { return writeBytes(path, bytes); },
                              QStringLiteral("Не вдалося зберегти журнал у файл «%1»: %2.")};
    const QString written = saveFileAs(this, request, saveAsking_);
    // An empty path means no file was written, so the notice stays as it was.
    if (!written.isEmpty()) {
        savedLabel->setText(savedNotice(written));
        savedLabel->show();
    }
    return written;
}
