#pragma once

#include "Features/History/HistoryFloatingManager.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the floating history panel stands. The placement is written in bottom-left global points
// (y up, origin at the primary screen's bottom-left corner); Qt places windows in top-left global
// points, converted through the primary screen's height.
namespace HistoryFloatingPanelGeometry {

inline constexpr double padding = 20;

// The bottom-left origin of a panel of `size` on a screen whose work area is `visibleFrame`
// (bottom-left points): centred across; at the top or bottom edge with `padding`, or centred.
QPointF origin(QSizeF size, const QRectF& visibleFrame, HistoryPanelPosition position, double padding);

// How far (points, y up) a panel at `position` is moved when it starts to show; it leaves moved by
// the opposite amount. A top panel enters from above and leaves downwards.
double transitionOffset(HistoryPanelPosition position);

// The panel's frame in top-left global points for a work area given in top-left points.
QRectF frame(QSizeF size, const QRectF& topLeftVisibleFrame, double primaryHeight, HistoryPanelPosition position);
// The top-left frame moved for the show (`isShowing`) or the hide.
QRectF transitionFrame(const QRectF& topLeftFrame, HistoryPanelPosition position, bool isShowing);

}  // namespace HistoryFloatingPanelGeometry
