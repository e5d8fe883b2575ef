#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

// The grips of the crop rectangle and the arithmetic of dragging one. Image points, y up: the top
// handles sit on the rectangle's maximum y. Pure.
enum class CropHandle { topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight, body };

struct CropHandleInfo {
    CropHandle handle;
    bool movesMinX;
    bool movesMaxX;
    bool movesMinY;
    bool movesMaxY;
};
inline constexpr std::array kCropHandles{
    CropHandleInfo{CropHandle::topLeft, true, false, false, true},
    CropHandleInfo{CropHandle::top, false, false, false, true},
    CropHandleInfo{CropHandle::topRight, false, true, false, true},
    CropHandleInfo{CropHandle::left, true, false, false, false},
    CropHandleInfo{CropHandle::right, false, true, false, false},
    CropHandleInfo{CropHandle::bottomLeft, true, false, true, false},
    CropHandleInfo{CropHandle::bottom, false, false, true, false},
    CropHandleInfo{CropHandle::bottomRight, false, true, true, false},
    CropHandleInfo{CropHandle::body, false, false, false, false},
};

const CropHandleInfo& cropHandleInfo(CropHandle handle);
inline bool movesMinX(CropHandle handle) { return cropHandleInfo(handle).movesMinX; }
inline bool movesMaxX(CropHandle handle) { return cropHandleInfo(handle).movesMaxX; }
inline bool movesMinY(CropHandle handle) { return cropHandleInfo(handle).movesMinY; }
inline bool movesMaxY(CropHandle handle) { return cropHandleInfo(handle).movesMaxY; }
inline bool isCropCornerHandle(CropHandle handle)
{
    const CropHandleInfo& i = cropHandleInfo(handle);
    return (i.movesMinX || i.movesMaxX) && (i.movesMinY || i.movesMaxY);
}

namespace CropHandleGeometry {

// Where a handle sits on `rect`; the centre for `body`.
QPointF position(CropHandle handle, const QRectF& rect);

// The first handle, in declaration order, whose position lies within `radius` of `point`
// (inclusive); never `body`.
std::optional<CropHandle> hitTest(const QPointF& point, const QRectF& rect, double radius);

// `original` with the edges the handle moves put at `point`, each stopping `minSize` short of the
// opposite edge. `body` answers `original`.
QRectF proposedRect(CropHandle handle, const QPointF& point, const QRectF& original, double minSize);

// `proposed` brought to width / height = `ratio` (positive): a corner keeps the opposite corner of
// `original`, an edge keeps the centre across it. `body` answers `proposed`.
QRectF applyingAspectRatio(double ratio, const QRectF& proposed, CropHandle handle, const QRectF& original);

}  // namespace CropHandleGeometry
