#pragma once

#include "Platform/Core/Setting.h"

namespace WallpaperSettingKeys {

// The user's own wallpaper files, kept as path records (compact JSON data).
inline constexpr Setting<QByteArray> customBookmarks{.key = u"wallpaper.customBookmarks", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&customBookmarks};

}  // namespace WallpaperSettingKeys
