#pragma once

#include "Platform/Core/Setting.h"

// Application-wide settings that several services and features read.
namespace GeneralSettingKeys {
// The confirmation sounds of every feature.
inline constexpr Setting<bool> playSounds{u"playSounds", false};
// The raw value of the chosen appearance ("System", "Light", "Dark"); absent reads as the system's.
inline constexpr Setting<QString> appearanceMode{u"appearanceMode", u"System"};
inline constexpr Setting<bool> showMenuBarIcon{u"showMenuBarIcon", true};
// Only a stored false hides the program from the task bar; nothing sets it on Linux.
inline constexpr Setting<bool> showDockIcon{.key = u"showDockIcon", .defaultValue = true, .reach = SettingReach::internal};
// Only a stored false turns "didorazozavoru:" links away.
inline constexpr Setting<bool> urlSchemeEnabled{u"urlSchemeEnabled", true};
// The preferred languages chosen in the program, first one first; absent: the system's.
inline constexpr Setting<QVariantList> languages{u"AppleLanguages"};
// The folder captures are saved in; empty or absent: the default one on the desktop.
inline constexpr Setting<QString> exportLocation{u"exportLocation"};
// A record of the folder's access kept beside it inside a sandbox.
inline constexpr Setting<QByteArray> exportLocationBookmark{.key = u"exportLocation.bookmark", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&playSounds,       &appearanceMode, &showMenuBarIcon, &showDockIcon,
                                  &urlSchemeEnabled, &languages,      &exportLocation,  &exportLocationBookmark};
} // namespace GeneralSettingKeys
