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

#include "ui/history/delimited_text.h"
#include "ui/kit/guard.h"
#include "ui/kit/regional_settings.h"

namespace {

const QString kCsvFilter = QStringLiteral("Таблиця CSV (*.csv)");

SaveChoices CsvSaveDialogs()
{
    SaveChoices choices = SaveQuestionBoxes(QStringLiteral("Зберегти журнал"));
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

QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : TopLevelWindow(parent), saveChoices_(CsvSaveDialogs()), saveFolder_(QDir::homePath())
{
    setupUi(this);
    limitLabel->setText(limitLabel->text().replace(QStringLiteral("1000"), QString::number(HistoryModel::kLimit)));
    table->setModel(&model_);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    copyAction->setShortcuts(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, [this] { CopySelectedRows(); });
    connect(copyButton, &QAbstractButton::clicked, this, [this] { CopySelectedRows(); });
    connect(saveAction, &QAction::triggered, this, Guarded([this] { SaveCsv(); }));
    connect(saveButton, &QAbstractButton::clicked, this, Guarded([this] { SaveCsv(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HistoryWindow::Open()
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

void HistoryWindow::AddRow(const QStringList& row)
{
    model_.Add(row);
    table->scrollToBottom();
}

QString HistoryWindow::SelectedRowsText() const
{
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<QStringList> fields;
    for (int row : rows)
        fields << model_.Rows().at(row);
    if (rows.isEmpty())
        fields = model_.Rows();
    return DelimitedText(fields, u'\t');
}

void HistoryWindow::CopySelectedRows() const
{
    if (model_.rowCount() > 0)
        QGuiApplication::clipboard()->setText(SelectedRowsText());
}

void HistoryWindow::SetSaveChoices(SaveChoices choices)
{
    saveChoices_ = std::move(choices);
}

QString HistoryWindow::SaveCsv()
{
    QList<QStringList> rows{HistoryModel::Headers()};
    rows << model_.Rows();
    const QByteArray bytes = CsvFileBytes(rows, CsvListSeparator(RegionalSettings::Current().DecimalSeparator()));
    const QString written = SaveAsked(
        this, QDir(saveFolder_).filePath(QStringLiteral("журнал.csv")), saveChoices_,
        [&bytes](const QString& path) { return WriteBytes(path, bytes); },
        QStringLiteral("Не вдалося зберегти журнал у файл «%1»: %2."));
    if (!written.isEmpty())
        saveFolder_ = QFileInfo(written).absolutePath();
    return written;
}
