#pragma once
// Saving a file the user names: which file (asked), whether to replace one that
// is there (asked), and a clear message when it cannot be written. The questions
// are functions so that tests can answer them without dialogs.

#include <QString>
#include <functional>

class QWidget;

struct SaveChoices {
    // The path to write, or empty when the user gives up.
    std::function<QString(QWidget* parent, const QString& suggestedPath)> chooseFile;
    std::function<bool(QWidget* parent, const QString& path)> allowReplace;
    std::function<void(QWidget* parent, const QString& message)> reportFailure;
};

// The replace question and the failure report as message boxes with this title;
// chooseFile is left to the caller.
SaveChoices saveQuestionBoxes(const QString& title);

// Asks, writes with `write` (which returns what went wrong, or empty), and
// reports a failure as `failureText` with %1 the path and %2 the cause.
// Returns the path written, or empty when nothing was written.
QString saveAsked(QWidget* parent, const QString& suggestedPath, const SaveChoices& choices,
                  const std::function<QString(const QString& path)>& write, const QString& failureText);
