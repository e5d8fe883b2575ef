#pragma once

#include "Features/Recording/Overlays/RecordingCameraOverlayError.h"
#include "Platform/Media/CameraSource.h"
#include "Platform/ScreenTopology.h"

#include <QRectF>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class RecordingCameraCaptureSession;
class RecordingCameraPreviewView;
struct PlatformServices;

// The camera bubble: a live camera picture in the bottom-right corner of the recorded area, above
// other windows on every desktop, in the recording like any other window. It never takes the
// pointer (clicks reach the windows below), the keyboard focus or activation, and cannot be moved.
// Without a compositing manager its shape is cut to the rounded panel, so nothing but the bubble
// shows. GUI thread.
//
// Use: create() for the recorded area and the stored camera choice (or construct, then
// openCamera() to keep the GUI thread free while the device opens); startPreview(), and hand
// overlayWindowID() to the recording engine's addExceptedWindow; close() (or destroying the
// window) stops the camera. Destroying the window before openCamera answered cancels it.
class RecordingCameraOverlayWindow final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<CameraSource> cameras;
        // The displays, for placing the bubble; empty: the application's screens.
        std::function<ScreenTopology()> screens;
        // Whether a compositing manager runs, read when the window is made; empty: none runs.
        std::function<bool()> isCompositing;

        // The platform's cameras, displays and compositor status.
        static Dependencies from(const PlatformServices& services);
    };
    using Opened = std::function<void(std::expected<void, RecordingCameraOverlayError> result)>;

    // How long create() waits for the camera to open.
    static constexpr std::chrono::milliseconds openTimeout{5000};

    // The bubble for the recorded area (bottom-left global points) with its camera open, not shown
    // yet; or why not: noDevice (no camera matches the choice), permissionDenied (the device
    // refuses this user), cannotAddInput (no usable picture, or another program holds it),
    // deviceFailed. Waits while the camera opens on the session's queue (normally milliseconds).
    static std::expected<std::unique_ptr<RecordingCameraOverlayWindow>, RecordingCameraOverlayError>
    create(const QRectF& recordingRect, const std::optional<QString>& deviceID, Dependencies dependencies);

    // `recordingRect` is the recorded area in bottom-left global points. Nothing is shown yet.
    RecordingCameraOverlayWindow(const QRectF& recordingRect, Dependencies dependencies);
    ~RecordingCameraOverlayWindow() override;

    // Finds the camera for the stored choice (none, "" and "system-default" mean the system's
    // default camera; an id is that camera or none) and opens it, off the GUI thread. `done` runs
    // once on the GUI thread: noDevice, cannotAddInput, permissionDenied or deviceFailed, or success.
    void openCamera(const std::optional<QString>& deviceID, Opened done);
    // Shows the bubble without activating the program and starts the camera.
    void startPreview();
    // The X window number, for the engine's excepted windows.
    uint32_t overlayWindowID();
    // QWidget::close() stops the camera (asynchronously) and hides the bubble.

    // The bubble's frame for a recorded area (bottom-left points): 16:9, 28 % of the area's width
    // between 120 and 280 points, inside the area with 48 points of room where it fits, normally
    // 24 points from the right and bottom edges.
    static QRectF overlayFrame(const QRectF& recordingRect);
    // A bottom-left frame as Qt window geometry on these displays (whole points, at least 1 x 1).
    static QRect qtGeometry(const QRectF& bottomLeftFrame, const ScreenTopology& screens);
    // The application's screens as a topology.
    static ScreenTopology applicationScreens();

    RecordingCameraPreviewView& previewView() { return *m_preview; }
    RecordingCameraCaptureSession& cameraSession() { return *m_cameraSession; }
    bool isCompositedWindow() const { return m_composited; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyShape();

    RecordingCameraPreviewView* m_preview;
    std::unique_ptr<RecordingCameraCaptureSession> m_cameraSession;
    bool m_composited = false;
};
