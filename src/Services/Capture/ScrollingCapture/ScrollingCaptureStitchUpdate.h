#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// What the scrolling-capture stitcher reports after each frame, for the coordinator and the
// auto-scroll policy.

// On which side of the output new rows are added. The stitcher only ever settles on
// appendFromBottom (the content moved up); appendFromTop is declared for content moving down.
enum class ScrollingCaptureMergeDirection { unresolved, appendFromBottom, appendFromTop };

// What one frame did to the output.
struct ScrollingCaptureStitchOutcome {
    enum class Kind { appended, initialized, ignoredNoMovement, ignoredAlignmentFailed, reachedHeightLimit };
    Kind kind = Kind::initialized;
    int deltaY = 0;  // rows added; appended only

    static ScrollingCaptureStitchOutcome appended(int deltaY) { return {Kind::appended, deltaY}; }
    static ScrollingCaptureStitchOutcome initialized() { return {Kind::initialized, 0}; }
    static ScrollingCaptureStitchOutcome ignoredNoMovement() { return {Kind::ignoredNoMovement, 0}; }
    static ScrollingCaptureStitchOutcome ignoredAlignmentFailed() { return {Kind::ignoredAlignmentFailed, 0}; }
    static ScrollingCaptureStitchOutcome reachedHeightLimit() { return {Kind::reachedHeightLimit, 0}; }

    bool operator==(const ScrollingCaptureStitchOutcome& other) const
    {
        return kind == other.kind && (kind != Kind::appended || deltaY == other.deltaY);
    }
};

// How safe the stitcher's decision was. It reports only unsafe("alignment-failed") and confirmed;
// tentative is for callers that grade an update themselves.
struct ScrollingCaptureStitchSafety {
    enum class Kind { tentative, unsafe, confirmed };
    Kind kind = Kind::confirmed;
    QString reason;  // tentative and unsafe only

    static ScrollingCaptureStitchSafety tentative(QString reason) { return {Kind::tentative, std::move(reason)}; }
    static ScrollingCaptureStitchSafety unsafe(QString reason) { return {Kind::unsafe, std::move(reason)}; }
    static ScrollingCaptureStitchSafety confirmed() { return {Kind::confirmed, {}}; }

    bool operator==(const ScrollingCaptureStitchSafety& other) const
    {
        return kind == other.kind && (kind == Kind::confirmed || reason == other.reason);
    }
};

// How a frame's rows were placed, or why not.
enum class ScrollingCaptureAlignmentPath {
    initialFrame,
    fastGuided,
    guidedVision,
    recoveryVision,
    noMovement,
    duplicateBoundary,
    alignmentFailed,
    heightLimit,
};

// "initial-frame", "fast-guided", "guided-vision", "recovery-vision", "no-movement",
// "duplicate-boundary", "alignment-failed", "height-limit".
QStringView toRaw(ScrollingCaptureAlignmentPath path);
// None for a string that is not one of the raw values.
std::optional<ScrollingCaptureAlignmentPath> scrollingCaptureAlignmentPathFromRaw(QStringView raw);

struct ScrollingCaptureAlignmentDebugInfo {
    ScrollingCaptureAlignmentPath path = ScrollingCaptureAlignmentPath::initialFrame;
    // An image-registration estimate existed for this frame, used by the chosen path or not.
    bool usedVisionEstimate = false;
    double confidence = 0;  // 0 … 1
    std::optional<double> pixelScore;
    std::optional<double> totalScore;
    // Rows appended, or the rejected match's shift.
    std::optional<int> appendDeltaY;
    int visionAgreementCount = 0;  // 0 without an estimate

    bool operator==(const ScrollingCaptureAlignmentDebugInfo&) const = default;
};

// The stitcher's result of one frame.
struct ScrollingCaptureStitchUpdate {
    ScrollingCaptureStitchOutcome outcome;
    std::optional<QImage> mergedImage;
    int acceptedFrameCount = 0;
    int outputHeight = 0;
    int matchFailureCount = 0;  // consecutive frames that could not be aligned
    ScrollingCaptureMergeDirection mergeDirection = ScrollingCaptureMergeDirection::unresolved;
    bool likelyReachedBoundary = false;
    ScrollingCaptureStitchSafety safety;
    std::optional<ScrollingCaptureAlignmentDebugInfo> alignmentDebug;
};
