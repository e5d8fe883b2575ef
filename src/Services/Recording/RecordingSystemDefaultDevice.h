#pragma once

#include <QStringView>

// The stored device id that stands for the system's default device at recording time, for the
// microphone and the camera alike.
inline constexpr QStringView recordingSystemDefaultDeviceID = u"system-default";
