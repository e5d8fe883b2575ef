#pragma once

#include "Platform/Core/Setting.h"

namespace CaptureDownloadSettingKeys {
// Only a stored true asks where to save. Read, never written by the program: neither in
// config.toml nor on a pane.
inline constexpr Setting<bool> asksForLocation{.key = u"download.asksForLocation", .reach = SettingReach::internal};
// The folder chosen last in the save panel.
inline constexpr Setting<QString> lastDirectoryPath{.key = u"download.lastDirectoryPath", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&asksForLocation, &lastDirectoryPath};
} // namespace CaptureDownloadSettingKeys
