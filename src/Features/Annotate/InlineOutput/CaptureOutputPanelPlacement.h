#pragma once

#include <QRectF>
#include <QSizeF>

// Where a capture output panel goes beside a capture. Everything in bottom-left global points
// (y grows upward, origin at the primary screen's bottom-left).
namespace CaptureOutputPanelPlacement {

inline constexpr double inset = 8;
inline constexpr double gap = 8;

// The panel frame for `size` beside `rect` inside `visibleFrame` (inset by 8): right of the rect,
// else left of it (tops level), else below it (left edges aligned), else the right candidate;
// then clamped inside. Width and height are at most the inset area's.
QRectF frame(QSizeF size, const QRectF& rect, const QRectF& visibleFrame);

// `frame` moved inside `bounds`, its size unchanged.
QRectF clamped(const QRectF& frame, const QRectF& bounds);

}  // namespace CaptureOutputPanelPlacement
