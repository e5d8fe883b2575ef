#include "Features/Recording/Models/KeystrokeOverlayConfiguration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

KeystrokeOverlayConfiguration::KeystrokeOverlayConfiguration(const UserDefaults& defaults)
{
    namespace K = RecordingSettingKeys;
    fontSize = defaults.get(K::keystrokeFontSize);
    position = keystrokeOverlayPositionFromRaw(defaults.get(K::keystrokePosition)).value_or(KeystrokeOverlayPosition::bottomCenter);
    displayDuration = defaults.get(K::keystrokeDisplayDuration);
}
