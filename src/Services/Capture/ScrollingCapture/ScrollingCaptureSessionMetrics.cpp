#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

int64_t roundedMs(double seconds)
{
    return std::llround(seconds * 1000.0);
}

void raise(int64_t& maximum, int64_t value)
{
    maximum = std::max(maximum, value);
}

QString number(int64_t value)
{
    return QString::number(value);
}

}  // namespace

void ScrollingCaptureSessionMetrics::recordScrollEvent(double deltaY)
{
    ++scrollEventCount;
    totalScrollDistancePoints += deltaY;
}

void ScrollingCaptureSessionMetrics::recordLivePreviewStart(bool success)
{
    ++livePreviewStartAttempts;
    if (!success)
        ++livePreviewStartFailures;
}

void ScrollingCaptureSessionMetrics::recordLivePreviewFallbackActivation()
{
    ++livePreviewFallbackActivations;
}

void ScrollingCaptureSessionMetrics::recordLivePreviewFailure()
{
    ++livePreviewFailureCount;
    ++livePreviewFallbackActivations;
}

void ScrollingCaptureSessionMetrics::recordLivePreviewFramePublished(double at, int64_t publishDurationMs)
{
    ++livePreviewFrameCount;
    livePreviewPublishDurationTotalMs += publishDurationMs;
    if (lastLivePreviewFrameAt) {
        const int64_t gap = roundedMs(at - *lastLivePreviewFrameAt);
        livePreviewGapTotalMs += gap;
        raise(livePreviewGapMaxMs, gap);
    }
    lastLivePreviewFrameAt = at;
}

void ScrollingCaptureSessionMetrics::recordCommitScheduled()
{
    ++commitScheduleCount;
}

void ScrollingCaptureSessionMetrics::recordCommitCoalesced()
{
    ++commitCoalescedCount;
}

void ScrollingCaptureSessionMetrics::recordCommitFrameSelected(ScrollingCaptureCommitFrameSource source, std::optional<int64_t> frameAgeMs,
                                                               bool isDuplicate)
{
    if (source == ScrollingCaptureCommitFrameSource::stream)
        ++streamCommitFrameCount;
    else
        ++stillFallbackCommitFrameCount;
    if (isDuplicate)
        ++duplicateCommitFrameCount;
    if (frameAgeMs) {
        const int64_t age = std::max<int64_t>(0, *frameAgeMs);
        commitFrameAgeTotalMs += age;
        raise(commitFrameAgeMaxMs, age);
    }
}

void ScrollingCaptureSessionMetrics::recordRefreshFailure(const QString& reason, int64_t captureDurationMs, int64_t stitchDurationMs,
                                                          int64_t totalDurationMs)
{
    ++refreshAttemptCount;
    ++refreshFailureCount;
    ++refreshReasonCounts[reason];
    refreshCaptureDurationTotalMs += captureDurationMs;
    refreshStitchDurationTotalMs += stitchDurationMs;
    refreshDurationTotalMs += totalDurationMs;
}

