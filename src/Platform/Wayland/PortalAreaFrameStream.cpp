#include "Platform/Wayland/PortalAreaFrameStream.h"

#include "Platform/Desktop/Keychain.h"
#include "Platform/Wayland/PipeWireFrameStream.h"
#include "Platform/ScreenGrabber.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

MediaDeviceError portalStreamError(QString description)
{
    return {MediaDeviceError::Domain::other, 0, std::move(description)};
}

// The user's refusal, a dialog left unanswered and the desktop ending the sharing are told by
// their code; the other failures by their text.
MediaDeviceError portalStreamError(const ScreenCastError& error)
{
    const auto end = [&]() -> std::optional<ScreenCastEnd> {
        switch (error.kind) {
        case ScreenCastError::Kind::cancelled: return ScreenCastEnd::cancelled;
        case ScreenCastError::Kind::unanswered: return ScreenCastEnd::unanswered;
        case ScreenCastError::Kind::closed: return ScreenCastEnd::stopped;
        default: return std::nullopt;
        }
    }();
    if (!end)
        return portalStreamError(error.description());
    return {MediaDeviceError::Domain::screenCast, int(*end), error.description()};
}

// What the stream and the negotiation share; the negotiation's completions hold it, so they may
// outlive the stream object and find it stopped.
struct PortalStreamShared {
    QDBusConnection bus{QString()};
    std::shared_ptr<ScreenTopologySource> topology;
    std::shared_ptr<ScreenGrabber> grabber;
    Keychain* keychain = nullptr;
    AreaFrameStreamConfiguration configuration;
    // The display that holds the recorded area, once the cast has started.
    QString areaDisplay;

    std::mutex mutex;
    bool stopped = false;
    bool endReported = false;
    std::unique_ptr<PipeWireFrameStream> frames;
    AreaFrameStreamStatistics finalStatistics;
    AreaFrameStream::FrameHandler onFrame;
    AreaFrameStream::EndHandler onEnd;
    AreaFrameStream::NoticeHandler onNotice;
    // Drops the portal's kept grant; any thread.
    std::function<void()> forgetGrant;
    // Held while an end is reported, so stop() returns only once a report under way is done.
    std::mutex reportMutex;
    // The thread that tells the shared display apart by its picture, joined by stop(). Its own
    // lock: the PipeWire thread starts it while holding its loop.
    std::mutex identifierMutex;
    std::thread identifier;

    // Tells that the shared display holds the area; the frames follow.
    void granted()
    {
        AreaFrameStream::NoticeHandler handler;
        {
            std::lock_guard lock(mutex);
            if (stopped || endReported)
                return;
            handler = onNotice;
        }
        if (handler)
            handler(AreaFrameStreamNotice::sourceGranted);
    }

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

MediaDeviceError holdsNotError(const DisplayInfo& shared, const QString& areaDisplay)
{
    MediaDeviceError error = portalStreamError(u"The shared screen (%1) does not hold the recorded area."_s.arg(shared.name));
    error.unsharedArea = ScreenCastUnsharedArea{shared.name, areaDisplay};
    return error;
}

// The display that holds most of `area` (root pixels); empty when none has a part of it.
QString areaDisplayName(const ScreenTopology& topology, const QRect& area)
{
    QString name;
    qint64 most = 0;
    for (const DisplayInfo& d : topology.displays()) {
        const QRect common = d.pixelGeometry.intersected(area);
        if (qint64 part = qint64(common.width()) * common.height(); part > most) {
            most = part;
            name = d.name;
        }
    }
    return name;
}

// Which of `displays` the cast shows, from their pictures and the cast's newest one once they
// are taken (the screen may change meanwhile); then the stream goes on with that display, or
// ends saying why there is none. Its own thread.
void identifySharedDisplay(const std::weak_ptr<PortalStreamShared>& weak, const std::vector<DisplayInfo>& displays)
{
    std::shared_ptr<ScreenGrabber> grabber;
    AreaFrameStreamConfiguration configuration;
    QString areaDisplay;
    if (const auto shared = weak.lock()) {
        std::lock_guard lock(shared->mutex);
        grabber = shared->grabber;
        configuration = shared->configuration;
        areaDisplay = shared->areaDisplay;
    } else {
        return;
    }
    const auto failWith = [&weak](const MediaDeviceError& error) {
        if (const auto shared = weak.lock())
            shared->endOnce(error);
    };
    const auto fail = [&](const QString& text) { failWith(portalStreamError(text)); };
    if (!grabber)
        return fail(u"The shared screen cannot be told apart from the other displays."_s);
    std::vector<uint32_t> ids;
    for (const DisplayInfo& d : displays)
        ids.push_back(d.id);
    const auto pictures = grabber->grabDisplays(ids, GrabOptions{});
    if (!pictures)
        return fail(u"The shared screen cannot be told apart from the other displays: "_s + pictures.error().description());
    // The cast a moment past the pictures, so that it holds what they show.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    std::vector<QImage> whole;
    if (const auto shared = weak.lock()) {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped || !shared->frames)
            return;
        whole = shared->frames->wholePictures();
    } else {
        return;
    }
    const std::expected<size_t, QString> chosen = screenCastSharedDisplay(whole, *pictures, configuration.sourcePixels);
    if (!chosen)
        return fail(chosen.error());
    const DisplayInfo& display = (*pictures)[*chosen].display;
    if (!display.pixelGeometry.contains(configuration.sourcePixels)) {
        if (const auto shared = weak.lock())
            shared->forgetGrant();
        return failWith(holdsNotError(display, areaDisplay));
    }
    const auto shared = weak.lock();
    if (!shared)
        return;
    {
        // stop() takes the frames out under the lock before it stops them: while they are here, they run.
        std::lock_guard lock(shared->mutex);
        if (shared->stopped || !shared->frames)
            return;
        shared->frames->setDisplay(display.pixelGeometry);
    }
    shared->granted();
}

} // namespace

