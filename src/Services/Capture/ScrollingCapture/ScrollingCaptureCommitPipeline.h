#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameRing.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"
#include "Shared/Extensions/MainTask.h"

#include <QImage>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class MainTaskClock;
class ScrollingCaptureAutoScrollController;
class ScrollingCaptureContextPreparation;
class ScrollingCaptureDiagnostics;
class ScrollingCaptureFrameSource;
class ScrollingCaptureScrollAccount;
class ScrollingCaptureSessionHost;
class ScrollingCaptureSessionMetrics;
class ScrollingCaptureStitcher;
class SerialQueue;
struct CaptureError;

// The commits of a scrolling capture: the live frames of the region kept in a ring, and each
// commit that takes one picture (the newest uncommitted live frame, the settled picture of an
// auto-scroll step, or a still), brings it to the session's pixel size, hands it to the stitcher on
// the processing queue and applies the answer: preview, messages, direction lock, halt at the size
// limit. One commit runs at a time.
//
// GUI thread only, but for the stitcher calls, which run on the processing queue. Every wait is
// followed by a check of the session generation; a stale commit applies nothing.
class ScrollingCaptureCommitPipeline {
public:
    // One picture ready for the stitcher.
    struct CommitFrame {
        QImage image;  // at the session's pixel size
        std::optional<int64_t> sequenceNumber;  // stream frames only
        ScrollingCaptureCommitFrameSource source = ScrollingCaptureCommitFrameSource::stillFallback;
        std::optional<int64_t> frameAgeMs;  // stream frames only
        bool isDuplicateFrame = false;
    };

    struct Dependencies {
        ScrollingCaptureSessionHost& host;
        ScrollingCaptureScrollAccount& account;
        ScrollingCaptureAutoScrollController& autoScroll;
        // The coordinator's metrics of the running session (replaced per session in place).
        ScrollingCaptureSessionMetrics& metrics;
        ScrollingCaptureDiagnostics& diagnostics;
        ScrollingCaptureContextPreparation& preparation;
        // Where stitching and the final merge run: "com.didorazozavoru.scrolling-capture.processing".
        SerialQueue& processingQueue;
        MainTaskClock& clock;
        DiagnosticLogger& logger;
        // A live frame source; none where the display has no live frames.
        std::function<std::unique_ptr<ScrollingCaptureFrameSource>()> makeFrameSource;
        int maxOutputHeight = 32768;
        // Each live frame of a capturing session, once it is in the ring.
        std::function<void(const QImage& image)> onLiveFrame = {};
    };

    explicit ScrollingCaptureCommitPipeline(Dependencies dependencies);
    ~ScrollingCaptureCommitPipeline();
    ScrollingCaptureCommitPipeline(const ScrollingCaptureCommitPipeline&) = delete;
    ScrollingCaptureCommitPipeline& operator=(const ScrollingCaptureCommitPipeline&) = delete;

    // Forgets the stitched image, the ring and the commit state of the session.
    void resetStitchingState();

    // --- Live frames
    // Starts the stream for the session of `generation`, or falls back to stills.
    MainTask<void> startLivePreviewIfPossible(int generation);
    void stopLivePreviewIfNeeded();
    bool isUsingLivePreview() const { return m_isUsingLivePreview; }
    bool isLiveFrameSourceRunning() const { return m_frameSource != nullptr; }
    const ScrollingCaptureFrameRing& liveFrameRing() const { return m_ring; }
    // The stream is in use and the ring holds a frame newer than the last committed one.
    bool hasUncommittedStreamFrame() const;

