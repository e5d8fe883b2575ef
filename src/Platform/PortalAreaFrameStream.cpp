#include "Platform/PortalAreaFrameStream.h"

#include "Platform/Keychain.h"
#include "Platform/PipeWireFrameStream.h"
#include "Platform/ScreenGrabber.h"

#include <QPointer>
#include <QThread>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

MediaDeviceError portalStreamError(QString description)
{
    return {MediaDeviceError::Domain::other, 0, std::move(description)};
}

// What the stream and the negotiation share; the negotiation's completions hold it, so they may
// outlive the stream object and find it stopped.
struct PortalStreamShared {
    QDBusConnection bus{QString()};
    std::shared_ptr<ScreenTopologySource> topology;
    Keychain* keychain = nullptr;
    AreaFrameStreamConfiguration configuration;

    std::mutex mutex;
    bool stopped = false;
    bool endReported = false;
    std::unique_ptr<PipeWireFrameStream> frames;
    AreaFrameStreamStatistics finalStatistics;
    AreaFrameStream::FrameHandler onFrame;
    AreaFrameStream::EndHandler onEnd;
    AreaFrameStream::NoticeHandler onNotice;
    // Held while an end is reported, so stop() returns only once a report under way is done.
    std::mutex reportMutex;

    void endOnce(const MediaDeviceError& error)
    {
        std::lock_guard report(reportMutex);
        AreaFrameStream::EndHandler handler;
        {
            std::lock_guard lock(mutex);
            if (stopped || endReported)
                return;
            endReported = true;
            handler = onEnd;
        }
        if (handler)
            handler(error);
    }
};

} // namespace

// One recording's cast: the portal session until it has started, then its PipeWire stream.
class PortalAreaFrameStream final : public AreaFrameStream {
public:
    explicit PortalAreaFrameStream(std::shared_ptr<PortalStreamShared> shared) : m_shared(std::move(shared)) {}
    ~PortalAreaFrameStream() override { stop(); }

    std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice) override;
    void setFilter(AreaFrameFilter filter) override;
    void stop() override;
    AreaFrameStreamStatistics statistics() const override;

private:
    static void sessionStarted(const std::shared_ptr<PortalStreamShared>& shared,
                               std::expected<PortalScreenCastSession::Started, ScreenCastError> started);

    std::shared_ptr<PortalStreamShared> m_shared;
    QPointer<PortalScreenCastSession> m_session;
    bool m_started = false;
};

std::expected<void, MediaDeviceError> PortalAreaFrameStream::start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_started)
            return std::unexpected(portalStreamError(u"the frame stream was already started"_s));
        if (m_shared->stopped)
            return std::unexpected(portalStreamError(u"the frame stream was stopped"_s));
        if (!m_shared->bus.isConnected())
            return std::unexpected(portalStreamError(u"The desktop's session bus cannot be reached."_s));
        m_started = true;
        m_shared->onFrame = std::move(onFrame);
        m_shared->onEnd = std::move(onEnd);
        m_shared->onNotice = std::move(onNotice);
    }
    auto* session = new PortalScreenCastSession(m_shared->bus, *m_shared->keychain);
    m_session = session;
    const std::weak_ptr<PortalStreamShared> weak = m_shared;
    session->setClosedHandler([weak] {
        if (const auto shared = weak.lock())
            shared->endOnce(portalStreamError(ScreenCastError{ScreenCastError::Kind::closed, {}, {}}.description()));
    });
    PortalScreenCastSession::Options options;
    options.showCursor = m_shared->configuration.showCursor;
    session->start(options, [weak](std::expected<PortalScreenCastSession::Started, ScreenCastError> started) {
        if (const auto shared = weak.lock())
            sessionStarted(shared, std::move(started));
    });
    return {};
}

