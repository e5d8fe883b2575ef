#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

class DiagnosticLogger;

// Counters and timing totals of one scrolling-capture session, for the log entry at its end.
// Times are seconds of scrollingCaptureUptime(); "ms" fields are whole milliseconds. A value,
// recorded into and read on the GUI thread; it never steers the capture.
class ScrollingCaptureSessionMetrics {
public:
    static constexpr QStringView logMessage = u"Scrolling capture session metrics";

    explicit ScrollingCaptureSessionMetrics(double startedAt = scrollingCaptureUptime()) : sessionStartedAt(startedAt) {}

    double sessionStartedAt = 0;
    int64_t scrollEventCount = 0;
    double totalScrollDistancePoints = 0;
    int64_t livePreviewStartAttempts = 0;
    int64_t livePreviewStartFailures = 0;
    int64_t livePreviewFallbackActivations = 0;
    int64_t livePreviewFailureCount = 0;
    int64_t livePreviewFrameCount = 0;
    int64_t livePreviewPublishDurationTotalMs = 0;
    int64_t livePreviewGapTotalMs = 0;
    int64_t livePreviewGapMaxMs = 0;
    int64_t commitScheduleCount = 0;
    int64_t commitCoalescedCount = 0;
    int64_t streamCommitFrameCount = 0;
    int64_t stillFallbackCommitFrameCount = 0;
    int64_t duplicateCommitFrameCount = 0;
    int64_t commitFrameAgeTotalMs = 0;
    int64_t commitFrameAgeMaxMs = 0;
    int64_t refreshAttemptCount = 0;
    int64_t refreshSuccessCount = 0;
    int64_t refreshFailureCount = 0;
    int64_t refreshCaptureDurationTotalMs = 0;
    int64_t refreshStitchDurationTotalMs = 0;
    int64_t refreshPreviewPublishDurationTotalMs = 0;
    int64_t refreshDurationTotalMs = 0;
    QMap<QString, int64_t> refreshReasonCounts;
    int64_t initializedCount = 0;
    int64_t appendedCount = 0;
    int64_t ignoredNoMovementCount = 0;
    int64_t likelyBoundaryNoMovementCount = 0;
    int64_t ignoredAlignmentFailedCount = 0;
    int64_t reachedHeightLimitCount = 0;
    int64_t alignmentFailureStreakMax = 0;
    int64_t fastGuidedMatchCount = 0;
    int64_t guidedVisionMatchCount = 0;
    int64_t recoveryVisionMatchCount = 0;
    int64_t visionEstimateCount = 0;
    int64_t unsafeStitchCount = 0;
    int64_t tentativeStitchCount = 0;
    double matcherConfidenceTotal = 0;
    int64_t matcherConfidenceCount = 0;
    int64_t appendedDeltaTotalPixels = 0;
    int64_t appendedDeltaMaxPixels = 0;
    int64_t finalizingStartCount = 0;
    int64_t finalizingDurationTotalMs = 0;
    int64_t finalizingBlockedInputCount = 0;
    int64_t preStartEscapeCancelCount = 0;
    int64_t autoScrollTickCount = 0;
    int64_t autoScrollSettledCommitCount = 0;
    int64_t autoScrollRejectedStaleFrameCount = 0;
    std::optional<double> lastLivePreviewFrameAt;
    std::optional<double> finalizingStartedAt;

    int64_t currentAlignmentFailureStreak() const { return m_currentAlignmentFailureStreak; }

    void recordScrollEvent(double deltaY);
    void recordLivePreviewStart(bool success);
    void recordLivePreviewFallbackActivation();
    void recordLivePreviewFailure();
    void recordLivePreviewFramePublished(double at, int64_t publishDurationMs);
    void recordCommitScheduled();
    void recordCommitCoalesced();
    void recordCommitFrameSelected(ScrollingCaptureCommitFrameSource source, std::optional<int64_t> frameAgeMs, bool isDuplicate);
    void recordRefreshFailure(const QString& reason, int64_t captureDurationMs, int64_t stitchDurationMs, int64_t totalDurationMs);
    void recordRefreshSuccess(const QString& reason, int64_t captureDurationMs, int64_t stitchDurationMs,
                              int64_t previewPublishDurationMs, int64_t totalDurationMs, ScrollingCaptureStitchOutcome outcome,
                              const std::optional<ScrollingCaptureAlignmentDebugInfo>& alignmentDebug,
                              const ScrollingCaptureStitchSafety& safety);
    void recordFinalizingStarted(double at);
    void recordFinalizingCompleted(double at);
    void recordFinalizingBlockedInput();
    void recordPreStartEscapeCancel();
    void recordAutoScrollTick();
    void recordAutoScrollSettledCommit();
    void recordAutoScrollRejectedStaleFrame();

    bool hadActivity() const;
    // The 50 details of the log entry; `now` gives "durationSeconds".
    QMap<QString, QString> summaryContext(const QString& reason, double now = scrollingCaptureUptime()) const;
    // When the session had activity: the info entry logMessage in the capture category with the
    // summary as its details. Answers whether it logged. The owner calls it once per session.
    bool log(DiagnosticLogger& logger, const QString& reason, double now = scrollingCaptureUptime()) const;

    // "0" below a count of 1, else total ÷ count rounded; the double form "0.00" or "%.2f".
    static QString averageString(int64_t total, int64_t count);
    static QString averageString(double total, int64_t count);
    // "none", or "key=value" sorted by key and joined by ",".
    static QString compactDescription(const QMap<QString, int64_t>& counts);

private:
    int64_t m_currentAlignmentFailureStreak = 0;
};
