#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"

#include <algorithm>
#include <cmath>

namespace VideoEditorTimelineGeometry {

VideoEditorTimelineRows rows(bool isZoomTrackVisible, bool isSpeedTrackVisible, bool isGIF)
{
    return {.zoom = isZoomTrackVisible, .speed = isSpeedTrackVisible && !isGIF};
}

double totalHeight(const VideoEditorTimelineSizes& sizes, VideoEditorTimelineRows rows)
{
    double height = sizes.frameStripHeight;
    if (rows.zoom)
        height += sizes.spacing + sizes.trackHeight;
    if (rows.speed)
        height += sizes.spacing + sizes.trackHeight;
    return height;
}

VideoEditorTimelineLayout layout(double width, const VideoEditorTimelineSizes& sizes, VideoEditorTimelineRows rows)
{
    VideoEditorTimelineLayout result;
    result.stripRow = QRectF(0, 0, width, sizes.frameStripHeight);
    double y = sizes.frameStripHeight;
    if (rows.zoom) {
        y += sizes.spacing;
        result.zoomRow = QRectF(0, y, width, sizes.trackHeight);
        y += sizes.trackHeight;
    }
    if (rows.speed) {
        y += sizes.spacing;
        result.speedRow = QRectF(0, y, width, sizes.trackHeight);
        y += sizes.trackHeight;
    }
    result.totalHeight = y;
    return result;
}

double offset(MediaTime time, MediaTime duration, double width)
{
    const double d = duration.seconds();
    if (!(d > 0))
        return 0;
    return time.seconds() / d * width;
}

MediaTime time(double x, double width, MediaTime duration)
{
    double p = 0;
    if (width > 0)
        p = x / width;
    else if (width == 0 && x > 0)
        p = 1;  // x / 0 for a positive x
    if (p > 1)
        p = 1;
    else if (!(p >= 0))
        p = 0;  // negative or not a number
    return MediaTime::fromSeconds(p * duration.seconds(), MediaTime::editorTimescale);
}

double playheadOffset(MediaTime currentTime, MediaTime duration, double width)
{
    const double d = duration.seconds();
    if (!(d > 0))
        return -playheadWidth / 2;
    return currentTime.seconds() / d * width - playheadWidth / 2;
}

QRectF playheadRect(MediaTime currentTime, MediaTime duration, double width, double rowHeight)
{
    return QRectF(playheadOffset(currentTime, duration, width), 0, playheadWidth, rowHeight);
}

QPainterPath stripRowClip(QSizeF rowSize)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), rowSize), cornerRadius, cornerRadius);
    return path;
}

}  // namespace VideoEditorTimelineGeometry

namespace VideoEditorTrimGeometry {

double handleX(double offset, double width, double handleWidth)
{
    return std::max(0.0, std::min(width - handleWidth, offset - handleWidth / 2));
}

VideoEditorTrimLayout layout(MediaTime trimStart, MediaTime trimEnd, MediaTime duration, double width, double rowHeight,
                             const VideoEditorTrimMetrics& metrics)
{
    const double d = duration.seconds();
    VideoEditorTrimLayout result;
    result.startOffset = d > 0 ? trimStart.seconds() / d * width : 0;
    result.endOffset = d > 0 ? trimEnd.seconds() / d * width : width;
    const double top = (rowHeight - metrics.handleHeight) / 2;
    const double h = metrics.handleHeight;
    result.leftDim = QRectF(0, top, std::max(0.0, result.startOffset), h);
    result.rightDim = QRectF(result.endOffset, top, std::max(0.0, width - result.endOffset), h);
    const double startX = handleX(result.startOffset, width, metrics.handleWidth);
    const double endX = handleX(result.endOffset, width, metrics.handleWidth);
    result.keptFrame = QRectF(startX, top, std::max(0.0, endX + metrics.handleWidth - startX), h);
    result.startHandle = QRectF(startX, top, metrics.handleWidth, h);
    result.endHandle = QRectF(endX, top, metrics.handleWidth, h);
    const double o = metrics.hitOutset;
    result.startHit = result.startHandle.adjusted(-o, -o, o, o);
    result.endHit = result.endHandle.adjusted(-o, -o, o, o);
    return result;
}

VideoEditorTrimHandle handleAt(const VideoEditorTrimLayout& layout, QPointF point)
{
    if (layout.endHit.contains(point))
        return VideoEditorTrimHandle::end;
    if (layout.startHit.contains(point))
        return VideoEditorTrimHandle::start;
    return VideoEditorTrimHandle::none;
}

double snappedOffset(double x, std::optional<MediaTime> playhead, MediaTime duration, double width, double threshold)
{
    if (!playhead)
        return x;
    const double d = duration.seconds();
    const double s = playhead->seconds();
    if (width > 0 && d > 0 && std::isfinite(d) && std::isfinite(s)) {
        const double px = width * std::clamp(s / d, 0.0, 1.0);
        if (std::abs(x - px) <= threshold)
            return px;
    }
    return x;
}

MediaTime timeAtOffset(double x, double width, MediaTime duration)
{
    const double d = duration.seconds();
    if (!(width > 0) || !(d > 0) || !std::isfinite(d))
        return MediaTime {0, MediaTime::editorTimescale};
    const double clampedX = std::isnan(x) ? 0 : std::clamp(x, 0.0, width);
    return MediaTime::fromSeconds(d * clampedX / width, MediaTime::editorTimescale);
}

}  // namespace VideoEditorTrimGeometry

namespace VideoEditorFrameStripGeometry {

bool showsLoading(bool isLoading, qsizetype thumbnailCount) { return isLoading || thumbnailCount == 0; }

QRectF stripRect(QSizeF rowSize) { return QRectF(0, (rowSize.height() - height) / 2, rowSize.width(), height); }

QRectF cellRect(int index, int count, QSizeF size)
{
    if (count <= 0)
        return {};
    const double w = size.width() / count;
    return QRectF(index * w, 0, w, size.height());
}

QRectF fillRect(QSizeF imageSize, const QRectF& cell)
{
    if (imageSize.isEmpty() || cell.isEmpty())
        return cell;
    const double scale = std::max(cell.width() / imageSize.width(), cell.height() / imageSize.height());
    const QSizeF scaled = imageSize * scale;
    return QRectF(cell.center().x() - scaled.width() / 2, cell.center().y() - scaled.height() / 2, scaled.width(),
                  scaled.height());
}

}  // namespace VideoEditorFrameStripGeometry
