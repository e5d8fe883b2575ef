#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One video camera as the system lists it.
struct CameraDevice {
    // Stable across unplugging and plugging in again, and what a stored choice names.
    QString uniqueID;
    QString localizedName;
    // A phone lent to the computer as a camera; no Linux backend reports one.
    bool isContinuityCamera = false;
    // The camera could be listed but not opened for reading (EACCES).
    bool accessDenied = false;

    bool operator==(const CameraDevice&) const = default;
};

// Why a camera could not be opened or streamed.
struct CameraError {
    enum class Kind {
        permissionDenied,   // the device refuses this user (EACCES, EPERM)
        notFound,           // no listed camera has the id, or it went away
        unsupportedFormat,  // it delivers nothing that converts to RGB, or is taken by another program
        failed,             // any other failure of the device or its driver
    };
    Kind kind = Kind::failed;
    int code = 0;         // errno
    QString description;  // the system's own words

    bool operator==(const CameraError&) const = default;
};

// The kind for an errno of opening or configuring a device.
CameraError::Kind cameraErrorKindForErrno(int error);

// Whether the user may use the cameras.
enum class CameraAccess { authorized, denied };

// What changed in the camera list.
struct CameraDeviceEvent {
    enum class Kind { connected, disconnected };
    Kind kind = Kind::connected;
    CameraDevice device;
};

// Frames of one opened camera. Made opened and configured but not streaming; start() begins.
class CameraCaptureStream {
public:
    // Called on the stream's own thread, one frame at a time; never after stop() has returned.
    // Format_RGB888, in the camera's own orientation (not mirrored).
    using FrameHandler = std::function<void(QImage&& frame)>;
    // Called once, on the stream's own thread, when streaming ends without stop(): the camera was
    // unplugged (notFound) or its driver failed.
    using EndHandler = std::function<void(const CameraError& error)>;

    virtual ~CameraCaptureStream() = default;

    // Starts streaming; an error when the device refuses. After stop() (or an end) it may be
    // started again, which fails once the device has gone.
    virtual std::expected<void, CameraError> start(FrameHandler onFrame, EndHandler onEnd) = 0;
    // Ends streaming and joins the stream's thread: no handler runs once it returns. Safe to call
    // more than once and before start().
    virtual void stop() = 0;
    // Streaming, and not ended by the device.
    virtual bool isRunning() const = 0;
    // The size frames arrive in.
    virtual QSize frameSize() const = 0;
};

// An ended device subscription: the handler does not run once this is destroyed.
class CameraDeviceWatch {
public:
    virtual ~CameraDeviceWatch() = default;
};

// The system's video cameras: the list, the permission, opening one, and notice of cameras
// plugged in and unplugged. Every member may be called from any thread; the list and the
// opening touch device nodes, so callers keep them off the GUI thread.
class CameraSource {
public:
    virtual ~CameraSource() = default;

    // The cameras now, in the system's order.
    virtual std::vector<CameraDevice> devices() = 0;
    // The camera the system offers first, when it names one.
    virtual std::optional<QString> defaultDeviceID() = 0;
    // Denied when cameras are listed and none of them can be opened by this user.
    virtual CameraAccess access() = 0;
    // Opens the listed camera with that id for frames of about `preferredSize`.
    virtual std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> open(const QString& uniqueID, QSize preferredSize) = 0;
    // Calls `handler` on a thread of the source for each camera plugged in or unplugged, while the
    // answer lives; the handler must not end a watch itself. Null when the source cannot watch.
    virtual std::unique_ptr<CameraDeviceWatch> watchDevices(std::function<void(const CameraDeviceEvent& event)> handler) = 0;
};

// No cameras: nothing listed, nothing opens, nothing changes.
class UnavailableCameraSource final : public CameraSource {
public:
    std::vector<CameraDevice> devices() override { return {}; }
    std::optional<QString> defaultDeviceID() override { return std::nullopt; }
    CameraAccess access() override { return CameraAccess::authorized; }
    std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> open(const QString& uniqueID, QSize preferredSize) override;
    std::unique_ptr<CameraDeviceWatch> watchDevices(std::function<void(const CameraDeviceEvent&)>) override { return nullptr; }
};
