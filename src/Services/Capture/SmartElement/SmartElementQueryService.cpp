#include "Services/Capture/SmartElement/SmartElementQueryService.h"

#include "Platform/QtScreenTopology.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

// The look-up thread, started with the first job: holds at most one job that has not started; a
// newer job replaces it.
class SmartElementQueryService::Worker {
public:
    struct Job {
        uint64_t sequence = 0;
        QPoint rootPixel;
        std::optional<int32_t> pid;
        double scaleFactor = 1.0;
        // Runs on the worker thread with the answer.
        std::function<void(const AccessibilityElementResult&)> deliver;
    };

    explicit Worker(std::shared_ptr<AccessibilityElementFinder> finder) : m_finder(std::move(finder)) {}

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_job.reset();
        }
        m_wake.notify_all();
        if (m_thread)
            m_thread->wait();
    }

    void submit(Job job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_job = std::move(job);
            if (!m_thread) {
                m_thread.reset(QThread::create([this] { run(); }));
                m_thread->setObjectName(u"SmartElementQuery"_s);
                m_thread->start(QThread::HighPriority);
            }
        }
        m_wake.notify_one();
    }

    // The newest request; a look-up of an older one stops at its next call.
    void setNewest(uint64_t sequence)
    {
        m_newest.store(sequence);
        std::lock_guard lock(m_mutex);
        if (m_job && m_job->sequence != sequence)
            m_job.reset();
    }

private:
    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || m_job.has_value(); });
                if (m_stopping)
                    return;
                job = std::move(*m_job);
                m_job.reset();
            }
            const uint64_t sequence = job.sequence;
            const AccessibilityElementQuery query{
                .rootPixel = job.rootPixel,
                .pid = job.pid,
                .isSuperseded = [this, sequence] { return m_stopping.load() || m_newest.load() != sequence; },
                .scaleFactor = job.scaleFactor,
            };
            job.deliver(m_finder->elementFrame(query));
        }
    }

    std::shared_ptr<AccessibilityElementFinder> m_finder;
    std::unique_ptr<QThread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    std::atomic<bool> m_stopping{false};
    std::atomic<uint64_t> m_newest{0};
};

SmartElementQueryService::SmartElementQueryService(Dependencies dependencies, QObject* parent)
    : SmartElementQueryProviding(parent),
      m_logger(dependencies.logger),
      m_finder(std::move(dependencies.finder)),
      m_screens(std::move(dependencies.screens)),
      m_pointer(std::move(dependencies.pointer))
{
    m_throttle.setSingleShot(true);
    m_throttle.setInterval(dependencies.throttleInterval);
    connect(&m_throttle, &QTimer::timeout, this, [this] {
        if (m_pending) {
            sendPending();
            m_throttle.start();
        }
    });
    if (m_finder)
        m_worker = std::make_unique<Worker>(m_finder);
}

SmartElementQueryService::~SmartElementQueryService() = default;

namespace {

// The inspector's lines go to the process's log, category capture.
AccessibilityElementFinder::Options finderOptions()
{
    AccessibilityElementFinder::Options options;
    options.log = [](AXInspectorLogLevel level, const QString& message, const AXInspectorLogDetails& details) {
        DiagnosticContext context;
        for (const auto& [key, value] : details)
            context.insert(key, value);
        DiagnosticLogger::shared().log(level == AXInspectorLogLevel::error ? DiagnosticLogLevel::error : DiagnosticLogLevel::debug,
                                       DiagnosticLogCategory::capture, message, context);
    };
    return options;
}

}  // namespace

SmartElementQueryService& SmartElementQueryService::shared()
{
    static auto* service = new SmartElementQueryService({
        .finder = AccessibilityElementFinder::createAtspi(finderOptions()),
        .logger = DiagnosticLogger::shared(),
        .screens =
            [] {
                const std::shared_ptr<ScreenTopologySource>& topology = ScreenCaptureServices::shared().topology;
                return topology ? topology->currentTopology().value_or(ScreenTopology()) : ScreenTopology();
            },
        .pointer = []() -> std::optional<QPointF> {
            const ScreenTopology screens = qtScreenTopology();
            if (screens.isEmpty())
                return std::nullopt;
            return screens.topLeftFromQt(QPointF(QCursor::pos()));
        },
    });
    return *service;
}

