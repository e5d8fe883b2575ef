#pragma once

#include "Services/Recording/RecordingSystemDefaultDevice.h"

#include <QString>

class UserDefaults;

// The camera a recording shows in its bubble.
namespace RecordingCameraDeviceProvider {
inline constexpr QStringView systemDefaultDeviceID = recordingSystemDefaultDeviceID;
// RecordingSettingKeys::cameraDeviceID when stored as a text that is not empty, else "system-default".
QString storedDeviceID(const UserDefaults& defaults);
}
