#pragma once
// The failure box's message: plain text laid out by a text document that may
// break inside a word where one word is wider than the box, and that scrolls
// when the box cannot be as tall as the text. It looks like a label.

#include <QTextDocument>
#include <QTextEdit>

class MessageView : public QTextEdit {
    Q_OBJECT
public:
    explicit MessageView(QWidget* parent = nullptr);

    void setMessage(const QString& text);

    // The widest the text may make the box before it wraps.
    static constexpr int kWrapWidth = 420;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    int naturalWidth() const;

    mutable QTextDocument measure_;
};
