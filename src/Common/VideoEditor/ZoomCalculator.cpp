#include "Common/VideoEditor/ZoomCalculator.h"

#include <algorithm>
#include <cmath>

namespace ZoomCalculator {

std::optional<ZoomSegment> activeSegment(double time, std::span<const ZoomSegment> segments)
{
    const auto found = std::ranges::find_if(segments.rbegin(), segments.rend(), [time](const ZoomSegment& segment) {
        return segment.isEnabled && segment.contains(time);
    });
    if (found == segments.rend())
        return std::nullopt;
    return *found;
}

Interpolation interpolateZoom(const ZoomSegment& segment, double currentTime, double transitionDuration)
{
    if (!segment.isEnabled)
        return {1, QPointF(0.5, 0.5), 0};
    const double local = currentTime - segment.startTime;
    if (local < 0 || local >= segment.duration)
        return {1, segment.zoomCenter, 0};

    const double ramp = std::min(0.45 * segment.duration, clampTransitionDuration(transitionDuration));
    const double rampIn = std::max(ramp, 0.0001);
    const double holdEnd = segment.duration - ramp;
    double progress = 1;
    if (local < rampIn)
        progress = easeInOutCubic(local / rampIn);
    else if (local > holdEnd)
        progress = 1 - easeInOutCubic((local - holdEnd) / ramp);
    return {1 + progress * (segment.zoomLevel - 1), segment.zoomCenter, progress};
}

QPointF interpolateCenter(QPointF from, QPointF to, double progress)
{
    return {from.x() + (to.x() - from.x()) * progress, from.y() + (to.y() - from.y()) * progress};
}

double easeInOutCubic(double t)
{
    if (t < 0.5)
        return 4 * t * t * t;
    return 1 - std::pow(2 - 2 * t, 3) / 2;
}

double clampTransitionDuration(double duration)
{
    return std::min(std::max(duration, 0.15), 0.75);
}

QRectF calculateCropRect(QPointF center, double zoomLevel, QSizeF frameSize)
{
    const double width = frameSize.width();
    const double height = frameSize.height();
    if (zoomLevel <= 1)
        return {0, 0, width, height};
    const double cropWidth = width / zoomLevel;
    const double cropHeight = height / zoomLevel;
    double x = center.x() * width - cropWidth * 0.5;
    double y = (1 - center.y()) * height - cropHeight * 0.5; // top-left centre to bottom-left pixels
    x = std::max(std::min(x, width - cropWidth), 0.0);
    y = std::max(std::min(y, height - cropHeight), 0.0);
    return {x, y, cropWidth, cropHeight};
}

Transform calculateTransform(double zoomLevel, QPointF center, QSizeF viewSize)
{
    if (!(zoomLevel > 1))
        return {1, QSizeF(0, 0)};
    return {zoomLevel, QSizeF(-(center.x() - 0.5) * viewSize.width() * zoomLevel,
                              -(center.y() - 0.5) * viewSize.height() * zoomLevel)};
}

} // namespace ZoomCalculator
