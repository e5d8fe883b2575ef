#include "Features/Annotate/Components/CropHandle.h"

#include <QLineF>

#include <algorithm>

const CropHandleInfo& cropHandleInfo(CropHandle handle)
{
    return kCropHandles[static_cast<size_t>(handle)];
}

namespace CropHandleGeometry {

namespace {

double maxX(const QRectF& r) { return r.x() + r.width(); }
double maxY(const QRectF& r) { return r.y() + r.height(); }

}  // namespace

QPointF position(CropHandle handle, const QRectF& r)
{
    const CropHandleInfo& i = cropHandleInfo(handle);
    const double x = i.movesMinX ? r.x() : i.movesMaxX ? maxX(r) : r.x() + r.width() / 2;
    const double y = i.movesMinY ? r.y() : i.movesMaxY ? maxY(r) : r.y() + r.height() / 2;
    return {x, y};
}

std::optional<CropHandle> hitTest(const QPointF& point, const QRectF& rect, double radius)
{
    for (const CropHandleInfo& i : kCropHandles) {
        if (i.handle != CropHandle::body && QLineF(position(i.handle, rect), point).length() <= radius)
            return i.handle;
    }
    return std::nullopt;
}

QRectF proposedRect(CropHandle handle, const QPointF& p, const QRectF& o, double minSize)
{
    const CropHandleInfo& i = cropHandleInfo(handle);
    double minXValue = o.x();
    double maxXValue = maxX(o);
    double minYValue = o.y();
    double maxYValue = maxY(o);
    if (i.movesMinX)
        minXValue = std::min(p.x(), maxX(o) - minSize);
    if (i.movesMaxX)
        maxXValue = std::max(p.x(), o.x() + minSize);
    if (i.movesMinY)
        minYValue = std::min(p.y(), maxY(o) - minSize);
    if (i.movesMaxY)
        maxYValue = std::max(p.y(), o.y() + minSize);
    return QRectF(minXValue, minYValue, maxXValue - minXValue, maxYValue - minYValue);
}

QRectF applyingAspectRatio(double ratio, const QRectF& proposed, CropHandle handle, const QRectF& original)
{
    const CropHandleInfo& i = cropHandleInfo(handle);
    QRectF n = proposed;
    if (isCropCornerHandle(handle)) {
        if (ratio < n.width() / n.height()) {
            n.setWidth(ratio * n.height());
            if (i.movesMinX)
                n.moveLeft(maxX(original) - n.width());
        } else {
            n.setHeight(n.width() / ratio);
            if (i.movesMinY)
                n.moveTop(maxY(original) - n.height());
        }
    } else if (i.movesMinX || i.movesMaxX) {
        const double height = n.width() / ratio;
        n = QRectF(n.x(), n.y() - (height - n.height()) / 2, n.width(), height);
    } else if (i.movesMinY || i.movesMaxY) {
        const double width = ratio * n.height();
        n = QRectF(n.x() - (width - n.width()) / 2, n.y(), width, n.height());
    }
    return n;
}

}  // namespace CropHandleGeometry
