#pragma once
// A label that, with autoSize on, resizes itself to its text with its left edge
// fixed whenever the text or font changes.

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit TLabel(QWidget* parent = nullptr);

    bool autoSize() const;
    void setAutoSize(bool on);
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = true;
};