void ScrollingCaptureSessionMetrics::recordRefreshSuccess(const QString& reason, int64_t captureDurationMs, int64_t stitchDurationMs,
                                                          int64_t previewPublishDurationMs, int64_t totalDurationMs,
                                                          ScrollingCaptureStitchOutcome outcome,
                                                          const std::optional<ScrollingCaptureAlignmentDebugInfo>& alignmentDebug,
                                                          const ScrollingCaptureStitchSafety& safety)
{
    ++refreshAttemptCount;
    ++refreshSuccessCount;
    ++refreshReasonCounts[reason];
    refreshCaptureDurationTotalMs += captureDurationMs;
    refreshStitchDurationTotalMs += stitchDurationMs;
    refreshPreviewPublishDurationTotalMs += previewPublishDurationMs;
    refreshDurationTotalMs += totalDurationMs;

    using Kind = ScrollingCaptureStitchOutcome::Kind;
    switch (outcome.kind) {
    case Kind::appended:
        ++appendedCount;
        m_currentAlignmentFailureStreak = 0;
        if (alignmentDebug && alignmentDebug->appendDeltaY) {
            appendedDeltaTotalPixels += *alignmentDebug->appendDeltaY;
            raise(appendedDeltaMaxPixels, *alignmentDebug->appendDeltaY);
        }
        break;
    case Kind::initialized:
        ++initializedCount;
        m_currentAlignmentFailureStreak = 0;
        break;
    case Kind::ignoredNoMovement:
        ++ignoredNoMovementCount;
        break;
    case Kind::ignoredAlignmentFailed:
        ++ignoredAlignmentFailedCount;
        ++m_currentAlignmentFailureStreak;
        raise(alignmentFailureStreakMax, m_currentAlignmentFailureStreak);
        break;
    case Kind::reachedHeightLimit:
        ++reachedHeightLimitCount;
        m_currentAlignmentFailureStreak = 0;
        break;
    }

    if (safety.kind == ScrollingCaptureStitchSafety::Kind::tentative)
        ++tentativeStitchCount;
    else if (safety.kind == ScrollingCaptureStitchSafety::Kind::unsafe)
        ++unsafeStitchCount;

    if (alignmentDebug) {
        using Path = ScrollingCaptureAlignmentPath;
        if (alignmentDebug->path == Path::duplicateBoundary)
            ++likelyBoundaryNoMovementCount;
        if (alignmentDebug->usedVisionEstimate)
            ++visionEstimateCount;
        if (alignmentDebug->path == Path::recoveryVision)
            ++recoveryVisionMatchCount;
        else if (alignmentDebug->path == Path::guidedVision)
            ++guidedVisionMatchCount;
        else if (alignmentDebug->path == Path::fastGuided)
            ++fastGuidedMatchCount;
        matcherConfidenceTotal += alignmentDebug->confidence;
        ++matcherConfidenceCount;
    }
}

void ScrollingCaptureSessionMetrics::recordFinalizingStarted(double at)
{
    ++finalizingStartCount;
    finalizingStartedAt = at;
}

void ScrollingCaptureSessionMetrics::recordFinalizingCompleted(double at)
{
    if (!finalizingStartedAt)
        return;
    finalizingDurationTotalMs += roundedMs(at - *finalizingStartedAt);
    finalizingStartedAt.reset();
}

void ScrollingCaptureSessionMetrics::recordFinalizingBlockedInput()
{
    ++finalizingBlockedInputCount;
}

void ScrollingCaptureSessionMetrics::recordPreStartEscapeCancel()
{
    ++preStartEscapeCancelCount;
}

void ScrollingCaptureSessionMetrics::recordAutoScrollTick()
{
    ++autoScrollTickCount;
}

void ScrollingCaptureSessionMetrics::recordAutoScrollSettledCommit()
{
    ++autoScrollSettledCommitCount;
}

void ScrollingCaptureSessionMetrics::recordAutoScrollRejectedStaleFrame()
{
    ++autoScrollRejectedStaleFrameCount;
}

bool ScrollingCaptureSessionMetrics::hadActivity() const
{
    return scrollEventCount > 0 || livePreviewStartAttempts > 0 || livePreviewFrameCount > 0 || refreshAttemptCount > 0
        || finalizingStartCount > 0 || preStartEscapeCancelCount > 0;
}

QString ScrollingCaptureSessionMetrics::averageString(int64_t total, int64_t count)
{
    if (count < 1)
        return u"0"_s;
    return number(std::llround(double(total) / double(count)));
}

QString ScrollingCaptureSessionMetrics::averageString(double total, int64_t count)
{
    if (count < 1)
        return u"0.00"_s;
    return QString::asprintf("%.2f", total / double(count));
}

QString ScrollingCaptureSessionMetrics::compactDescription(const QMap<QString, int64_t>& counts)
{
    if (counts.isEmpty())
        return u"none"_s;
    QStringList parts;
    // QMap iterates in ascending key order.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << it.key() + u'=' + number(it.value());
    return parts.join(u',');
}

