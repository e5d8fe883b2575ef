#include "Services/Capture/WindowSelectionCandidate.h"

bool rectContainsPoint(const QRectF& rect, const QPointF& point)
{
    const QRectF r = rect.normalized();
    return point.x() >= r.x() && point.x() < r.x() + r.width() && point.y() >= r.y() && point.y() < r.y() + r.height();
}

bool rectContainsPointer(const QRectF& rect, const QPointF& point)
{
    const QRectF r = rect.normalized();
    return point.x() >= r.x() && point.x() < r.x() + r.width() && point.y() > r.y() && point.y() <= r.y() + r.height();
}

bool WindowSelectionCandidate::contains(const QPointF& point) const
{
    return rectContainsPoint(target.frame, point);
}
