/*
 * Builds message-box answers for SaveChoices, and runs the ask-then-write sequence through
 * whatever functions a SaveChoices holds.
 */
#include "ui/app/save_choices.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

SaveChoices saveQuestionBoxes(const QString& title)
{
    SaveChoices choices;
    choices.allowReplace = [title](QWidget* parent, const QString& path) {
        // No is the default button, so pressing Enter keeps the existing file.
        return QMessageBox::question(
                   parent, title,
                   QStringLiteral("Файл «%1» уже існує. Замінити його?").arg(QDir::toNativeSeparators(path)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    choices.reportFailure = [title](QWidget* parent, const QString& message) {
        QMessageBox::warning(parent, title, message);
    };
    return choices;
}

QString saveAsked(QWidget* parent, const QString& suggestedPath, const SaveChoices& choices,
                  const std::function<QString(const QString& path)>& write, const QString& failureText)
{
    const QString path = choices.chooseFile(parent, suggestedPath);
    if (path.isEmpty())
        return {};
    // The replace question is asked only when the path already exists; a No returns before write
    // is called.
    if (QFileInfo::exists(path) && !choices.allowReplace(parent, path))
        return {};
    const QString error = write(path);
    if (!error.isEmpty()) {
        // failureText gets the path with native separators as %1, and the error text returned by
        // write as %2.
        choices.reportFailure(parent, failureText.arg(QDir::toNativeSeparators(path), error));
        return {};
    }
    return path;
}
