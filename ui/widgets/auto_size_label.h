#pragma once
// A label that, with autoSize on, resizes itself to its text with its left edge
// fixed whenever the text or font changes: at once when the text is set through
// this class (setText, clear, the text property); set through QLabel, whose
// setters cannot be overridden, when Qt announces the new size hint to the
// parent on the next pass of the event loop, or when the label is shown.
// Painting never resizes it.

#include <QLabel>

class AutoSizeLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    bool autoSize() const;
    void setAutoSize(bool on);
    void setText(const QString& text);
    void clear();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = true;
};
