/*
 * Small drawing helpers shared by the diagrams: fonts derived from the painter's, a paper fill, a
 * centred title, a centred two-part message for empty diagrams, wrapped foot lines aligned to the
 * bottom, and arrows. title and emptyMessage put the painter's font back before returning; the
 * pens they set stay set.
 */
#include "ui/diagrams/diagram_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace paint {

namespace {

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRectF linesBox(const QPainter& painter, const QRectF& area, const QString& text)
{
    // Measures wrapped text against the area's width with a 1e6 height, far taller than any text,
    // so the result is the full height of all wrapped lines.
    return QFontMetricsF(painter.font()).boundingRect(QRectF(0, 0, area.width(), 1e6), kWrapFlags, text);
}

} // namespace

QFont font(const QFont& base, int pixelSize, bool bold)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void paper(QPainter& painter, const QRectF& area)
{
    painter.fillRect(area, kPaper);
}

void title(QPainter& painter, const QRectF& area, const QString& text)
{
    const QFont base = painter.font();
    painter.setPen(kInk);
    painter.setFont(font(base, 17, true));
    painter.drawText(QRectF(area.left(), area.top() + 6, area.width(), 26), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.setFont(base);
}

void emptyMessage(QPainter& painter, const QRectF& area, const QString& name, const QString& reason)
{
    const QFont base = painter.font();
    // The text box is the area less 12% of its width on each side; for an area 800 wide, text
    // wraps within 608 pixels, starting 96 in.
    const QRectF box = area.adjusted(area.width() * 0.12, 0, -area.width() * 0.12, 0);
    painter.setPen(kInk);
    painter.setFont(font(base, 17, true));
    const QRectF nameBox = QFontMetricsF(painter.font()).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, name);
    painter.setFont(font(base, 14));
    const QRectF reasonBox =
        QFontMetricsF(painter.font()).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, reason);
    const double gap = 10;
    // The name, a 10-pixel gap and the reason are centred as one block; with heights 22 and 18 the
    // block is 50 high and starts 25 above the centre.
    double top = area.center().y() - (nameBox.height() + gap + reasonBox.height()) / 2;
    // Each font is set again before drawing, because measuring the second text replaced the first
    // one's font.
    painter.setFont(font(base, 17, true));
    painter.drawText(QRectF(box.left(), top, box.width(), nameBox.height()), Qt::AlignHCenter | Qt::TextWordWrap, name);
    top += nameBox.height() + gap;
    painter.setFont(font(base, 14));
    painter.setPen(kFaint);
    painter.drawText(QRectF(box.left(), top, box.width(), reasonBox.height()), Qt::AlignHCenter | Qt::TextWordWrap,
                     reason);
    painter.setFont(base);
}

double footLinesHeight(const QPainter& painter, const QRectF& area, const QStringList& lines)
{
    double height = 0;
    for (const QString& line : lines)
        height += linesBox(painter, area, line).height();
    return height;
}

double footLines(QPainter& painter, const QRectF& area, const QStringList& lines)
{
    const double height = footLinesHeight(painter, area, lines);
    // Lines stack downward from the bottom minus their total height, each measured with the same
    // flags it is drawn with, so the last one ends at the area's bottom.
    double top = area.bottom() - height;
    for (const QString& line : lines) {
        const double lineHeight = linesBox(painter, area, line).height();
        painter.drawText(QRectF(area.left(), top, area.width(), lineHeight), kWrapFlags, line);
        top += lineHeight;
    }
    return height;
}

double titleAndNotes(QPainter& painter, const QRectF& area, const std::string& titleText,
                     const std::vector<std::string>& notes)
{
    title(painter, area, text(titleText));
    painter.setFont(font(painter.font(), 13));
    QStringList lines;
    for (const std::string& note : notes)
        lines << text(note);
    // The notes sit 8 pixels in from each side and 6 above the bottom, in the 13-pixel font set
    // above.
    return footLines(painter, area.adjusted(8, 0, -8, -6), lines);
}

void arrow(QPainter& painter, const QPointF& from, const QPointF& to, double headLength)
{
    const QLineF line(from, to);
    const double length = line.length();
    // A zero-length arrow draws nothing, which also keeps the division below away from zero.
    if (length <= 0)
        return;
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    // The shaft stops at the head's base. Each side of the head reaches 0.38 of its length from
    // the shaft, so a head 10 long is 7.6 wide.
    const QPointF base = to - unit * headLength;
    painter.drawLine(from, base);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(base + normal * headLength * 0.38);
    head.lineTo(base - normal * headLength * 0.38);
    head.closeSubpath();
    // The head is filled in the pen's colour, so it matches the shaft.
    painter.fillPath(head, painter.pen().color());
}

} // namespace paint
