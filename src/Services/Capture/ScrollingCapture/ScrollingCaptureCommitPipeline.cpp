#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitPipeline.h"

#include "Platform/Core/SerialQueue.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitFrameNormalizer.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureContextPreparation.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureDiagnostics.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureOverlapSearch.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureRefreshRules.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionHost.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Unguided commits refused in a row before "too fast" is said.
constexpr int kUnguidedRefusalsBeforeMessage = 3;
}  // namespace

namespace {

// Whole milliseconds since `timer` started, rounded half away from zero.
int64_t elapsedMilliseconds(const QElapsedTimer& timer)
{
    return std::llround(double(timer.nsecsElapsed()) / 1e6);
}

// How long a commit after the user's scroll waits for a picture that shows the scroll painted, and
// how often it looks again. A picture that stays the same this long shows no movement.
constexpr double kScrollPaintWaitSeconds = 0.25;
constexpr double kScrollPaintPollSeconds = 0.016;
constexpr double kScrollPaintStillPollSeconds = 0.05;  // each still hides and shows own windows

int64_t ageMilliseconds(double now, double capturedAt)
{
    return std::max<int64_t>(0, std::llround((now - capturedAt) * 1000));
}

ScrollingCaptureCommitFrameInfo frameInfo(const ScrollingCaptureCommitPipeline::CommitFrame& frame)
{
    return {frame.image.size(), frame.sequenceNumber, frame.source, frame.frameAgeMs, frame.isDuplicateFrame};
}

}  // namespace

ScrollingCaptureCommitPipeline::ScrollingCaptureCommitPipeline(Dependencies dependencies) : d(std::move(dependencies)) {}

ScrollingCaptureCommitPipeline::~ScrollingCaptureCommitPipeline() = default;

bool ScrollingCaptureCommitPipeline::isSessionValid(int generation) const
{
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    return generation == d.host.sessionGeneration() && !mainTaskIsCancelled() && model
           && model->phase() == ScrollingCapturePhase::capturing;
}

void ScrollingCaptureCommitPipeline::resetStitchingState()
{
    m_stitcher.reset();
    m_previewImage = QImage();
    m_lastCommittedImage = QImage();
    m_waitingForScrollPaint = false;
    m_ring.reset();
    m_lastRefreshTime.reset();
    m_lastAcceptedDeltaPixels.reset();
    m_needsRecoveryCommit = false;
    m_unguidedRefusals = 0;
    m_refusedSinceLastPlaced = 0;
    m_isRefreshingPreview = false;
}

// --- Live frames

MainTask<void> ScrollingCaptureCommitPipeline::startLivePreviewIfPossible(int generation)
{
    if (!isSessionValid(generation))
        co_return;
    std::optional<QString> failure;
    auto context = co_await d.preparation.ensurePrepared(d.host.selectedRect());
    if (!context) {
        failure = context.error().description();
    } else {
        if (!isSessionValid(generation))
            co_return;
        if (!m_frameSource && d.makeFrameSource)
            m_frameSource = d.makeFrameSource();
        if (!m_frameSource) {
            failure = u"Live frames are not available"_s;
        } else {
            m_frameSource->setExcludedWindows(d.host.ownWindowIds());
            auto started = m_frameSource->start(
                *context, [this](const ScrollingCaptureFrame& frame) { publishLivePreviewFrame(frame); },
                [this](const QString& message) { handleLivePreviewFailure(message); });
            if (!started) {
                failure = started.error().description();
                m_frameSource.reset();
            }
        }
    }
    if (!failure) {
        if (!isSessionValid(generation)) {
            stopLivePreviewIfNeeded();
            co_return;
        }
        d.metrics.recordLivePreviewStart(true);
        m_isUsingLivePreview = true;
        d.diagnostics.log(u"live-stream-started"_s,
                          {{u"sourceRect"_s, ScrollingCaptureDiagnostics::pointSizeString(context->sourceRect.size())},
                           {u"outputSize"_s, u"%1x%2"_s.arg(context->outputWidth).arg(context->outputHeight)},
                           {u"streamScale"_s, ScrollingCaptureDiagnostics::formattedDebugDouble(context->scaleFactor)},
                           {u"commitScale"_s, ScrollingCaptureDiagnostics::formattedDebugDouble(d.host.captureScaleFactor())},
                           {u"ringFrames"_s, QString::number(m_ring.frames().size())}});
        co_return;
    }
    if (generation != d.host.sessionGeneration() || mainTaskIsCancelled() || !d.host.sessionModel())
        co_return;
    d.metrics.recordLivePreviewStart(false);
    d.metrics.recordLivePreviewFallbackActivation();
    m_isUsingLivePreview = false;
    d.diagnostics.log(u"live-stream-fallback"_s, {{u"error"_s, *failure}});
    d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                 u"Scrolling capture live stream unavailable, using still captures"_s, {{u"error"_s, *failure}});
}

