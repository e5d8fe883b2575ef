#pragma once

#include "Platform/Core/Setting.h"

// The stored settings of screenshots, their area selection, text recognition, translation and the
// after-capture actions.
namespace CaptureSettingKeys {

inline constexpr QStringView imageFormats[]{u"png", u"jpeg", u"webp"};

inline constexpr Setting<bool> hideDesktopIcons{u"hideDesktopIcons", false};
inline constexpr Setting<bool> hideDesktopWidgets{u"hideDesktopWidgets", false};
inline constexpr Setting<bool> includeWindowShadow{.key = u"capture.includeWindowShadow", .defaultValue = true,
                                                   .reach = SettingReach::notInConfigFile};

inline constexpr Setting<QString> dadevovizaFormat{.key = u"dadevoviza.format", .defaultValue = u"png", .allowed = imageFormats};
inline constexpr Setting<QString> dadevovizaFileNameTemplate{u"dadevoviza.fileNameTemplate", u"dadevoviza-{dateCompact}-{timeCompact}"};
inline constexpr Setting<bool> dadevovizaIncludeOwnApp{u"dadevoviza.includeOwnApp", false};
inline constexpr Setting<bool> dadevovizaShowCursor{u"dadevoviza.showCursor", false};
inline constexpr Setting<bool> freezeArea{u"dadevoviza.freezeArea", false};
inline constexpr Setting<bool> livePassthrough{.key = u"dadevoviza.livePassthrough", .defaultValue = true,
                                               .reach = SettingReach::notInConfigFile};
inline constexpr Setting<bool> showSelectionAreaOverlay{u"dadevoviza.showSelectionAreaOverlay", true};
inline constexpr Setting<bool> reverseMagnifierZoomDirection{u"dadevoviza.reverseMagnifierZoomDirection", false};
inline constexpr Setting<bool> autoDetectWindowUnderCursor{.key = u"dadevoviza.autoDetectWindowUnderCursor", .defaultValue = true,
                                                           .reach = SettingReach::notInConfigFile};
inline constexpr Setting<bool> autoDetectElementUnderCursor{.key = u"dadevoviza.autoDetectElementUnderCursor", .defaultValue = false,
                                                            .reach = SettingReach::notInConfigFile};
inline constexpr Setting<bool> showMagnifierByDefault{u"dadevoviza.showMagnifierByDefault", true};
inline constexpr Setting<bool> showMagnifierColorPanel{u"dadevoviza.showMagnifierColorPanel", true};
// "rgb" or "hex", as the magnifier last showed colours.
inline constexpr Setting<QString> magnifierColorFormat{.key = u"dadevoviza.magnifierColorFormat", .reach = SettingReach::internal};
// {"x", "y", "width", "height"} of the last area selection.
inline constexpr Setting<QVariantMap> dadevovizaLastAreaRect{.key = u"dadevoviza.lastAreaRect", .reach = SettingReach::internal};

inline constexpr Setting<bool> scrollingCaptureShowHints{u"scrollingCapture.showHints", true};
inline constexpr Setting<bool> backgroundCutoutAutoCrop{u"backgroundCutout.autoCropEnabled", true};

inline constexpr Setting<bool> ocrSuccessNotification{u"ocr.successNotificationEnabled", false};
inline constexpr Setting<bool> ocrLinkDetection{.key = u"ocr.linkDetectionEnabled", .defaultValue = true,
                                                .reach = SettingReach::notInConfigFile};
// The model list's choice: "builtin" or a custom model's persisted value.
inline constexpr Setting<QString> ocrSelectedModel{.key = u"ocr.selectedModel", .defaultValue = u"builtin", .reach = SettingReach::notOnPane};
// The custom models as JSON data.
inline constexpr Setting<QByteArray> ocrCustomModels{.key = u"ocr.customModels", .reach = SettingReach::notOnPane};
// An unreadable custom model list, kept aside.
inline constexpr Setting<QByteArray> ocrUnreadableCustomModels{.key = u"ocr.customModels.unreadable", .reach = SettingReach::internal};

// A language's raw value; none stored follows the system's languages.
inline constexpr Setting<QString> translateTargetLanguage{.key = u"translate.targetLanguage", .reach = SettingReach::internal};
inline constexpr Setting<QString> translateEndpointURL{.key = u"translate.endpoint.url", .reach = SettingReach::internal};


// The after-capture matrix as compact JSON data: {"<action>": {"<capture type>": Boolean}}.
inline constexpr Setting<QByteArray> afterCaptureActions{.key = u"afterCaptureActions", .reach = SettingReach::notOnPane};

inline constexpr AnySetting all[]{
    &hideDesktopIcons, &hideDesktopWidgets, &includeWindowShadow, &dadevovizaFormat, &dadevovizaFileNameTemplate,
    &dadevovizaIncludeOwnApp, &dadevovizaShowCursor, &freezeArea, &livePassthrough, &showSelectionAreaOverlay,
    &reverseMagnifierZoomDirection, &autoDetectWindowUnderCursor, &autoDetectElementUnderCursor, &showMagnifierByDefault,
    &showMagnifierColorPanel, &magnifierColorFormat, &dadevovizaLastAreaRect, &scrollingCaptureShowHints,
    &backgroundCutoutAutoCrop, &ocrSuccessNotification, &ocrLinkDetection, &ocrSelectedModel, &ocrCustomModels,
    &ocrUnreadableCustomModels, &translateTargetLanguage, &translateEndpointURL, &afterCaptureActions,
};

} // namespace CaptureSettingKeys
