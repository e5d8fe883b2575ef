#include "Features/Recording/Overlays/RecordingCameraCaptureSession.h"

#include "Platform/Core/SerialQueue.h"
#include "Services/Recording/RecordingCameraDeviceProvider.h"
#include "Shared/Localization/Texts/Camera.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// What reaches the GUI thread: the handlers, the newest frame and whether the session is gone.
struct Delivery {
    explicit Delivery(RecordingCameraCaptureSession::Handlers h) : handlers(std::move(h)) {}

    const RecordingCameraCaptureSession::Handlers handlers;
    bool closed = false;  // GUI thread

    std::mutex mutex;
    QSize target;
    QImage pending;
    bool posted = false;
};

void postToGui(std::function<void()> task)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void publishAvailability(const std::shared_ptr<Delivery>& delivery, bool available)
{
    postToGui([delivery, available] {
        if (!delivery->closed && delivery->handlers.availability)
            delivery->handlers.availability(available);
    });
}

// The frame scaled to cover `target` and cut to it about its centre.
QImage covering(const QImage& frame, QSize target)
{
    if (target.isEmpty() || frame.isNull() || frame.size() == target)
        return frame;
    const QImage scaled = frame.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - target.width()) / 2, (scaled.height() - target.height()) / 2, target.width(), target.height());
}

// On the camera's thread.
void deliverFrame(const std::shared_ptr<Delivery>& delivery, QImage&& frame)
{
    QSize target;
    {
        std::lock_guard lock(delivery->mutex);
        target = delivery->target;
    }
    QImage fitted = covering(frame, target);
    {
        std::lock_guard lock(delivery->mutex);
        delivery->pending = std::move(fitted);
        if (delivery->posted)
            return;
        delivery->posted = true;
    }
    postToGui([delivery] {
        QImage newest;
        {
            std::lock_guard lock(delivery->mutex);
            newest = std::move(delivery->pending);
            delivery->pending = QImage();
            delivery->posted = false;
        }
        if (!delivery->closed && !newest.isNull() && delivery->handlers.frame)
            delivery->handlers.frame(newest);
    });
}

}  // namespace

struct RecordingCameraCaptureSession::State {
    State(std::shared_ptr<CameraSource> c, Handlers handlers)
        : cameras(std::move(c)), delivery(std::make_shared<Delivery>(std::move(handlers))), queue(QString::fromLatin1(queueLabel))
    {
    }

    const std::shared_ptr<CameraSource> cameras;
    const std::shared_ptr<Delivery> delivery;
    SerialQueue queue;

    // On the queue only, except `deviceID`: written there once before the watch exists, then read
    // by the watch's handler.
    std::unique_ptr<CameraCaptureStream> stream;
    QString deviceID;
    bool isStopped = true;
    std::unique_ptr<CameraDeviceWatch> watch;

    bool isRunning() const { return stream && stream->isRunning(); }

    void startStream()
    {
        if (!stream)
            return;
        stream->stop();
        (void)stream->start([d = delivery](QImage&& frame) { deliverFrame(d, std::move(frame)); },
                            [d = delivery](const CameraError&) { publishAvailability(d, false); });
    }

    void restartIfNeededOnQueue()
    {
        if (isStopped)
            return;
        if (!isRunning())
            startStream();
        publishAvailability(delivery, isRunning());
    }

    void reconnectOnQueue(const CameraDevice& device)
    {
        if (isStopped)
            return;
        stream.reset();
        auto opened = cameras->open(device.uniqueID, requestedFrameSize);
        if (!opened) {
            publishAvailability(delivery, false);
            return;
        }
        stream = std::move(*opened);
        restartIfNeededOnQueue();
    }

    std::expected<CameraDevice, RecordingCameraOverlayError> openOnQueue(const std::optional<QString>& choice)
    {
        const std::optional<CameraDevice> device = RecordingCameraDeviceProvider::captureDevice(choice, *cameras);
        if (!device)
            return std::unexpected(RecordingCameraOverlayError::noDevice());
        auto opened = cameras->open(device->uniqueID, requestedFrameSize);
        if (!opened)
            return std::unexpected(recordingCameraOverlayError(opened.error()));
        stream = std::move(*opened);
        deviceID = device->uniqueID;
        observeCameraState();
        return *device;
    }

    void observeCameraState()
    {
        // Runs on the source's thread: compares ids and queues work only.
        watch = cameras->watchDevices([this](const CameraDeviceEvent& event) {
            if (event.device.uniqueID != deviceID)
                return;
            if (event.kind == CameraDeviceEvent::Kind::disconnected)
                publishAvailability(delivery, false);
            else
                queue.async([this, device = event.device] { reconnectOnQueue(device); });
        });
    }
};

