#pragma once

#include "Services/Capture/CaptureOutputKind.h"

#include <QStringView>

#include <array>
#include <cstddef>

// Every stored setting of the capture pane, in the pane's order.
enum class CaptureSetting {
    hideDesktopIcons,
    hideDesktopWidgets,
    includeOwnAppInDadevovizas,
    dadevovizaShowCursor,
    captureIncludeWindowShadow,
    freezeAreaCapture,
    livePassthrough,
    showSelectionAreaOverlay,
    reverseMagnifierZoomDirection,
    autoDetectWindowUnderCursor,
    autoDetectElementUnderCursor,
    showMagnifierByDefault,
    showMagnifierColorPanel,
    dadevovizaFormat,
    scrollingCaptureShowHints,
    backgroundCutoutAutoCropEnabled,
    ocrSuccessNotification,
    ocrLinkDetection,
    dadevovizaFileNameTemplate,
    format,
    recordingFileNameTemplate,
    fps,
    quality,
    captureAudio,
    captureMicrophone,
    microphoneDeviceID,
    rememberLastArea,
    includeOwnAppInRecordings,
    recordingShowCursor,
    recordingDimNonSelectedArea,
    recordingHoverBarVisible,
    recordingShowTimeOnMenuBar,
    mouseHighlightSize,
    mouseHighlightAnimDuration,
    mouseHighlightRippleCount,
    mouseHighlightOpacity,
    keystrokeFontSize,
    keystrokePosition,
    keystrokeDisplayDuration,
    mouseHighlightColor,
};

// How a setting is stored: a Boolean, a 64-bit integer, a double, a text, or a colour as
// "#RRGGBBAA" text.
enum class CaptureSettingKind { boolean, integer, real, text, colour };

// One stored setting: its key, kind and default (what its readers use when the key is absent or
// holds another kind), and for a slider its range and step (step 0: no slider).
struct CaptureSettingRow {
    CaptureSetting setting;
    QStringView key;
    CaptureSettingKind kind;
    bool defaultFlag = false;
    double defaultNumber = 0;
    QStringView defaultText{};
    double lower = 0;
    double upper = 0;
    double step = 0;

    constexpr bool isSlider() const { return step > 0; }
};

