#pragma once

#include "Platform/Core/Setting.h"

namespace PreferencesWindowSettingKeys {
// The raw value of the tab shown last; none or an unknown one opens General.
inline constexpr Setting<QString> lastSelectedTab{.key = u"preferences.lastSelectedTab", .defaultValue = u"general",
                                                  .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&lastSelectedTab};
} // namespace PreferencesWindowSettingKeys
