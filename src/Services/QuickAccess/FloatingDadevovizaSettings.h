#pragma once

#include "Platform/Setting.h"

// The quick access card's settings kept under the floating screenshot's name.
namespace FloatingDadevovizaSettingKeys {

inline constexpr QStringView positions[]{u"topLeft", u"topRight", u"bottomLeft", u"bottomRight"};

inline constexpr Setting<bool> enabled{u"floatingDadevoviza.enabled", false};
inline constexpr Setting<QString> position{.key = u"floatingDadevoviza.position", .defaultValue = u"bottomRight", .allowed = positions};
inline constexpr Setting<bool> autoDismissEnabled{u"floatingDadevoviza.autoDismissEnabled", true};
// Seconds.
inline constexpr Setting<double> autoDismissDelay{
    .key = u"floatingDadevoviza.autoDismissDelay", .defaultValue = 10.0, .range = {3, 30, 1}};
inline constexpr Setting<double> overlayScale{.key = u"floatingDadevoviza.overlayScale", .defaultValue = 1.0, .range = {0.75, 1.5, 0.25}};
inline constexpr Setting<bool> dragDropEnabled{u"floatingDadevoviza.dragDropEnabled", true};
inline constexpr Setting<bool> twoFingerSwipeToDismissEnabled{u"floatingDadevoviza.twoFingerSwipeToDismissEnabled", true};
inline constexpr Setting<double> swipeSensitivity{
    .key = u"floatingDadevoviza.swipeSensitivity", .defaultValue = 1.0, .range = {0.5, 3.0, 0.25}};
inline constexpr Setting<bool> pauseCountdownOnHover{u"floatingDadevoviza.pauseCountdownOnHover", true};

inline constexpr AnySetting all[]{&enabled, &position, &autoDismissEnabled, &autoDismissDelay, &overlayScale, &dragDropEnabled,
    &twoFingerSwipeToDismissEnabled, &swipeSensitivity, &pauseCountdownOnHover};

} // namespace FloatingDadevovizaSettingKeys
