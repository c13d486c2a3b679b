#pragma once
// Where a second window goes at its first showing: beside the first one, on the
// side with more room, narrowed down to its usable width when that lets it sit there.

#include <QRect>
#include <optional>

// The frame of size `frame` (at least `minimumWidth` wide) beside `anchor` (a frame
// too) within `area`, top edges aligned as far as the area allows; none when the
// wider side cannot hold the minimum width or the area the frame's height.
std::optional<QRect> besidePlacement(const QRect& area, const QRect& anchor, const QSize& frame, int minimumWidth);
