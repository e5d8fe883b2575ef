#pragma once

#include "Platform/Core/Setting.h"

namespace UpdateSettingKeys {
inline constexpr QStringView channels[]{u"stable", u"beta"};
inline constexpr Setting<bool> checkAutomatically{u"updates.checkAutomatically", false};
// Stored only: the program never downloads updates.
inline constexpr Setting<bool> downloadAutomatically{u"updates.downloadAutomatically", false};
// The last check, ISO 8601 with milliseconds in UTC.
inline constexpr Setting<QString> lastCheckDate{.key = u"updates.lastCheckDate", .reach = SettingReach::internal};
inline constexpr Setting<QString> channel{.key = u"updates.channel", .defaultValue = u"stable", .allowed = channels};

inline constexpr AnySetting all[]{&checkAutomatically, &downloadAutomatically, &lastCheckDate, &channel};
} // namespace UpdateSettingKeys
