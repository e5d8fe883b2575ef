#pragma once

#include "Platform/Setting.h"

namespace CaptureDownloadSettingKeys {
// Only a stored true asks where to save.
inline constexpr Setting<bool> asksForLocation{.key = u"download.asksForLocation", .reach = SettingReach::internal};
// The folder chosen last in the save panel.
inline constexpr Setting<QString> lastDirectoryPath{.key = u"download.lastDirectoryPath", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&asksForLocation, &lastDirectoryPath};
} // namespace CaptureDownloadSettingKeys
