#pragma once

#include "Common/VideoEditor/ZoomSegment.h"
#include "Common/VideoEditor/ZoomType.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// What the zoom settings of the right sidebar show and offer, apart from the widgets: the
// read-outs of its sliders, their ranges and steps, the preset chips and when one is current,
// the mode note, and the snapshot of the edited values that tells the panel when to re-read the
// state. Pure functions; texts through L10n.

// A slider of the panel: its range and the step its values snap to.
struct ZoomSettingsSliderSpec {
    double lower = 0;
    double upper = 1;
    double step = 0;
};

namespace ZoomSettingsSliders {
inline constexpr ZoomSettingsSliderSpec zoomLevel{1, 4, 0.1};
inline constexpr ZoomSettingsSliderSpec transitionDuration{0.15, 0.75, 0.05};
inline constexpr ZoomSettingsSliderSpec followSpeed{0.2, 1.0, 0.05};
inline constexpr ZoomSettingsSliderSpec focusMargin{0.2, 0.9, 0.05};
} // namespace ZoomSettingsSliders

// The zoom level read-out: "3x" for a whole level, else one decimal ("2.5x").
QString zoomDisplayValue(double level);
// The transition read-out: the seconds in whole milliseconds (halves away from zero), "400 ms".
QString transitionDisplayValue(double seconds);
// A fraction in whole percent (halves away from zero): 0.55 gives "55%".
QString percentDisplayValue(double fraction);

// The level chips, in order.
inline constexpr std::array<double, 4> kZoomLevelPresets{1.5, 2.0, 2.5, 3.0};
// A level chip's label: one decimal, then "x" ("2.0x").
QString zoomLevelPresetLabel(double preset);
// The chip is current while the level is within 0.05 of it.
bool isZoomLevelPresetCurrent(double level, double preset);

struct TransitionPreset {
    QString title;
    double value = 0;  // seconds
};
// Fast 0.25 s, Balanced 0.4 s, Smooth 0.6 s.
QList<TransitionPreset> transitionPresets();
// The chip is current while the duration is within 0.02 s of it.
bool isTransitionPresetCurrent(double seconds, const TransitionPreset& preset);

struct CenterPreset {
    QString name;
    QString icon;  // a symbol name
    QPointF point;  // normalised, origin top-left
};
// Top left, top right, centre, bottom left, bottom right.
QList<CenterPreset> centerPresets();
// Both coordinates within 0.1 of the preset's.
bool isNearPreset(QPointF center, QPointF preset);

// The auto mode can be chosen with a pointer track, or kept by a segment that already follows it.
bool canSwitchSelectedSegmentToAuto(bool hasMouseTrackingData, const std::optional<ZoomSegment>& selected);

// The note under the mode buttons.
enum class ZoomModeNote { followMouseActive, manualMode, availabilityWarning };
ZoomModeNote zoomModeNote(ZoomType type, bool hasMouseTrackingData);
// The badge of the header: "Manual", or "Follow Mouse" for an automatic zoom.
QString zoomModeBadgeText(ZoomType type);

// The values the panel keeps local copies of. Numbers compare exactly.
struct LocalStateSnapshot {
    QUuid id;
    ZoomType zoomType = ZoomType::manual;
    double zoomLevel = 0;
    QPointF zoomCenter;
    double followSpeed = 0;
    double focusMargin = 0;
    double transitionDuration = 0;

    bool operator==(const LocalStateSnapshot& other) const;
};
// None without a selected segment.
std::optional<LocalStateSnapshot> localStateSnapshot(const std::optional<ZoomSegment>& selected, double transitionDuration);
