#pragma once

#include "Common/VideoEditor/MediaTime.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The pure geometry of the editor's timeline: its rows, the time axis they share, the playhead,
// the trim handles and the frame strip. Points, in the timeline's own coordinates (x = 0 at its
// left edge, y down) unless a function says otherwise; the strip row's children use the row's
// coordinates, which share the timeline's x.

// The sizes the timeline is built with.
struct VideoEditorTimelineSizes {
    double frameStripHeight = 64;  // the strip row
    double trackHeight = 32;       // budgeted for each track row
    double spacing = 6;            // between rows
};

// Which track rows the timeline shows under the strip row.
struct VideoEditorTimelineRows {
    bool zoom = false;
    bool speed = false;
    bool operator==(const VideoEditorTimelineRows&) const = default;
};

// Where each row goes in a timeline `width` wide; a row not shown has no rectangle.
struct VideoEditorTimelineLayout {
    QRectF stripRow;
    std::optional<QRectF> zoomRow;
    std::optional<QRectF> speedRow;
    double totalHeight = 0;
};

namespace VideoEditorTimelineGeometry {

inline constexpr double cornerRadius = 6;  // of the timeline and of its strip row
inline constexpr double playheadWidth = 2;

// The zoom row follows its switch; the speed row its switch, never for a GIF.
VideoEditorTimelineRows rows(bool isZoomTrackVisible, bool isSpeedTrackVisible, bool isGIF);
// The strip row, plus spacing and a track height for each row shown.
double totalHeight(const VideoEditorTimelineSizes& sizes, VideoEditorTimelineRows rows);
VideoEditorTimelineLayout layout(double width, const VideoEditorTimelineSizes& sizes, VideoEditorTimelineRows rows);

// Time to x: seconds(time) / seconds(duration) × width; 0 while the duration is not positive.
double offset(MediaTime time, MediaTime duration, double width);
// x to time: x / width clamped to 0 … 1 (a negative or undefined ratio gives 0, x / 0 gives 1 for
// a positive x), times the duration, at timescale 600.
MediaTime time(double x, double width, MediaTime duration);
// The playhead bar's left edge: the time's x − 1 (the 2-point bar centred on it), not clamped;
// −1 while the duration is not positive.
double playheadOffset(MediaTime currentTime, MediaTime duration, double width);
// The bar in the strip row's coordinates (the row `rowHeight` tall).
QRectF playheadRect(MediaTime currentTime, MediaTime duration, double width, double rowHeight);
// The strip row's clip, a rounded rectangle over the whole row, in the row's coordinates.
QPainterPath stripRowClip(QSizeF rowSize);

}  // namespace VideoEditorTimelineGeometry

// The trim handles' constants.
struct VideoEditorTrimMetrics {
    double handleWidth = 14;
    double handleHeight = 60;            // of the handles, the dimming and the kept-range frame
    double playheadSnapThreshold = 10;   // largest distance at which a handle snaps to the playhead
    double hitOutset = 10;               // a handle takes the pointer this far around it
    double minimumDragDistance = 10;     // the pointer's travel before a handle drag begins
    double handleCornerRadius = 3;
    double frameCornerRadius = 6;
    double frameLineWidth = 3;           // drawn inside the frame's edge
};

// What the trim handles draw and hit-test, in the strip row's coordinates (the view `handleHeight`
// tall is centred on the row).
struct VideoEditorTrimLayout {
    double startOffset = 0;  // x of trimStart
    double endOffset = 0;    // x of trimEnd
    QRectF leftDim;          // from the left edge to startOffset
    QRectF rightDim;         // from endOffset to the right edge
    QRectF keptFrame;        // from the start handle's left edge to the end handle's right edge
    QRectF startHandle;
    QRectF endHandle;
    QRectF startHit;         // the handles grown by the hit outset
    QRectF endHit;
};

enum class VideoEditorTrimHandle { none, start, end };

namespace VideoEditorTrimGeometry {

// A handle's left edge for a time's x `offset`: centred on it, kept inside the timeline (0 when the
// timeline is narrower than a handle).
double handleX(double offset, double width, double handleWidth);
// trimStart's x is 0 and trimEnd's the width while the duration is not positive.
VideoEditorTrimLayout layout(MediaTime trimStart, MediaTime trimEnd, MediaTime duration, double width, double rowHeight,
                             const VideoEditorTrimMetrics& metrics = {});
// The handle whose hit area holds `point`; the end handle lies in front of the start handle.
VideoEditorTrimHandle handleAt(const VideoEditorTrimLayout& layout, QPointF point);
// `x`, or the playhead's x when it lies within `threshold` (inclusive) of it; no snap without a
// playhead, with a width or duration that is not positive, or with a time that is not finite.
double snappedOffset(double x, std::optional<MediaTime> playhead, MediaTime duration, double width, double threshold);
// The time at `x` clamped into the timeline, at timescale 600; zero while the width or the
// duration is not positive.
MediaTime timeAtOffset(double x, double width, MediaTime duration);

}  // namespace VideoEditorTrimGeometry

namespace VideoEditorFrameStripGeometry {

inline constexpr double height = 50;
inline constexpr double cornerRadius = 4;

// The loading notice shows while frames are extracted and whenever there are none.
bool showsLoading(bool isLoading, qsizetype thumbnailCount);
// The strip, `height` tall, centred vertically in a row of `rowSize`.
QRectF stripRect(QSizeF rowSize);
// Cell `index` of `count` equal cells across a strip of `size`, in the strip's coordinates.
QRectF cellRect(int index, int count, QSizeF size);
// A picture of `imageSize` scaled to fill `cell` (its proportions kept, covering the cell) and
// centred on it; what passes the cell is cut by the cell's clip.
QRectF fillRect(QSizeF imageSize, const QRectF& cell);

}  // namespace VideoEditorFrameStripGeometry