// One recording's cast: the portal session until it has started, then its PipeWire stream.
class PortalAreaFrameStream final : public AreaFrameStream {
public:
    explicit PortalAreaFrameStream(std::shared_ptr<PortalStreamShared> shared) : m_shared(std::move(shared)) {}
    ~PortalAreaFrameStream() override { stop(); }

    std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice) override;
    bool startsWhenGranted() const override { return true; }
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
    // A grant that restores an output which does not hold the area would keep the user from choosing another.
    // The session is deleted only after stop() has joined the thread that may call this.
    m_shared->forgetGrant = [session = QPointer<PortalScreenCastSession>(session)] {
        if (PortalScreenCastSession* owner = session.data())
            QMetaObject::invokeMethod(owner, [session] {
                if (session)
                    session->forgetGrant();
            });
    };
    session->setClosedHandler([weak] {
        if (const auto shared = weak.lock())
            shared->endOnce(portalStreamError(ScreenCastError{ScreenCastError::Kind::closed, {}, {}}));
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
        return shared->endOnce(portalStreamError(started.error()));
    const std::expected<ScreenTopology, ScreenGrabError> topology = shared->topology->currentTopology();
    if (!topology)
        return shared->endOnce(portalStreamError(topology.error().description()));
    const ScreenCastStream& cast = started->streams.front();
    const std::expected<std::vector<DisplayInfo>, QString> candidates = screenCastDisplaysFor(*topology, cast);
    if (!candidates)
        return shared->endOnce(portalStreamError(candidates.error()));
    const QRect area = shared->configuration.sourcePixels;
    const QString areaDisplay = areaDisplayName(*topology, area);
    if (std::ranges::none_of(*candidates, [&](const DisplayInfo& d) { return d.pixelGeometry.contains(area); })) {
        shared->forgetGrant();
        return shared->endOnce(candidates->size() == 1 ? holdsNotError(candidates->front(), areaDisplay)
                                                       : portalStreamError(u"The shared screen does not hold the recorded area."_s));
    }

    std::expected<void, MediaDeviceError> running;
    {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped)
            return;
        shared->areaDisplay = areaDisplay;
        PipeWireFrameStream::Source source;
        source.pipeWireFd = started->pipeWireRemote.fileDescriptor();
        source.nodeId = cast.nodeId;
        source.drawCursorMetadata = started->cursorMode == ScreenCastCursorMode::metadata;
        if (candidates->size() == 1) {
            source.displayPixels = candidates->front().pixelGeometry;
        } else {
            // Told apart by the cast's first picture, off the PipeWire thread: the pictures of
            // the candidates come from the screenshot service.
            const std::weak_ptr<PortalStreamShared> weak = shared;
            source.onWholePicture = [weak, displays = *candidates] {
                const auto owner = weak.lock();
                if (!owner)
                    return;
                std::lock_guard lock(owner->identifierMutex);
                if (!owner->identifier.joinable())
                    owner->identifier = std::thread([weak, displays] { identifySharedDisplay(weak, displays); });
            };
        }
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
    else if (candidates->size() == 1)
        shared->granted();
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
    std::thread identifier;
    {
        std::lock_guard lock(m_shared->identifierMutex);
        identifier = std::move(m_shared->identifier);
    }
    if (identifier.joinable()) {
        // From its own end report, the thread is on its way out.
        if (identifier.get_id() == std::this_thread::get_id())
            identifier.detach();
        else
            identifier.join();
    }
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

std::expected<std::vector<DisplayInfo>, QString> screenCastDisplaysFor(const ScreenTopology& topology, const ScreenCastStream& stream)
{
    const std::vector<DisplayInfo>& displays = topology.displays();
    if (displays.empty())
        return std::unexpected(u"There is no display to record."_s);
    if (displays.size() == 1)
        return displays;
    const auto logical = [&](const DisplayInfo& d) { return topology.topLeftFromBottomLeft(d.frame).toRect(); };
    std::vector<DisplayInfo> sized;
    if (stream.size)
        for (const DisplayInfo& d : displays)
            if (logical(d).size() == *stream.size || d.pixelGeometry.size() == *stream.size)
                sized.push_back(d);
    if (stream.position && stream.size) {
        const QRect reported(*stream.position, *stream.size);
        std::vector<DisplayInfo> there;
        std::ranges::copy_if(displays, std::back_inserter(there), [&](const DisplayInfo& d) { return logical(d) == reported; });
        if (there.size() == 1) {
            if (*stream.position != QPoint(0, 0) || sized.size() <= 1)
                return there;
            // At the origin with others of its size: the one there first, then the rest.
            std::ranges::stable_partition(sized, [&](const DisplayInfo& d) { return d.id == there.front().id; });
            return sized;
        }
    }
    if (!sized.empty())
        return sized;
    if (!stream.size)
        return displays;
    return std::unexpected(u"The shared screen is none of the displays."_s);
}

std::expected<size_t, QString> screenCastPictureMatch(const std::vector<QImage>& cast, const std::vector<QImage>& displays)
{
    const QString apart = u"The shared screen cannot be told apart from the other displays: their pictures are too alike."_s;
    std::vector<QImage> references;
    for (const QImage& picture : cast)
        if (!picture.isNull() && (references.empty() || picture.size() == references.front().size()))
            references.push_back(picture.convertToFormat(QImage::Format_RGB32));
    if (references.empty() || displays.empty())
        return std::unexpected(apart);
    const QSize size = references.front().size();
    // Mean difference per channel, 0 to 255.
    const auto distance = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) + std::abs(qBlue(p[x]) - qBlue(q[x]));
        }
        return sum / (3.0 * a.width() * a.height());
    };
    std::vector<double> distances;
    for (const QImage& display : displays) {
        double nearest = std::numeric_limits<double>::infinity();
        if (!display.isNull()) {
            const QImage scaled =
                display.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
            for (const QImage& reference : references)
                nearest = std::min(nearest, distance(reference, scaled));
        }
        distances.push_back(nearest);
    }
    const size_t best = size_t(std::ranges::min_element(distances) - distances.begin());
    double next = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < distances.size(); ++i)
        if (i != best)
            next = std::min(next, distances[i]);
    // Near in itself (the pictures are a moment apart), and clearly nearer than any other.
    constexpr double kNear = 24;
    if (distances[best] > kNear || next < std::max(2 * distances[best], distances[best] + 2))
        return std::unexpected(apart);
    return best;
}

