#include "ui/kit/panel.h"

#include <QPainter>

namespace {

// One-pixel bevel on the rectangle's edge; returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, TPanel::Bevel bevel, const QPalette& palette)
{
    if (bevel == TPanel::bvNone) {
        return rect;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == TPanel::bvRaised ? light : dark;
    const QColor bottomRight = bevel == TPanel::bvRaised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QString TPanel::caption() const
{
    return caption_;
}

void TPanel::setCaption(const QString& caption)
{
    if (caption_ != caption) {
        caption_ = caption;
        update();
    }
}

TPanel::Bevel TPanel::bevelOuter() const
{
    return outer_;
}

void TPanel::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

TPanel::Bevel TPanel::bevelInner() const
{
    return inner_;
}

void TPanel::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = DrawBevel(painter, rect(), outer_, palette());
    inside = DrawBevel(painter, inside, inner_, palette());
    if (caption_.isEmpty() || inside.isEmpty()) {
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int textHeight = painter.fontMetrics().height();
    const int top = inside.top() + (inside.height() - textHeight) / 2;
    const QRect line(inside.left(), top, inside.width(), textHeight);
    painter.setClipRect(inside);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs, caption_);
}
