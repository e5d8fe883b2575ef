#pragma once

#include "Features/Recording/Overlays/RecordingCameraOverlayError.h"
#include "Platform/Media/CameraSource.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

// The camera session behind the camera bubble. Opening, starting, stopping and reconnecting run
// on its own serial queue ("com.vuro.dadevoviza.camera.session"), never on the GUI thread; each
// call queues its work and returns at once. While open it watches the camera list: the camera
// unplugged makes the picture unavailable, the same camera (same unique id) plugged in again is
// opened anew and started, unless stop() came first. Another camera never takes its place.
// Made, used and destroyed on the GUI thread.
class RecordingCameraCaptureSession {
public:
    struct Handlers {
        // Whether the picture is live; GUI thread, on a later turn.
        std::function<void(bool available)> availability;
        // The newest frame, scaled to cover the frame target and cut to it; GUI thread. Frames
        // that arrive while one waits replace it.
        std::function<void(const QImage& frame)> frame;
    };
    using Opened = std::function<void(std::expected<CameraDevice, RecordingCameraOverlayError> result)>;

    // The label of every session's queue.
    static constexpr const char* queueLabel = "com.vuro.dadevoviza.camera.session";
    // The picture size asked of the camera.
    static constexpr QSize requestedFrameSize{1280, 720};

    RecordingCameraCaptureSession(std::shared_ptr<CameraSource> cameras, Handlers handlers);
    // Stops the camera on the queue and returns at once; no handler runs afterwards.
    ~RecordingCameraCaptureSession();
    RecordingCameraCaptureSession(const RecordingCameraCaptureSession&) = delete;
    RecordingCameraCaptureSession& operator=(const RecordingCameraCaptureSession&) = delete;

    // Finds the camera for the stored choice (RecordingCameraDeviceProvider::captureDevice) and
    // opens it: noDevice when none matches, else the camera's own refusal. `done` runs once on
    // the GUI thread, not at all when the session is gone first. Call once.
    void open(const std::optional<QString>& deviceID, Opened done);
    // The same, waiting on the calling thread for at most `timeout` (deviceFailed after it) instead
    // of answering later.
    std::expected<CameraDevice, RecordingCameraOverlayError> openAndWait(const std::optional<QString>& deviceID,
                                                                         std::chrono::milliseconds timeout);
    void start();
    void stop();
    // The camera of that id is back: opens it again in place of the old stream and starts it,
    // unless stopped.
    void reconnect(const CameraDevice& device);
    // Starts again when not stopped and not running.
    void restartIfNeeded();

    // The unique id of the opened camera; empty until open() has answered with it.
    const QString& deviceID() const { return m_deviceID; }
    // The size in pixels frames are scaled to before they reach the GUI thread (empty: as the
    // camera delivers them). Any thread.
    void setFrameTarget(QSize pixels);
    // Waits until the queued work is done; false after `timeout`.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    QString m_deviceID;
};

// The bubble's error for a camera's refusal.
RecordingCameraOverlayError recordingCameraOverlayError(const CameraError& error);
