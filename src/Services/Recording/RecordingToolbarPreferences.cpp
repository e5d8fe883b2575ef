#include "Services/Recording/RecordingToolbarPreferences.h"

#include "Platform/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

using namespace Qt::StringLiterals;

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

}  // namespace

VideoFormat RecordingToolbarPreferences::selectedFormat(const UserDefaults& defaults)
{
    return stored(defaults, RecordingSettingKeys::format, videoFormatFromRaw, VideoFormat::mp4);
}

VideoQuality RecordingToolbarPreferences::selectedQuality(const UserDefaults& defaults)
{
    return stored(defaults, RecordingSettingKeys::quality, videoQualityFromRaw, VideoQuality::high);
}

RecordingOutputMode RecordingToolbarPreferences::outputMode(const UserDefaults& defaults)
{
    return stored(defaults, RecordingSettingKeys::outputMode, recordingOutputModeFromRaw, RecordingOutputMode::video);
}

bool RecordingToolbarPreferences::captureAudio(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::captureAudio); }
bool RecordingToolbarPreferences::captureMicrophone(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::captureMicrophone); }
bool RecordingToolbarPreferences::showCursor(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::showCursor); }
bool RecordingToolbarPreferences::dimNonSelectedArea(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::dimNonSelectedArea); }
bool RecordingToolbarPreferences::highlightClicks(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::highlightClicks); }
bool RecordingToolbarPreferences::showKeystrokes(const UserDefaults& defaults) { return flag(defaults, RecordingSettingKeys::showKeystrokes); }

QString RecordingMicrophoneDeviceProvider::storedDeviceID(const UserDefaults& defaults)
{
    const QString stored = defaults.string(RecordingSettingKeys::microphoneDeviceID.name()).value_or(QString());
    return stored.isEmpty() ? systemDefaultDeviceID.toString() : stored;
}
