#include "Services/Recording/RecordingMouseTracker.h"

#include "Platform/GlobalInputMonitor.h"
#include "Platform/InlineSessionPlatform.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double clamped(double value, double lower, double upper)
{
    return std::clamp(value, lower, upper);
}

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RecordingMouseTracker::Dependencies RecordingMouseTracker::platformDependencies(std::shared_ptr<GlobalInputMonitor> input)
{
    Dependencies dependencies;
    dependencies.uptimeProvider = monotonicSeconds;
    dependencies.mouseLocationProvider = [] { return InlineSessionPlatform::qtPointerLocation(); };
    if (input) {
        dependencies.mouseMonitorInstaller = [input](std::function<void()> moved) -> MonitorToken {
            auto subscription = std::make_shared<GlobalInputMonitor::Subscription>(
                input->subscribe({.motion = [moved = std::move(moved)](QPoint) { moved(); }}));
            if (!*subscription)
                return nullptr;
            return subscription;
        };
        dependencies.mouseMonitorRemover = [](MonitorToken token) {
            if (token)
                static_cast<GlobalInputMonitor::Subscription*>(token.get())->reset();
        };
    }
    return dependencies;
}

RecordingMouseTracker::RecordingMouseTracker(QRectF recordingRect, int fps, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_recordingRect(recordingRect), m_samplesPerSecondValue(resolvedSamplesPerSecond(fps)),
      m_sampleInterval(1.0 / m_samplesPerSecondValue), m_deps(std::move(dependencies))
{
    if (!m_deps.uptimeProvider)
        m_deps.uptimeProvider = monotonicSeconds;
    if (!m_deps.mouseLocationProvider)
        m_deps.mouseLocationProvider = [] { return InlineSessionPlatform::qtPointerLocation(); };
}

RecordingMouseTracker::~RecordingMouseTracker()
{
    stopTimer();
    removeGlobalMouseMonitor();
}

int RecordingMouseTracker::resolvedSamplesPerSecond(int fps)
{
    const int64_t doubled = int64_t(fps) * 2;
    return int(std::min<int64_t>(std::max<int64_t>(doubled, 60), 120));
}

std::optional<double> RecordingMouseTracker::currentElapsedTime() const
{
    if (!m_startUptime)
        return std::nullopt;
    const double now = m_pausedAtUptime ? *m_pausedAtUptime : m_deps.uptimeProvider();
    return std::max(0.0, now - *m_startUptime - m_accumulatedPausedDuration);
}

void RecordingMouseTracker::appendCurrentSample(bool force, std::optional<QPointF> location)
{
    if (m_pausedAtUptime && !force)
        return;
    const std::optional<double> elapsed = currentElapsedTime();
    if (!elapsed)
        return;
    const QRectF& rect = m_recordingRect;
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QPointF point = location ? *location : m_deps.mouseLocationProvider();
    // Bottom-left space: the left and bottom edges are inside, the right and top edges outside.
    const double minX = rect.x(), minY = rect.y();
    const bool inside = point.x() >= minX && point.x() < minX + rect.width() && point.y() >= minY
        && point.y() < minY + rect.height();
    const double x = clamped((point.x() - minX) / rect.width(), 0, 1);
    const double y = clamped(1.0 - (point.y() - minY) / rect.height(), 0, 1);
    if (!force && !m_samples.empty()) {
        const RecordedMouseSample& last = m_samples.back();
        const double minimumSpacing = std::min(m_sampleInterval * 0.5, 1.0 / 240.0);
        if (last.normalizedX == x && last.normalizedY == y && last.isInsideCapture == inside
            && *elapsed - last.time < minimumSpacing)
            return;
    }
    m_samples.push_back({*elapsed, x, y, inside});
}

void RecordingMouseTracker::scheduleSample()
{
    QMetaObject::invokeMethod(this, [this] { appendCurrentSample(false, std::nullopt); }, Qt::QueuedConnection);
}

void RecordingMouseTracker::scheduleTick()
{
    using namespace std::chrono;
    const auto interval = duration_cast<steady_clock::duration>(duration<double>(m_sampleInterval));
    const auto now = steady_clock::now();
    ++m_ticks;
    if (m_tickOrigin + m_ticks * interval < now - interval)
        m_ticks = (now - m_tickOrigin) / interval + 1;  // the GUI thread was held up: no catching up
    const auto wait = ceil<milliseconds>(m_tickOrigin + m_ticks * interval - now);
    m_timer->start(std::max(wait, milliseconds(0)));
}

void RecordingMouseTracker::stopTimer()
{
    delete m_timer;
    m_timer = nullptr;
}

void RecordingMouseTracker::installGlobalMouseMonitor()
{
    if (m_globalMouseMonitor || !m_deps.mouseMonitorInstaller)
        return;
    QPointer<RecordingMouseTracker> self(this);
    m_globalMouseMonitor = m_deps.mouseMonitorInstaller([self] {
        if (self)
            self->scheduleSample();
    });
}

void RecordingMouseTracker::removeGlobalMouseMonitor()
{
    if (!m_globalMouseMonitor)
        return;
    MonitorToken token = std::exchange(m_globalMouseMonitor, nullptr);
    if (m_deps.mouseMonitorRemover)
        m_deps.mouseMonitorRemover(std::move(token));
}

void RecordingMouseTracker::start()
{
    reset();
    m_startUptime = m_deps.uptimeProvider();
    appendCurrentSample(true, std::nullopt);
    installGlobalMouseMonitor();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        scheduleSample();
        scheduleTick();
    });
    m_tickOrigin = std::chrono::steady_clock::now();
    m_ticks = 0;
    scheduleTick();
}

