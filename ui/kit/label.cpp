#include "ui/kit/label.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

bool TLabel::autoSize() const
{
    return autoSize_;
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToText();
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fitToText();
}

void TLabel::clear()
{
    QLabel::clear();
    fitToText();
}

void TLabel::paintEvent(QPaintEvent* event)
{
    fitToText();
    QLabel::paintEvent(event);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitToText();
    }
}

void TLabel::fitToText()
{
    // resize() keeps the top-left corner where it is.
    if (autoSize_) {
        // A wrapping label keeps its width and takes the height its lines need.
        const QSize fitted = wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint();
        if (size() != fitted) {
            resize(fitted);
        }
    }
}
