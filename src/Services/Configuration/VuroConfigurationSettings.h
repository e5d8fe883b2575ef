#pragma once

#include "Platform/Core/Setting.h"

// What the program remembers of config.toml itself.
namespace ConfigurationSettingKeys {
// Access records of the file and of its folder.
inline constexpr Setting<QByteArray> fileBookmark{.key = u"configuration.fileBookmark", .reach = SettingReach::internal};
inline constexpr Setting<QByteArray> directoryBookmark{.key = u"configuration.directoryBookmark", .reach = SettingReach::internal};
// The content signature of the file last applied; absent: none was.
inline constexpr Setting<QString> lastAppliedSignature{.key = u"configuration.lastAppliedSignature", .reach = SettingReach::internal};
// The onboarding offered the folder access once.
inline constexpr Setting<bool> accessOnboardingPrompted{.key = u"configuration.accessOnboardingPrompted", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&fileBookmark, &directoryBookmark, &lastAppliedSignature, &accessOnboardingPrompted};
} // namespace ConfigurationSettingKeys
