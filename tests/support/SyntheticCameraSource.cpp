#include "support/SyntheticCameraSource.h"

#include "Platform/Core/SerialQueue.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;

class SyntheticStream;

struct SyntheticCameraSource::State {
    mutable std::mutex mutex;
    struct Camera {
        CameraDevice device;
        QColor color;
    };
    std::vector<Camera> cameras;
    std::optional<QString> defaultID;
    CameraAccess access = CameraAccess::authorized;
    std::map<QString, CameraError> openErrors;
    QSize frameSize{320, 180};
    std::chrono::milliseconds interval{20};
    int opens = 0;
    int starts = 0;
    std::set<SyntheticStream*> streams;

    std::mutex watchMutex;
    std::map<uint64_t, std::function<void(const CameraDeviceEvent&)>> watches;
    uint64_t nextWatch = 0;

    const Camera* camera(const QString& id) const
    {
        const auto found = std::ranges::find(cameras, id, [](const Camera& c) { return c.device.uniqueID; });
        return found != cameras.end() ? &*found : nullptr;
    }
};

class SyntheticStream final : public CameraCaptureStream {
public:
    SyntheticStream(std::shared_ptr<SyntheticCameraSource::State> state, QString id, QColor color, QSize size,
                    std::chrono::milliseconds interval)
        : m_state(std::move(state)), m_id(std::move(id)), m_color(color), m_size(size), m_interval(interval)
    {
        std::lock_guard lock(m_state->mutex);
        m_state->streams.insert(this);
    }
    ~SyntheticStream() override
    {
        stop();
        std::lock_guard lock(m_state->mutex);
        m_state->streams.erase(this);
    }

    std::expected<void, CameraError> start(FrameHandler onFrame, EndHandler onEnd) override
    {
        stop();
        {
            std::lock_guard lock(m_mutex);
            if (m_gone)
                return std::unexpected(CameraError{CameraError::Kind::notFound, ENODEV, u"The camera went away"_s});
            m_stopping = false;
        }
        {
            std::lock_guard lock(m_state->mutex);
            ++m_state->starts;
        }
        m_running = true;
        m_thread = std::thread([this, onFrame = std::move(onFrame), onEnd = std::move(onEnd)] { run(onFrame, onEnd); });
        return {};
    }

    void stop() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        m_running = false;
    }

    bool isRunning() const override { return m_running; }
    QSize frameSize() const override { return m_size; }

    const QString& id() const { return m_id; }
    // The device went away; called with the source's mutex held.
    void unplugged()
    {
        {
            std::lock_guard lock(m_mutex);
            m_gone = true;
        }
        m_wake.notify_all();
    }

private:
    QImage pattern() const
    {
        QImage frame(m_size, QImage::Format_RGB888);
        frame.fill(m_color);
        QPainter painter(&frame);
        painter.fillRect(QRect(0, 0, m_size.width(), m_size.height() / 8), m_color.lighter(160));
        return frame;
    }

    void run(const FrameHandler& onFrame, const EndHandler& onEnd)
    {
        const QImage frame = pattern();
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_stopping)
                return;
            if (m_gone) {
                m_running = false;
                lock.unlock();
                if (onEnd)
                    onEnd(CameraError{CameraError::Kind::notFound, ENODEV, u"The camera went away"_s});
                return;
            }
            lock.unlock();
            if (onFrame)
                onFrame(QImage(frame));
            lock.lock();
            m_wake.wait_for(lock, m_interval, [this] { return m_stopping || m_gone; });
        }
    }

    std::shared_ptr<SyntheticCameraSource::State> m_state;
    const QString m_id;
    const QColor m_color;
    const QSize m_size;
    const std::chrono::milliseconds m_interval;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_gone = false;
    std::atomic<bool> m_running = false;
    std::thread m_thread;
};

namespace {

class SyntheticWatch final : public CameraDeviceWatch {
public:
    SyntheticWatch(std::shared_ptr<SyntheticCameraSource::State> state, uint64_t id) : m_state(std::move(state)), m_id(id) {}
    ~SyntheticWatch() override
    {
        std::lock_guard lock(m_state->watchMutex);
        m_state->watches.erase(m_id);
    }

private:
    std::shared_ptr<SyntheticCameraSource::State> m_state;
    uint64_t m_id;
};

}  // namespace

SyntheticCameraSource::SyntheticCameraSource()
    : m_state(std::make_shared<State>()), m_events(std::make_unique<SerialQueue>(u"dz-fake-cameras"_s))
{
}

SyntheticCameraSource::~SyntheticCameraSource()
{
    m_events.reset();
}

void SyntheticCameraSource::plug(const CameraDevice& device, QColor color)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->cameras.push_back({device, color});
    }
    m_events->async([state = m_state, device] {
        std::lock_guard lock(state->watchMutex);
        for (const auto& [id, handler] : state->watches)
            handler({CameraDeviceEvent::Kind::connected, device});
    });
}

