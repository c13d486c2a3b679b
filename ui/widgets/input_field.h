#pragma once
// The input field: a single-line edit. The keypad's decimal key types the
// regional decimal separator whatever the keyboard layout sends, and a pasted
// or dropped text keeps only what stands before its first line break, as a
// single-line edit control of the desktop does; that holds for its context
// menu's Paste too, the menu being our own copy of Qt's (edit_menu.h). Typed
// text is untouched.

#include <QClipboard>
#include <QLineEdit>

class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget* parent = nullptr);

    // What stands before the first CR or LF.
    static QString firstLine(const QString& text);

    // Replaces the selection with the first line of the clipboard's text.
    void pasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
