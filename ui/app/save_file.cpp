#include "ui/app/save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "ui/app/dialog_state.h"
#include "ui/app/wine.h"

namespace {

QString& lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

std::unique_ptr<QFileDialog> newSaveDialog(QWidget* parent, const SaveRequest& request, const QString& suggestedPath)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (runningUnderWine())
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    QStringList suffixes;
    for (const SaveType& type : request.types) {
        filters << QStringLiteral("%1 (*.%2)").arg(type.name, type.suffix);
        suffixes << type.suffix;
    }
    dialog->setNameFilters(filters);
    // The dialog appends the chosen type's suffix to a bare name, so the name it
    // asks about replacing is the name written.
    const qsizetype type = std::max<qsizetype>(0, suffixes.indexOf(QFileInfo(suggestedPath).suffix().toLower()));
    dialog->selectNameFilter(filters.value(type));
    dialog->setDefaultSuffix(suffixes.value(type));
    QFileDialog* d = dialog.get();
    QObject::connect(d, &QFileDialog::filterSelected, d, [d, filters, suffixes](const QString& filter) {
        d->setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
    });
    dialog->setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog->selectFile(QFileInfo(suggestedPath).fileName());
    return dialog;
}

QString chooseInDialog(QWidget* parent, const SaveRequest& request, const QString& suggestedPath)
{
    std::unique_ptr<QFileDialog> dialog;
    {
        const DialogStateShield shield;
        dialog = newSaveDialog(parent, request, suggestedPath);
    }
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString path = chosen ? dialog->selectedFiles().constFirst() : QString();
    const DialogStateShield shield;
    dialog.reset();
    return path;
}

} // namespace

SaveAsking saveDialogs()
{
    return {chooseInDialog, [](QWidget* parent, const QString& title, const QString& message) {
                QMessageBox::warning(parent, title, message);
            }};
}

QString saveFileAs(QWidget* parent, const SaveRequest& request, const SaveAsking& asking)
{
    const QString path = asking.choosePath(parent, request, QDir(lastFolder()).filePath(request.suggestedName));
    if (path.isEmpty())
        return {};
    lastFolder() = QFileInfo(path).absolutePath();
    const QString error = request.write(path);
    if (!error.isEmpty()) {
        asking.reportFailure(parent, request.title, request.failureText.arg(QDir::toNativeSeparators(path), error));
        return {};
    }
    return path;
}

QString savedNotice(const QString& path)
{
    return QStringLiteral("Збережено у файл «%1».").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

void keepDialogStateInMemory()
{
    // QFileDialog reads and writes QSettings(UserScope, "QtProject") in the native
    // format: an INI file outside Windows, whose folder can be moved here into the
    // read-only resources, where it can be neither created nor written. The
    // registry has no such path: DialogStateShield keeps the dialog from it.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral(":/no-settings"));
}
