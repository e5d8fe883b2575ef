#pragma once

#include <QStringView>

#include <array>
#include <optional>

// How the user selects: dragging a rectangle, or picking a window or UI element under the pointer.
enum class AreaSelectionInteractionMode { manualRegion, applicationWindow };

struct AreaSelectionInteractionModeInfo {
    AreaSelectionInteractionMode mode;
    QStringView raw;
};
inline constexpr std::array kAreaSelectionInteractionModes{
    AreaSelectionInteractionModeInfo{AreaSelectionInteractionMode::manualRegion, u"manualRegion"},
    AreaSelectionInteractionModeInfo{AreaSelectionInteractionMode::applicationWindow, u"applicationWindow"},
};
QStringView toRaw(AreaSelectionInteractionMode mode);
std::optional<AreaSelectionInteractionMode> areaSelectionInteractionModeFromRaw(QStringView raw);  // exact, case-sensitive
