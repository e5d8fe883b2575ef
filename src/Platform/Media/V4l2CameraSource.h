#pragma once

#include "Platform/Media/CameraSource.h"

#include <QString>

#include <memory>

// Where the V4L2 backend looks for cameras; tests point it at folders of their own.
struct V4l2CameraPaths {
    // udev's stable links, one per device node ("usb-…-video-index0"): their paths are the ids.
    QString byIdFolder = QStringLiteral("/dev/v4l/by-id");
    // Nodes "videoN" that no link reaches (loopback devices, some built-in cameras) are listed by
    // their own path.
    QString deviceFolder = QStringLiteral("/dev");
    // The kernel's "videoN/name" and "videoN/index", read for nodes this user may not open.
    QString sysfsFolder = QStringLiteral("/sys/class/video4linux");
};

// Cameras through Video4Linux2:
//  - the list: every node that answers VIDIOC_QUERYCAP with video capture, named by its card
//    name; a node that refuses this user (EACCES) is listed with accessDenied, named from sysfs;
//    the default camera is the one with the lowest node number;
//  - a stream: libv4l2 converts whatever the camera delivers to RGB24 at the size the driver
//    picks nearest the one asked for; memory-mapped buffers read on the stream's own thread;
//  - watching: a libudev monitor of the "video4linux" subsystem on a thread of its own, running
//    while a watch lives; each event lists the cameras again and reports the ids that came or went.
class V4l2CameraSource final : public CameraSource {
public:
    explicit V4l2CameraSource(V4l2CameraPaths paths = {});
    ~V4l2CameraSource() override;

    std::vector<CameraDevice> devices() override;
    std::optional<QString> defaultDeviceID() override;
    CameraAccess access() override;
    std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> open(const QString& uniqueID, QSize preferredSize) override;
    std::unique_ptr<CameraDeviceWatch> watchDevices(std::function<void(const CameraDeviceEvent& event)> handler) override;

    // The events that turn one list into the next: a disconnection for each id gone, then a
    // connection for each id new, each in list order.
    static std::vector<CameraDeviceEvent> changes(const std::vector<CameraDevice>& before, const std::vector<CameraDevice>& after);

private:
    class Hub;

    V4l2CameraPaths m_paths;
    std::shared_ptr<Hub> m_hub;
};
