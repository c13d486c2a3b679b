/*
 * Paints a filled panel with up to two nested one-pixel bevels, outer then inner, and a
 * single-line caption in the space they leave. Each bevel setter stores its value and schedules a
 * repaint. The caption setter skips the repaint when the text is unchanged.
 */
#include "ui/widgets/captioned_panel.h"

#include <QPainter>

namespace {

// One-pixel bevel on the rectangle's edge; returns the rectangle inside it.
QRect drawBevel(QPainter& painter, const QRect& rect, CaptionedPanel::Bevel bevel, const QPalette& palette)
{
    if (bevel == CaptionedPanel::NoBevel) {
        return rect;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    // Raised lights the top and left edges and darkens the bottom and right; Lowered swaps the two
    // colours.
    const QColor topLeft = bevel == CaptionedPanel::Raised ? light : dark;
    const QColor bottomRight = bevel == CaptionedPanel::Raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    // Each bevel takes one pixel on every side: a 100×40 rect with both bevels leaves 96×36 for
    // the caption.
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

CaptionedPanel::CaptionedPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The bevels draw the border, so the QFrame frame is off, and the fill comes from the
    // palette's Button role.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QString CaptionedPanel::caption() const
{
    return caption_;
}

void CaptionedPanel::setCaption(const QString& caption)
{
    if (caption_ != caption) {
        caption_ = caption;
        update();
    }
}

CaptionedPanel::Bevel CaptionedPanel::bevelOuter() const
{
    return outer_;
}

void CaptionedPanel::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

CaptionedPanel::Bevel CaptionedPanel::bevelInner() const
{
    return inner_;
}

void CaptionedPanel::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void CaptionedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = drawBevel(painter, rect(), outer_, palette());
    inside = drawBevel(painter, inside, inner_, palette());
    if (caption_.isEmpty() || inside.isEmpty()) {
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int textHeight = painter.fontMetrics().height();
    const int top = inside.top() + (inside.height() - textHeight) / 2;
    const QRect line(inside.left(), top, inside.width(), textHeight);
    // A caption wider than the space is cut off at the inner bevel instead of drawing over it.
    painter.setClipRect(inside);
    // Only one line is drawn; tabs are expanded into spacing.
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs, caption_);
}