void SmartElementQueryService::updateLocation(QPointF topLeftPoint, std::optional<int32_t> pid)
{
    m_pending = Request{++m_sequence, topLeftPoint, pid};
    if (m_worker)
        m_worker->setNewest(m_sequence);
    // The first request of a quiet spell goes at once, later ones once per interval.
    if (!m_throttle.isActive()) {
        sendPending();
        m_throttle.start();
    }
}

void SmartElementQueryService::updateMouseLocation(std::optional<int32_t> pid)
{
    const std::optional<QPointF> pointer = m_pointer ? m_pointer() : std::nullopt;
    if (pointer)
        updateLocation(*pointer, pid);
}

void SmartElementQueryService::sendPending()
{
    const Request request = *m_pending;
    m_pending.reset();
    const ScreenTopology screens = m_screens ? m_screens() : ScreenTopology();
    if (!m_worker || screens.isEmpty()) {
        receive(request.sequence, screens, AccessibilityElementResult(std::nullopt));
        return;
    }
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                 u"queryElement(at: (%1, %2), pid: %3)"_s.arg(request.topLeftPoint.x()).arg(request.topLeftPoint.y()).arg(request.pid.value_or(-1)));
    // The worker ends before this object does; an answer still queued then is dropped with it.
    m_worker->submit({
        .sequence = request.sequence,
        .rootPixel = screens.rootPixelsFromTopLeft(request.topLeftPoint).toPoint(),
        .pid = request.pid,
        .scaleFactor = screens.displays().front().scaleFactor,
        .deliver =
            [this, sequence = request.sequence, screens](const AccessibilityElementResult& result) {
                QMetaObject::invokeMethod(
                    this, [this, sequence, screens, result] { receive(sequence, screens, result); }, Qt::QueuedConnection);
            },
    });
}

namespace {

QString axRectText(const QRectF& rect)
{
    return u"(%1, %2, %3, %4)"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Some display shows part of the frame, or its corner when it has no area.
bool elementFrameIsOnADisplay(const ScreenTopology& screens, const QRectF& frame)
{
    for (const DisplayInfo& display : screens.displays())
        if (display.frame.intersects(frame))
            return true;
    return screens.displayContaining(frame.topLeft()) != nullptr;
}

// The smallest rectangle with whole-point edges that holds the frame.
QRectF wholePointsAround(const QRectF& frame)
{
    const double left = std::floor(frame.left());
    const double bottom = std::floor(frame.top());  // the minimum y: the bottom edge here
    return {left, bottom, std::ceil(frame.right()) - left, std::ceil(frame.bottom()) - bottom};
}

}  // namespace

void SmartElementQueryService::receive(uint64_t sequence, const ScreenTopology& screens, const AccessibilityElementResult& result)
{
    if (sequence != m_sequence)
        return;
    if (!result) {
        if (result.error() == AccessibilityElementError::busUnavailable && !m_loggedUnavailable) {
            m_loggedUnavailable = true;
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                         u"Smart element capture: accessibility not trusted; emitting nil"_s);
        }
        publish(std::nullopt);
        return;
    }
    if (!*result) {
        publish(std::nullopt);
        return;
    }
    const AccessibilityElement& element = **result;
    const QRectF axRect = screens.topLeftFromRootPixels(QRectF(element.frame));
    const QRectF flipped = screens.bottomLeftFromRootPixels(QRectF(element.frame));
    if (!elementFrameIsOnADisplay(screens, flipped)) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                     u"Smart element capture: no screen contains AX rect"_s, {{u"axRect"_s, axRectText(axRect)}});
        publish(std::nullopt);
        return;
    }
    const QRectF frame = wholePointsAround(flipped);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Smart element capture: emit"_s,
                 {{u"role"_s, element.role.value_or(u"nil"_s)}, {u"axRect"_s, axRectText(axRect)}, {u"flippedRect"_s, axRectText(frame)}});
    publish(frame);
}

void SmartElementQueryService::publish(const std::optional<QRectF>& frame)
{
    if (frame == m_lastPublished)
        return;
    m_lastPublished = frame;
    emit elementDetected(frame);
}

void SmartElementQueryService::cancelPendingQueries()
{
    ++m_sequence;
    m_pending.reset();
    if (m_worker)
        m_worker->setNewest(m_sequence);
    m_lastPublished.reset();
    emit elementDetected(std::nullopt);
}

bool SmartElementQueryService::ensureAccessibilityPermission()
{
    return m_finder && m_finder->isAvailable();
}