void ScrollingCaptureCommitPipeline::publishLivePreviewFrame(const ScrollingCaptureFrame& frame)
{
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (!model || model->phase() != ScrollingCapturePhase::capturing)
        return;
    QElapsedTimer timer;
    timer.start();
    m_ring.append(frame);
    const int64_t publishMs = elapsedMilliseconds(timer);
    d.metrics.recordLivePreviewFramePublished(frame.capturedAt, publishMs);
    if (d.onLiveFrame)
        d.onLiveFrame(frame.image);
    if (frame.sequenceNumber == 1 || frame.sequenceNumber % 30 == 0) {
        d.diagnostics.log(u"live-frame-sample"_s,
                          {{u"sequence"_s, QString::number(frame.sequenceNumber)},
                           {u"imageSize"_s, ScrollingCaptureDiagnostics::imageSizeString(frame.image.size())},
                           {u"ringFrames"_s, QString::number(m_ring.frames().size())},
                           {u"lastCommittedSequence"_s, ScrollingCaptureDiagnostics::optionalString(m_ring.lastCommittedSequenceNumber())},
                           {u"publishMs"_s, QString::number(publishMs)}});
    }
}

void ScrollingCaptureCommitPipeline::handleLivePreviewFailure(const QString& message)
{
    d.metrics.recordLivePreviewFailure();
    d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Scrolling capture live stream stopped"_s,
                 {{u"error"_s, message}});
    stopLivePreviewIfNeeded();
    m_needsRecoveryCommit = true;
}

void ScrollingCaptureCommitPipeline::stopLivePreviewIfNeeded()
{
    if (m_frameSource) {
        m_frameSource->stop();
        m_frameSource.reset();
    }
    m_ring.reset();
    m_isUsingLivePreview = false;
}

bool ScrollingCaptureCommitPipeline::hasUncommittedStreamFrame() const
{
    return m_isUsingLivePreview && m_ring.latestFrame(m_ring.lastCommittedSequenceNumber()) != nullptr;
}

// --- Commits

int ScrollingCaptureCommitPipeline::normalizedExpectedDeltaPixels(int raw) const
{
    return ScrollingCaptureRefreshRules::normalizedExpectedDeltaPixels(raw, m_lastAcceptedDeltaPixels);
}

int ScrollingCaptureCommitPipeline::largestFindableShiftPixels(int regionPixelHeight) const
{
    // The widest search the stitcher makes: guided by an expectation as large as the frame.
    const auto range = ScrollingStitch::broadDeltaRange(regionPixelHeight, regionPixelHeight, std::nullopt,
                                                        ScrollingStitch::MatchSearchMode::guided, std::nullopt);
    return range ? range->second : 0;
}

void ScrollingCaptureCommitPipeline::clearHintIfShown()
{
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (model && model->message() == ScrollingCaptureMessage::scrollOrAutoscrollHint)
        d.host.showMessage(std::nullopt, false);
}

