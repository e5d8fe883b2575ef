#pragma once

#include "Platform/Core/Setting.h"

// The settings of the global shortcuts, the editor's shortcut switches and the desktop-clash prompt.
namespace ShortcutSettingKeys {
// The global switch: false keeps every hot key unregistered.
inline constexpr Setting<bool> shortcutsEnabled{u"shortcutsEnabled", true};
// Raw kind names, sorted: switched off (kept, not registered) and cleared (no shortcut).
inline constexpr Setting<QStringList> disabledGlobalActions{.key = u"shortcuts.disabledGlobalActions"};
inline constexpr Setting<QStringList> clearedGlobalActions{.key = u"shortcuts.clearedGlobalActions"};
// Set once old installations were moved to the current defaults.
inline constexpr Setting<bool> ovetDefaultsMigrated{.key = u"shortcuts.ovetDefaults.v1", .defaultValue = false,
                                                    .reach = SettingReach::internal};
// The editor's switched-off tool keys and command shortcuts, as raw values, sorted.
inline constexpr Setting<QStringList> disabledAnnotateToolShortcuts{.key = u"shortcuts.disabledAnnotateToolShortcuts"};
inline constexpr Setting<QStringList> disabledAnnotateActionShortcuts{.key = u"shortcuts.disabledAnnotateActionShortcuts"};
// The user answered the offer to switch off the desktop's own screenshot shortcuts.
inline constexpr Setting<bool> systemShortcutsDisablePromptSeen{.key = u"systemShortcutsDisablePromptSeen", .defaultValue = false,
                                                                .reach = SettingReach::internal};

// Each global shortcut kind's shortcut as ShortcutConfig JSON, in GlobalShortcutKind order.
inline constexpr Setting<QByteArray> fullscreenShortcut{.key = u"fullscreenShortcut"};
inline constexpr Setting<QByteArray> areaShortcut{.key = u"areaShortcut"};
inline constexpr Setting<QByteArray> repeatAreaShortcut{.key = u"repeatAreaShortcut"};
inline constexpr Setting<QByteArray> areaAnnotateShortcut{.key = u"areaAnnotateShortcut"};
inline constexpr Setting<QByteArray> activeWindowShortcut{.key = u"activeWindowShortcut"};
inline constexpr Setting<QByteArray> scrollingCaptureShortcut{.key = u"scrollingCaptureShortcut"};
inline constexpr Setting<QByteArray> recordingShortcut{.key = u"recordingShortcut"};
inline constexpr Setting<QByteArray> pauseResumeRecordingShortcut{.key = u"pauseResumeRecordingShortcut"};
inline constexpr Setting<QByteArray> togglePenRecordingShortcut{.key = u"togglePenRecordingShortcut"};
inline constexpr Setting<QByteArray> restartRecordingShortcut{.key = u"restartRecordingShortcut"};
inline constexpr Setting<QByteArray> deleteRecordingShortcut{.key = u"deleteRecordingShortcut"};
inline constexpr Setting<QByteArray> annotateShortcut{.key = u"annotateShortcut"};
inline constexpr Setting<QByteArray> videoEditorShortcut{.key = u"videoEditorShortcut"};
inline constexpr Setting<QByteArray> cloudUploadsShortcut{.key = u"cloudUploadsShortcut"};
inline constexpr Setting<QByteArray> uploadClipboardToCloudShortcut{.key = u"uploadClipboardToCloudShortcut"};
inline constexpr Setting<QByteArray> shortcutListShortcut{.key = u"shortcutListShortcut"};
inline constexpr Setting<QByteArray> ocrShortcut{.key = u"ocrShortcut"};
inline constexpr Setting<QByteArray> smartElementShortcut{.key = u"smartElementShortcut"};
inline constexpr Setting<QByteArray> objectCutoutShortcut{.key = u"objectCutoutShortcut"};
inline constexpr Setting<QByteArray> historyShortcut{.key = u"historyShortcut"};

inline constexpr AnySetting all[]{
    &shortcutsEnabled, &disabledGlobalActions, &clearedGlobalActions, &ovetDefaultsMigrated, &disabledAnnotateToolShortcuts,
    &disabledAnnotateActionShortcuts, &systemShortcutsDisablePromptSeen, &fullscreenShortcut, &areaShortcut, &repeatAreaShortcut,
    &areaAnnotateShortcut, &activeWindowShortcut, &scrollingCaptureShortcut, &recordingShortcut, &pauseResumeRecordingShortcut,
    &togglePenRecordingShortcut, &restartRecordingShortcut, &deleteRecordingShortcut, &annotateShortcut, &videoEditorShortcut,
    &cloudUploadsShortcut, &uploadClipboardToCloudShortcut, &shortcutListShortcut, &ocrShortcut, &smartElementShortcut,
    &objectCutoutShortcut, &historyShortcut,
};
}  // namespace ShortcutSettingKeys
