#pragma once

#include "Platform/Core/Setting.h"

namespace DiagnosticsSettingKeys {
// The log files are written unless this holds the Boolean false.
inline constexpr Setting<bool> enabled{u"diagnostics.enabled", true};
// How many days of daily log files are kept.
inline constexpr Setting<qint64> retentionDays{.key = u"diagnostics.retentionDays", .defaultValue = 3, .range = {1, 30, 1}};
// True while a run is going; still true at the next start means the last run ended abruptly.
inline constexpr Setting<bool> sessionActive{.key = u"diagnostics.sessionActive", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&enabled, &retentionDays, &sessionActive};
} // namespace DiagnosticsSettingKeys
