#include "Features/Capture/CaptureSettings.h"

#include "Platform/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ImageFormatOption.h"

using namespace Qt::StringLiterals;

bool CaptureSettings::boolSetting(const QString& key) const
{
    return m_defaults.boolValue(key).value_or(false);
}

ImageFormat CaptureSettings::resolvedFormat() const
{
    return imageFormatForSetting(m_defaults.string(u"dadevoviza.format"_s));
}

bool CaptureSettings::showsCursorInDadevovizas() const { return boolSetting(u"dadevoviza.showCursor"_s); }
bool CaptureSettings::includesOwnAppInDadevovizas() const { return boolSetting(u"dadevoviza.includeOwnApp"_s); }
bool CaptureSettings::includesOwnAppInRecordings() const { return boolSetting(u"recording.includeOwnApp"_s); }
bool CaptureSettings::freezesAreaCapture() const { return boolSetting(u"dadevoviza.freezeArea"_s); }
bool CaptureSettings::excludesDesktopIcons() const { return DesktopIconManager(m_defaults).isIconHidingEnabled(); }
bool CaptureSettings::excludesDesktopWidgets() const { return DesktopIconManager(m_defaults).isWidgetHidingEnabled(); }
bool CaptureSettings::isBackgroundCutoutAutoCropEnabled() const
{
    return m_defaults.boolValue(u"backgroundCutout.autoCropEnabled"_s).value_or(true);
}
