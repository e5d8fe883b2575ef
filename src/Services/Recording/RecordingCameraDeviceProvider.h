#pragma once

#include "Platform/Media/CameraSource.h"
#include "Services/Recording/RecordingCameraDevice.h"
#include "Services/Recording/RecordingSystemDefaultDevice.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class UserDefaults;

// The camera menu's rows, the stored choice, the camera for a choice and the camera permission.
// The functions that take a CameraSource list the system's cameras, which opens their device
// nodes: the GUI thread uses the asynchronous forms.
namespace RecordingCameraDeviceProvider {
inline constexpr QStringView systemDefaultDeviceID = recordingSystemDefaultDeviceID;

// RecordingSettingKeys::cameraDeviceID when stored as a text that is not empty, else "system-default".
QString storedDeviceID(const UserDefaults& defaults);

// The cameras in menu order: Continuity Cameras first, each group by name compared
// case-insensitively in the current locale; the sort is stable.
std::vector<CameraDevice> captureDevices(std::vector<CameraDevice> devices);

// The system-default row first; one row per camera of `devices` in captureDevices order, an id
// already listed skipped; last, for a `selectedDeviceID` whose normalised id is not listed, its
// "Unavailable" row.
QList<RecordingCameraDevice> availableDevices(const std::optional<QString>& selectedDeviceID, const std::vector<CameraDevice>& devices);

// The same over the cameras of `cameras`, listed now on the calling thread.
QList<RecordingCameraDevice> availableDevices(const std::optional<QString>& selectedDeviceID, CameraSource& cameras);

// None for none, the empty id and "system-default"; else the id itself.
std::optional<QString> normalizedCaptureDeviceID(const std::optional<QString>& deviceID);

// The camera for a stored choice: with an id, the camera of that id or none (never another);
// without one, the system's default camera, else the first of captureDevices, else none.
std::optional<CameraDevice> captureDevice(const std::optional<QString>& deviceID, const std::vector<CameraDevice>& devices,
                                          const std::optional<QString>& defaultDeviceID);
std::optional<CameraDevice> captureDevice(const std::optional<QString>& deviceID, CameraSource& cameras);

// Lists the cameras of `cameras` off the GUI thread.
RecordingCameraDeviceListing liveListing(std::shared_ptr<CameraSource> cameras);

// Whether the cameras may be used (Linux asks no one: a user without access to any camera's
// device node is denied). Checked off the GUI thread; `completion` runs on the GUI thread, not
// at all once `context` is gone.
void requestAccessIfNeeded(std::shared_ptr<CameraSource> cameras, QObject* context, std::function<void(bool granted)> completion);
}
