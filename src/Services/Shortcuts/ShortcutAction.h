#pragma once

#include <QStringView>

#include <array>
#include <optional>

// What a global hot key asks for, as the shortcut manager reports it.
enum class ShortcutAction {
    fullscreen,
    area,
    repeatArea,
    areaAnnotate,
    applicationCapture,
    activeWindow,
    scrolling,
    ocr,
    smartElement,
    objectCutout,
    recording,
    applicationRecording,
    pauseResume,
    togglePen,
    restart,
    delete_,  // "delete" is a keyword in C++
    annotate,
    videoEditor,
    cloudUploads,
    uploadClipboardToCloud,
    shortcutList,
    history,
};

struct ShortcutActionInfo {
    ShortcutAction action;
    QStringView label;  // what the shortcut manager logs for it
};

inline constexpr std::array kShortcutActions{
    ShortcutActionInfo{ShortcutAction::fullscreen, u"fullscreen"},
    ShortcutActionInfo{ShortcutAction::area, u"area"},
    ShortcutActionInfo{ShortcutAction::repeatArea, u"repeat-area"},
    ShortcutActionInfo{ShortcutAction::areaAnnotate, u"area-annotate"},
    ShortcutActionInfo{ShortcutAction::applicationCapture, u"application-capture"},
    ShortcutActionInfo{ShortcutAction::activeWindow, u"active-window"},
    ShortcutActionInfo{ShortcutAction::scrolling, u"scrolling-capture"},
    ShortcutActionInfo{ShortcutAction::ocr, u"ocr"},
    ShortcutActionInfo{ShortcutAction::smartElement, u"smart-element"},
    ShortcutActionInfo{ShortcutAction::objectCutout, u"object-cutout"},
    ShortcutActionInfo{ShortcutAction::recording, u"recording"},
    ShortcutActionInfo{ShortcutAction::applicationRecording, u"application-recording"},
    ShortcutActionInfo{ShortcutAction::pauseResume, u"pause-resume-recording"},
    ShortcutActionInfo{ShortcutAction::togglePen, u"toggle-pen-recording"},
    ShortcutActionInfo{ShortcutAction::restart, u"restart-recording"},
    ShortcutActionInfo{ShortcutAction::delete_, u"delete-recording"},
    ShortcutActionInfo{ShortcutAction::annotate, u"annotate"},
    ShortcutActionInfo{ShortcutAction::videoEditor, u"video-editor"},
    ShortcutActionInfo{ShortcutAction::cloudUploads, u"cloud-uploads"},
    ShortcutActionInfo{ShortcutAction::uploadClipboardToCloud, u"upload-clipboard-to-cloud"},
    ShortcutActionInfo{ShortcutAction::shortcutList, u"shortcut-list"},
    ShortcutActionInfo{ShortcutAction::history, u"history"},
};

// The log label of an action ("repeat-area").
constexpr QStringView toRaw(ShortcutAction action)
{
    return kShortcutActions[static_cast<std::size_t>(action)].label;
}

// The action of a label; exact, case-sensitive.
std::optional<ShortcutAction> shortcutActionFromRaw(QStringView raw);
