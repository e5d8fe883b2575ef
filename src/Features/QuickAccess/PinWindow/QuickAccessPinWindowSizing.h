#pragma once

#include "Platform/ScreenTopology.h"

#include <QRectF>
#include <QSizeF>

// Geometry of a pinned card's window: its size at zoom 1, the largest size it may reach, and
// keeping a frame on screen. Rectangles are bottom-left global points.
namespace QuickAccessPinWindowSizing {

struct Sizes {
    QSizeF base;
    QSizeF max;
};

Sizes sizes(const QSizeF& imageSize, const QSizeF& visibleSize);
Sizes sizes(const QSizeF& imageSize, const DisplayInfo& screen);

QRectF centeredFrame(const QSizeF& size, const QRectF& visibleFrame);
QRectF centeredFrame(const QSizeF& size, const DisplayInfo& screen);

// At least 24 points inside the visible frame; shrunk only when larger than that inset area.
QRectF constrainedFrame(const QRectF& frame, const QRectF& visibleFrame);
QRectF constrainedFrame(const QRectF& frame, const DisplayInfo& screen);

} // namespace QuickAccessPinWindowSizing
