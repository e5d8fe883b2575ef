#pragma once

#include "Platform/Core/Setting.h"

// The capture history's settings and those of its floating panel.
namespace HistorySettingKeys {

inline constexpr QStringView backgroundStyles[]{u"hud", u"solid"};
inline constexpr QStringView panelPositions[]{u"topCenter", u"bottomCenter", u"center"};

// Off: no capture is added to the history and the retention sweeps skip it.
inline constexpr Setting<bool> enabled{.key = u"history.enabled", .defaultValue = true, .reach = SettingReach::notOnPane};
// 0 (or less): no limit.
inline constexpr Setting<qint64> retentionDays{.key = u"history.retentionDays", .defaultValue = 30, .range = {0, 90, 1}};
inline constexpr Setting<qint64> maxCount{.key = u"history.maxCount", .defaultValue = 500, .range = {0, 1000, 50}};
inline constexpr Setting<QString> backgroundStyle{.key = u"history.backgroundStyle", .defaultValue = u"hud", .allowed = backgroundStyles};
inline constexpr Setting<bool> openOnLaunch{.key = u"history.openOnLaunch", .defaultValue = false, .reach = SettingReach::notOnPane};

inline constexpr Setting<bool> floatingEnabled{u"history.floating.enabled", true};
inline constexpr Setting<QString> floatingPosition{
    .key = u"history.floating.position", .defaultValue = u"topCenter", .allowed = panelPositions};
// A capture kind's raw value; absent: every kind.
inline constexpr Setting<QString> floatingDefaultFilter{.key = u"history.floating.defaultFilter"};
inline constexpr Setting<qint64> floatingMaxDisplayedItems{
    .key = u"history.floating.maxDisplayedItems", .defaultValue = 10, .range = {3, 20, 1}};
inline constexpr Setting<double> floatingScale{.key = u"history.floating.scale", .defaultValue = 1.0, .range = {0.8, 1.4, 0.05}};
// 0: never.
inline constexpr Setting<qint64> floatingAutoClearDays{
    .key = u"history.floating.autoClearDays", .defaultValue = 0, .reach = SettingReach::notOnPane, .range = {0, 365, 0}};

// The shortcut's JSON form; absent: the built-in shortcut. Set on the shortcuts pane.
inline constexpr Setting<QByteArray> toggleModeShortcut{.key = u"history.toggleModeShortcut", .reach = SettingReach::notInConfigFile};
inline constexpr Setting<bool> toggleModeShortcutEnabled{
    .key = u"history.isToggleModeShortcutEnabled", .defaultValue = true, .reach = SettingReach::notInConfigFile};

inline constexpr AnySetting all[]{&enabled, &retentionDays, &maxCount, &backgroundStyle, &openOnLaunch, &floatingEnabled,
    &floatingPosition, &floatingDefaultFilter, &floatingMaxDisplayedItems, &floatingScale, &floatingAutoClearDays, &toggleModeShortcut,
    &toggleModeShortcutEnabled};

} // namespace HistorySettingKeys
