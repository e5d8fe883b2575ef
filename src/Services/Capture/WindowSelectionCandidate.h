#pragma once

#include "Services/Capture/WindowCaptureTarget.h"

#include <QPointF>

// One window the user can pick.
struct WindowSelectionCandidate {
    WindowCaptureTarget target;
    // Empty when no name is known.
    QString ownerName;
    int windowLayer = 0;

    // Whether the point (bottom-left global points) lies in the target's frame: the minimum edges
    // belong to it, the maximum edges do not.
    bool contains(const QPointF& point) const;

    bool operator==(const WindowSelectionCandidate&) const = default;
};

// The same rule for any rectangle.
bool rectContainsPoint(const QRectF& rect, const QPointF& point);
// Whether the pointer at `point` (bottom-left points, a pixel's top-left corner flipped, so the
// screen's top row lies on its top edge) is over `rect`: the top edge belongs to it, the bottom
// edge does not.
bool rectContainsPointer(const QRectF& rect, const QPointF& point);
