#pragma once

#include "Common/VideoEditor/ZoomSegment.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

// Geometry, texts and looks of the timeline's segment tracks (speed and zoom), as plain values.
// Points are the track's own: x = 0 at the timeline's left edge, y = 0 at the track's top.

enum class SegmentTrackKind { speed, zoom };

struct SegmentTrackMetrics {
    static constexpr double trackHeight = 32;
    static constexpr double blockHeight = 28;
    static constexpr double handleWidth = 8;
    static constexpr double minBlockWidth = 64;
    // Least steady-clock seconds between two writes of a drag preview into the state.
    static constexpr double dragWriteInterval = 1.0 / 30;
    // A press that moves less than this is a click.
    static constexpr double dragThreshold = 3;
    static constexpr double speedPlaceholderSeconds = 3;
    static constexpr double zoomPlaceholderSeconds = 2;
};

// The time axis a track shares with the timeline: the whole video spans the width.
struct SegmentTrackAxis {
    double duration = 0;  // seconds of the video (D)
    double width = 0;     // points (W)

    // W / D, or 1 while D is not positive.
    double pixelsPerSecond() const;
    // x / W × D, or 0 while D is not positive (the hover time).
    double hoverTime(double x) const;
    // x / W × D as a click asks for it, with no test of D; none when that is not a finite number.
    std::optional<double> clickTime(double x) const;
};

// One segment as a track reads it from the state (speed: `value` is the rate; zoom: the level).
struct TrackSegment {
    QUuid id {};
    double startTime = 0;
    double duration = 0;
    bool isEnabled = true;
    double value = 1;
    bool isAuto = false;

    double endTime() const { return startTime + duration; }
    bool operator==(const TrackSegment&) const = default;
};

// Where a segment is drawn and hit: at least `minBlockWidth` wide, kept inside the track.
struct SegmentLayout {
    double startX = 0;
    double endX = 0;
    double width = 0;
    double centerX() const { return startX + width * 0.5; }
    bool operator==(const SegmentLayout&) const = default;
};

SegmentLayout segmentLayout(const SegmentTrackAxis& axis, double startTime, double duration);

// The segment under x among `segments` (both ends of a drawn span count): the selected one when it
// is there, else the one whose drawn centre is nearest, the later one at equal distance. Its index.
std::optional<qsizetype> hitTestSegments(const SegmentTrackAxis& axis, const QList<TrackSegment>& segments,
                                         const std::optional<QUuid>& selectedId, double x);

// The placeholder: `seconds` wide, at least the minimum block width, at most the track; centred
// on the pointer and kept inside the track (at 0 when it is as wide as the track).
double placeholderWidth(const SegmentTrackAxis& axis, double seconds);
double placeholderX(const SegmentTrackAxis& axis, double width, double pointerX);

enum class SegmentDragMode { none, position, startEdge, endEdge };

// What a drag that starts at x on a block drawn at `layout` does: the left handle's zone first,
// then the right one's, else the whole block.
SegmentDragMode dragModeAt(const SegmentLayout& layout, double x);

struct SegmentTimes {
    double startTime = 0;
    double duration = 0;
    bool operator==(const SegmentTimes&) const = default;
};

// The dragged segment where the pointer puts it: from its times when the drag began
// (`initialStart` … `initialEnd`) and the whole horizontal move so far in seconds, kept inside
// the video (0 … `videoDuration`) and at least 0.5 s long. `none` gives `current`.
SegmentTimes dragPreviewTimes(SegmentDragMode mode, double initialStart, double initialEnd, double deltaSeconds,
                              double videoDuration, SegmentTimes current);

// Admits a drag's write at most once per interval of a steady clock; the first one of a drag always.
class SegmentWriteThrottle {
public:
    explicit SegmentWriteThrottle(double interval = SegmentTrackMetrics::dragWriteInterval) : m_interval(interval) {}
    // Whether a write at `now` may go ahead; when it may, `now` is the last write.
    bool admit(double now);
    // Notes a write that went ahead unasked (the forced one at release).
    void wrote(double now) { m_last = now; }
    void reset() { m_last.reset(); }

private:
    double m_interval;
    std::optional<double> m_last;
};

// "%.0fx" for a whole rate, else "%.2gx" (0.25x, 0.5x, 2x).
QString speedRateLabel(double rate);
// "%.0fx" for a whole level, else "%.1fx".
QString zoomLevelLabel(double level);
inline constexpr std::array kSpeedRatePresets {0.25, 0.5, 1.0, 2.0, 4.0, 8.0};
// A preset is the current rate when they differ by less than 0.001.
bool isCurrentSpeedRate(double preset, double rate);

// A speed segment over an enabled zoom segment; segments that only touch do not overlap.
bool overlapsEnabledZoom(double startTime, double duration, const QList<ZoomSegment>& zooms);

namespace SpeedColors {
// speedUp above 1, slowDown below 1, neutral at 1.
QColor fill(double rate);
} // namespace SpeedColors

// --- drawing of one block

struct SegmentBlockFacts {
    bool isEnabled = true;
    bool isSelected = false;
    bool isDragging = false;
    bool overlapsZoom = false;  // speed only
    double value = 1;           // rate or zoom level
    double width = SegmentTrackMetrics::minBlockWidth;
};

// How a block is painted: body, content row and handles.
struct SegmentBlockLook {
    QColor fill {};
    QColor border {};  // transparent: none
    double borderWidth = 2;
    bool dashedBorder = false;
    QColor shadow {};  // transparent: none
    double opacity = 1;
    double scale = 1;
    QString icon {};
    bool showsValue = false;
    // Speed: the overlap mark; zoom: the type badge.
    bool showsTrailingMark = false;
    double contentPadding = 0;  // left and right of the content row
    QColor handleFill {};
    QColor handleBar {};
};

SegmentBlockLook speedBlockLook(const SegmentBlockFacts& facts);
SegmentBlockLook zoomBlockLook(const SegmentBlockFacts& facts);

// --- the context menu

enum class SegmentMenuCommand { add, setRate, toggleEnabled, remove, removeAll };

struct SegmentMenuEntry {
    enum class Type { action, separator, submenu };
    Type type = Type::action;
    SegmentMenuCommand command = SegmentMenuCommand::add;
    QString text {};
    QString symbol {};
    bool destructive = false;
    double rate = 0;  // setRate
    std::vector<SegmentMenuEntry> children {};  // submenu
    bool operator==(const SegmentMenuEntry&) const = default;
};

struct SegmentMenuFacts {
    bool isHovering = false;
    bool hasSelectedId = false;
    // The selected segment's `isEnabled`; none when no segment has the selected id.
    std::optional<bool> selectedIsEnabled {};
    bool hasSegments = false;
};

std::vector<SegmentMenuEntry> segmentTrackMenu(SegmentTrackKind kind, const SegmentMenuFacts& facts);
