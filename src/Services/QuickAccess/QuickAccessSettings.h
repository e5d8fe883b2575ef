#pragma once

#include "Platform/Core/Setting.h"
#include "Platform/Desktop/ShortcutConfig.h"

// The quick access card's settings: the card itself, its actions, swipes, sounds and shortcuts.
namespace QuickAccessSettingKeys {

inline constexpr QStringView positions[]{u"topLeft", u"topRight", u"bottomLeft", u"bottomRight"};
inline constexpr QStringView animationStyles[]{u"slide", u"scale"};
inline constexpr QStringView trackpadSwipeModes[]{u"natural", u"inverted"};
// A swipe's action: a card action's raw value, or "none".
inline constexpr QStringView swipeActions[]{u"none", u"copy", u"saveOrOpen", u"dismiss", u"delete", u"edit", u"uploadToCloud", u"pinToScreen"};

inline constexpr Setting<bool> enabled{u"floatingDadevoviza.enabled", false};
inline constexpr Setting<QString> position{.key = u"floatingDadevoviza.position", .defaultValue = u"bottomRight", .allowed = positions};
inline constexpr Setting<bool> autoDismissEnabled{u"floatingDadevoviza.autoDismissEnabled", true};
inline constexpr Setting<double> autoDismissDelay{.key = u"floatingDadevoviza.autoDismissDelay", .defaultValue = 10.0, .range = {3, 30, 1}};
inline constexpr Setting<double> overlayScale{.key = u"floatingDadevoviza.overlayScale", .defaultValue = 1.0, .range = {0.75, 1.5, 0.25}};
inline constexpr Setting<bool> dragDropEnabled{u"floatingDadevoviza.dragDropEnabled", true};
inline constexpr Setting<bool> twoFingerSwipeToDismiss{u"floatingDadevoviza.twoFingerSwipeToDismissEnabled", true};
inline constexpr Setting<double> swipeSensitivity{.key = u"floatingDadevoviza.swipeSensitivity", .defaultValue = 1.0, .range = {0.5, 3.0, 0.25}};
inline constexpr Setting<bool> pauseCountdownOnHover{u"floatingDadevoviza.pauseCountdownOnHover", true};
inline constexpr Setting<bool> hideCardWhenWindowOpen{u"quickAccess.hideCardWhenWindowOpen", true};
inline constexpr Setting<QString> animationStyle{.key = u"quickAccess.animationStyle", .defaultValue = u"slide", .allowed = animationStyles};
inline constexpr Setting<bool> playSounds{u"quickAccess.playSounds", false};

// The card actions: their order and enabled set (raw values), and the slots' actions (slot raw
// value to action raw value). Nothing stored means the built-in arrangement.
inline constexpr Setting<QStringList> actionsOrder{.key = u"quickAccess.actions.order.v1"};
inline constexpr Setting<QStringList> enabledActions{.key = u"quickAccess.actions.enabled.v1"};
inline constexpr Setting<QVariantMap> actionSlots{.key = u"quickAccess.actions.slots.v1"};

inline constexpr Setting<QString> swipeLeftAction{.key = u"quickAccess.swipe.action.left", .defaultValue = u"dismiss", .allowed = swipeActions};
inline constexpr Setting<QString> swipeRightAction{.key = u"quickAccess.swipe.action.right", .defaultValue = u"dismiss", .allowed = swipeActions};
inline constexpr Setting<QString> trackpadSwipeMode{.key = u"quickAccess.trackpad.swipe.mode", .defaultValue = u"inverted", .allowed = trackpadSwipeModes};

// The hover shortcuts of the card actions: the switch for all, the actions switched off one by
// one, and each action's shortcut under this prefix plus the action's raw value (stored JSON,
// "null" for none).
inline constexpr Setting<bool> actionShortcutsEnabled{u"quickAccess.action.shortcuts.enabled", true};
inline constexpr Setting<QStringList> actionShortcutsDisabled{.key = u"quickAccess.action.shortcuts.disabled"};
inline constexpr QStringView actionShortcutKeyPrefix{u"quickAccess.action.shortcut."};

// The open-editor hot key while a card shows: its switch and its shortcut (stored JSON, "null"
// for none, nothing stored for the built-in one: Command (Ctrl) with Return).
inline constexpr Setting<bool> openEditorShortcutEnabled{u"quickAccess.openEditorShortcutEnabled", false};
inline constexpr Setting<QByteArray> openEditorShortcut{.key = u"quickAccess.openEditorShortcut"};
inline constexpr ShortcutConfig builtInOpenEditorShortcut{36, ShortcutConfig::commandMask};

inline constexpr AnySetting all[]{
    &enabled, &position, &autoDismissEnabled, &autoDismissDelay, &overlayScale, &dragDropEnabled, &twoFingerSwipeToDismiss,
    &swipeSensitivity, &pauseCountdownOnHover, &hideCardWhenWindowOpen, &animationStyle, &playSounds, &actionsOrder,
    &enabledActions, &actionSlots, &swipeLeftAction, &swipeRightAction, &trackpadSwipeMode, &actionShortcutsEnabled,
    &actionShortcutsDisabled, &openEditorShortcutEnabled, &openEditorShortcut,
};

} // namespace QuickAccessSettingKeys