MainTask<std::optional<ScrollingCaptureStitchUpdate>> ScrollingCaptureCommitPipeline::refreshPreview(
    QString reason, std::optional<int> expectedSignedDeltaPixelsOverride)
{
    const int generation = d.host.sessionGeneration();
    ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (!model || (model->phase() != ScrollingCapturePhase::capturing && model->phase() != ScrollingCapturePhase::finalizing))
        co_return std::nullopt;
    if (m_isRefreshingPreview)
        co_return std::nullopt;

    const ScrollingCapturePhase phaseSnapshot = model->phase();
    const bool messagesAllowed = !d.host.isAutoScrollRunning() && phaseSnapshot != ScrollingCapturePhase::finalizing;
    QElapsedTimer total;
    total.start();
    m_isRefreshingPreview = true;
    // Ends the refresh on every path. Only the refresh's own session is stamped and released: a
    // stale one must not free a refresh of a newer session.
    const auto finish = [this, generation] {
        if (generation != d.host.sessionGeneration())
            return;
        m_isRefreshingPreview = false;
        m_lastRefreshTime = d.clock.now();
    };

    const ScrollingCaptureScrollAccount::Taken taken = d.account.take();
    std::optional<ScrollingCaptureConsumedScroll> consumed;
    if (!expectedSignedDeltaPixelsOverride)
        consumed = taken.scroll;
    const std::optional<int> directionSnapshot = taken.scroll.direction;

    std::optional<int> expected;
    bool expectedIsHint = true;
    if (expectedSignedDeltaPixelsOverride) {
        expected = expectedSignedDeltaPixelsOverride;
        expectedIsHint = false;
    } else {
        expected = ScrollingCaptureRefreshRules::expectedDeltaPixels(taken.scroll.distancePoints, d.host.captureScaleFactor(),
                                                                     m_lastAcceptedDeltaPixels);
    }

    const auto ringFrames = [this] { return int(m_ring.frames().size()); };
    if (taken.mixed) {
        m_needsRecoveryCommit = true;
        if (messagesAllowed)
            d.host.showMessage(ScrollingCaptureMessage::unableToRecognize, true);
        d.metrics.recordRefreshFailure(reason, 0, 0, elapsedMilliseconds(total));
        d.diagnostics.logRefreshFailure({reason, u"mixed-directions"_s, 0, 0, elapsedMilliseconds(total), std::nullopt, std::nullopt},
                                        ringFrames(), m_ring.lastCommittedSequenceNumber());
        finish();
        co_return std::nullopt;
    }

    QElapsedTimer captureTimer;
    captureTimer.start();
    // The user's own scroll: its commit must show the scroll painted (a compositor paints a frame
    // or two after the wheel), else "no movement" would be taken for the end of the page.
    const bool afterScroll = !expectedSignedDeltaPixelsOverride && std::abs(taken.scroll.distancePoints) > 2
        && !d.host.isAutoScrollRunning();
    auto captured = co_await captureFrameForCommit(afterScroll);
    if (generation != d.host.sessionGeneration() || !d.host.sessionModel()) {
        finish();
        co_return std::nullopt;
    }
    if (!captured) {
        const QString description = captured.error().description();
        d.metrics.recordRefreshFailure(reason, 0, 0, elapsedMilliseconds(total));
        d.diagnostics.logRefreshFailure({reason, u"thrown-error"_s, 0, 0, elapsedMilliseconds(total), std::nullopt, description},
                                        ringFrames(), m_ring.lastCommittedSequenceNumber());
        d.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Scrolling capture preview refresh failed"_s,
                     {{u"error"_s, description}});
        m_needsRecoveryCommit = true;
        d.account.handBack(consumed);
        if (messagesAllowed)
            d.host.showMessage(ScrollingCaptureMessage::unableToScrollshot, true);
        finish();
        co_return std::nullopt;
    }
    const int64_t captureMs = elapsedMilliseconds(captureTimer);
    if (!*captured) {
        m_needsRecoveryCommit = true;
        d.account.handBack(consumed);
        if (messagesAllowed)
            d.host.showMessage(ScrollingCaptureMessage::unableToScrollshot, true);
        d.metrics.recordRefreshFailure(reason, captureMs, 0, elapsedMilliseconds(total));
        d.diagnostics.logRefreshFailure({reason, u"capture-frame-missing"_s, captureMs, 0, elapsedMilliseconds(total), std::nullopt,
                                         std::nullopt},
                                        ringFrames(), m_ring.lastCommittedSequenceNumber());
        finish();
        co_return std::nullopt;
    }
    const CommitFrame frame = **captured;

    QElapsedTimer stitchTimer;
    stitchTimer.start();
    StitchResult stitched = co_await stitchCapturedImage(frame.image, expected, expectedIsHint);
    if (generation != d.host.sessionGeneration() || !d.host.sessionModel()) {
        finish();
        co_return std::nullopt;
    }
    model = d.host.sessionModel();
    m_stitcher = stitched.stitcher;
    const int64_t stitchMs = elapsedMilliseconds(stitchTimer);

    if (!stitched.update) {
        m_needsRecoveryCommit = true;
        d.account.handBack(consumed);
        if (messagesAllowed)
            d.host.showMessage(ScrollingCaptureMessage::unableToScrollshot, true);
        d.metrics.recordRefreshFailure(reason, captureMs, stitchMs, elapsedMilliseconds(total));
        d.diagnostics.logRefreshFailure({reason, u"stitch-update-missing"_s, captureMs, stitchMs, elapsedMilliseconds(total),
                                         frameInfo(frame), std::nullopt},
                                        ringFrames(), m_ring.lastCommittedSequenceNumber());
        finish();
        co_return std::nullopt;
    }
    const ScrollingCaptureStitchUpdate update = *stitched.update;

    m_ring.markCommitted(frame.sequenceNumber);
    m_lastCommittedImage = frame.image;
    QElapsedTimer publishTimer;
    publishTimer.start();
    if (stitched.preview) {
        m_previewImage = *stitched.preview;
        d.host.layoutPreview();
    }
    if (update.outcome.kind == ScrollingCaptureStitchOutcome::Kind::appended && !d.account.lockedDirection()
        && update.mergeDirection != ScrollingCaptureMergeDirection::unresolved && directionSnapshot)
        d.account.lockIfUnlocked(*directionSnapshot);
    model->setAcceptedFrameCount(update.acceptedFrameCount);
    const int64_t publishMs = elapsedMilliseconds(publishTimer);
    const int64_t totalMs = elapsedMilliseconds(total);
    d.metrics.recordRefreshSuccess(reason, captureMs, stitchMs, publishMs, totalMs, update.outcome, update.alignmentDebug,
                                   update.safety);
    std::optional<ScrollingCaptureAutoScrollSnapshot> autoScroll;
    if (model->isAutoScrolling())
        autoScroll = ScrollingCaptureAutoScrollSnapshot::of(d.autoScroll, d.clock.now());
    d.diagnostics.logStitchUpdate({reason, expected, frameInfo(frame), update, captureMs, stitchMs, publishMs, totalMs,
                                   m_isUsingLivePreview, autoScroll},
                                  ringFrames(), m_ring.lastCommittedSequenceNumber());

    if (phaseSnapshot == ScrollingCapturePhase::finalizing) {
        if (update.outcome.kind == ScrollingCaptureStitchOutcome::Kind::appended)
            m_refusedSinceLastPlaced = 0;
        else if (update.outcome.kind == ScrollingCaptureStitchOutcome::Kind::ignoredAlignmentFailed)
            ++m_refusedSinceLastPlaced;
        finish();
        co_return update;
    }

    using Kind = ScrollingCaptureStitchOutcome::Kind;
    switch (update.outcome.kind) {
    case Kind::appended:
        m_lastAcceptedDeltaPixels = update.outcome.deltaY;
        m_needsRecoveryCommit = false;
        m_unguidedRefusals = 0;
        m_refusedSinceLastPlaced = 0;
        clearHintIfShown();
        break;
    case Kind::initialized:
        m_lastAcceptedDeltaPixels.reset();
        m_needsRecoveryCommit = false;
        break;
    case Kind::ignoredNoMovement:
        m_needsRecoveryCommit = false;
        d.account.handBack(consumed);
        if (messagesAllowed && update.likelyReachedBoundary && update.acceptedFrameCount >= 2)
            d.host.showMessage(ScrollingCaptureMessage::reachedBottom, true);
        break;
    case Kind::ignoredAlignmentFailed:
        m_needsRecoveryCommit = true;
        d.account.handBack(consumed);
        ++m_refusedSinceLastPlaced;
        m_unguidedRefusals = reason == ScrollingCaptureRefreshRules::liveFrameMovedReason ? m_unguidedRefusals + 1 : 0;
        if (messagesAllowed && (m_unguidedRefusals == 0 || m_unguidedRefusals >= kUnguidedRefusalsBeforeMessage))
            d.host.showMessage(ScrollingCaptureMessage::scrollingTooFast, true);
        break;
    case Kind::reachedHeightLimit:
        finish();
        d.host.haltCapture(ScrollingCaptureMessage::maximumSizeReached);
        co_return update;
    }
    finish();
    co_return update;
}

