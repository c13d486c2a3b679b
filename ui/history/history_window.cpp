#include "ui/history/history_window.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "ui/app/guard.h"
#include "ui/history/delimited_text.h"

namespace {

const QString kCsvFilter = QStringLiteral("Таблиця CSV (*.csv)");

SaveChoices csvSaveDialogs()
{
    SaveChoices choices = saveQuestionBoxes(QStringLiteral("Зберегти журнал"));
    choices.chooseFile = [](QWidget* parent, const QString& suggested) {
        // We ask about replacing ourselves, after the suffix is settled.
        QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Зберегти журнал як CSV"), suggested,
                                                    kCsvFilter, nullptr, QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".csv");
        return path;
    };
    return choices;
}

QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

HistoryWindow::HistoryWindow(HistoryModel& model, QWidget* parent)
    : TopLevelWindow(parent), model_(model), saveChoices_(csvSaveDialogs()), saveFolder_(QDir::homePath())
{
    setupUi(this);
    limitLabel->setText(limitLabel->text().replace(QStringLiteral("1000"), QString::number(HistoryModel::kLimit)));
    table->setModel(&model_);
    connect(&model_, &QAbstractItemModel::rowsInserted, table, [this] { table->scrollToBottom(); });
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

void HistoryWindow::open()
{
    if (!fitted_) {
        fitted_ = true;
        // Wide enough for long result texts, but never wider than the screen at a large scale.
        const int room = screen()->availableGeometry().width() * 9 / 10;
        resize(std::max(minimumWidth(), std::min(width(), room)), height());
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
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

void HistoryWindow::setSaveChoices(SaveChoices choices)
{
    saveChoices_ = std::move(choices);
}

QString HistoryWindow::saveCsv()
{
    const QByteArray bytes = csvFileBytes(model_.sheet(), csvListSeparator(model_.separator()));
    const QString written = saveAsked(
        this, QDir(saveFolder_).filePath(QStringLiteral("журнал.csv")), saveChoices_,
        [&bytes](const QString& path) { return writeBytes(path, bytes); },
        QStringLiteral("Не вдалося зберегти журнал у файл «%1»: %2."));
    if (!written.isEmpty())
        saveFolder_ = QFileInfo(written).absolutePath();
    return written;
}
