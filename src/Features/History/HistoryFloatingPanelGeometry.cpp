#include "Features/History/HistoryFloatingPanelGeometry.h"

#include "Platform/ScreenTopology.h"

namespace HistoryFloatingPanelGeometry {

QPointF origin(QSizeF size, const QRectF& visibleFrame, HistoryPanelPosition position, double padding)
{
    const double x = visibleFrame.center().x() - size.width() / 2;
    // QRectF's top() is the smaller y: in this y-up space the bottom edge of the work area.
    const double minY = visibleFrame.top(), maxY = visibleFrame.bottom();
    switch (position) {
    case HistoryPanelPosition::topCenter:
        return {x, maxY - size.height() - padding};
    case HistoryPanelPosition::bottomCenter:
        return {x, minY + padding};
    case HistoryPanelPosition::center:
        return {x, visibleFrame.center().y() - size.height() / 2};
    }
    return {x, minY + padding};
}

double transitionOffset(HistoryPanelPosition position)
{
    switch (position) {
    case HistoryPanelPosition::topCenter:
        return 18;
    case HistoryPanelPosition::bottomCenter:
        return -18;
    case HistoryPanelPosition::center:
        return -10;
    }
    return 0;
}

QRectF frame(QSizeF size, const QRectF& topLeftVisibleFrame, double primaryHeight, HistoryPanelPosition position)
{
    const QRectF visible = flippedRect(topLeftVisibleFrame, primaryHeight);
    return flippedRect(QRectF(origin(size, visible, position, padding), size), primaryHeight);
}

QRectF transitionFrame(const QRectF& topLeftFrame, HistoryPanelPosition position, bool isShowing)
{
    // Up in the y-up space is towards smaller y on screen.
    const double offset = transitionOffset(position) * (isShowing ? 1 : -1);
    return topLeftFrame.translated(0, -offset);
}

}  // namespace HistoryFloatingPanelGeometry
