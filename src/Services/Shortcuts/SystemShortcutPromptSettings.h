#pragma once

#include "Platform/Setting.h"

namespace SystemShortcutPromptSettingKeys {
// The prompt to turn off the desktop's own screenshot shortcuts was shown.
inline constexpr Setting<bool> promptSeen{.key = u"systemShortcutsDisablePromptSeen", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&promptSeen};
} // namespace SystemShortcutPromptSettingKeys
