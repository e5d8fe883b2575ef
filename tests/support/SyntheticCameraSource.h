#pragma once

#include "Platform/Media/CameraSource.h"

#include <QColor>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class SerialQueue;

// Cameras under a test's control. Each listed camera paints a test pattern: frames of one colour
// of its own (with a lighter band across the top) at `frameSize`, every `frameInterval`, on a
// thread of each stream. Plugging and unplugging change the list, end the unplugged camera's
// streams as a device that went away does, and tell the watches on a thread of the source's own.
// Refusals of opening and starting can be set. Any thread.
class SyntheticCameraSource final : public CameraSource {
public:
    SyntheticCameraSource();
    ~SyntheticCameraSource() override;

    // Adds the camera at the end of the list, painting `color`; watches hear it connect.
    void plug(const CameraDevice& device, QColor color);
    // Removes it: its streams end with notFound, watches hear it disconnect.
    void unplug(const QString& uniqueID);
    void setDefaultDeviceID(std::optional<QString> id);
    void setAccess(CameraAccess access);
    // Every open of that camera fails with the error (none: opens again).
    void setOpenError(const QString& uniqueID, std::optional<CameraError> error);
    void setFrameSize(QSize size);
    void setFrameInterval(std::chrono::milliseconds interval);

    // Opens and stream starts made so far, streams streaming now, watches alive now.
    int openCount() const;
    int startCount() const;
    int runningStreams() const;
    int watchCount() const;
    // Waits until every watch event sent so far has been handled.
    void drainEvents();

    // The colour frames of `uniqueID` carry in their lower part.
    std::optional<QColor> colorOf(const QString& uniqueID) const;

    std::vector<CameraDevice> devices() override;
    std::optional<QString> defaultDeviceID() override;
    CameraAccess access() override;
    std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> open(const QString& uniqueID, QSize preferredSize) override;
    std::unique_ptr<CameraDeviceWatch> watchDevices(std::function<void(const CameraDeviceEvent& event)> handler) override;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<SerialQueue> m_events;
};