void RecordingMouseTracker::pause()
{
    if (!m_startUptime || m_pausedAtUptime)
        return;
    appendCurrentSample(true, std::nullopt);
    m_pausedAtUptime = m_deps.uptimeProvider();
}

void RecordingMouseTracker::resume()
{
    if (!m_pausedAtUptime)
        return;
    m_accumulatedPausedDuration += m_deps.uptimeProvider() - *m_pausedAtUptime;
    m_pausedAtUptime.reset();
    appendCurrentSample(true, std::nullopt);
}

std::vector<RecordedMouseSample> RecordingMouseTracker::stop()
{
    appendCurrentSample(true, std::nullopt);
    stopTimer();
    removeGlobalMouseMonitor();
    m_pausedAtUptime.reset();
    m_diagnostics = buildDiagnostics(m_samples);
    return m_samples;
}

void RecordingMouseTracker::reset()
{
    stopTimer();
    removeGlobalMouseMonitor();
    m_samples.clear();
    m_startUptime.reset();
    m_pausedAtUptime.reset();
    m_accumulatedPausedDuration = 0;
    m_diagnostics.reset();
}

std::optional<RecordingMouseTracker::TrackingDiagnostics>
RecordingMouseTracker::buildDiagnostics(const std::vector<RecordedMouseSample>& samples)
{
    const size_t n = samples.size();
    if (n < 2)
        return std::nullopt;
    const double duration = std::max(0.0, samples.back().time - samples.front().time);
    TrackingDiagnostics diagnostics;
    diagnostics.sampleCount = int(n);
    if (duration == 0)
        return diagnostics;
    std::vector<double> intervals;
    intervals.reserve(n - 1);
    double sum = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        intervals.push_back((samples[i + 1].time - samples[i].time) * 1000.0);
        sum += intervals.back();
    }
    std::ranges::sort(intervals);
    const size_t p95 = std::min(size_t(std::trunc(double(n - 2) * 0.95)), intervals.size() - 1);
    diagnostics.duration = duration;
    diagnostics.averageIntervalMs = sum / double(n - 1);
    diagnostics.p95IntervalMs = intervals[p95];
    diagnostics.effectiveSamplesPerSecond = double(n - 1) / duration;
    return diagnostics;
}
