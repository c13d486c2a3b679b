#include "ui/main/message_view.h"

#include <QtMath>

MessageView::MessageView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is as tall as the text unless the screen is not (then always
    // on): a bar that comes and goes would narrow the text it was sized for.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    measure_.setDocumentMargin(0);
    QTextOption option = measure_.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measure_.setDefaultTextOption(option);
    // Drawn on the window's background in the window's text colour, as a label is.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MessageView::setMessage(const QString& text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    setPlainText(text);
    measure_.setPlainText(text);
    updateGeometry();
}

QSize MessageView::sizeHint() const
{
    return minimumSizeHint();
}

QSize MessageView::minimumSizeHint() const
{
    const int width = qMin(naturalWidth(), kWrapWidth);
    return {width, heightForWidth(width)};
}

bool MessageView::hasHeightForWidth() const
{
    return true;
}

int MessageView::heightForWidth(int width) const
{
    measure_.setDefaultFont(font());
    measure_.setTextWidth(width);
    return qCeil(measure_.size().height());
}

int MessageView::naturalWidth() const
{
    measure_.setDefaultFont(font());
    measure_.setTextWidth(-1);
    return qCeil(measure_.idealWidth());
}
