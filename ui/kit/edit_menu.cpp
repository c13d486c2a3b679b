#include "ui/kit/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>

#include "ui/kit/input_field.h"

namespace {

QString WithKey(const QString& caption, QKeySequence::StandardKey key)
{
    // Qt also leaves the key out when a shortcut in reach takes it; the fields' window has none on these keys.
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        return caption;
    }
    return caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddAction(QMenu& menu, const QString& text, const QString& name, const QString& icon, bool enabled)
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

QAction* AddAction(QMenu& menu, const QString& text, const QString& name, bool enabled)
{
    return AddAction(menu, text, name, name, enabled);
}

// Qt's Delete (a private slot) makes the removal an undo step of its own, so
// what is typed next is undone apart from it. del() leaves the step open; a
// caret move closes it, and in an emptied field so does clear().
void DeleteSelection(QLineEdit& field)
{
    if (!field.hasSelectedText()) {
        return;
    }
    field.del();
    const QSignalBlocker quiet(field);
    const int at = field.cursorPosition();
    if (field.text().isEmpty()) {
        field.clear();
    } else {
        field.setCursorPosition(at > 0 ? at - 1 : at + 1);
        field.setCursorPosition(at);
    }
}

} // namespace

QMenu* CreateEditMenu(InputField& field)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !field.isReadOnly();
    // A password is neither cut nor copied.
    const bool readable = field.echoMode() == QLineEdit::Normal;
    const bool selected = field.hasSelectedText();

    if (editable) {
        QAction* undo = AddAction(*menu, WithKey(QLineEdit::tr("&Undo"), QKeySequence::Undo),
                                  QStringLiteral("edit-undo"), field.isUndoAvailable());
        QObject::connect(undo, &QAction::triggered, &field, &QLineEdit::undo);
        QAction* redo = AddAction(*menu, WithKey(QLineEdit::tr("&Redo"), QKeySequence::Redo),
                                  QStringLiteral("edit-redo"), field.isRedoAvailable());
        QObject::connect(redo, &QAction::triggered, &field, &QLineEdit::redo);
        menu->addSeparator();
        QAction* cut = AddAction(*menu, WithKey(QLineEdit::tr("Cu&t"), QKeySequence::Cut), QStringLiteral("edit-cut"),
                                 selected && readable);
        QObject::connect(cut, &QAction::triggered, &field, &QLineEdit::cut);
    }

    QAction* copy = AddAction(*menu, WithKey(QLineEdit::tr("&Copy"), QKeySequence::Copy), QStringLiteral("edit-copy"),
                              selected && readable);
    QObject::connect(copy, &QAction::triggered, &field, &QLineEdit::copy);

    if (editable) {
        QAction* paste = AddAction(*menu, WithKey(QLineEdit::tr("&Paste"), QKeySequence::Paste),
                                   QStringLiteral("edit-paste"), !QGuiApplication::clipboard()->text().isEmpty());
        QObject::connect(paste, &QAction::triggered, &field, [&field] { field.PasteFirstLine(); });
        QAction* erase = AddAction(*menu, QLineEdit::tr("Delete"), QStringLiteral("edit-delete"),
                                   !field.text().isEmpty() && selected);
        QObject::connect(erase, &QAction::triggered, &field, [&field] { DeleteSelection(field); });
    }

    menu->addSeparator();
    const bool allSelected = field.selectionStart() == 0 && field.selectionLength() == field.text().size();
    QAction* all =
        AddAction(*menu, WithKey(QLineEdit::tr("Select All"), QKeySequence::SelectAll), QStringLiteral("select-all"),
                  QStringLiteral("edit-select-all"), !field.text().isEmpty() && !allSelected);
    QObject::connect(all, &QAction::triggered, &field, &QLineEdit::selectAll);
    return menu;
}
