#pragma once

#include "Platform/Core/Setting.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"

class UserDefaults;

// The capture settings of the user defaults, read at each use.
class CaptureSettings {
public:
    explicit CaptureSettings(const UserDefaults& defaults) : m_defaults(defaults) {}

    // CaptureSettingKeys::dadevovizaFormat: jpeg → JPEG 0.9, webp → WebP, else PNG.
    ImageFormat resolvedFormat() const;
    bool showsCursorInDadevovizas() const;
    bool includesOwnAppInDadevovizas() const;
    bool includesOwnAppInRecordings() const;
    bool freezesAreaCapture() const;
    bool excludesDesktopIcons() const;
    bool excludesDesktopWidgets() const;
    // The four switches of a screenshot: the pointer, desktop icons, desktop widgets and our own
    // windows, as the settings above say.
    CaptureSwitches screenshotSwitches() const;
    // CaptureSettingKeys::backgroundCutoutAutoCrop: true unless it holds the Bool false.
    bool isBackgroundCutoutAutoCropEnabled() const;

private:
    bool boolSetting(const Setting<bool>& setting) const;

    const UserDefaults& m_defaults;
};
