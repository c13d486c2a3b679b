#pragma once
// Every "Зберегти як…" of the program: one file dialog that appends the chosen
// type's suffix and itself asks before replacing a file; the last folder kept for
// the program's run only; a clear message when the file cannot be written. The
// dialog and the message are functions so that tests answer them without windows.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct SaveType {
    QString name; // "Зображення PNG"
    QString suffix; // "png"
};

struct SaveRequest {
    QString title; // of the dialog and of the failure message
    QString suggestedName; // with the suffix of one of the types
    QList<SaveType> types;
    std::function<QString(const QString& path)> write; // what went wrong, or empty
    QString failureText; // %1 the path, %2 the cause
};

struct SaveAsking {
    // The file the user settled on, replacing agreed; empty when given up.
    std::function<QString(QWidget* parent, const SaveRequest& request, const QString& suggestedPath)> choosePath;
    std::function<void(QWidget* parent, const QString& title, const QString& message)> reportFailure;
};

// The file dialog (Qt's own under Wine, whose native one crashes on Cyrillic
// names) and a warning box.
SaveAsking saveDialogs();

// Asks, writes, reports a failure; the path written, or empty.
QString saveFileAs(QWidget* parent, const SaveRequest& request, const SaveAsking& asking);

// What a window says after a save.
QString savedNotice(const QString& path);

// Qt's file dialog keeps its state under the user's settings ("QtProject");
// afterwards it is kept nowhere, since the program writes nothing unasked.
// Call before the first dialog.
void keepDialogStateInMemory();
