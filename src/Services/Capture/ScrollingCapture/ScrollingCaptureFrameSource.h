#pragma once

#include "Platform/AreaFrameStream.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

class DiagnosticLogger;
class UserDefaults;

// Why the live frames could not be started; the coordinator then takes still captures.
struct ScrollingCaptureFrameSourceError {
    MediaDeviceError device;

    QString description() const { return device.description; }
};

// The live frames of one scrolling-capture region: an AreaFrameStream of the prepared area at the
// preview rate, without the pointer, leaving out the program's own windows (the preview window)
// where the display can. Frames are handed to the GUI thread through a one-frame slot in which a
// newer frame replaces an older one that is still waiting, with one wake-up per filled slot, so a
// busy GUI thread never has a backlog of full frames. Frames and failures of a stream that was
// stopped or replaced are dropped on arrival. start, stop and setExcludedWindows run on the GUI
// thread, and the handlers are called there.
class ScrollingCaptureFrameSource : public QObject {
    Q_OBJECT

public:
    using FrameHandler = std::function<void(const ScrollingCaptureFrame& frame)>;
    // The stream's failure text, once per stream, when it ends on its own.
    using FailureHandler = std::function<void(const QString& description)>;

    struct Dependencies {
        // Empty: no live frames on this display.
        std::shared_ptr<AreaFrameStreamFactory> streams;
        const UserDefaults& defaults;
        DiagnosticLogger& logger;
        // Seconds on the frames' clock; empty means scrollingCaptureUptime.
        std::function<double()> uptime = {};
    };

    // The rate the coordinator asks for.
    static constexpr int defaultPreviewFPS = 30;

    ScrollingCaptureFrameSource(int previewFPS, Dependencies dependencies, QObject* parent = nullptr);
    ~ScrollingCaptureFrameSource() override;

    // Least time between two delivered frames: 1 ÷ the rate, the rate raised to 1.
    double minimumPublishInterval() const { return m_minimumPublishInterval; }
    // Whether a stream is held (from a start that opened one until stop()).
    bool hasStream() const { return m_stream != nullptr; }

    // Stops what ran, then opens and starts a stream of `context`'s area at its output size.
    // Sequence numbers begin again at 1. The handlers are kept even when it fails.
    std::expected<void, ScrollingCaptureFrameSourceError> start(const PreparedAreaCaptureContext& context, FrameHandler frameHandler,
                                                                FailureHandler failureHandler);
    // Stops and forgets the stream and the handlers; nothing is delivered afterwards. Safe when
    // nothing runs.
    void stop();
    // Own windows (X window ids) to leave out of the frames, from now on; kept across starts.
    // X11 honours it only while a compositing manager runs.
    void setExcludedWindows(std::vector<uint32_t> windows);

private:
    struct Channel;

    AreaFrameFilter currentFilter() const;
    void deliverPending(const std::shared_ptr<Channel>& channel);
    void deliverFailure(const std::shared_ptr<Channel>& channel, const QString& description);

    Dependencies m_deps;
    double m_minimumPublishInterval;
    std::unique_ptr<AreaFrameStream> m_stream;
    // The current stream's identity; none while stopped.
    std::shared_ptr<Channel> m_channel;
    FrameHandler m_onFrame;
    FailureHandler m_onFailure;
    int64_t m_nextSequenceNumber = 0;
    std::vector<uint32_t> m_excludedWindows;
    std::optional<int32_t> m_excludedProcess;
};
