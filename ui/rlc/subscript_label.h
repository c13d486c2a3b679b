#pragma once
// A label of the RLC pictures with its subscripts set as subscripts ("U_R" as U with R below
// it), on a white backing so that the lines under it do not cross the text.

#include <QColor>
#include <QTextDocument>
#include <string>

class QPainter;

class SubscriptLabel {
public:
    SubscriptLabel(const std::string& text, const QFont& font);

    // The backing's size: the text and a little room either side.
    QSizeF size() const;
    void draw(QPainter& painter, const QPointF& topLeft, const QColor& colour) const;

private:
    // A document, since QStaticText's size of rich text leaves out what it has not yet drawn.
    QTextDocument text_;
};
