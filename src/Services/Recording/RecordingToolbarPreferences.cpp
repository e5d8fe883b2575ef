#include "Services/Recording/RecordingToolbarPreferences.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingCameraDeviceProvider.h"
#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

namespace {

bool flag(const UserDefaults& defaults, const Setting<bool>& setting)
{
    return defaults.get(setting);
}

template <class Enum, class FromRaw>
Enum stored(const UserDefaults& defaults, const Setting<QString>& setting, FromRaw fromRaw, Enum fallback)
{
    const std::optional<QString> raw = defaults.string(setting.name());
    return raw ? fromRaw(*raw).value_or(fallback) : fallback;
}

QString deviceID(const UserDefaults& defaults, const Setting<QString>& setting)
{
    const QString stored = defaults.string(setting.name()).value_or(QString());
    return stored.isEmpty() ? recordingSystemDefaultDeviceID.toString() : stored;
}

}  // namespace

namespace S = RecordingSettingKeys;

bool RecordingToolbarPreferences::hoverBarVisible(const UserDefaults& defaults) { return flag(defaults, S::hoverBarVisible); }
bool RecordingToolbarPreferences::showTimeOnMenuBar(const UserDefaults& defaults) { return flag(defaults, S::showTimeOnMenuBar); }
bool RecordingToolbarPreferences::captureAudio(const UserDefaults& defaults) { return flag(defaults, S::captureAudio); }
bool RecordingToolbarPreferences::captureMicrophone(const UserDefaults& defaults) { return flag(defaults, S::captureMicrophone); }
bool RecordingToolbarPreferences::captureCamera(const UserDefaults& defaults) { return flag(defaults, S::captureCamera); }
bool RecordingToolbarPreferences::highlightClicks(const UserDefaults& defaults) { return flag(defaults, S::highlightClicks); }
bool RecordingToolbarPreferences::highlightCursor(const UserDefaults& defaults) { return flag(defaults, S::highlightCursor); }
bool RecordingToolbarPreferences::showKeystrokes(const UserDefaults& defaults) { return flag(defaults, S::showKeystrokes); }
bool RecordingToolbarPreferences::showCursor(const UserDefaults& defaults) { return flag(defaults, S::showCursor); }
bool RecordingToolbarPreferences::dimNonSelectedArea(const UserDefaults& defaults) { return flag(defaults, S::dimNonSelectedArea); }

RecordingOutputMode RecordingToolbarPreferences::outputMode(const UserDefaults& defaults)
{
    return stored(defaults, S::outputMode, recordingOutputModeFromRaw, RecordingOutputMode::video);
}

VideoFormat RecordingToolbarPreferences::selectedFormat(const UserDefaults& defaults)
{
    return stored(defaults, S::format, videoFormatFromRaw, VideoFormat::mp4);
}

VideoQuality RecordingToolbarPreferences::selectedQuality(const UserDefaults& defaults)
{
    return stored(defaults, S::quality, videoQualityFromRaw, VideoQuality::high);
}

QString RecordingToolbarPreferences::microphoneDeviceID(const UserDefaults& defaults)
{
    return RecordingMicrophoneDeviceProvider::storedDeviceID(defaults);
}

QString RecordingToolbarPreferences::cameraDeviceID(const UserDefaults& defaults)
{
    return RecordingCameraDeviceProvider::storedDeviceID(defaults);
}

QString RecordingMicrophoneDeviceProvider::storedDeviceID(const UserDefaults& defaults)
{
    return deviceID(defaults, S::microphoneDeviceID);
}

QString RecordingCameraDeviceProvider::storedDeviceID(const UserDefaults& defaults)
{
    return deviceID(defaults, S::cameraDeviceID);
}
