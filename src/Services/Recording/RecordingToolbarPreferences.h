#pragma once

#include "Services/Recording/RecordingOutputMode.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

class UserDefaults;

// The recording toolbar's stored choices. A key that is absent or holds another kind (or an
// unknown raw value) reads as its default.
namespace RecordingToolbarPreferences {
// RecordingSettingKeys::format, quality and outputMode.
VideoFormat selectedFormat(const UserDefaults& defaults);
VideoQuality selectedQuality(const UserDefaults& defaults);
RecordingOutputMode outputMode(const UserDefaults& defaults);
// RecordingSettingKeys::captureAudio, captureMicrophone, showCursor, dimNonSelectedArea, highlightClicks
// and showKeystrokes.
bool captureAudio(const UserDefaults& defaults);
bool captureMicrophone(const UserDefaults& defaults);
bool showCursor(const UserDefaults& defaults);
bool dimNonSelectedArea(const UserDefaults& defaults);
bool highlightClicks(const UserDefaults& defaults);
bool showKeystrokes(const UserDefaults& defaults);
}

// The microphone a recording uses.
namespace RecordingMicrophoneDeviceProvider {
inline constexpr QStringView systemDefaultDeviceID = u"system-default";
// RecordingSettingKeys::microphoneDeviceID when stored and not empty, else "system-default".
QString storedDeviceID(const UserDefaults& defaults);
}
