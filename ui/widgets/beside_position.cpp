#include "ui/widgets/beside_position.h"

#include <algorithm>

std::optional<QPoint> besidePosition(const QRect& area, const QRect& anchor, const QSize& frame)
{
    if (frame.height() > area.height())
        return std::nullopt;
    const int roomLeft = anchor.left() - area.left();
    const int roomRight = area.right() - anchor.right();
    const bool right = roomRight >= roomLeft;
    if ((right ? roomRight : roomLeft) < frame.width())
        return std::nullopt;
    const int x = right ? anchor.right() + 1 : anchor.left() - frame.width();
    const int y = std::clamp(anchor.top(), area.top(), area.bottom() + 1 - frame.height());
    return QPoint(x, y);
}
