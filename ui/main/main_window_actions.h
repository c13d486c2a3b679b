#pragma once
// Every action of the main window as an action of the window with its key, in
// the order of its context menu. Each runs what its button runs, through the
// button itself, so it is guarded and reports failures as the click does.
// Keys: digits and function keys, which every keyboard layout has and which an
// input field never takes as text.

#include "ui/main/tool_snapshot.h"

class QAction;
class QKeySequence;
class QString;
class QWidget;
class MainWindow;

void addMainWindowActions(MainWindow& window);

// A new action for another window (diagrams, history), put into the main
// window's list before its exit group; the caller connects it.
QAction* addMainWindowAction(QWidget& window, const QString& text, const QKeySequence& keys, const QString& name);

// The tool's inputs and results as one labelled line on the clipboard.
void copyToolToClipboard(const QWidget& window, Tool tool);
