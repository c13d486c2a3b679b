#include "ui/kit/auto_size_label.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {}

bool AutoSizeLabel::autoSize() const
{
    return autoSize_;
}

void AutoSizeLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToText();
}

void AutoSizeLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fitToText();
}

void AutoSizeLabel::clear()
{
    QLabel::clear();
    fitToText();
}

void AutoSizeLabel::paintEvent(QPaintEvent* event)
{
    fitToText();
    QLabel::paintEvent(event);
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitToText();
    }
}

void AutoSizeLabel::fitToText()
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
