#pragma once

#include <QList>
#include <QString>

#include <functional>

// One row of the camera menu.
struct RecordingCameraDevice {
    QString id;  // what RecordingSettingKeys::cameraDeviceID stores when the row is chosen
    QString name;
    bool isSystemDefault = false;
    bool isUnavailable = false;
    bool isContinuityCamera = false;

    bool operator==(const RecordingCameraDevice&) const = default;

    // The row that stands for the system's default camera: "system-default", "System Default Camera".
    static RecordingCameraDevice systemDefault();
    // The system-default text, the unavailable text, or the name (with " (Continuity Camera)" for
    // a Continuity Camera).
    QString displayName() const;
};

// Lists the camera menu's rows for the stored device id, off the GUI thread; the completion runs
// once, on the GUI thread, on a later turn of the event loop.
using RecordingCameraDeviceListing =
    std::function<void(const QString& selectedDeviceID, std::function<void(QList<RecordingCameraDevice>)> completion)>;