namespace CaptureSettingsTable {

constexpr CaptureSettingRow flag(CaptureSetting setting, QStringView key, bool defaultValue)
{
    return {.setting = setting, .key = key, .kind = CaptureSettingKind::boolean, .defaultFlag = defaultValue};
}
constexpr CaptureSettingRow text(CaptureSetting setting, QStringView key, QStringView defaultValue)
{
    return {.setting = setting, .key = key, .kind = CaptureSettingKind::text, .defaultText = defaultValue};
}
constexpr CaptureSettingRow integer(CaptureSetting setting, QStringView key, double defaultValue)
{
    return {.setting = setting, .key = key, .kind = CaptureSettingKind::integer, .defaultNumber = defaultValue};
}
constexpr CaptureSettingRow slider(CaptureSetting setting, QStringView key, double defaultValue, double lower, double upper,
                                   double step)
{
    return {.setting = setting, .key = key, .kind = CaptureSettingKind::real, .defaultNumber = defaultValue, .lower = lower,
            .upper = upper, .step = step};
}

using S = CaptureSetting;
inline constexpr std::array rows{
    flag(S::hideDesktopIcons, u"hideDesktopIcons", false),
    flag(S::hideDesktopWidgets, u"hideDesktopWidgets", false),
    flag(S::includeOwnAppInDadevovizas, u"dadevoviza.includeOwnApp", false),
    flag(S::dadevovizaShowCursor, u"dadevoviza.showCursor", false),
    flag(S::captureIncludeWindowShadow, u"capture.includeWindowShadow", true),
    flag(S::freezeAreaCapture, u"dadevoviza.freezeArea", false),
    flag(S::livePassthrough, u"dadevoviza.livePassthrough", true),
    flag(S::showSelectionAreaOverlay, u"dadevoviza.showSelectionAreaOverlay", true),
    flag(S::reverseMagnifierZoomDirection, u"dadevoviza.reverseMagnifierZoomDirection", false),
    flag(S::autoDetectWindowUnderCursor, u"dadevoviza.autoDetectWindowUnderCursor", true),
    flag(S::autoDetectElementUnderCursor, u"dadevoviza.autoDetectElementUnderCursor", false),
    flag(S::showMagnifierByDefault, u"dadevoviza.showMagnifierByDefault", true),
    flag(S::showMagnifierColorPanel, u"dadevoviza.showMagnifierColorPanel", true),
    text(S::dadevovizaFormat, u"dadevoviza.format", u"png"),
    flag(S::scrollingCaptureShowHints, u"scrollingCapture.showHints", true),
    flag(S::backgroundCutoutAutoCropEnabled, u"backgroundCutout.autoCropEnabled", true),
    flag(S::ocrSuccessNotification, u"ocr.successNotificationEnabled", false),
    flag(S::ocrLinkDetection, u"ocr.linkDetectionEnabled", true),
    text(S::dadevovizaFileNameTemplate, kCaptureOutputKinds[0].templatePreferenceKey, kCaptureOutputKinds[0].defaultTemplate),
    text(S::format, u"recording.format", u"mp4"),
    text(S::recordingFileNameTemplate, kCaptureOutputKinds[1].templatePreferenceKey, kCaptureOutputKinds[1].defaultTemplate),
    integer(S::fps, u"recording.fps", 30),
    text(S::quality, u"recording.quality", u"high"),
    flag(S::captureAudio, u"recording.captureAudio", true),
    flag(S::captureMicrophone, u"recording.captureMicrophone", false),
    text(S::microphoneDeviceID, u"recording.microphoneDeviceID", u"system-default"),
    flag(S::rememberLastArea, u"recording.rememberLastArea", false),
    flag(S::includeOwnAppInRecordings, u"recording.includeOwnApp", false),
    flag(S::recordingShowCursor, u"recording.showCursor", true),
    flag(S::recordingDimNonSelectedArea, u"recording.dimNonSelectedArea", true),
    flag(S::recordingHoverBarVisible, u"recording.hoverBarVisible", true),
    flag(S::recordingShowTimeOnMenuBar, u"recording.showTimeOnMenuBar", true),
    slider(S::mouseHighlightSize, u"recording.mouseHighlight.size", 50, 30, 100, 2),
    slider(S::mouseHighlightAnimDuration, u"recording.mouseHighlight.animationDuration", 0.7, 0.3, 2.0, 0.1),
    CaptureSettingRow{.setting = S::mouseHighlightRippleCount, .key = u"recording.mouseHighlight.rippleCount",
                      .kind = CaptureSettingKind::integer, .defaultNumber = 3, .lower = 1, .upper = 5},
    slider(S::mouseHighlightOpacity, u"recording.mouseHighlight.opacity", 0.5, 0.2, 1.0, 0.05),
    slider(S::keystrokeFontSize, u"recording.keystroke.fontSize", 16, 12, 32, 1),
    text(S::keystrokePosition, u"recording.keystroke.position", u"bottomCenter"),
    slider(S::keystrokeDisplayDuration, u"recording.keystroke.displayDuration", 1.5, 0.5, 5.0, 0.5),
    CaptureSettingRow{.setting = S::mouseHighlightColor, .key = u"recording.mouseHighlight.color", .kind = CaptureSettingKind::colour},
};

// The rows are in the enumeration's order, so a setting indexes its row.
constexpr bool rowsFollowTheEnumeration()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::size_t(rows[i].setting) != i)
            return false;
    return rows.size() == std::size_t(CaptureSetting::mouseHighlightColor) + 1;
}
static_assert(rowsFollowTheEnumeration());
static_assert(kCaptureOutputKinds[0].kind == CaptureOutputKind::dadevoviza && kCaptureOutputKinds[1].kind == CaptureOutputKind::recording);

constexpr const CaptureSettingRow& row(CaptureSetting setting) { return rows[std::size_t(setting)]; }

} // namespace CaptureSettingsTable
