#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <QStringView>

#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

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

// One stored setting as the pane uses it: its key, kind and default (what its readers use when the
// key is absent or holds another kind), and for a slider its range and step (step 0: no slider),
// all taken from the setting's declaration.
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

using S = CaptureSetting;
namespace CK = CaptureSettingKeys;
namespace RK = RecordingSettingKeys;

// Each row of the pane bound to its declaration, in the pane's order.
inline constexpr std::array bindings{
    PreferencesSettingRow<CaptureSetting>{S::hideDesktopIcons, &CK::hideDesktopIcons},
    PreferencesSettingRow<CaptureSetting>{S::hideDesktopWidgets, &CK::hideDesktopWidgets},
    PreferencesSettingRow<CaptureSetting>{S::includeOwnAppInDadevovizas, &CK::dadevovizaIncludeOwnApp},
    PreferencesSettingRow<CaptureSetting>{S::dadevovizaShowCursor, &CK::dadevovizaShowCursor},
    PreferencesSettingRow<CaptureSetting>{S::captureIncludeWindowShadow, &CK::includeWindowShadow},
    PreferencesSettingRow<CaptureSetting>{S::freezeAreaCapture, &CK::freezeArea},
    PreferencesSettingRow<CaptureSetting>{S::livePassthrough, &CK::livePassthrough},
    PreferencesSettingRow<CaptureSetting>{S::showSelectionAreaOverlay, &CK::showSelectionAreaOverlay},
    PreferencesSettingRow<CaptureSetting>{S::reverseMagnifierZoomDirection, &CK::reverseMagnifierZoomDirection},
    PreferencesSettingRow<CaptureSetting>{S::autoDetectWindowUnderCursor, &CK::autoDetectWindowUnderCursor},
    PreferencesSettingRow<CaptureSetting>{S::autoDetectElementUnderCursor, &CK::autoDetectElementUnderCursor},
    PreferencesSettingRow<CaptureSetting>{S::showMagnifierByDefault, &CK::showMagnifierByDefault},
    PreferencesSettingRow<CaptureSetting>{S::showMagnifierColorPanel, &CK::showMagnifierColorPanel},
    PreferencesSettingRow<CaptureSetting>{S::dadevovizaFormat, &CK::dadevovizaFormat},
    PreferencesSettingRow<CaptureSetting>{S::scrollingCaptureShowHints, &CK::scrollingCaptureShowHints},
    PreferencesSettingRow<CaptureSetting>{S::backgroundCutoutAutoCropEnabled, &CK::backgroundCutoutAutoCrop},
    PreferencesSettingRow<CaptureSetting>{S::ocrSuccessNotification, &CK::ocrSuccessNotification},
    PreferencesSettingRow<CaptureSetting>{S::ocrLinkDetection, &CK::ocrLinkDetection},
    PreferencesSettingRow<CaptureSetting>{S::dadevovizaFileNameTemplate, &CK::dadevovizaFileNameTemplate},
    PreferencesSettingRow<CaptureSetting>{S::format, &RK::format},
    PreferencesSettingRow<CaptureSetting>{S::recordingFileNameTemplate, &RK::fileNameTemplate},
    PreferencesSettingRow<CaptureSetting>{S::fps, &RK::fps},
    PreferencesSettingRow<CaptureSetting>{S::quality, &RK::quality},
    PreferencesSettingRow<CaptureSetting>{S::captureAudio, &RK::captureAudio},
    PreferencesSettingRow<CaptureSetting>{S::captureMicrophone, &RK::captureMicrophone},
    PreferencesSettingRow<CaptureSetting>{S::microphoneDeviceID, &RK::microphoneDeviceID},
    PreferencesSettingRow<CaptureSetting>{S::rememberLastArea, &RK::rememberLastArea},
    PreferencesSettingRow<CaptureSetting>{S::includeOwnAppInRecordings, &RK::includeOwnApp},
    PreferencesSettingRow<CaptureSetting>{S::recordingShowCursor, &RK::showCursor},
    PreferencesSettingRow<CaptureSetting>{S::recordingDimNonSelectedArea, &RK::dimNonSelectedArea},
    PreferencesSettingRow<CaptureSetting>{S::recordingHoverBarVisible, &RK::hoverBarVisible},
    PreferencesSettingRow<CaptureSetting>{S::recordingShowTimeOnMenuBar, &RK::showTimeOnMenuBar},
    PreferencesSettingRow<CaptureSetting>{S::mouseHighlightSize, &RK::mouseHighlightSize},
    PreferencesSettingRow<CaptureSetting>{S::mouseHighlightAnimDuration, &RK::mouseHighlightAnimationDuration},
    PreferencesSettingRow<CaptureSetting>{S::mouseHighlightRippleCount, &RK::mouseHighlightRippleCount},
    PreferencesSettingRow<CaptureSetting>{S::mouseHighlightOpacity, &RK::mouseHighlightOpacity},
    PreferencesSettingRow<CaptureSetting>{S::keystrokeFontSize, &RK::keystrokeFontSize},
    PreferencesSettingRow<CaptureSetting>{S::keystrokePosition, &RK::keystrokePosition},
    PreferencesSettingRow<CaptureSetting>{S::keystrokeDisplayDuration, &RK::keystrokeDisplayDuration},
    PreferencesSettingRow<CaptureSetting>{S::mouseHighlightColor, &RK::mouseHighlightColor},
};

// A binding's row: kind, default and range from the declaration; the highlight colour is text
// the pane edits as a colour.
constexpr CaptureSettingRow rowFromBinding(const PreferencesSettingRow<CaptureSetting>& binding)
{
    return std::visit(
        [&binding](const auto* declaration) {
            using T = typename std::remove_cvref_t<decltype(*declaration)>::Value;
            CaptureSettingRow row{.setting = binding.row, .key = declaration->key, .kind = CaptureSettingKind::boolean,
                                  .lower = declaration->range.lower, .upper = declaration->range.upper,
                                  .step = declaration->range.step};
            if constexpr (std::is_same_v<T, bool>) {
                row.defaultFlag = declaration->defaultValue;
            } else if constexpr (std::is_same_v<T, qint64>) {
                row.kind = CaptureSettingKind::integer;
                row.defaultNumber = double(declaration->defaultValue);
            } else if constexpr (std::is_same_v<T, double>) {
                row.kind = CaptureSettingKind::real;
                row.defaultNumber = declaration->defaultValue;
            } else if constexpr (std::is_same_v<T, QString>) {
                row.kind = binding.row == CaptureSetting::mouseHighlightColor ? CaptureSettingKind::colour : CaptureSettingKind::text;
                row.defaultText = declaration->defaultValue;
            } else {
                throw "the pane has no row of this kind";  // stops the table's constant evaluation
            }
            return row;
        },
        binding.setting);
}

inline constexpr std::array rows = [] {
    std::array<CaptureSettingRow, bindings.size()> list{};
    for (std::size_t i = 0; i < bindings.size(); ++i)
        list[i] = rowFromBinding(bindings[i]);
    return list;
}();

// The rows are in the enumeration's order, so a setting indexes its row.
static_assert(rowsFollowTheEnumeration(bindings, CaptureSetting::mouseHighlightColor));

constexpr const CaptureSettingRow& row(CaptureSetting setting) { return rows[std::size_t(setting)]; }

} // namespace CaptureSettingsTable
