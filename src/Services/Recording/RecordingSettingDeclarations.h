#pragma once

#include "Platform/Core/Setting.h"

// The stored settings of screen recording and the video editor.
namespace RecordingSettingKeys {

inline constexpr Setting<QString> format{u"recording.format", u"mp4"};
inline constexpr Setting<QString> quality{u"recording.quality", u"high"};
inline constexpr Setting<qint64> fps{u"recording.fps", 30};
inline constexpr Setting<QString> outputMode{.key = u"recording.outputMode", .defaultValue = u"video", .reach = SettingReach::notOnPane};
inline constexpr Setting<QString> fileNameTemplate{u"recording.fileNameTemplate", u"recording-{dateCompact}-{timeCompact}"};
inline constexpr Setting<bool> captureAudio{u"recording.captureAudio", true};
inline constexpr Setting<bool> captureMicrophone{u"recording.captureMicrophone", false};
inline constexpr Setting<QString> microphoneDeviceID{u"recording.microphoneDeviceID", u"system-default"};
inline constexpr Setting<bool> rememberLastArea{u"recording.rememberLastArea", false};
inline constexpr Setting<bool> includeOwnApp{u"recording.includeOwnApp", false};
inline constexpr Setting<bool> showCursor{u"recording.showCursor", true};
inline constexpr Setting<bool> dimNonSelectedArea{u"recording.dimNonSelectedArea", true};
inline constexpr Setting<bool> highlightClicks{.key = u"recording.highlightClicks", .defaultValue = false, .reach = SettingReach::notOnPane};
inline constexpr Setting<bool> showKeystrokes{.key = u"recording.showKeystrokes", .defaultValue = false, .reach = SettingReach::notOnPane};
// The record panel's own switches, kept between sessions.
inline constexpr Setting<bool> highlightCursor{.key = u"recording.highlightCursor", .defaultValue = false, .reach = SettingReach::internal};
inline constexpr Setting<bool> captureCamera{.key = u"recording.captureCamera", .defaultValue = false, .reach = SettingReach::internal};
inline constexpr Setting<QString> cameraDeviceID{.key = u"recording.cameraDeviceID", .defaultValue = u"system-default",
                                                 .reach = SettingReach::internal};
inline constexpr Setting<bool> hoverBarVisible{.key = u"recording.hoverBarVisible", .defaultValue = true,
                                               .reach = SettingReach::notInConfigFile};
inline constexpr Setting<bool> showTimeOnMenuBar{.key = u"recording.showTimeOnMenuBar", .defaultValue = true,
                                                 .reach = SettingReach::notInConfigFile};
// "{x, y}": the recording toolbar window's bottom-left origin (bottom-left global points) where
// the user last dragged the recording bar; none: below the recorded area.
inline constexpr Setting<QString> hoverBarFrameOrigin{.key = u"recording.hoverBarFrameOrigin", .reach = SettingReach::internal};
// {"x", "y", "width", "height"} of the last recorded area.
inline constexpr Setting<QVariantMap> lastAreaRect{.key = u"recording.lastAreaRect", .reach = SettingReach::internal};

inline constexpr Setting<double> mouseHighlightSize{.key = u"recording.mouseHighlight.size", .defaultValue = 50, .range = {30, 100, 2}};
inline constexpr Setting<double> mouseHighlightAnimationDuration{.key = u"recording.mouseHighlight.animationDuration",
                                                                 .defaultValue = 0.7, .range = {0.3, 2.0, 0.1}};
inline constexpr Setting<qint64> mouseHighlightRippleCount{.key = u"recording.mouseHighlight.rippleCount", .defaultValue = 3,
                                                           .range = {1, 5, 0}};
inline constexpr Setting<double> mouseHighlightOpacity{.key = u"recording.mouseHighlight.opacity", .defaultValue = 0.5,
                                                       .range = {0.2, 1.0, 0.05}};
// "#RRGGBBAA"; none (or unreadable) is the default highlight colour.
inline constexpr Setting<QString> mouseHighlightColor{u"recording.mouseHighlight.color"};

inline constexpr Setting<double> keystrokeFontSize{.key = u"recording.keystroke.fontSize", .defaultValue = 16, .range = {12, 32, 1}};
inline constexpr Setting<QString> keystrokePosition{u"recording.keystroke.position", u"bottomCenter"};
inline constexpr Setting<double> keystrokeDisplayDuration{.key = u"recording.keystroke.displayDuration", .defaultValue = 1.5,
                                                          .range = {0.5, 5.0, 0.5}};

inline constexpr Setting<QString> annotationShortcutModifier{.key = u"recording.annotation.shortcutModifier", .defaultValue = u"shift",
                                                             .reach = SettingReach::notOnPane};
inline constexpr Setting<double> annotationShortcutHoldDuration{.key = u"recording.annotation.shortcutHoldDuration",
                                                                .defaultValue = 0.3, .reach = SettingReach::notOnPane};

inline constexpr Setting<double> videoEditorZoomTransitionDuration{.key = u"videoEditor.zoom.transitionDuration", .defaultValue = 0.4,
                                                                   .reach = SettingReach::notOnPane};

inline constexpr AnySetting all[]{
    &format, &quality, &fps, &outputMode, &fileNameTemplate, &captureAudio, &captureMicrophone, &microphoneDeviceID,
    &rememberLastArea, &includeOwnApp, &showCursor, &dimNonSelectedArea, &highlightClicks, &showKeystrokes, &highlightCursor,
    &captureCamera, &cameraDeviceID, &hoverBarVisible,
    &showTimeOnMenuBar, &hoverBarFrameOrigin, &lastAreaRect, &mouseHighlightSize, &mouseHighlightAnimationDuration, &mouseHighlightRippleCount,
    &mouseHighlightOpacity, &mouseHighlightColor, &keystrokeFontSize, &keystrokePosition, &keystrokeDisplayDuration,
    &annotationShortcutModifier, &annotationShortcutHoldDuration, &videoEditorZoomTransitionDuration,
};

} // namespace RecordingSettingKeys