MainTask<std::expected<std::optional<ScrollingCaptureCommitPipeline::CommitFrame>, CaptureError>>
ScrollingCaptureCommitPipeline::captureFrameForCommit(bool afterScroll)
{
    using Result = std::expected<std::optional<CommitFrame>, CaptureError>;
    const auto selected = [this](CommitFrame frame) -> Result {
        d.metrics.recordCommitFrameSelected(frame.source, frame.frameAgeMs, frame.isDuplicateFrame);
        d.diagnostics.logCommitFrameSelected(frameInfo(frame), int(m_ring.frames().size()), m_ring.lastCommittedSequenceNumber());
        return std::optional<CommitFrame>(std::move(frame));
    };
    const auto normalizationFailed = [this](ScrollingCaptureCommitFrameSource source, const QImage& input,
                                            const PreparedAreaCaptureContext& context) {
        d.diagnostics.log(u"commit-frame-normalization-failed"_s,
                          {{u"source"_s, ScrollingCaptureDiagnostics::commitFrameSourceName(source).toString()},
                           {u"inputSize"_s, ScrollingCaptureDiagnostics::imageSizeString(input.size())},
                           {u"logicalSize"_s, ScrollingCaptureDiagnostics::pointSizeString(context.logicalCropSize)},
                           {u"sourceScale"_s, ScrollingCaptureDiagnostics::formattedDebugDouble(context.scaleFactor)},
                           {u"outputScale"_s, ScrollingCaptureDiagnostics::formattedDebugDouble(d.host.captureScaleFactor())}});
    };

    if (m_frameOverride) {
        auto image = co_await m_frameOverride();
        if (!image)
            co_return std::unexpected(image.error());
        if (!*image)
            co_return Result(std::nullopt);
        co_return selected(CommitFrame{**image, std::nullopt, ScrollingCaptureCommitFrameSource::stillFallback, std::nullopt, false});
    }

    auto context = co_await d.preparation.ensurePrepared(d.host.selectedRect());
    if (!context)
        co_return std::unexpected(context.error());
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    const bool finalizing = model && model->phase() == ScrollingCapturePhase::finalizing;

    if (!finalizing) {
        if (const ScrollingCaptureFrame* stream = selectCommitStreamFrame()) {
            ScrollingCaptureFrame frame = *stream;
            auto image = normalizeCommitFrame(frame.image, *context);
            // The scroll's frame is one that shows it painted and has stopped changing: a program
            // that repaints a scroll in steps (a pager in a terminal) shows torn pictures between.
            const double deadline = d.clock.now() + kScrollPaintWaitSeconds;
            while (afterScroll && image && (*image == m_lastCommittedImage || !isSettled(frame))
                   && d.clock.now() < deadline) {
                m_waitingForScrollPaint = true;
                co_await mainTaskSleep(d.clock, kScrollPaintPollSeconds);
                m_waitingForScrollPaint = false;
                if (const ScrollingCaptureFrame* newer = m_ring.latestFrame(frame.sequenceNumber)) {
                    frame = *newer;
                    image = normalizeCommitFrame(frame.image, *context);
                }
            }
            if (image) {
                const auto last = m_ring.lastCommittedSequenceNumber();
                co_return selected(CommitFrame{*image, frame.sequenceNumber, ScrollingCaptureCommitFrameSource::stream,
                                               ageMilliseconds(d.clock.now(), frame.capturedAt),
                                               last && *last >= frame.sequenceNumber});
            }
            normalizationFailed(ScrollingCaptureCommitFrameSource::stream, frame.image, *context);
        }
        if (d.autoScroll.activeStep()) {
            if (const QImage* still = d.host.settledAutoScrollStill()) {
                if (auto image = normalizeCommitFrame(*still, *context))
                    co_return selected(CommitFrame{*image, std::nullopt, ScrollingCaptureCommitFrameSource::stillFallback, std::nullopt, false});
                normalizationFailed(ScrollingCaptureCommitFrameSource::stillFallback, *still, *context);
                co_return Result(std::nullopt);
            }
        }
    }

    auto still = co_await d.preparation.captureStill(d.host.selectedRect());
    const double deadline = d.clock.now() + kScrollPaintWaitSeconds;
    while (afterScroll && still && *still && d.preparation.prepared() && d.clock.now() < deadline) {
        const auto image = normalizeCommitFrame(**still, *d.preparation.prepared());
        if (!image || *image != m_lastCommittedImage)
            break;
        m_waitingForScrollPaint = true;
        co_await mainTaskSleep(d.clock, kScrollPaintStillPollSeconds);
        m_waitingForScrollPaint = false;
        still = co_await d.preparation.captureStill(d.host.selectedRect());
    }
    if (!still)
        co_return std::unexpected(still.error());
    if (!*still) {
        d.diagnostics.log(u"commit-frame-missing"_s,
                          {{u"reason"_s, u"prepared-capture-returned-nil"_s},
                           {u"ringFrames"_s, QString::number(m_ring.frames().size())},
                           {u"lastCommittedSequence"_s, ScrollingCaptureDiagnostics::optionalString(m_ring.lastCommittedSequenceNumber())}});
        co_return Result(std::nullopt);
    }
    const auto& prepared = d.preparation.prepared();
    if (!prepared)
        co_return Result(std::nullopt);
    if (auto image = normalizeCommitFrame(**still, *prepared))
        co_return selected(CommitFrame{*image, std::nullopt, ScrollingCaptureCommitFrameSource::stillFallback, std::nullopt, false});
    normalizationFailed(ScrollingCaptureCommitFrameSource::stillFallback, **still, *prepared);
    co_return Result(std::nullopt);
}

