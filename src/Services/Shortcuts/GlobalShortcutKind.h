#pragma once

#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Shortcuts/ShortcutSettings.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The twenty user-configurable global shortcuts, in their declaration order.
enum class GlobalShortcutKind {
    fullscreen,
    area,
    repeatArea,
    areaAnnotate,
    activeWindow,
    scrollingCapture,
    recording,
    pauseResumeRecording,
    togglePenRecording,
    restartRecording,
    deleteRecording,
    annotate,
    videoEditor,
    cloudUploads,
    uploadClipboardToCloud,
    shortcutList,
    ocr,
    smartElement,
    objectCutout,
    history,
};

struct GlobalShortcutKindInfo {
    GlobalShortcutKind kind;
    QStringView raw;         // also the stored name in the kind sets
    const Setting<QByteArray>* setting;  // where the user defaults keep its shortcut
    ShortcutConfig factoryShortcut;
    QStringView storageKey = setting->key;
};

inline constexpr std::array kGlobalShortcutKinds{
    GlobalShortcutKindInfo{GlobalShortcutKind::fullscreen, u"fullscreen", &ShortcutSettingKeys::fullscreenShortcut, ShortcutConfig::defaultFullscreen},
    GlobalShortcutKindInfo{GlobalShortcutKind::area, u"area", &ShortcutSettingKeys::areaShortcut, ShortcutConfig::defaultArea},
    GlobalShortcutKindInfo{GlobalShortcutKind::repeatArea, u"repeatArea", &ShortcutSettingKeys::repeatAreaShortcut, ShortcutConfig::defaultRepeatArea},
    GlobalShortcutKindInfo{GlobalShortcutKind::areaAnnotate, u"areaAnnotate", &ShortcutSettingKeys::areaAnnotateShortcut, ShortcutConfig::defaultAreaAnnotate},
    GlobalShortcutKindInfo{GlobalShortcutKind::activeWindow, u"activeWindow", &ShortcutSettingKeys::activeWindowShortcut, ShortcutConfig::defaultActiveWindowCapture},
    GlobalShortcutKindInfo{GlobalShortcutKind::scrollingCapture, u"scrollingCapture", &ShortcutSettingKeys::scrollingCaptureShortcut, ShortcutConfig::defaultScrollingCapture},
    GlobalShortcutKindInfo{GlobalShortcutKind::recording, u"recording", &ShortcutSettingKeys::recordingShortcut, ShortcutConfig::defaultRecording},
    GlobalShortcutKindInfo{GlobalShortcutKind::pauseResumeRecording, u"pauseResumeRecording", &ShortcutSettingKeys::pauseResumeRecordingShortcut, ShortcutConfig::defaultPauseResumeRecording},
    GlobalShortcutKindInfo{GlobalShortcutKind::togglePenRecording, u"togglePenRecording", &ShortcutSettingKeys::togglePenRecordingShortcut, {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::restartRecording, u"restartRecording", &ShortcutSettingKeys::restartRecordingShortcut, {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::deleteRecording, u"deleteRecording", &ShortcutSettingKeys::deleteRecordingShortcut, {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::annotate, u"annotate", &ShortcutSettingKeys::annotateShortcut, ShortcutConfig::defaultAnnotate},
    GlobalShortcutKindInfo{GlobalShortcutKind::videoEditor, u"videoEditor", &ShortcutSettingKeys::videoEditorShortcut, ShortcutConfig::defaultVideoEditor},
    GlobalShortcutKindInfo{GlobalShortcutKind::cloudUploads, u"cloudUploads", &ShortcutSettingKeys::cloudUploadsShortcut, ShortcutConfig::defaultCloudUploads},
    GlobalShortcutKindInfo{GlobalShortcutKind::uploadClipboardToCloud, u"uploadClipboardToCloud", &ShortcutSettingKeys::uploadClipboardToCloudShortcut, ShortcutConfig::defaultUploadClipboardToCloud},
    GlobalShortcutKindInfo{GlobalShortcutKind::shortcutList, u"shortcutList", &ShortcutSettingKeys::shortcutListShortcut, ShortcutConfig::defaultShortcutList},
    GlobalShortcutKindInfo{GlobalShortcutKind::ocr, u"ocr", &ShortcutSettingKeys::ocrShortcut, ShortcutConfig::defaultOCR},
    GlobalShortcutKindInfo{GlobalShortcutKind::smartElement, u"smartElement", &ShortcutSettingKeys::smartElementShortcut, ShortcutConfig::defaultSmartElement},
    GlobalShortcutKindInfo{GlobalShortcutKind::objectCutout, u"objectCutout", &ShortcutSettingKeys::objectCutoutShortcut, ShortcutConfig::defaultObjectCutout},
    GlobalShortcutKindInfo{GlobalShortcutKind::history, u"history", &ShortcutSettingKeys::historyShortcut, ShortcutConfig::defaultHistory},
};

constexpr QStringView toRaw(GlobalShortcutKind kind)
{
    return kGlobalShortcutKinds[static_cast<std::size_t>(kind)].raw;
}
// Exact, case-sensitive.
std::optional<GlobalShortcutKind> globalShortcutKindFromRaw(QStringView raw);

// The declaration of the kind's stored shortcut.
constexpr const Setting<QByteArray>& shortcutSetting(GlobalShortcutKind kind)
{
    return *kGlobalShortcutKinds[static_cast<std::size_t>(kind)].setting;
}
// The user-defaults key of the kind's shortcut.
constexpr QStringView storageKey(GlobalShortcutKind kind)
{
    return kGlobalShortcutKinds[static_cast<std::size_t>(kind)].storageKey;
}
// The shortcut a kind has before anything is loaded (the recording controls without one: key
// code 0 without modifiers).
constexpr ShortcutConfig factoryShortcut(GlobalShortcutKind kind)
{
    return kGlobalShortcutKinds[static_cast<std::size_t>(kind)].factoryShortcut;
}
// The controls of a running recording: registered only while a session is under way.
inline constexpr std::array kRecordingControlKinds{GlobalShortcutKind::pauseResumeRecording, GlobalShortcutKind::togglePenRecording,
                                                   GlobalShortcutKind::restartRecording, GlobalShortcutKind::deleteRecording};
constexpr bool isRecordingControl(GlobalShortcutKind kind)
{
    for (const GlobalShortcutKind control : kRecordingControlKinds)
        if (control == kind)
            return true;
    return false;
}
// The kind's name in menus and settings.
QString displayName(GlobalShortcutKind kind);
// The kinds whose shortcuts can collide with the system's own screenshot shortcuts.
bool isSystemConflictRelevant(GlobalShortcutKind kind);