    // --- Commits
    // One commit; none when refused, failed or stale. Never throws.
    MainTask<std::optional<ScrollingCaptureStitchUpdate>> refreshPreview(QString reason,
                                                                         std::optional<int> expectedSignedDeltaPixelsOverride);
    bool isRefreshingPreview() const { return m_isRefreshingPreview; }
    // The running commit waits on the clock for a picture that shows the user's scroll painted.
    bool isWaitingForScrollPaint() const { return m_waitingForScrollPaint; }
    std::optional<double> lastRefreshTime() const { return m_lastRefreshTime; }
    std::optional<int> lastAcceptedDeltaPixels() const { return m_lastAcceptedDeltaPixels; }
    bool needsRecoveryCommit() const { return m_needsRecoveryCommit; }
    // Frames refused since the last one placed: what they showed past it is not in the image. A
    // frame placed later overlaps the one before, so refusals before it lost nothing.
    int refusedSinceLastPlaced() const { return m_refusedSinceLastPlaced; }
    const QImage& previewImage() const { return m_previewImage; }
    bool hasStitcher() const { return m_stitcher != nullptr; }
    // The largest content shift the stitcher can find between two frames of this region, in pixels.
    int largestFindableShiftPixels(int regionPixelHeight) const;

    // When set, commit pictures come from it alone (unscaled).
    using FrameOverride = std::function<MainTask<std::expected<std::optional<QImage>, CaptureError>>()>;
    void setCommitFrameOverride(FrameOverride override) { m_frameOverride = std::move(override); }

    // The whole stitched image, merged on the processing queue; none without a stitcher.
    MainTask<std::optional<QImage>> mergedImageOffMain();

    // The expected shift given to the stitcher for a raw signed pixel distance.
    int normalizedExpectedDeltaPixels(int raw) const;

private:
    struct StitchRequest {
        int previewWidth = 1;
        int previewMaxHeight = 1;
        int maxOutputHeight = 32768;
        std::optional<int> expectedSignedDeltaPixels;
        bool expectedDeltaIsHint = true;
        bool allowsSettledPartialStep = false;
    };
    struct StitchResult {
        std::optional<ScrollingCaptureStitchUpdate> update;
        std::shared_ptr<ScrollingCaptureStitcher> stitcher;
        std::optional<QImage> preview;
    };

    void publishLivePreviewFrame(const ScrollingCaptureFrame& frame);
    void handleLivePreviewFailure(const QString& message);
    // afterScroll: the commit takes the user's scroll; a picture equal to the last committed one
    // may predate the scroll's paint, so a later one is waited for, a short while.
    MainTask<std::expected<std::optional<CommitFrame>, CaptureError>> captureFrameForCommit(bool afterScroll);
    const ScrollingCaptureFrame* selectCommitStreamFrame();
    // The live frame before `frame` in the ring shows the same picture: the screen has stopped changing.
    bool isSettled(const ScrollingCaptureFrame& frame) const;
    std::optional<QImage> normalizeCommitFrame(const QImage& image, const struct PreparedAreaCaptureContext& context);
    static std::function<StitchResult()> stitchWork(std::shared_ptr<ScrollingCaptureStitcher> stitcher, QImage image,
                                                    StitchRequest request);
    MainTask<StitchResult> stitchCapturedImage(QImage image, std::optional<int> expectedSignedDeltaPixels, bool expectedDeltaIsHint);
    void clearHintIfShown();
    bool isSessionValid(int generation) const;

    Dependencies d;
    std::shared_ptr<ScrollingCaptureStitcher> m_stitcher;
    QImage m_previewImage;
    QImage m_lastCommittedImage;  // the picture of the last commit the stitcher answered
    bool m_waitingForScrollPaint = false;
    std::unique_ptr<ScrollingCaptureFrameSource> m_frameSource;
    ScrollingCaptureFrameRing m_ring{8};
    bool m_isUsingLivePreview = false;
    bool m_needsRecoveryCommit = false;
    // Refusals in a row of commits without a scroll to guide them (the picture moved where the
    // wheel cannot be heard). A shift of a fraction of a pixel on a scaled output is refused once
    // and placed with the next one, so only a run of them means the user went too fast.
    int m_unguidedRefusals = 0;
    int m_refusedSinceLastPlaced = 0;
    bool m_isRefreshingPreview = false;
    std::optional<double> m_lastRefreshTime;
    std::optional<int> m_lastAcceptedDeltaPixels;
    FrameOverride m_frameOverride;
};
