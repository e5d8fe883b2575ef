#include "Features/Capture/CaptureSettings.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

using namespace Qt::StringLiterals;

bool CaptureSettings::boolSetting(const Setting<bool>& setting) const
{
    return m_defaults.get(setting);
}

ImageFormat CaptureSettings::resolvedFormat() const
{
    return imageFormatForSetting(m_defaults.string(CaptureSettingKeys::dadevovizaFormat.name()));
}

bool CaptureSettings::showsCursorInDadevovizas() const { return boolSetting(CaptureSettingKeys::dadevovizaShowCursor); }
bool CaptureSettings::includesOwnAppInDadevovizas() const { return boolSetting(CaptureSettingKeys::dadevovizaIncludeOwnApp); }
bool CaptureSettings::includesOwnAppInRecordings() const { return boolSetting(RecordingSettingKeys::includeOwnApp); }
bool CaptureSettings::freezesAreaCapture() const { return boolSetting(CaptureSettingKeys::freezeArea); }
bool CaptureSettings::excludesDesktopIcons() const { return DesktopIconManager(m_defaults).isIconHidingEnabled(); }
bool CaptureSettings::excludesDesktopWidgets() const { return DesktopIconManager(m_defaults).isWidgetHidingEnabled(); }
CaptureSwitches CaptureSettings::screenshotSwitches() const
{
    return {.showCursor = showsCursorInDadevovizas(),
            .excludeDesktopIcons = excludesDesktopIcons(),
            .excludeDesktopWidgets = excludesDesktopWidgets(),
            .excludeOwnApplication = !includesOwnAppInDadevovizas()};
}

bool CaptureSettings::isBackgroundCutoutAutoCropEnabled() const
{
    return m_defaults.get(CaptureSettingKeys::backgroundCutoutAutoCrop);
}
