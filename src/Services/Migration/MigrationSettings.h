#pragma once

#include "Platform/Core/Setting.h"

// The markers of migrations that run once per user.
namespace MigrationSettingKeys {
inline constexpr Setting<bool> sandboxOffCompleted{.key = u"migration.sandboxOff.completed", .reach = SettingReach::internal};
inline constexpr Setting<bool> ovetDefaultsDone{.key = u"migration.ovetDefaults.v1", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&sandboxOffCompleted, &ovetDefaultsDone};
} // namespace MigrationSettingKeys