std::expected<size_t, QString> screenCastSharedDisplay(const std::vector<QImage>& cast, const std::vector<DisplayImage>& displays,
                                                       const QRect& areaPixels)
{
    std::vector<QImage> images;
    for (const DisplayImage& d : displays)
        images.push_back(d.image);
    const std::expected<size_t, QString> match = screenCastPictureMatch(cast, images);
    if (match)
        return match;
    // Pictures alike (two empty desktops of one wallpaper) leave the display that holds the area,
    // the one a user shares to record it, when only one does.
    const auto holds = [&](const DisplayImage& d) { return d.display.pixelGeometry.contains(areaPixels); };
    if (std::ranges::count_if(displays, holds) == 1)
        return size_t(std::ranges::find_if(displays, holds) - displays.begin());
    return match;
}

PortalAreaFrameStreamFactory::PortalAreaFrameStreamFactory(QDBusConnection bus, std::shared_ptr<ScreenTopologySource> topology,
                                                           std::shared_ptr<ScreenGrabber> grabber, Keychain& keychain)
    : m_bus(std::move(bus)), m_topology(std::move(topology)), m_grabber(std::move(grabber)), m_keychain(keychain)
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
    shared->grabber = m_grabber;
    shared->keychain = &m_keychain;
    shared->configuration = configuration;
    return std::make_unique<PortalAreaFrameStream>(std::move(shared));
}
