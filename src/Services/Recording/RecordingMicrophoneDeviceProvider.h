#pragma once

#include "Platform/AudioSourceList.h"
#include "Services/Recording/RecordingMicrophoneDevice.h"

#include <QList>
#include <QString>

#include <chrono>

// The choices of the microphone input picker, from the sound server's capture sources.
namespace RecordingMicrophoneDeviceProvider {
inline constexpr std::chrono::milliseconds discoveryTimeout{1000};

// The system-default row first; then one row per source that is no monitor (id its name, name its
// description, or its name when it has none), by name compared case-insensitively in the current
// locale, an id already listed skipped; last, for a `selectedDeviceID` that is neither empty nor
// "system-default" nor listed, its "Unavailable" row.
QList<RecordingMicrophoneDevice> availableDevices(const QString& selectedDeviceID, const QList<AudioSource>& sources);

// Lists the sources of the sound server off the GUI thread, within `discoveryTimeout`; no server
// gives the system-default row (and the unavailable row) alone.
RecordingMicrophoneDeviceListing liveListing();
}
