#pragma once

#include "Platform/Setting.h"

namespace VideoEditorSettingKeys {
// The ramp into and out of each zoom, in seconds; the editor window edits it, every window made
// later reads it.
inline constexpr Setting<double> zoomTransitionDuration{
    .key = u"videoEditor.zoom.transitionDuration", .defaultValue = 0.4, .reach = SettingReach::internal, .range = {0.15, 0.75, 0}};

inline constexpr AnySetting all[]{&zoomTransitionDuration};
} // namespace VideoEditorSettingKeys
