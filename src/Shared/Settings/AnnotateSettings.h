#pragma once

#include "Platform/Core/Setting.h"

// The editor's stored settings: its start tool and behaviours (config.toml's [annotate], the
// annotate pane), the remembered styles, colours and canvas presets, and its shortcuts.
namespace AnnotateSettingKeys {

// The tools offered for in-place annotation and as the editor's start tool, as raw values.
inline constexpr QStringView inlineToolRaws[]{u"selection", u"rectangle", u"oval", u"line",        u"arrow", u"pencil",
                                              u"text",      u"tag",       u"blur", u"highlighter", u"watermark"};
// What opening the editor does with an image on the clipboard, as raw values.
inline constexpr QStringView clipboardImageBehaviorRaws[]{u"ask", u"loadAutomatically", u"doNothing"};

inline constexpr Setting<QString> defaultTool{.key = u"annotate.defaultTool", .defaultValue = u"selection", .allowed = inlineToolRaws};
inline constexpr Setting<bool> rememberLastTool{u"annotate.rememberLastTool", false};
// The tool taken last while rememberLastTool is on; absent until then.
inline constexpr Setting<QString> lastUsedTool{.key = u"annotate.lastUsedTool", .reach = SettingReach::internal};
inline constexpr Setting<QString> clipboardImageOpenBehavior{
    .key = u"annotate.clipboardImageOpenBehavior", .defaultValue = u"ask", .allowed = clipboardImageBehaviorRaws};
inline constexpr Setting<bool> closeAfterDrag{u"annotate.closeAfterDrag", true};
inline constexpr Setting<bool> bringForwardAfterDrag{u"annotate.bringForwardAfterDrag", false};
inline constexpr Setting<bool> quickPropertiesSyncEnabled{u"annotate.quickPropertiesSyncEnabled", true};
inline constexpr Setting<bool> combineSaveAsEdit{u"annotate.combineSaveAsEdit", true};
inline constexpr Setting<bool> cropSnapToEdgesEnabled{u"annotate.cropSnapToEdgesEnabled", true};
inline constexpr Setting<bool> highlighterTextSnappingEnabled{u"annotate.highlighterTextSnappingEnabled", true};

// Remembered styles, each compact JSON data.
inline constexpr Setting<QByteArray> primaryColor{.key = u"annotate.primaryColor.v1", .reach = SettingReach::internal};
inline constexpr Setting<QByteArray> parameterDefaults{.key = u"annotate.parameterDefaults.v1", .reach = SettingReach::internal};
inline constexpr Setting<QByteArray> toolParameterDefaults{.key = u"annotate.toolParameterDefaults.v1", .reach = SettingReach::internal};
inline constexpr Setting<QByteArray> ovetDrawSettings{.key = u"annotate.ovetDrawSettings.v1", .reach = SettingReach::internal};
// The colour palette's own and favourite colours, compact JSON data.
inline constexpr Setting<QByteArray> customColors{.key = u"annotate.customColors.v1", .reach = SettingReach::internal};
inline constexpr Setting<QByteArray> favoriteColors{.key = u"annotate.favoriteColors.v1", .reach = SettingReach::internal};
// The saved canvas presets (a compact JSON array as data) and the default one's id (upper-case UUID
// text, absent when none is chosen; the default preset picker binds it).
inline constexpr Setting<QByteArray> canvasPresets{.key = u"annotate.canvasPresets.v1", .reach = SettingReach::internal};
inline constexpr Setting<QString> defaultCanvasPresetId{.key = u"annotate.defaultCanvasPresetId.v1", .reach = SettingReach::notInConfigFile};

// The editor commands' key combinations, each the shortcut's JSON data ("null" once cleared); the
// shortcuts table of config.toml and the shortcuts pane reach them through the shortcut manager.
inline constexpr Setting<QByteArray> copyAndCloseShortcut{u"annotate.action.copyAndClose"};
inline constexpr Setting<QByteArray> toggleSidebarShortcut{u"annotate.action.toggleSidebar"};
inline constexpr Setting<QByteArray> togglePinShortcut{u"annotate.action.togglePin"};
inline constexpr Setting<QByteArray> cloudUploadShortcut{u"annotate.action.cloudUpload"};
inline constexpr Setting<QByteArray> autoRedactSensitiveDataShortcut{u"annotate.action.autoRedactSensitiveData"};
// For the lists of the shortcuts table and pane.
inline constexpr AnySetting actionShortcuts[]{&copyAndCloseShortcut, &toggleSidebarShortcut, &togglePinShortcut,
                                              &cloudUploadShortcut, &autoRedactSensitiveDataShortcut};
// A tool's typed key is stored under this prefix plus the tool's raw value, as text.
inline constexpr QStringView toolShortcutKeyPrefix = u"annotate.shortcut.";

inline constexpr AnySetting all[]{
    &defaultTool, &rememberLastTool, &lastUsedTool, &clipboardImageOpenBehavior, &closeAfterDrag, &bringForwardAfterDrag,
    &quickPropertiesSyncEnabled, &combineSaveAsEdit, &cropSnapToEdgesEnabled, &highlighterTextSnappingEnabled,
    &primaryColor, &parameterDefaults, &toolParameterDefaults, &ovetDrawSettings, &customColors, &favoriteColors,
    &canvasPresets, &defaultCanvasPresetId,
    &copyAndCloseShortcut, &toggleSidebarShortcut, &togglePinShortcut, &cloudUploadShortcut, &autoRedactSensitiveDataShortcut,
};

}  // namespace AnnotateSettingKeys
