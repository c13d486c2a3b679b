/*
 * Adjusts a QLineEdit's input paths. Keyboard paste, middle-click paste, drop and the context
 * menu's Paste all pass their text through firstLine, which cuts it at the first line break. The
 * keypad's decimal key is re-sent carrying the regional decimal separator. All other events go to
 * QLineEdit unchanged.
 */
#include "ui/widgets/input_field.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "ui/app/regional_settings.h"
#include "ui/widgets/edit_menu.h"

namespace {

// Layouts send "." or "," (KP_Decimal, KP_Separator); with Num Lock off the
// same key is Delete and stays so.
bool isKeypadDecimalKey(const QKeyEvent& event)
{
    // Shift and the keypad flag are allowed; any other modifier, such as Ctrl, leaves the key to
    // QLineEdit. A key that sends no text is not rewritten.
    const Qt::KeyboardModifiers others = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return (event.modifiers() & Qt::KeypadModifier) && others == Qt::NoModifier
        && (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma) && !event.text().isEmpty();
}

} // namespace

InputField::InputField(QWidget* parent) : QLineEdit(parent)
{
}

QString InputField::firstLine(const QString& text)
{
    // CR and LF both end the line, so "12\r\n34" gives "12", and a text with no break is returned
    // whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            return text.left(i);
        }
    }
    return text;
}

void InputField::pasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly()) {
        return;
    }
    const QString text = firstLine(QGuiApplication::clipboard()->text(mode));
    // An empty first line is still inserted over a selection, which removes it; pasting "\n5" over
    // a selected part therefore deletes that part. With no selection, an empty line is skipped.
    if (!text.isEmpty() || hasSelectedText()) {
        insert(text);
    }
}

void InputField::keyPressEvent(QKeyEvent* event)
{
    // The shortcut is handled here so that it takes the same first-line path as the menu and the
    // middle click.
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine();
        event->accept();
        return;
    }
    if (isKeypadDecimalKey(*event)) {
        // The copy keeps the key, modifiers, repeat flag and count and changes only the text, so
        // QLineEdit types the separator, for example "," where the regional settings use a comma.
        // Whether QLineEdit accepted it is then handed back to the original event.
        QKeyEvent regional(event->type(), event->key(), event->modifiers(),
                           QString(QChar::fromLatin1(RegionalSettings::current().decimalSeparator())),
                           event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&regional);
        event->setAccepted(regional.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputField::mouseReleaseEvent(QMouseEvent* event)
{
    // Only on platforms with a selection clipboard. deselect() makes the paste go in at the caret
    // instead of replacing whatever is selected.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InputField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createEditMenu(*this);
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void InputField::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The drop is replayed with local data holding only the first line, as plain text; other
    // formats the source offered are not passed on.
    QMimeData dropped;
    dropped.setText(firstLine(event->mimeData()->text()));
    QDropEvent trimmed(event->position(), event->possibleActions(), &dropped, event->buttons(), event->modifiers(),
                       event->type());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    // The chosen action and the acceptance go back to the real event, so the drag source learns
    // whether its text was moved or copied.
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}
