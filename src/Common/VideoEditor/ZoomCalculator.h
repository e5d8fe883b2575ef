#pragma once

#include "Common/VideoEditor/ZoomSegment.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <span>

// Zoom arithmetic shared by the preview and the export. Times are seconds on the time line of the given
// segments; centres are normalised to the frame with the origin at the top left.
namespace ZoomCalculator {

struct Interpolation {
    double level = 1;
    QPointF center{0.5, 0.5};
    double progress = 0; // 0 unzoomed, 1 at the segment's full level
};

struct Transform {
    double scale = 1;
    QSizeF offset; // view points, y downward
};

// The last enabled segment in list order that contains `time`.
std::optional<ZoomSegment> activeSegment(double time, std::span<const ZoomSegment> segments);
// The eased level of `segment` at `currentTime`; the centre is the segment's own, not eased.
Interpolation interpolateZoom(const ZoomSegment& segment, double currentTime, double transitionDuration);
// from + (to - from) * progress on each axis, progress not clamped.
QPointF interpolateCenter(QPointF from, QPointF to, double progress);
double easeInOutCubic(double t);
// 0.15 to 0.75 s.
double clampTransitionDuration(double duration);
// The crop of a frame of `frameSize` pixels, origin at the bottom left, kept inside the frame.
QRectF calculateCropRect(QPointF center, double zoomLevel, QSizeF frameSize);
// The offset that brings `center` to the middle of a view scaled by `zoomLevel` about its centre.
Transform calculateTransform(double zoomLevel, QPointF center, QSizeF viewSize);

} // namespace ZoomCalculator
