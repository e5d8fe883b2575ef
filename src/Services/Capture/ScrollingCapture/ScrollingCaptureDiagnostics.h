#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <QImage>
#include <QMap>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>

class DiagnosticLogger;

// What the debug trail says of one commit frame (ScrollingCaptureCommitFrameSource is the one of
// ScrollingCaptureFrame.h).
struct ScrollingCaptureCommitFrameInfo {
    QSize inputSize;                         // pixels of the commit image
    std::optional<int64_t> sequenceNumber;   // stream frames only
    ScrollingCaptureCommitFrameSource source = ScrollingCaptureCommitFrameSource::stillFallback;
    std::optional<int64_t> frameAgeMs;       // stream frames only
    bool isDuplicateFrame = false;
};

// The auto-scroll state written with a stitch update while auto-scroll runs.
struct ScrollingCaptureAutoScrollSnapshot {
    ScrollingCaptureAutoScrollPhase phase = ScrollingCaptureAutoScrollPhase::idle;
    std::optional<QUuid> stepId;
    // Since the active step's last synthetic event, rounded, never below 0; none without a step or
    // before its first event.
    std::optional<int64_t> lastSyntheticEventAgeMs;
    int postEventFrames = 0;  // 0 without an active step

    // From the controller at `now` (system-uptime seconds).
    static ScrollingCaptureAutoScrollSnapshot of(const ScrollingCaptureAutoScrollController& controller, double now);
};

struct ScrollingCaptureRefreshFailureInfo {
    QString reason;
    QString stage;  // "mixed-directions", "thrown-error", "capture-frame-missing", "stitch-update-missing"
    int64_t captureDurationMs = 0;
    int64_t stitchDurationMs = 0;
    int64_t totalDurationMs = 0;
    std::optional<ScrollingCaptureCommitFrameInfo> commitFrame;
    std::optional<QString> errorDescription;
};

struct ScrollingCaptureStitchUpdateInfo {
    QString reason;
    std::optional<int> expectedSignedDeltaPixels;
    ScrollingCaptureCommitFrameInfo commitFrame;
    ScrollingCaptureStitchUpdate update;
    int64_t captureDurationMs = 0;
    int64_t stitchDurationMs = 0;
    int64_t previewPublishDurationMs = 0;
    int64_t totalDurationMs = 0;
    bool isUsingLivePreview = false;
    // Present only while auto-scroll runs.
    std::optional<ScrollingCaptureAutoScrollSnapshot> autoScroll;
};

// The scrolling-capture debug trail: debug entries of category capture whose message is
// "ScrollingCaptureDebug " and the event name, each with the session generation as "generation".
// The builders make the larger events' details; the value helpers give every value its text.
//
// GUI thread (the logger writes on its own queue). Nothing is written while the logger is
// disabled.
class ScrollingCaptureDiagnostics {
public:
    // `generation` answers the session generation at each entry.
    ScrollingCaptureDiagnostics(DiagnosticLogger& logger, std::function<int()> generation);

    // Writes the event with "generation" set last (over a key of that name in `context`).
    void log(const QString& event, QMap<QString, QString> context,
             std::source_location where = std::source_location::current());

    void logCommitFrameSelected(const ScrollingCaptureCommitFrameInfo& frame, int64_t ringFrames,
                                std::optional<int64_t> lastCommittedSequence,
                                std::source_location where = std::source_location::current());
    void logRefreshFailure(const ScrollingCaptureRefreshFailureInfo& failure, int64_t ringFrames,
                           std::optional<int64_t> lastCommittedSequence, std::source_location where = std::source_location::current());
    void logStitchUpdate(const ScrollingCaptureStitchUpdateInfo& info, int64_t ringFrames,
                         std::optional<int64_t> lastCommittedSequence, std::source_location where = std::source_location::current());

    // The details of those events, without "generation".
    static QMap<QString, QString> commitFrameSelectedContext(const ScrollingCaptureCommitFrameInfo& frame,
                                                             int64_t ringFrames,
                                                             std::optional<int64_t> lastCommittedSequence);
    static QMap<QString, QString> refreshFailureContext(const ScrollingCaptureRefreshFailureInfo& failure,
                                                        int64_t ringFrames,
                                                        std::optional<int64_t> lastCommittedSequence);
    static QMap<QString, QString> stitchUpdateContext(const ScrollingCaptureStitchUpdateInfo& info,
                                                      int64_t ringFrames,
                                                      std::optional<int64_t> lastCommittedSequence);

    // "1200x800": pixel width and height.
    static QString imageSizeString(QSize size);
    static QString imageSizeString(const QImage& image) { return imageSizeString(image.size()); }
    // A size in points: both sides toward zero, "x" between.
    static QString pointSizeString(QSizeF size);
    // Decimal or "%.2f", "none" when absent.
    static QString optionalString(std::optional<int> value);
    static QString optionalString(std::optional<int64_t> value);
    static QString optionalString(std::optional<double> value);
    static QString formattedDebugDouble(double value);  // "%.2f"
    // "stream", "still-fallback".
    static QStringView commitFrameSourceName(ScrollingCaptureCommitFrameSource source);
    // "appended", "initialized", "ignored-no-movement", "ignored-alignment-failed", "reached-height-limit".
    static QStringView stitchOutcomeName(const ScrollingCaptureStitchOutcome& outcome);
    // "unresolved", "append-from-bottom", "append-from-top".
    static QStringView mergeDirectionName(ScrollingCaptureMergeDirection direction);
    // "confirmed", "tentative:<reason>", "unsafe:<reason>".
    static QString stitchSafetyName(const ScrollingCaptureStitchSafety& safety);
    static QStringView autoScrollPhaseName(ScrollingCaptureAutoScrollPhase phase) { return toRaw(phase); }

    static constexpr QStringView messagePrefix = u"ScrollingCaptureDebug ";

    // The event names.
    static constexpr QStringView commitFrameSelectedEvent = u"commit-frame-selected";
    static constexpr QStringView commitFrameNormalizationFailedEvent = u"commit-frame-normalization-failed";
    static constexpr QStringView commitFrameMissingEvent = u"commit-frame-missing";
    static constexpr QStringView refreshFailureEvent = u"refresh-failure";
    static constexpr QStringView stitchUpdateEvent = u"stitch-update";
    static constexpr QStringView liveStreamStartedEvent = u"live-stream-started";
    static constexpr QStringView liveStreamFallbackEvent = u"live-stream-fallback";
    static constexpr QStringView liveFrameSampleEvent = u"live-frame-sample";
    static constexpr QStringView sessionSummaryEvent = u"session-summary";

private:
    DiagnosticLogger& m_logger;
    std::function<int()> m_generation;
};
