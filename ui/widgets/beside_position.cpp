#include "ui/widgets/beside_position.h"

#include <algorithm>

// Takes the side of the anchor with more room (the right on a tie), narrows the frame to that
// room, and clamps its top so the frame stays inside the area.
std::optional<QRect> besidePlacement(const QRect& area, const QRect& anchor, const QSize& frame, int minimumWidth)
{
    if (frame.height() > area.height())
        return std::nullopt;
    const int roomLeft = anchor.left() - area.left();
    const int roomRight = area.right() - anchor.right();
    const bool right = roomRight >= roomLeft;
    const int room = right ? roomRight : roomLeft;
    if (room < std::min(frame.width(), minimumWidth))
        return std::nullopt;
    const int width = std::min(frame.width(), room);
    const int x = right ? anchor.right() + 1 : anchor.left() - width;
    // E.g. an area with top 0 and height 768, a frame 300 high and an anchor top of 600 give y =
    // 468.
    const int y = std::clamp(anchor.top(), area.top(), area.bottom() + 1 - frame.height());
    return QRect(x, y, width, frame.height());
}
