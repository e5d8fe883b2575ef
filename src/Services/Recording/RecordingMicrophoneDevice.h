#pragma once

#include "Services/Recording/RecordingSystemDefaultDevice.h"
#include "Shared/Localization/Texts/Microphone.h"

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

    // The row as a menu shows it: "System Default Microphone", "Unavailable" or the device's name.
    QString displayName() const
    {
        if (isSystemDefault)
            return L10n::Microphone::systemDefault();
        return isUnavailable ? L10n::Microphone::unavailable() : name;
    }
    // The row that stands for the system's default input ("system-default").
    static RecordingMicrophoneDevice systemDefault()
    {
        return {recordingSystemDefaultDeviceID.toString(), L10n::Microphone::systemDefault(), true, false};
    }
};

// Lists the microphone choices for the stored device id, off the GUI thread; the completion runs
// once, on the GUI thread, on a later turn of the event loop.
using RecordingMicrophoneDeviceListing =
    std::function<void(const QString& selectedDeviceID, std::function<void(QList<RecordingMicrophoneDevice>)> completion)>;
