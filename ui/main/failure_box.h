#pragma once
// Not a QMessageBox: its label neither breaks inside a word nor scrolls, so a long number would be cut.
// The failure box: laid out, sized and announced as the toolkit's critical
// message box with one "OK" button, but with a message that is always readable
// whole. The text wraps within the box, inside a word where one word is wider
// than the box (as the desktop's own message box does), and a message taller
// than the screen scrolls. The text, the caption and the button stay exactly
// as given. Ctrl+C copies the box as the desktop's message boxes do.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class MessageView;

class FailureBox : public QDialog {
    Q_OBJECT
public:
    FailureBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followStyle();
    void fitToText();
    void keepWithinScreen();

    QString text_;
    QLabel* icon_;
    MessageView* view_;
    QDialogButtonBox* buttons_;
};
