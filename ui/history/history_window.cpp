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
    limitLabel->setText(limitLabel->text().replace(QStringLiteral("1000"), QString::number(HistoryModel::kLimit)));
    table->setModel(&model_);
    connect(&model_, &QAbstractItemModel::rowsInserted, table, [this] { table->scrollToBottom(); });
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Fitted at each new row as well, not only when the header next lays itself out.
    connect(&model_, &QAbstractItemModel::rowsInserted, table, [this] { table->resizeColumnsToContents(); });
    savedLabel->hide();
    copyAction->setShortcuts(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, [this] { copySelectedRows(); });
    connect(copyButton, &QAbstractButton::clicked, this, [this] { copySelectedRows(); });
    connect(saveAction, &QAction::triggered, this, guarded([this] { saveCsv(); }));
    connect(saveButton, &QAbstractButton::clicked, this, guarded([this] { saveCsv(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QString HistoryWindow::selectedRowsText() const
{
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return delimitedText(model_.sheet(rows), u'\t');
}

void HistoryWindow::copySelectedRows() const
{
    if (model_.rowCount() > 0)
        QGuiApplication::clipboard()->setText(selectedRowsText());
}

void HistoryWindow::setSaveAsking(SaveAsking asking)
{
    saveAsking_ = std::move(asking);
}

QString HistoryWindow::saveCsv()
{
    const QByteArray bytes = csvFileBytes(model_.sheet(), csvListSeparator(model_.separator()));
    const SaveRequest request{QStringLiteral("Зберегти журнал як CSV"),
                              QStringLiteral("журнал.csv"),
                              {{QStringLiteral("Таблиця CSV"), QStringLiteral("csv")}},
                              [&bytes](const QString& path) { return writeBytes(path, bytes); },
                              QStringLiteral("Не вдалося зберегти журнал у файл «%1»: %2.")};
    const QString written = saveFileAs(this, request, saveAsking_);
    if (!written.isEmpty()) {
        savedLabel->setText(savedNotice(written));
        savedLabel->show();
    }
    return written;
}
