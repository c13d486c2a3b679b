#include "ui/kit/clock_face.h"

#include <QPainter>
#include <QTextOption>

namespace {

// Tails are the seconds, or the seconds with a day-half designator: a few
// hundred at most. The bound only guards against a format with more.
constexpr qsizetype kMostTails = 256;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where the text splits into a head kept as a picture and a tail: the start
// of its last run of digits, or 0 when it is laid out whole.
qsizetype SplitPoint(const QString& text, Qt::LayoutDirection direction)
{
    // Below U+0590 lie only scripts that neither join nor run right to left,
    // so in a left-to-right paragraph two parts laid out apart sit exactly as
    // the whole would.
    if (direction != Qt::LeftToRight) {
        return 0;
    }
    for (QChar c : text) {
        if (c.unicode() >= 0x0590) {
            return 0;
        }
    }
    qsizetype end = text.size();
    while (end > 0 && !IsDigit(text[end - 1])) {
        --end;
    }
    qsizetype start = end;
    while (start > 0 && IsDigit(text[start - 1])) {
        --start;
    }
    return end > 0 ? start : 0;
}

} // namespace

void ClockFace::use(const QFont& font, Qt::LayoutDirection direction)
{
    if (font == font_ && direction == direction_) {
        return;
    }
    font_ = font;
    direction_ = direction;
    whole_ = QStaticText();
    head_ = QStaticText();
    tails_.clear();
    picture_ = HeadPicture();
}

const QStaticText& ClockFace::laidOut(QStaticText& slot, const QString& text)
{
    if (slot.text() != text || slot.text().isNull()) {
        // The paragraph runs the way the text's first strong letter does, as
        // a label's does.
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        slot.setTextOption(option);
        slot.setTextFormat(Qt::PlainText);
        slot.setText(text);
        slot.prepare(QTransform(), font_);
    }
    return slot;
}

const QStaticText& ClockFace::tail(const QString& text)
{
    auto found = tails_.find(text);
    if (found == tails_.end()) {
        if (tails_.size() >= kMostTails) {
            tails_.clear();
        }
        found = tails_.insert(text, QStaticText());
        laidOut(*found, text);
    }
    return *found;
}

QSizeF ClockFace::Extent(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    use(font, direction);
    const qsizetype split = SplitPoint(text, direction);
    if (split == 0) {
        return laidOut(whole_, text).size();
    }
    const QSizeF head = laidOut(head_, text.left(split)).size();
    const QSizeF rest = tail(text.mid(split)).size();
    return QSizeF(head.width() + rest.width(), qMax(head.height(), rest.height()));
}

const QImage& ClockFace::headPicture(QSize area, qreal ratio, QPointF origin, const QString& head,
                                     const QBrush& background, const QColor& ink)
{
    HeadPicture& p = picture_;
    if (p.head != head || p.area != area || p.ratio != ratio || p.origin != origin ||
        p.background != background || p.ink != ink || p.image.isNull()) {
        p = HeadPicture{QImage(area * ratio, QImage::Format_RGB32), head, area, ratio, origin, background, ink};
        p.image.setDevicePixelRatio(ratio);
        QPainter painter(&p.image);
        painter.setFont(font_);
        painter.setLayoutDirection(direction_);
        painter.fillRect(QRect(QPoint(), area), background);
        painter.setPen(ink);
        painter.drawStaticText(origin, laidOut(head_, head));
    }
    return p.image;
}

void ClockFace::Draw(QPainter& painter, QSize area, const QRect& contents, const QString& text, const QFont& font,
                     const QBrush& background, const QColor& ink)
{
    use(font, painter.layoutDirection());
    const qsizetype split = SplitPoint(text, direction_);
    QPointF origin = contents.topLeft();
    if (split == 0 || area.isEmpty()) {
        const QStaticText& whole = laidOut(whole_, text);
        if (text.isRightToLeft()) {
            origin.rx() += contents.width() - whole.size().width();
        }
        painter.fillRect(QRect(QPoint(), area), background);
        painter.setPen(ink);
        painter.drawStaticText(origin, whole);
        return;
    }
    const QString head = text.left(split);
    const QImage& picture = headPicture(area, painter.device()->devicePixelRatioF(), origin, head, background, ink);
    painter.drawImage(QPoint(), picture);
    painter.setPen(ink);
    const qreal headWidth = laidOut(head_, head).size().width();
    painter.drawStaticText(origin + QPointF(headWidth, 0), tail(text.mid(split)));
}
