#pragma once
// How the clock's text is laid out and drawn. A tick usually changes only the
// last digits, so the text is split before its last run of digits: the head
// is laid out and drawn once per change into a picture, and each tail is laid
// out once and kept. Text outside the simple left-to-right scripts, or in a
// right-to-left widget, is laid out whole every time, so joining and
// bidirectional ordering stay right.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPainter;

class ClockFace {
public:
    // The extent of the text as it is drawn in the font, in a paragraph of the
    // given direction.
    QSizeF Extent(const QString& text, const QFont& font, Qt::LayoutDirection direction);

    // Fills an area of the given size from its top-left corner with the
    // background and draws the text at the top of the contents, at their left
    // or, for right-to-left text, their right. The painter's font must be the
    // font.
    void Draw(QPainter& painter, QSize area, const QRect& contents, const QString& text, const QFont& font,
              const QBrush& background, const QColor& ink);

private:
    void use(const QFont& font, Qt::LayoutDirection direction);
    const QStaticText& laidOut(QStaticText& slot, const QString& text);
    const QStaticText& tail(const QString& text);
    const QImage& headPicture(QSize area, qreal ratio, QPointF origin, const QString& head,
                              const QBrush& background, const QColor& ink);

    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    QStaticText whole_;
    QStaticText head_;
    QHash<QString, QStaticText> tails_;

    struct HeadPicture {
        QImage image;
        QString head;
        QSize area;
        qreal ratio = 0;
        QPointF origin;
        QBrush background;
        QColor ink;
    } picture_;
};