namespace {

// Sessions closed but still stopping on their queue. GUI thread; each is dropped there once the
// last work of its queue has run, so that no queue thread ever ends its own queue.
std::vector<std::shared_ptr<RecordingCameraCaptureSession::State>>& closingSessions()
{
    static std::vector<std::shared_ptr<RecordingCameraCaptureSession::State>> sessions;
    return sessions;
}

}  // namespace

RecordingCameraCaptureSession::RecordingCameraCaptureSession(std::shared_ptr<CameraSource> cameras, Handlers handlers)
    : m_state(std::make_shared<State>(std::move(cameras), std::move(handlers)))
{
}

RecordingCameraCaptureSession::~RecordingCameraCaptureSession()
{
    m_state->delivery->closed = true;
    State* state = m_state.get();
    closingSessions().push_back(std::move(m_state));
    state->queue.async([state] {
        // No watch handler queues work once the watch is gone, so the task queued next is the last.
        state->watch.reset();
        state->isStopped = true;
        state->stream.reset();
        state->queue.async([state] {
            postToGui([state] { std::erase_if(closingSessions(), [state](const auto& s) { return s.get() == state; }); });
        });
    });
}

void RecordingCameraCaptureSession::open(const std::optional<QString>& deviceID, Opened done)
{
    State* state = m_state.get();
    state->queue.async([this, state, deviceID, done = std::move(done)]() mutable {
        postToGui([this, delivery = state->delivery, result = state->openOnQueue(deviceID), done = std::move(done)] {
            if (delivery->closed)
                return;
            if (result)
                m_deviceID = result->uniqueID;
            done(result);
        });
    });
}

std::expected<CameraDevice, RecordingCameraOverlayError> RecordingCameraCaptureSession::openAndWait(const std::optional<QString>& deviceID,
                                                                                                  std::chrono::milliseconds timeout)
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<std::expected<CameraDevice, RecordingCameraOverlayError>> result;
    };
    auto answer = std::make_shared<Answer>();
    State* state = m_state.get();
    state->queue.async([state, deviceID, answer] {
        auto result = state->openOnQueue(deviceID);
        std::lock_guard lock(answer->mutex);
        answer->result = std::move(result);
        answer->ready.notify_all();
    });
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, timeout, [&] { return answer->result.has_value(); }))
        return std::unexpected(RecordingCameraOverlayError::deviceFailed(QStringLiteral("The camera did not answer in time"), ETIMEDOUT));
    if (*answer->result)
        m_deviceID = (*answer->result)->uniqueID;
    return *answer->result;
}

void RecordingCameraCaptureSession::start()
{
    State* state = m_state.get();
    state->queue.async([state] {
        state->isStopped = false;
        if (!state->isRunning())
            state->startStream();
        publishAvailability(state->delivery, state->isRunning());
    });
}

void RecordingCameraCaptureSession::stop()
{
    State* state = m_state.get();
    state->queue.async([state] {
        state->isStopped = true;
        if (state->stream)
            state->stream->stop();
    });
}

void RecordingCameraCaptureSession::reconnect(const CameraDevice& device)
{
    State* state = m_state.get();
    state->queue.async([state, device] { state->reconnectOnQueue(device); });
}

void RecordingCameraCaptureSession::restartIfNeeded()
{
    State* state = m_state.get();
    state->queue.async([state] { state->restartIfNeededOnQueue(); });
}

void RecordingCameraCaptureSession::setFrameTarget(QSize pixels)
{
    std::lock_guard lock(m_state->delivery->mutex);
    m_state->delivery->target = pixels;
}

bool RecordingCameraCaptureSession::waitUntilIdle(std::chrono::milliseconds timeout) const
{
    return m_state->queue.drain(timeout);
}

QString RecordingCameraOverlayError::description() const
{
    return m_kind == Kind::permissionDenied ? L10n::Camera::recordingMessage() : L10n::Camera::unavailable();
}

RecordingError RecordingCameraOverlayError::recordingError() const
{
    return m_kind == Kind::permissionDenied ? RecordingError::cameraPermissionDenied() : RecordingError::setupFailed(RecordingError::Subject::camera, QString());
}

RecordingCameraOverlayError recordingCameraOverlayError(const CameraError& error)
{
    switch (error.kind) {
    case CameraError::Kind::permissionDenied:
        return RecordingCameraOverlayError::permissionDenied(error.description, error.code);
    case CameraError::Kind::notFound:
        return RecordingCameraOverlayError::noDevice();
    case CameraError::Kind::unsupportedFormat:
        return RecordingCameraOverlayError::cannotAddInput(error.description, error.code);
    case CameraError::Kind::failed:
        break;
    }
    return RecordingCameraOverlayError::deviceFailed(error.description, error.code);
}
