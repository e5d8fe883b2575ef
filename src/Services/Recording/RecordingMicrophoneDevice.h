#pragma once

#include <QList>
#include <QString>

#include <functional>

// One choice of the microphone input picker.
struct RecordingMicrophoneDevice {
    QString id;  // what RecordingSettingKeys::microphoneDeviceID stores when the row is chosen
    QString name;
    bool isSystemDefault = false;
    bool isUnavailable = false;

    bool operator==(const RecordingMicrophoneDevice&) const = default;
};

// Lists the microphone choices for the stored device id, off the GUI thread; the completion runs
// once, on the GUI thread, on a later turn of the event loop.
using RecordingMicrophoneDeviceListing =
    std::function<void(const QString& selectedDeviceID, std::function<void(QList<RecordingMicrophoneDevice>)> completion)>;
