#include "Services/Recording/RecordingToolbarPreferences.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

namespace {

bool flag(const UserDefaults& defaults, const QString& key, bool fallback)
{
    return defaults.boolValue(key).value_or(fallback);
}

template <class Enum, class FromRaw>
Enum stored(const UserDefaults& defaults, const QString& key, FromRaw fromRaw, Enum fallback)
{
    const std::optional<QString> raw = defaults.string(key);
    return raw ? fromRaw(*raw).value_or(fallback) : fallback;
}

}  // namespace

VideoFormat RecordingToolbarPreferences::selectedFormat(const UserDefaults& defaults)
{
    return stored(defaults, u"recording.format"_s, videoFormatFromRaw, VideoFormat::mp4);
}

VideoQuality RecordingToolbarPreferences::selectedQuality(const UserDefaults& defaults)
{
    return stored(defaults, u"recording.quality"_s, videoQualityFromRaw, VideoQuality::high);
}

RecordingOutputMode RecordingToolbarPreferences::outputMode(const UserDefaults& defaults)
{
    return stored(defaults, u"recording.outputMode"_s, recordingOutputModeFromRaw, RecordingOutputMode::video);
}

bool RecordingToolbarPreferences::captureAudio(const UserDefaults& defaults) { return flag(defaults, u"recording.captureAudio"_s, true); }
bool RecordingToolbarPreferences::captureMicrophone(const UserDefaults& defaults) { return flag(defaults, u"recording.captureMicrophone"_s, false); }
bool RecordingToolbarPreferences::showCursor(const UserDefaults& defaults) { return flag(defaults, u"recording.showCursor"_s, true); }
bool RecordingToolbarPreferences::dimNonSelectedArea(const UserDefaults& defaults) { return flag(defaults, u"recording.dimNonSelectedArea"_s, true); }
bool RecordingToolbarPreferences::highlightClicks(const UserDefaults& defaults) { return flag(defaults, u"recording.highlightClicks"_s, false); }
bool RecordingToolbarPreferences::showKeystrokes(const UserDefaults& defaults) { return flag(defaults, u"recording.showKeystrokes"_s, false); }

QString RecordingMicrophoneDeviceProvider::storedDeviceID(const UserDefaults& defaults)
{
    const QString stored = defaults.string(u"recording.microphoneDeviceID"_s).value_or(QString());
    return stored.isEmpty() ? systemDefaultDeviceID.toString() : stored;
}
