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

// The lowest a panel is made to keep clear of a capture's controls.
inline constexpr double minimumClearHeight = 160;

// As frame(size, rect, visibleFrame), and clear of `keepClear` (the capture's own controls, such as
// its toolbar) where that frame would cover them: in the taller band of the inset area above or
// below them, no higher than the band (at least minimumClearHeight), its top level with the rect's
// as far as the band allows. Without such a band, or with `keepClear` empty, that frame.
QRectF frame(QSizeF size, const QRectF& rect, const QRectF& visibleFrame, const QRectF& keepClear);

// `frame` moved inside `bounds`, its size unchanged.
QRectF clamped(const QRectF& frame, const QRectF& bounds);

}  // namespace CaptureOutputPanelPlacement
