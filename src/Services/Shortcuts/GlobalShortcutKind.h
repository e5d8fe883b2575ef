#pragma once

#include "Platform/ShortcutConfig.h"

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
    QStringView storageKey;  // the user-defaults key of its shortcut
    ShortcutConfig factoryShortcut;
};

inline constexpr std::array kGlobalShortcutKinds{
    GlobalShortcutKindInfo{GlobalShortcutKind::fullscreen, u"fullscreen", u"fullscreenShortcut", ShortcutConfig::defaultFullscreen},
    GlobalShortcutKindInfo{GlobalShortcutKind::area, u"area", u"areaShortcut", ShortcutConfig::defaultArea},
    GlobalShortcutKindInfo{GlobalShortcutKind::repeatArea, u"repeatArea", u"repeatAreaShortcut", ShortcutConfig::defaultRepeatArea},
    GlobalShortcutKindInfo{GlobalShortcutKind::areaAnnotate, u"areaAnnotate", u"areaAnnotateShortcut", ShortcutConfig::defaultAreaAnnotate},
    GlobalShortcutKindInfo{GlobalShortcutKind::activeWindow, u"activeWindow", u"activeWindowShortcut", ShortcutConfig::defaultActiveWindowCapture},
    GlobalShortcutKindInfo{GlobalShortcutKind::scrollingCapture, u"scrollingCapture", u"scrollingCaptureShortcut", ShortcutConfig::defaultScrollingCapture},
    GlobalShortcutKindInfo{GlobalShortcutKind::recording, u"recording", u"recordingShortcut", ShortcutConfig::defaultRecording},
    GlobalShortcutKindInfo{GlobalShortcutKind::pauseResumeRecording, u"pauseResumeRecording", u"pauseResumeRecordingShortcut", ShortcutConfig::defaultPauseResumeRecording},
    GlobalShortcutKindInfo{GlobalShortcutKind::togglePenRecording, u"togglePenRecording", u"togglePenRecordingShortcut", {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::restartRecording, u"restartRecording", u"restartRecordingShortcut", {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::deleteRecording, u"deleteRecording", u"deleteRecordingShortcut", {0, 0}},
    GlobalShortcutKindInfo{GlobalShortcutKind::annotate, u"annotate", u"annotateShortcut", ShortcutConfig::defaultAnnotate},
    GlobalShortcutKindInfo{GlobalShortcutKind::videoEditor, u"videoEditor", u"videoEditorShortcut", ShortcutConfig::defaultVideoEditor},
    GlobalShortcutKindInfo{GlobalShortcutKind::cloudUploads, u"cloudUploads", u"cloudUploadsShortcut", ShortcutConfig::defaultCloudUploads},
    GlobalShortcutKindInfo{GlobalShortcutKind::uploadClipboardToCloud, u"uploadClipboardToCloud", u"uploadClipboardToCloudShortcut", ShortcutConfig::defaultUploadClipboardToCloud},
    GlobalShortcutKindInfo{GlobalShortcutKind::shortcutList, u"shortcutList", u"shortcutListShortcut", ShortcutConfig::defaultShortcutList},
    GlobalShortcutKindInfo{GlobalShortcutKind::ocr, u"ocr", u"ocrShortcut", ShortcutConfig::defaultOCR},
    GlobalShortcutKindInfo{GlobalShortcutKind::smartElement, u"smartElement", u"smartElementShortcut", ShortcutConfig::defaultSmartElement},
    GlobalShortcutKindInfo{GlobalShortcutKind::objectCutout, u"objectCutout", u"objectCutoutShortcut", ShortcutConfig::defaultObjectCutout},
    GlobalShortcutKindInfo{GlobalShortcutKind::history, u"history", u"historyShortcut", ShortcutConfig::defaultHistory},
};

constexpr QStringView toRaw(GlobalShortcutKind kind)
{
    return kGlobalShortcutKinds[static_cast<std::size_t>(kind)].raw;
}
// Exact, case-sensitive.
std::optional<GlobalShortcutKind> globalShortcutKindFromRaw(QStringView raw);

// "fullscreenShortcut" …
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
