#pragma once
// A label that, with autoSize on, resizes itself to its text with its left edge
// fixed whenever the text or font changes: at once when the text is set through
// this class (setText, clear, the text property), and before it is next painted
// when it is set through QLabel, whose setters cannot be overridden.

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
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = true;
};