bool ScrollingCaptureCommitPipeline::isSettled(const ScrollingCaptureFrame& frame) const
{
    const auto& frames = m_ring.frames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->sequenceNumber < frame.sequenceNumber)
            return it->image == frame.image;
    return false;
}

const ScrollingCaptureFrame* ScrollingCaptureCommitPipeline::selectCommitStreamFrame()
{
    if (d.host.ownWindowsShowInLiveFrames())
        return nullptr;
    if (!d.autoScroll.activeStep())
        return m_ring.latestFrame(m_ring.lastCommittedSequenceNumber());
    const ScrollingCaptureFrame* settled = d.host.settledAutoScrollFrame();
    if (settled && d.autoScroll.isFrameEligible(settled->capturedAt, d.host.sessionGeneration()))
        return settled;
    d.autoScroll.noteRejectedStaleFrame();
    d.metrics.recordAutoScrollRejectedStaleFrame();
    return nullptr;
}

std::optional<QImage> ScrollingCaptureCommitPipeline::normalizeCommitFrame(const QImage& image, const PreparedAreaCaptureContext& context)
{
    return ScrollingCaptureCommitFrameNormalizer::normalize(image, context.logicalCropSize, context.scaleFactor,
                                                            context.minimumOutputScaleFactor);
}

// The stitching of one frame, as the processing queue runs it. Built outside any coroutine so that
// what it holds is plainly its own.
std::function<ScrollingCaptureCommitPipeline::StitchResult()> ScrollingCaptureCommitPipeline::stitchWork(
    std::shared_ptr<ScrollingCaptureStitcher> stitcher, QImage image, StitchRequest request)
{
    return [stitcher = std::move(stitcher), image = std::move(image), request]() mutable {
        StitchResult result;
        if (!stitcher) {
            stitcher = std::make_shared<ScrollingCaptureStitcher>(request.previewWidth);
            result.update = stitcher->start(image);
        } else {
            result.update = stitcher->append(image, request.maxOutputHeight, request.expectedSignedDeltaPixels, false,
                                             request.allowsSettledPartialStep, request.expectedDeltaIsHint);
        }
        using Kind = ScrollingCaptureStitchOutcome::Kind;
        if (result.update && result.update->outcome.kind != Kind::ignoredNoMovement
            && result.update->outcome.kind != Kind::ignoredAlignmentFailed)
            result.preview = stitcher->previewImage(request.previewMaxHeight);
        result.stitcher = stitcher;
        return result;
    };
}

