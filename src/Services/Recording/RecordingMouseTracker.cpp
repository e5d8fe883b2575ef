#include "Services/Recording/RecordingMouseTracker.h"

#include "Platform/GlobalInputMonitor.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/ScreenTopology.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double clamped(double value, double lower, double upper)
{
    return std::clamp(value, lower, upper);
}

// A root-window pixel in bottom-left global points, the way QCursor::pos() is flipped: every
// display of an X screen has the one device pixel ratio.
QPointF bottomLeftPointFromRootPixels(QPoint root)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return QPointF(root);
    const QRectF origin = QRectF(primary->geometry());
    return flippedPoint(QPointF(root) / primary->devicePixelRatio() - origin.topLeft(), origin.height());
}

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RecordingMouseTracker::Dependencies RecordingMouseTracker::platformDependencies(std::shared_ptr<GlobalInputMonitor> input)
{
    // While the move monitor runs it reports every position, so the last one is where the pointer
    // is, without a round trip to the display server. The pointer is still asked for when no
    // move came for 100 ms, which also catches a pointer warped by a program (no raw motion).
    struct Heard {
        bool monitoring = false;
        std::optional<QPointF> bottomLeft;
        std::chrono::steady_clock::time_point at;
    };
    auto heard = std::make_shared<Heard>();
    Dependencies dependencies;
    dependencies.uptimeProvider = monotonicSeconds;
    dependencies.mouseLocationProvider = [heard] {
        const auto now = std::chrono::steady_clock::now();
        if (heard->monitoring && heard->bottomLeft && now - heard->at < std::chrono::milliseconds(100))
            return *heard->bottomLeft;
        const QPointF asked = InlineSessionPlatform::qtPointerLocation();
        if (heard->monitoring) {
            heard->bottomLeft = asked;
            heard->at = now;
        }
        return asked;
    };
    if (input) {
        dependencies.mouseMonitorInstaller = [input, heard](std::function<void()> moved) -> MonitorToken {
            auto subscription = std::make_shared<GlobalInputMonitor::Subscription>(
                input->subscribe({.motion = [heard, moved = std::move(moved)](QPoint rootPosition) {
                    heard->bottomLeft = bottomLeftPointFromRootPixels(rootPosition);
                    heard->at = std::chrono::steady_clock::now();
                    moved();
                }}));
            if (!*subscription)
                return nullptr;
            heard->monitoring = true;
            return subscription;
        };
        dependencies.mouseMonitorRemover = [heard](MonitorToken token) {
            heard->monitoring = false;
            heard->bottomLeft.reset();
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
            self->appendCurrentSample(false, std::nullopt);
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
    // Qt counts whole milliseconds: 17, 11 or 8 ms for 60, 90 or 120 samples a second.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(std::max(1, int(std::lround(m_sampleInterval * 1000))));
    connect(m_timer, &QTimer::timeout, this, [this] { appendCurrentSample(false, std::nullopt); });
    m_timer->start();
}

void RecordingMouseTracker::pause()
{
    if (!m_startUptime || m_pausedAtUptime)
        return;
    // The sample is stamped with the moment the pause starts, however long the pointer's position
    // takes to read, so the resume's sample shares its time.
    m_pausedAtUptime = m_deps.uptimeProvider();
    appendCurrentSample(true, std::nullopt);
}

void RecordingMouseTracker::resume()
{
    if (!m_pausedAtUptime)
        return;
    const double now = m_deps.uptimeProvider();
    m_accumulatedPausedDuration += now - *m_pausedAtUptime;
    // Stamped at the resume's own instant: the same elapsed time as the pause's sample.
    m_pausedAtUptime = now;
    appendCurrentSample(true, std::nullopt);
    m_pausedAtUptime.reset();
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