void PortalAreaFrameStream::sessionStarted(const std::shared_ptr<PortalStreamShared>& shared,
                                           std::expected<PortalScreenCastSession::Started, ScreenCastError> started)
{
    if (!started)
        return shared->endOnce(portalStreamError(started.error().description()));
    const std::expected<ScreenTopology, ScreenGrabError> topology = shared->topology->currentTopology();
    if (!topology)
        return shared->endOnce(portalStreamError(topology.error().description()));
    const ScreenCastStream& cast = started->streams.front();
    const std::expected<DisplayInfo, QString> display = screenCastDisplayFor(*topology, cast);
    if (!display)
        return shared->endOnce(portalStreamError(display.error()));
    if (!display->pixelGeometry.contains(shared->configuration.sourcePixels))
        return shared->endOnce(portalStreamError(u"The shared screen (%1) does not hold the recorded area."_s.arg(display->name)));

    std::expected<void, MediaDeviceError> running;
    {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped)
            return;
        PipeWireFrameStream::Source source;
        source.pipeWireFd = started->pipeWireRemote.fileDescriptor();
        source.nodeId = cast.nodeId;
        source.displayPixels = display->pixelGeometry;
        source.drawCursorMetadata = started->cursorMode == ScreenCastCursorMode::metadata;
        shared->frames = std::make_unique<PipeWireFrameStream>(source, shared->configuration);
        const std::weak_ptr<PortalStreamShared> weak = shared;
        running = shared->frames->start(
            shared->onFrame,
            [weak](const MediaDeviceError& error) {
                if (const auto owner = weak.lock())
                    owner->endOnce(error);
            },
            shared->onNotice);
    }
    if (!running)
        shared->endOnce(running.error());
}

void PortalAreaFrameStream::setFilter(AreaFrameFilter filter)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->configuration.filter = filter;
    if (m_shared->frames)
        m_shared->frames->setFilter(std::move(filter));
}

void PortalAreaFrameStream::stop()
{
    std::unique_ptr<PipeWireFrameStream> frames;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopped = true;
        frames = std::move(m_shared->frames);
    }
    // An end report under way finishes before stop() returns.
    { std::lock_guard report(m_shared->reportMutex); }
    if (frames) {
        frames->stop();
        std::lock_guard lock(m_shared->mutex);
        m_shared->finalStatistics = frames->statistics();
    }
    frames.reset();
    if (PortalScreenCastSession* session = m_session.data()) {
        m_session.clear();
        // Closed now where that is safe; deleted later, since stop() may run inside one of the
        // session's own completions (an end handler that stops the stream). Its destructor
        // closes it otherwise.
        if (session->thread() == QThread::currentThread())
            session->close();
        session->deleteLater();
    }
}

AreaFrameStreamStatistics PortalAreaFrameStream::statistics() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->frames ? m_shared->frames->statistics() : m_shared->finalStatistics;
}

std::expected<DisplayInfo, QString> screenCastDisplayFor(const ScreenTopology& topology, const ScreenCastStream& stream)
{
    const std::vector<DisplayInfo>& displays = topology.displays();
    if (displays.empty())
        return std::unexpected(u"There is no display to record."_s);
    const auto logical = [&](const DisplayInfo& d) { return topology.topLeftFromBottomLeft(d.frame).toRect(); };
    const auto unique = [&](auto matches) -> const DisplayInfo* {
        const DisplayInfo* found = nullptr;
        for (const DisplayInfo& d : displays) {
            if (!matches(d))
                continue;
            if (found)
                return nullptr;
            found = &d;
        }
        return found;
    };
    if (stream.position && stream.size)
        if (const DisplayInfo* d = unique([&](const DisplayInfo& d) { return logical(d) == QRect(*stream.position, *stream.size); }))
            return *d;
    if (displays.size() == 1)
        return displays.front();
    if (stream.size)
        if (const DisplayInfo* d = unique([&](const DisplayInfo& d) {
                return logical(d).size() == *stream.size || d.pixelGeometry.size() == *stream.size;
            }))
            return *d;
    return std::unexpected(u"The shared screen cannot be told apart from the other displays."_s);
}

PortalAreaFrameStreamFactory::PortalAreaFrameStreamFactory(QDBusConnection bus, std::shared_ptr<ScreenTopologySource> topology,
                                                           Keychain& keychain)
    : m_bus(std::move(bus)), m_topology(std::move(topology)), m_keychain(keychain)
{
}

std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError>
PortalAreaFrameStreamFactory::open(const AreaFrameStreamConfiguration& configuration)
{
    const QRect source = configuration.sourcePixels;
    if (source.isEmpty() || configuration.outputSize.isEmpty() || configuration.framesPerSecond <= 0
        || configuration.framesPerSecond > 1000 || source.width() > 32767 || source.height() > 32767
        || configuration.outputSize.width() > 32767 || configuration.outputSize.height() > 32767)
        return std::unexpected(portalStreamError(u"the frame stream's area, size or rate is out of range"_s));
    if (!m_topology)
        return std::unexpected(portalStreamError(u"There is no display to record."_s));
    auto shared = std::make_shared<PortalStreamShared>();
    shared->bus = m_bus;
    shared->topology = m_topology;
    shared->keychain = &m_keychain;
    shared->configuration = configuration;
    return std::make_unique<PortalAreaFrameStream>(std::move(shared));
}