MainTask<ScrollingCaptureCommitPipeline::StitchResult> ScrollingCaptureCommitPipeline::stitchCapturedImage(
    QImage image, std::optional<int> expectedSignedDeltaPixels, bool expectedDeltaIsHint)
{
    const StitchRequest request{
        .previewWidth = d.host.previewPixelWidth(),
        .previewMaxHeight = d.host.previewMaxPixelHeight(),
        .maxOutputHeight = d.maxOutputHeight,
        .expectedSignedDeltaPixels = expectedSignedDeltaPixels,
        .expectedDeltaIsHint = expectedDeltaIsHint,
        .allowsSettledPartialStep = d.autoScroll.activeStep() && (d.host.settledAutoScrollFrame() || d.host.settledAutoScrollStill()),
    };
    co_return co_await mainTaskOnQueue<StitchResult>(d.processingQueue, stitchWork(m_stitcher, std::move(image), request));
}

namespace {

std::function<std::optional<QImage>()> mergeWork(std::shared_ptr<ScrollingCaptureStitcher> stitcher)
{
    return [stitcher = std::move(stitcher)] { return stitcher->mergedImage(); };
}

}  // namespace

MainTask<std::optional<QImage>> ScrollingCaptureCommitPipeline::mergedImageOffMain()
{
    if (!m_stitcher)
        co_return std::nullopt;
    co_return co_await mainTaskOnQueue<std::optional<QImage>>(d.processingQueue, mergeWork(m_stitcher));
}
