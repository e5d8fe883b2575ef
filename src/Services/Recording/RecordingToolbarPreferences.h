#pragma once

#include "Services/Recording/RecordingOutputMode.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QString>

class UserDefaults;

// The readers of the recording settings with their built-in defaults. A key that is absent or holds
// another kind (or an unknown raw value) reads as its default; a stored false is kept.
namespace RecordingToolbarPreferences {
bool hoverBarVisible(const UserDefaults& defaults);
bool showTimeOnMenuBar(const UserDefaults& defaults);
bool captureAudio(const UserDefaults& defaults);
bool captureMicrophone(const UserDefaults& defaults);
bool captureCamera(const UserDefaults& defaults);
bool highlightClicks(const UserDefaults& defaults);
bool highlightCursor(const UserDefaults& defaults);
bool showKeystrokes(const UserDefaults& defaults);
bool showCursor(const UserDefaults& defaults);
bool dimNonSelectedArea(const UserDefaults& defaults);
// Exact, case-sensitive raw values.
RecordingOutputMode outputMode(const UserDefaults& defaults);
VideoFormat selectedFormat(const UserDefaults& defaults);
VideoQuality selectedQuality(const UserDefaults& defaults);
// The stored text when it is not empty, else "system-default".
QString microphoneDeviceID(const UserDefaults& defaults);
QString cameraDeviceID(const UserDefaults& defaults);
}
