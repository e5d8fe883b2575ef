#pragma once

#include "Platform/Audio/AudioSourceList.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Services/Recording/RecordingMicrophoneDevice.h"
#include "Services/Recording/RecordingSystemDefaultDevice.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

class UserDefaults;

// The choices of the microphone input picker, from the sound server's capture sources.
namespace RecordingMicrophoneDeviceProvider {
inline constexpr std::chrono::milliseconds discoveryTimeout{1000};
inline constexpr QStringView systemDefaultDeviceID = recordingSystemDefaultDeviceID;

// RecordingSettingKeys::microphoneDeviceID when stored as a text that is not empty, else "system-default".
QString storedDeviceID(const UserDefaults& defaults);

// The system-default row first; then one row per source that is no monitor (id its name, name its
// description, or its name when it has none), by name compared case-insensitively in the current
// locale, an id already listed skipped; last, for a `selectedDeviceID` that is neither empty nor
// "system-default" nor listed, its "Unavailable" row.
QList<RecordingMicrophoneDevice> availableDevices(const QString& selectedDeviceID, const QList<AudioSource>& sources);
// The same for the sources the monitor holds now; never waits for the server (GUI thread).
QList<RecordingMicrophoneDevice> availableDevices(const QString& selectedDeviceID, const AudioSourceMonitor& sources);

// The stored device id as the capture reads it: none for an absent or empty id and for
// "system-default", else the id unchanged.
std::optional<QString> normalizedCaptureDeviceID(const std::optional<QString>& deviceID);

// The source to record for the stored `deviceID` (normalised first): the microphone of that name;
// else the server's default source when it is a microphone; else the first microphone by
// description compared case-insensitively in the current locale; none when the server has no
// microphone. Monitors never count.
std::optional<AudioSource> captureDevice(const std::optional<QString>& deviceID, const AudioSourceSnapshot& server);

// Lists the sources of the sound server off the GUI thread, within `discoveryTimeout`; no server
// gives the system-default row (and the unavailable row) alone.
RecordingMicrophoneDeviceListing liveListing();
}
