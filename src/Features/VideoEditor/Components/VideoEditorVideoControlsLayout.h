#pragma once

#include <QRectF>
#include <QString>

#include <vector>

// The transport bar's three size steps.
enum class VideoControlsLayoutStyle { compact, medium, wide };

// Below 640 points compact, below 920 medium, else wide.
VideoControlsLayoutStyle videoControlsLayoutStyle(double width);
// The bar's step for its measured width; a width that is not positive (not yet measured) is wide.
VideoControlsLayoutStyle videoControlsStyleForContainer(double containerWidth);

// Sizes of one step, in points.
struct VideoControlsMetrics {
    double outerSpacing;
    double verticalPadding;
    double centerSpacing;
    double timeFontSize;
    double timeLabelWidth;
    double playIconSize;
    double playButtonSize;
    double transportIconSize;
    double transportButtonSize;
    double metadataSpacing;
    double badgeIconSize;
    double badgeFontSize;
    double badgeHorizontalPadding;
    double badgeVerticalPadding;
    double trimFontSize;
};
VideoControlsMetrics videoControlsMetrics(VideoControlsLayoutStyle style);

// One status badge of the bar's right column.
struct VideoControlsBadge {
    enum class Kind { zoomCount, autoZoom, keptLength, outputLength };
    Kind kind;
    QString symbol;
    QString text;
    bool padded;  // drawn on a tinted rounded rectangle
    bool operator==(const VideoControlsBadge&) const = default;
};

struct VideoControlsStatus {
    int zoomSegmentCount = 0;  // enabled or not
    bool autoZoomActive = false;
    bool hasUnsavedChanges = false;
    bool hasSpeedSegments = false;
    QString trimmedDuration;  // the formatted kept length
    QString outputDuration;   // the formatted length after speed changes
    QString autoText;         // the automatic zoom badge's text
};
// The badges whose condition holds, in the bar's order.
std::vector<VideoControlsBadge> videoControlsBadges(const VideoControlsStatus& status);

// The bar's three columns: both sides as wide as the wider of the two (the left one holds nothing),
// the transport between them, so it stays centred on the bar.
struct VideoControlsColumns {
    QRectF left;
    QRectF center;
    QRectF right;
};
VideoControlsColumns videoControlsColumns(double barWidth, double barHeight, double rightNaturalWidth,
                                          const VideoControlsMetrics& metrics);

// Width of the transport row: two read-outs, two step buttons and the play button, spaced.
double videoControlsTransportWidth(const VideoControlsMetrics& metrics);
// How many badges, from the first, fit whole in the right column of a bar `barWidth` wide beside
// the centred transport; the rest are left out, so nothing is drawn over the transport.
size_t videoControlsFittingBadgeCount(double barWidth, const std::vector<double>& badgeWidths,
                                      const VideoControlsMetrics& metrics);
