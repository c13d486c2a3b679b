#include "ui/widgets/auto_size_label.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent)
{
    if (parent) {
        parent->installEventFilter(this);
    }
}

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

bool AutoSizeLabel::event(QEvent* event)
{
    // A new size hint is announced to the parent; follow the parent.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) {
        parentWidget()->removeEventFilter(this);
    }
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
    }
    // A hidden label announces nothing; it catches up when shown.
    if (event->type() == QEvent::Show) {
        fitToText();
    }
    return handled;
}

bool AutoSizeLabel::eventFilter(QObject* watched, QEvent* event)
{
    // QLabel's setters announce the new size hint with a layout request to the parent.
    if (watched == parentWidget() && event->type() == QEvent::LayoutRequest) {
        fitToText();
    }
    return QLabel::eventFilter(watched, event);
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
