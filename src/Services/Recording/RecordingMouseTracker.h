#pragma once

#include "Services/Recording/RecordingMetadata.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GlobalInputMonitor;
class QTimer;

// The pointer track of one screen recording: the pointer's position as fractions of the recorded
// area (0 at its left and top edges), sampled 2 × fps times a second (60 to 120) by a timer and
// once more at every pointer move, with the recording's pauses cut out of the time line. The
// recording engine makes one per recording and drives it: start() once capture runs, pause() and
// resume() with the recording, stop() for the samples at the end, reset() on cancel.
//
// GUI thread only: the timer and the move monitor (whose handlers run on the GUI thread) each take
// an unforced sample, which reads the pointer then. Nothing runs before start() or after
// stop()/reset().
class RecordingMouseTracker : public QObject {
    Q_OBJECT
public:
    struct TrackingDiagnostics {
        int sampleCount = 0;
        double duration = 0;  // seconds from the first sample to the last
        double effectiveSamplesPerSecond = 0;
        double averageIntervalMs = 0;
        double p95IntervalMs = 0;

        bool operator==(const TrackingDiagnostics&) const = default;
    };

    // What the monitor installer hands back; the tracker gives it to the remover when it is done.
    using MonitorToken = std::shared_ptr<void>;

    struct Dependencies {
        // Monotonic seconds (time since boot).
        std::function<double()> uptimeProvider;
        // The pointer in bottom-left global points, the space of the recorded rectangle.
        std::function<QPointF()> mouseLocationProvider;
        // Calls the callback at every pointer move (drags included) until removed; none: no monitor.
        std::function<MonitorToken(std::function<void()> moved)> mouseMonitorInstaller;
        std::function<void(MonitorToken)> mouseMonitorRemover;
    };

    // The desktop's: CLOCK_MONOTONIC, the moves of `input` (none: the timer alone) and the pointer
    // where the last move put it, else through Qt (QCursor::pos() flipped about the primary
    // screen), both in bottom-left points.
    static Dependencies platformDependencies(std::shared_ptr<GlobalInputMonitor> input);

    // `recordingRect` in bottom-left global points.
    RecordingMouseTracker(QRectF recordingRect, int fps, Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingMouseTracker() override;

    // min(max(2 × fps, 60), 120).
    static int resolvedSamplesPerSecond(int fps);

    // Begins a new track (the previous one is dropped) with a sample of the pointer now.
    void start();
    // A last sample before the pause; the clock stops until resume(). Only while running.
    void pause();
    // Continues the time line where the pause began, with a sample. Only while paused.
    void resume();
    // A last sample, then no more sampling; the track. `diagnostics()` describes it afterwards.
    std::vector<RecordedMouseSample> stop();
    // No more sampling, and the track is dropped.
    void reset();

    int samplesPerSecond() const { return m_samplesPerSecondValue; }
    double sampleInterval() const { return m_sampleInterval; }
    QRectF recordingRect() const { return m_recordingRect; }
    const std::optional<TrackingDiagnostics>& diagnostics() const { return m_diagnostics; }
    const std::vector<RecordedMouseSample>& samples() const { return m_samples; }
    bool isSampling() const { return m_timer != nullptr; }
    bool hasMonitor() const { return m_globalMouseMonitor != nullptr; }
    bool isPaused() const { return m_pausedAtUptime.has_value(); }

    // The sample one timer tick or pointer move takes (thinned, nothing while paused).
    void sampleNow() { appendCurrentSample(false, std::nullopt); }

    // The summary of a track: none below two samples.
    static std::optional<TrackingDiagnostics> buildDiagnostics(const std::vector<RecordedMouseSample>& samples);

private:
    void appendCurrentSample(bool force, std::optional<QPointF> location);
    std::optional<double> currentElapsedTime() const;
    void installGlobalMouseMonitor();
    void removeGlobalMouseMonitor();
    void stopTimer();

    const QRectF m_recordingRect;
    const int m_samplesPerSecondValue;
    const double m_sampleInterval;
    Dependencies m_deps;
    QTimer* m_timer = nullptr;
    MonitorToken m_globalMouseMonitor;
    std::vector<RecordedMouseSample> m_samples;
    std::optional<double> m_startUptime;
    std::optional<double> m_pausedAtUptime;
    double m_accumulatedPausedDuration = 0;
    std::optional<TrackingDiagnostics> m_diagnostics;
};
