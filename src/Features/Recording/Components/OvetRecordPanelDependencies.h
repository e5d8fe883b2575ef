#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class AudioSourceMonitor;

// Whether the program may use a kind of capture device, as the record panel's menus ask it.
enum class OvetCaptureAuthorization { notDetermined, restricted, denied, authorized };

// One row of the camera menu as the camera catalogue gives it for the stored choice.
struct OvetCameraMenuRow {
    QString id;     // what RecordingSettingKeys::cameraDeviceID stores when the row is chosen
    QString title;  // the row's display name
    bool isUnavailable = false;  // a stored camera that is not connected (the menu leaves it out)

    bool operator==(const OvetCameraMenuRow&) const = default;
};

// What the record panel and its menus need. GUI thread; every callback answers on the GUI thread.
struct OvetRecordPanelDependencies {
    explicit OvetRecordPanelDependencies(AudioSourceMonitor& sources) : audioSources(sources) {}

    // The sound server's sources, for the microphone rows; started by the panel.
    AudioSourceMonitor& audioSources;
    // The camera rows for the stored camera id; none: no camera rows.
    std::function<QList<OvetCameraMenuRow>(const QString& selectedDeviceID)> cameraRows;
    // The authorisation now, without waiting; none: authorized.
    std::function<OvetCaptureAuthorization()> microphoneAuthorization;
    std::function<OvetCaptureAuthorization()> cameraAuthorization;
    // Asks for access after notDetermined; the answer may come at once or on a later turn. None:
    // refused.
    std::function<void(std::function<void(bool granted)>)> requestMicrophoneAccess;
    std::function<void(std::function<void(bool granted)>)> requestCameraAccess;
    // Opens the privacy settings named by an anchor ("Privacy_Microphone", "Privacy_Camera").
    std::function<void(QStringView anchor)> openPrivacySettings;
    ColorScheme colorScheme = ColorScheme::light;
    // Whether windows can be translucent: the panel's shadow is drawn only then.
    bool compositing = true;

    // The desktop's own: a microphone the sound server lists is microphone access (asked for by
    // waiting for the server's first list), the desktop's settings programs for the privacy panes.
    // No camera rows and camera access granted until a camera catalogue is given.
    static OvetRecordPanelDependencies desktop(AudioSourceMonitor& audioSources);
};
