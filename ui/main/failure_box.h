#pragma once
// The failure box: a standard critical message box with one "OK" button, whose
// message is always readable whole. The text wraps within the box, inside a
// word where one word is wider than the box (as the desktop's own message box
// does), and a message taller than the screen scrolls. The text itself, the
// caption and the button stay exactly as given.

#include <QMessageBox>

class MessageView;

class FailureBox : public QMessageBox {
    Q_OBJECT
public:
    FailureBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The box lays itself out again on some changes; the view keeps its place.
    void PutViewInPlaceOfLabel();
    void KeepWithinScreen();

    MessageView* view_;
};