void SyntheticCameraSource::unplug(const QString& uniqueID)
{
    CameraDevice gone;
    {
        std::lock_guard lock(m_state->mutex);
        const auto found = std::ranges::find(m_state->cameras, uniqueID, [](const State::Camera& c) { return c.device.uniqueID; });
        if (found == m_state->cameras.end())
            return;
        gone = found->device;
        m_state->cameras.erase(found);
        for (SyntheticStream* stream : m_state->streams)
            if (stream->id() == uniqueID)
                stream->unplugged();
    }
    m_events->async([state = m_state, gone] {
        std::lock_guard lock(state->watchMutex);
        for (const auto& [id, handler] : state->watches)
            handler({CameraDeviceEvent::Kind::disconnected, gone});
    });
}

void SyntheticCameraSource::setDefaultDeviceID(std::optional<QString> id)
{
    std::lock_guard lock(m_state->mutex);
    m_state->defaultID = std::move(id);
}

void SyntheticCameraSource::setAccess(CameraAccess access)
{
    std::lock_guard lock(m_state->mutex);
    m_state->access = access;
}

void SyntheticCameraSource::setOpenError(const QString& uniqueID, std::optional<CameraError> error)
{
    std::lock_guard lock(m_state->mutex);
    if (error)
        m_state->openErrors[uniqueID] = *error;
    else
        m_state->openErrors.erase(uniqueID);
}

void SyntheticCameraSource::setFrameSize(QSize size)
{
    std::lock_guard lock(m_state->mutex);
    m_state->frameSize = size;
}

void SyntheticCameraSource::setFrameInterval(std::chrono::milliseconds interval)
{
    std::lock_guard lock(m_state->mutex);
    m_state->interval = interval;
}

int SyntheticCameraSource::openCount() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->opens;
}

int SyntheticCameraSource::startCount() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->starts;
}

int SyntheticCameraSource::runningStreams() const
{
    std::lock_guard lock(m_state->mutex);
    return int(std::ranges::count_if(m_state->streams, [](const SyntheticStream* s) { return s->isRunning(); }));
}

int SyntheticCameraSource::watchCount() const
{
    std::lock_guard lock(m_state->watchMutex);
    return int(m_state->watches.size());
}

void SyntheticCameraSource::drainEvents()
{
    m_events->drain(std::chrono::seconds(10));
}

std::optional<QColor> SyntheticCameraSource::colorOf(const QString& uniqueID) const
{
    std::lock_guard lock(m_state->mutex);
    const State::Camera* camera = m_state->camera(uniqueID);
    return camera ? std::optional<QColor>(camera->color) : std::nullopt;
}

std::vector<CameraDevice> SyntheticCameraSource::devices()
{
    std::lock_guard lock(m_state->mutex);
    std::vector<CameraDevice> list;
    for (const State::Camera& camera : m_state->cameras)
        list.push_back(camera.device);
    return list;
}

std::optional<QString> SyntheticCameraSource::defaultDeviceID()
{
    std::lock_guard lock(m_state->mutex);
    return m_state->defaultID;
}

CameraAccess SyntheticCameraSource::access()
{
    std::lock_guard lock(m_state->mutex);
    return m_state->access;
}

std::expected<std::unique_ptr<CameraCaptureStream>, CameraError> SyntheticCameraSource::open(const QString& uniqueID, QSize)
{
    QColor color;
    QSize size;
    std::chrono::milliseconds interval;
    {
        std::lock_guard lock(m_state->mutex);
        ++m_state->opens;
        if (const auto error = m_state->openErrors.find(uniqueID); error != m_state->openErrors.end())
            return std::unexpected(error->second);
        const State::Camera* camera = m_state->camera(uniqueID);
        if (!camera)
            return std::unexpected(CameraError{CameraError::Kind::notFound, ENODEV, u"No camera %1"_s.arg(uniqueID)});
        if (camera->device.accessDenied)
            return std::unexpected(CameraError{CameraError::Kind::permissionDenied, EACCES, u"Permission denied"_s});
        color = camera->color;
        size = m_state->frameSize;
        interval = m_state->interval;
    }
    return std::make_unique<SyntheticStream>(m_state, uniqueID, color, size, interval);
}

std::unique_ptr<CameraDeviceWatch> SyntheticCameraSource::watchDevices(std::function<void(const CameraDeviceEvent& event)> handler)
{
    std::lock_guard lock(m_state->watchMutex);
    const uint64_t id = ++m_state->nextWatch;
    m_state->watches.emplace(id, std::move(handler));
    return std::make_unique<SyntheticWatch>(m_state, id);
}
