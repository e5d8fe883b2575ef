#include "Features/VideoEditor/Components/VideoEditorVideoControlsLayout.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

VideoControlsLayoutStyle videoControlsLayoutStyle(double width)
{
    if (width < 640)
        return VideoControlsLayoutStyle::compact;
    if (width < 920)
        return VideoControlsLayoutStyle::medium;
    return VideoControlsLayoutStyle::wide;
}

VideoControlsLayoutStyle videoControlsStyleForContainer(double containerWidth)
{
    return containerWidth > 0 ? videoControlsLayoutStyle(containerWidth) : VideoControlsLayoutStyle::wide;
}

VideoControlsMetrics videoControlsMetrics(VideoControlsLayoutStyle style)
{
    switch (style) {
    case VideoControlsLayoutStyle::compact:
        return {12, 6, 10, 12, 42, 16, 40, 15, 24, 6, 10, 10, 5, 2, 11};
    case VideoControlsLayoutStyle::medium:
        return {14, 7, 12, 13, 46, 18, 42, 16, 26, 7, 11, 11, 6, 3, 12};
    case VideoControlsLayoutStyle::wide:
        break;
    }
    return {16, 8, 14, 13, 50, 20, 44, 18, 28, 8, 11, 11, 7, 3, 12};
}

std::vector<VideoControlsBadge> videoControlsBadges(const VideoControlsStatus& status)
{
    using Kind = VideoControlsBadge::Kind;
    std::vector<VideoControlsBadge> badges;
    if (status.zoomSegmentCount > 0)
        badges.push_back({Kind::zoomCount, u"plus.magnifyingglass"_s, QLocale().toString(status.zoomSegmentCount), true});
    if (status.autoZoomActive)
        badges.push_back({Kind::autoZoom, u"camera.metering.center.weighted"_s, status.autoText, true});
    if (status.hasUnsavedChanges)
        badges.push_back({Kind::keptLength, u"scissors"_s, status.trimmedDuration, false});
    if (status.hasSpeedSegments)
        badges.push_back({Kind::outputLength, u"gauge.with.dots.needle.67percent"_s, status.outputDuration, false});
    return badges;
}

VideoControlsColumns videoControlsColumns(double barWidth, double barHeight, double rightNaturalWidth,
                                          const VideoControlsMetrics& metrics)
{
    const double side = std::max(0.0, rightNaturalWidth);
    const double centerWidth = std::max(0.0, barWidth - 2 * side - 2 * metrics.outerSpacing);
    VideoControlsColumns columns;
    columns.left = QRectF(0, 0, side, barHeight);
    columns.center = QRectF(side + metrics.outerSpacing, 0, centerWidth, barHeight);
    columns.right = QRectF(columns.center.right() + metrics.outerSpacing, 0, side, barHeight);
    return columns;
}

double videoControlsTransportWidth(const VideoControlsMetrics& metrics)
{
    return 2 * metrics.timeLabelWidth + 2 * metrics.transportButtonSize + metrics.playButtonSize + 4 * metrics.centerSpacing;
}

size_t videoControlsFittingBadgeCount(double barWidth, const std::vector<double>& badgeWidths,
                                      const VideoControlsMetrics& metrics)
{
    const double room = (barWidth - videoControlsTransportWidth(metrics)) / 2 - metrics.outerSpacing;
    double taken = 0;
    size_t count = 0;
    for (const double width : badgeWidths) {
        taken += (count > 0 ? metrics.metadataSpacing : 0) + width;
        if (taken > room + 1e-9)
            break;
        ++count;
    }
    return count;
}
