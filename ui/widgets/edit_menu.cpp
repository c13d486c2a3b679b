/*
 * Builds the input field's context menu. createEditMenu reads the field's state once, when the
 * menu is built: whether it is editable, whether it echoes its text normally, and whether it has a
 * selection. That state decides which actions appear and which are enabled. addAction names each
 * action and adds a theme icon when one exists, and withKey adds the shortcut key to the caption.
 * Triggered actions call back into the field: Paste goes through the field's pasteFirstLine, and
 * Delete goes through deleteSelection, which closes the undo step around the removal.
 */
#include "ui/widgets/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>

#include "ui/widgets/input_field.h"

namespace {

// Returns the caption alone when the application hides shortcuts in context menus. Otherwise it
// appends a tab and the platform's text for the standard key, so "&Copy" becomes "&Copy\tCtrl+C"
// where Copy is Ctrl+C.
QString withKey(const QString& caption, QKeySequence::StandardKey key)
{
    // Qt also leaves the key out when a shortcut in reach takes it; the fields' window has none on these keys.
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        return caption;
    }
    // QMenu shows the text after the tab in its own shortcut column.
    return caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Adds an action with the given caption, object name and enabled state. The icon comes from the
// current icon theme and is left unset when the theme has no icon of that name.
QAction* addAction(QMenu& menu, const QString& text, const QString& name, const QString& icon, bool enabled)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    action->setEnabled(enabled);
    const QIcon themed = QIcon::fromTheme(icon);
    if (!themed.isNull()) {
        action->setIcon(themed);
    }
    return action;
}

// Shorthand for actions whose icon name equals their object name, which holds for every action
// here except Select All.
QAction* addAction(QMenu& menu, const QString& text, const QString& name, bool enabled)
{
    return addAction(menu, text, name, name, enabled);
}

// Qt's Delete (a private slot) makes the removal an undo step of its own, so
// what is typed next is undone apart from it. del() leaves the step open; a
// caret move closes it, and in an emptied field so does clear().
void deleteSelection(QLineEdit& field)
{
    // Returns at once because del() with no selection would remove the character after the caret.
    if (!field.hasSelectedText()) {
        return;
    }
    field.del();
    // Signals are blocked so the caret moves and clear() below send nothing to the field's
    // listeners.
    const QSignalBlocker quiet(field);
    const int at = field.cursorPosition();
    if (field.text().isEmpty()) {
        field.clear();
    } else {
        // Stepping one place away and back leaves the caret where del() put it. The step goes left
        // unless the caret is at 0, where it goes right; that position exists because the text is
        // not empty. For example, a caret at 3 moves to 2 and then back to 3.
        field.setCursorPosition(at > 0 ? at - 1 : at + 1);
        field.setCursorPosition(at);
    }
}

} // namespace

QMenu* createEditMenu(InputField& field)
{
    // The menu is a child of the field, so the field deletes it if nothing else does;
    // contextMenuEvent also makes it delete itself on close.
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !field.isReadOnly();
    // A password is neither cut nor copied.
    const bool readable = field.echoMode() == QLineEdit::Normal;
    const bool selected = field.hasSelectedText();

    // A read-only field gets no Undo, Redo, Cut, Paste or Delete; only Copy and Select All remain.
    if (editable) {
        QAction* undo = addAction(*menu, withKey(QLineEdit::tr("&Undo"), QKeySequence::Undo),
                                  QStringLiteral("edit-undo"), field.isUndoAvailable());
        QObject::connect(undo, &QAction::triggered, &field, &QLineEdit::undo);
        QAction* redo = addAction(*menu, withKey(QLineEdit::tr("&Redo"), QKeySequence::Redo),
                                  QStringLiteral("edit-redo"), field.isRedoAvailable());
        QObject::connect(redo, &QAction::triggered, &field, &QLineEdit::redo);
        menu->addSeparator();
        QAction* cut = addAction(*menu, withKey(QLineEdit::tr("Cu&t"), QKeySequence::Cut), QStringLiteral("edit-cut"),
                                 selected && readable);
        QObject::connect(cut, &QAction::triggered, &field, &QLineEdit::cut);
    }

    // Copy is always shown, but it needs a selection in a field that echoes its text normally.
    QAction* copy = addAction(*menu, withKey(QLineEdit::tr("&Copy"), QKeySequence::Copy), QStringLiteral("edit-copy"),
                              selected && readable);
    QObject::connect(copy, &QAction::triggered, &field, &QLineEdit::copy);

    if (editable) {
        // Paste is enabled whenever the clipboard holds any text, even text whose first line is
        // empty; pasteFirstLine then changes nothing unless a selection is to be replaced.
        QAction* paste = addAction(*menu, withKey(QLineEdit::tr("&Paste"), QKeySequence::Paste),
                                   QStringLiteral("edit-paste"), !QGuiApplication::clipboard()->text().isEmpty());
        QObject::connect(paste, &QAction::triggered, &field, [&field] { field.pasteFirstLine(); });
        // Delete carries no key in its caption and is enabled only when non-empty text has a
        // selection.
        QAction* erase = addAction(*menu, QLineEdit::tr("Delete"), QStringLiteral("edit-delete"),
                                   !field.text().isEmpty() && selected);
        QObject::connect(erase, &QAction::triggered, &field, [&field] { deleteSelection(field); });
    }

    menu->addSeparator();
    // True only when the selection runs from 0 to the end. For "abc" that means start 0 and length
    // 3. An empty text gives start -1, so the result is false there, and the empty-text check
    // disables the action anyway.
    const bool allSelected = field.selectionStart() == 0 && field.selectionLength() == field.text().size();
    // Select All is the one action whose object name differs from its icon name, so it uses the
    // longer overload.
    QAction* all =
        addAction(*menu, withKey(QLineEdit::tr("Select All"), QKeySequence::SelectAll), QStringLiteral("select-all"),
                  QStringLiteral("edit-select-all"), !field.text().isEmpty() && !allSelected);
    QObject::connect(all, &QAction::triggered, &field, &QLineEdit::selectAll);
    return menu;
}
