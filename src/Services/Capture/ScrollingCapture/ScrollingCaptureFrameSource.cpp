#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"

#include "Services/Capture/RecordingCaptureGeometry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

// What one stream shares with the GUI thread. Its address is the stream's identity.
struct ScrollingCaptureFrameSource::Channel {
    double minimumPublishInterval = 1;
    std::function<double()> uptime;
    // Stream thread only.
    double lastPublishedAt = 0;

    std::mutex mutex;
    // Guarded by `mutex`: the receiver of wake-ups (cleared by stop), the newest frame not yet
    // taken, and whether a wake-up for it is on its way.
    ScrollingCaptureFrameSource* receiver = nullptr;
    std::optional<ScreenFrame> pending;
    bool wakeQueued = false;
    bool endReported = false;
};

ScrollingCaptureFrameSource::ScrollingCaptureFrameSource(int previewFPS, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_minimumPublishInterval(1.0 / double(std::max(1, previewFPS)))
{
    if (!m_deps.uptime)
        m_deps.uptime = scrollingCaptureUptime;
}

ScrollingCaptureFrameSource::~ScrollingCaptureFrameSource()
{
    stop();
}

std::expected<void, ScrollingCaptureFrameSourceError> ScrollingCaptureFrameSource::start(const PreparedAreaCaptureContext& context,
                                                                                         FrameHandler frameHandler,
                                                                                         FailureHandler failureHandler)
{
    stop();
    m_onFrame = std::move(frameHandler);
    m_onFailure = std::move(failureHandler);
    m_nextSequenceNumber = 0;
    if (!m_deps.streams)
        return std::unexpected(ScrollingCaptureFrameSourceError{{MediaDeviceError::Domain::other, 0, u"Live frames are not available"_s}});

    const AreaStreamConfiguration area = makeAreaStreamConfiguration(context, defaultPreviewFPS, false, m_deps.defaults);
    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = sourcePixelsOnDisplay(context.contentFilter.display, area.sourceRect);
    configuration.outputSize = QSize(area.width, area.height);
    configuration.framesPerSecond = int(std::lround(1.0 / area.minimumFrameInterval));
    configuration.queueDepth = area.queueDepth;
    configuration.showCursor = area.showsCursor;
    m_excludedProcess = context.contentFilter.excludedApplication;
    configuration.filter = currentFilter();

    auto opened = m_deps.streams->open(configuration);
    if (!opened)
        return std::unexpected(ScrollingCaptureFrameSourceError{opened.error()});
    m_stream = std::move(*opened);

    auto channel = std::make_shared<Channel>();
    channel->minimumPublishInterval = m_minimumPublishInterval;
    channel->uptime = m_deps.uptime;
    channel->receiver = this;
    m_channel = channel;
    DiagnosticLogger* logger = &m_deps.logger;

    auto started = m_stream->start(
        [channel](ScreenFrame&& frame) {
            const double now = channel->uptime();
            if (frame.image.isNull() || frame.monotonicNs <= 0 || now - channel->lastPublishedAt < channel->minimumPublishInterval)
                return;
            channel->lastPublishedAt = now;
            std::lock_guard lock(channel->mutex);
            if (!channel->receiver)
                return;
            channel->pending = std::move(frame);
            if (channel->wakeQueued)
                return;
            channel->wakeQueued = true;
            ScrollingCaptureFrameSource* receiver = channel->receiver;
            QMetaObject::invokeMethod(receiver, [receiver, channel] { receiver->deliverPending(channel); }, Qt::QueuedConnection);
        },
        [channel](const MediaDeviceError& error) {
            std::lock_guard lock(channel->mutex);
            if (!channel->receiver || channel->endReported)
                return;
            channel->endReported = true;
            ScrollingCaptureFrameSource* receiver = channel->receiver;
            QMetaObject::invokeMethod(
                receiver, [receiver, channel, text = error.description] { receiver->deliverFailure(channel, text); }, Qt::QueuedConnection);
        },
        [logger](AreaFrameStreamNotice notice) {
            if (notice == AreaFrameStreamNotice::exclusionsUnavailable)
                logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                            u"Scrolling capture live frames show the program's own windows: the screen source cannot leave windows out (X11 without a compositing manager, the Wayland portal)"_s);
        });
    if (!started)
        return std::unexpected(ScrollingCaptureFrameSourceError{started.error()});
    return {};
}

void ScrollingCaptureFrameSource::stop()
{
    std::unique_ptr<AreaFrameStream> stream = std::move(m_stream);
    std::shared_ptr<Channel> channel = std::move(m_channel);
    m_onFrame = nullptr;
    m_onFailure = nullptr;
    if (channel) {
        std::lock_guard lock(channel->mutex);
        channel->receiver = nullptr;
        channel->pending.reset();
    }
    // Joins the stream's threads: no frame handler runs after this.
    if (stream)
        stream->stop();
}

void ScrollingCaptureFrameSource::setExcludedWindows(std::vector<uint32_t> windows)
{
    m_excludedWindows = std::move(windows);
    if (m_stream)
        m_stream->setFilter(currentFilter());
}

AreaFrameFilter ScrollingCaptureFrameSource::currentFilter() const
{
    AreaFrameFilter filter;
    filter.excludedWindows = m_excludedWindows;
    if (m_excludedProcess)
        filter.excludedProcesses.push_back(*m_excludedProcess);
    return filter;
}

void ScrollingCaptureFrameSource::deliverPending(const std::shared_ptr<Channel>& channel)
{
    std::optional<ScreenFrame> frame;
    {
        std::lock_guard lock(channel->mutex);
        frame.swap(channel->pending);
        channel->wakeQueued = false;
    }
    if (channel != m_channel || !frame || !m_onFrame)
        return;
    ScrollingCaptureFrame delivered{++m_nextSequenceNumber, std::move(frame->image), double(frame->monotonicNs) / 1e9, std::nullopt};
    // The handler may stop or restart this source.
    const FrameHandler handler = m_onFrame;
    handler(delivered);
}

void ScrollingCaptureFrameSource::deliverFailure(const std::shared_ptr<Channel>& channel, const QString& description)
{
    if (channel != m_channel || !m_onFailure)
        return;
    const FailureHandler handler = m_onFailure;
    handler(description);
}
