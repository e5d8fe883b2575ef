#pragma once

#include "Services/Recording/RecordingError.h"

#include <QString>

#include <optional>

// Why the camera bubble could not be built.
class RecordingCameraOverlayError {
public:
    enum class Kind {
        noDevice,          // no camera matches the choice
        cannotAddInput,    // the camera offers no picture the session can take, or another program holds it
        permissionDenied,  // the camera's device refuses this user
        deviceFailed,      // opening the camera failed otherwise
    };

    static RecordingCameraOverlayError noDevice() { return {Kind::noDevice, {}, 0}; }
    static RecordingCameraOverlayError cannotAddInput(QString reason, int code) { return {Kind::cannotAddInput, std::move(reason), code}; }
    static RecordingCameraOverlayError permissionDenied(QString reason, int code) { return {Kind::permissionDenied, std::move(reason), code}; }
    static RecordingCameraOverlayError deviceFailed(QString reason, int code) { return {Kind::deviceFailed, std::move(reason), code}; }

    Kind kind() const { return m_kind; }
    Kind code() const { return m_kind; }
    // The system's words, for the log.
    std::optional<QString> underlying() const { return m_reason.isEmpty() ? std::nullopt : std::optional<QString>(m_reason); }
    int systemCode() const { return m_systemCode; }
    QString description() const;

    // What the recording start reports: cameraPermissionDenied for a refused device, else
    // setupFailed naming the camera.
    RecordingError recordingError() const;

    bool operator==(const RecordingCameraOverlayError&) const = default;

private:
    RecordingCameraOverlayError(Kind kind, QString reason, int systemCode) : m_kind(kind), m_reason(std::move(reason)), m_systemCode(systemCode) {}

    Kind m_kind;
    QString m_reason;
    int m_systemCode;
};
