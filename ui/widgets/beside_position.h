#pragma once
// Where a second window goes at its first showing: beside the first one, on the
// side with more room, when the available area holds both side by side.

#include <QPoint>
#include <QRect>
#include <optional>

// The top-left corner of a frame of size `frame` beside `anchor` (a frame too)
// within `area`, top edges aligned as far as the area allows; none when
// neither side has room.
std::optional<QPoint> besidePosition(const QRect& area, const QRect& anchor, const QSize& frame);
