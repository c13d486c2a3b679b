#include "ui/rlc/subscript_label.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include "ui/diagrams/diagram_painting.h"
#include "ui/rlc/rlc_model.h"

namespace {

constexpr double kRoom = 3;

} // namespace

SubscriptLabel::SubscriptLabel(const std::string& text, const QFont& font)
{
    text_.setDocumentMargin(0);
    text_.setDefaultFont(font);
    text_.setHtml(subscriptHtml(QString::fromStdString(text)));
}

QSizeF SubscriptLabel::size() const
{
    return text_.size() + QSizeF(2 * kRoom, 0);
}

void SubscriptLabel::draw(QPainter& painter, const QPointF& topLeft, const QColor& colour) const
{
    painter.fillRect(QRectF(topLeft, size()), paint::kPaper);
    painter.save();
    painter.translate(topLeft + QPointF(kRoom, 0));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour);
    text_.documentLayout()->draw(&painter, context);
    painter.restore();
}