QMap<QString, QString> ScrollingCaptureSessionMetrics::summaryContext(const QString& reason, double now) const
{
    return {
        {u"reason"_s, reason},
        {u"durationSeconds"_s, QString::asprintf("%.2f", std::max(0.0, now - sessionStartedAt))},
        {u"scrollEvents"_s, number(scrollEventCount)},
        {u"scrollDistancePoints"_s, QString::asprintf("%.1f", totalScrollDistancePoints)},
        {u"refreshAttempts"_s, number(refreshAttemptCount)},
        {u"refreshSuccesses"_s, number(refreshSuccessCount)},
        {u"refreshFailures"_s, number(refreshFailureCount)},
        {u"refreshAvgMs"_s, averageString(refreshDurationTotalMs, refreshAttemptCount)},
        {u"captureAvgMs"_s, averageString(refreshCaptureDurationTotalMs, refreshAttemptCount)},
        {u"stitchAvgMs"_s, averageString(refreshStitchDurationTotalMs, refreshAttemptCount)},
        {u"previewPublishAvgMs"_s, averageString(refreshPreviewPublishDurationTotalMs, refreshSuccessCount)},
        {u"refreshReasons"_s, compactDescription(refreshReasonCounts)},
        {u"initialized"_s, number(initializedCount)},
        {u"appended"_s, number(appendedCount)},
        {u"ignoredNoMovement"_s, number(ignoredNoMovementCount)},
        {u"likelyBoundaryNoMovement"_s, number(likelyBoundaryNoMovementCount)},
        {u"ignoredAlignmentFailed"_s, number(ignoredAlignmentFailedCount)},
        {u"alignmentFailureStreakMax"_s, number(alignmentFailureStreakMax)},
        {u"heightLimitHits"_s, number(reachedHeightLimitCount)},
        {u"fastGuidedMatches"_s, number(fastGuidedMatchCount)},
        {u"guidedVisionMatches"_s, number(guidedVisionMatchCount)},
        {u"recoveryVisionMatches"_s, number(recoveryVisionMatchCount)},
        {u"visionEstimates"_s, number(visionEstimateCount)},
        {u"matcherConfidenceAvg"_s, averageString(matcherConfidenceTotal, matcherConfidenceCount)},
        {u"appendDeltaAvgPx"_s, averageString(appendedDeltaTotalPixels, appendedCount)},
        {u"appendDeltaMaxPx"_s, number(appendedDeltaMaxPixels)},
        {u"livePreviewStarts"_s, number(livePreviewStartAttempts)},
        {u"livePreviewStartFailures"_s, number(livePreviewStartFailures)},
        {u"livePreviewFallbacks"_s, number(livePreviewFallbackActivations)},
        {u"livePreviewFailures"_s, number(livePreviewFailureCount)},
        {u"livePreviewFrames"_s, number(livePreviewFrameCount)},
        {u"commitSchedules"_s, number(commitScheduleCount)},
        {u"commitCoalesced"_s, number(commitCoalescedCount)},
        {u"streamCommitFrames"_s, number(streamCommitFrameCount)},
        {u"stillFallbackCommitFrames"_s, number(stillFallbackCommitFrameCount)},
        {u"duplicateCommitFrames"_s, number(duplicateCommitFrameCount)},
        {u"commitFrameAgeAvgMs"_s, averageString(commitFrameAgeTotalMs, streamCommitFrameCount)},
        {u"commitFrameAgeMaxMs"_s, number(commitFrameAgeMaxMs)},
        {u"livePreviewPublishAvgMs"_s, averageString(livePreviewPublishDurationTotalMs, livePreviewFrameCount)},
        {u"livePreviewGapAvgMs"_s, averageString(livePreviewGapTotalMs, std::max<int64_t>(0, livePreviewFrameCount - 1))},
        {u"livePreviewGapMaxMs"_s, number(livePreviewGapMaxMs)},
        {u"tentativeStitches"_s, number(tentativeStitchCount)},
        {u"unsafeStitches"_s, number(unsafeStitchCount)},
        {u"finalizingStarts"_s, number(finalizingStartCount)},
        {u"finalizingAvgMs"_s, averageString(finalizingDurationTotalMs, finalizingStartCount)},
        {u"finalizingBlockedInput"_s, number(finalizingBlockedInputCount)},
        {u"preStartEscapeCancels"_s, number(preStartEscapeCancelCount)},
        {u"autoScrollTicks"_s, number(autoScrollTickCount)},
        {u"autoScrollSettledCommits"_s, number(autoScrollSettledCommitCount)},
        {u"autoScrollRejectedStaleFrames"_s, number(autoScrollRejectedStaleFrameCount)},
    };
}

bool ScrollingCaptureSessionMetrics::log(DiagnosticLogger& logger, const QString& reason, double now) const
{
    if (!hadActivity())
        return false;
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, logMessage.toString(), DiagnosticContext(summaryContext(reason, now)));
    return true;
}
