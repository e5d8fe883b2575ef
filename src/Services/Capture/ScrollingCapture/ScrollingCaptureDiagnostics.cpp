#include "Services/Capture/ScrollingCapture/ScrollingCaptureDiagnostics.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/CNumberText.h"
#include "Shared/Extensions/RawValueTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString boolString(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString decimal(int64_t value)
{
    return QString::number(qint64(value));
}

}  // namespace

ScrollingCaptureAutoScrollSnapshot ScrollingCaptureAutoScrollSnapshot::of(
    const ScrollingCaptureAutoScrollController& controller, double now)
{
    ScrollingCaptureAutoScrollSnapshot snapshot;
    snapshot.phase = controller.phase();
    if (const auto& step = controller.activeStep()) {
        snapshot.stepId = step->id;
        snapshot.postEventFrames = step->postEventFrameCount;
        if (step->lastSyntheticEventAt) {
            const double ms = std::round((now - *step->lastSyntheticEventAt) * 1000);
            snapshot.lastSyntheticEventAgeMs = std::isfinite(ms) ? int64_t(std::max(0.0, ms)) : 0;
        }
    }
    return snapshot;
}

ScrollingCaptureDiagnostics::ScrollingCaptureDiagnostics(DiagnosticLogger& logger, std::function<int()> generation)
    : m_logger(logger), m_generation(std::move(generation))
{
}

void ScrollingCaptureDiagnostics::log(const QString& event, QMap<QString, QString> context, std::source_location where)
{
    if (!m_logger.isEnabled())
        return;
    context.insert(u"generation"_s, QString::number(m_generation ? m_generation() : 0));
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, messagePrefix.toString() + event,
                 DiagnosticContext(std::move(context)), where);
}

void ScrollingCaptureDiagnostics::logCommitFrameSelected(const ScrollingCaptureCommitFrameInfo& frame,
                                                         int64_t ringFrames,
                                                         std::optional<int64_t> lastCommittedSequence,
                                                         std::source_location where)
{
    log(commitFrameSelectedEvent.toString(), commitFrameSelectedContext(frame, ringFrames, lastCommittedSequence),
        where);
}

void ScrollingCaptureDiagnostics::logRefreshFailure(const ScrollingCaptureRefreshFailureInfo& failure,
                                                    int64_t ringFrames, std::optional<int64_t> lastCommittedSequence,
                                                    std::source_location where)
{
    log(refreshFailureEvent.toString(), refreshFailureContext(failure, ringFrames, lastCommittedSequence), where);
}

void ScrollingCaptureDiagnostics::logStitchUpdate(const ScrollingCaptureStitchUpdateInfo& info, int64_t ringFrames,
                                                  std::optional<int64_t> lastCommittedSequence,
                                                  std::source_location where)
{
    log(stitchUpdateEvent.toString(), stitchUpdateContext(info, ringFrames, lastCommittedSequence), where);
}

QMap<QString, QString> ScrollingCaptureDiagnostics::commitFrameSelectedContext(
    const ScrollingCaptureCommitFrameInfo& frame, int64_t ringFrames, std::optional<int64_t> lastCommittedSequence)
{
    return {
        {u"source"_s, commitFrameSourceName(frame.source).toString()},
        {u"sequence"_s, optionalString(frame.sequenceNumber)},
        {u"lastCommittedSequence"_s, optionalString(lastCommittedSequence)},
        {u"ringFrames"_s, decimal(ringFrames)},
        {u"frameAgeMs"_s, optionalString(frame.frameAgeMs)},
        {u"duplicate"_s, boolString(frame.isDuplicateFrame)},
        {u"inputSize"_s, imageSizeString(frame.inputSize)},
    };
}

QMap<QString, QString> ScrollingCaptureDiagnostics::refreshFailureContext(
    const ScrollingCaptureRefreshFailureInfo& failure, int64_t ringFrames,
    std::optional<int64_t> lastCommittedSequence)
{
    QMap<QString, QString> context{
        {u"reason"_s, failure.reason},
        {u"stage"_s, failure.stage},
        {u"captureMs"_s, decimal(failure.captureDurationMs)},
        {u"stitchMs"_s, decimal(failure.stitchDurationMs)},
        {u"totalMs"_s, decimal(failure.totalDurationMs)},
        {u"ringFrames"_s, decimal(ringFrames)},
        {u"lastCommittedSequence"_s, optionalString(lastCommittedSequence)},
    };
    if (const auto& frame = failure.commitFrame) {
        context.insert(u"source"_s, commitFrameSourceName(frame->source).toString());
        context.insert(u"sequence"_s, optionalString(frame->sequenceNumber));
        context.insert(u"frameAgeMs"_s, optionalString(frame->frameAgeMs));
        context.insert(u"inputSize"_s, imageSizeString(frame->inputSize));
    }
    if (failure.errorDescription)
        context.insert(u"error"_s, *failure.errorDescription);
    return context;
}

QMap<QString, QString> ScrollingCaptureDiagnostics::stitchUpdateContext(const ScrollingCaptureStitchUpdateInfo& info,
                                                                        int64_t ringFrames,
                                                                        std::optional<int64_t> lastCommittedSequence)
{
    const ScrollingCaptureStitchUpdate& update = info.update;
    QMap<QString, QString> context{
        {u"reason"_s, info.reason},
        {u"source"_s, commitFrameSourceName(info.commitFrame.source).toString()},
        {u"sequence"_s, optionalString(info.commitFrame.sequenceNumber)},
        {u"frameAgeMs"_s, optionalString(info.commitFrame.frameAgeMs)},
        {u"duplicate"_s, boolString(info.commitFrame.isDuplicateFrame)},
        {u"inputSize"_s, imageSizeString(info.commitFrame.inputSize)},
        {u"expectedDeltaPx"_s, optionalString(info.expectedSignedDeltaPixels)},
        {u"outcome"_s, stitchOutcomeName(update.outcome).toString()},
        {u"safety"_s, stitchSafetyName(update.safety)},
        {u"acceptedFrames"_s, decimal(update.acceptedFrameCount)},
        {u"outputHeightPx"_s, decimal(update.outputHeight)},
        {u"matchFailures"_s, decimal(update.matchFailureCount)},
        {u"mergeDirection"_s, mergeDirectionName(update.mergeDirection).toString()},
        {u"likelyBoundary"_s, boolString(update.likelyReachedBoundary)},
        {u"captureMs"_s, decimal(info.captureDurationMs)},
        {u"stitchMs"_s, decimal(info.stitchDurationMs)},
        {u"previewPublishMs"_s, decimal(info.previewPublishDurationMs)},
        {u"totalMs"_s, decimal(info.totalDurationMs)},
        {u"liveStream"_s, boolString(info.isUsingLivePreview)},
        {u"ringFrames"_s, decimal(ringFrames)},
        {u"lastCommittedSequence"_s, optionalString(lastCommittedSequence)},
    };
    if (update.outcome.kind == ScrollingCaptureStitchOutcome::Kind::appended)
        context.insert(u"outcomeDeltaY"_s, decimal(update.outcome.deltaY));
    if (const auto& autoScroll = info.autoScroll) {
        context.insert(u"autoScrollPhase"_s, autoScrollPhaseName(autoScroll->phase).toString());
        context.insert(u"autoScrollStep"_s,
                       autoScroll->stepId ? autoScroll->stepId->toString(QUuid::WithoutBraces).toUpper() : u"none"_s);
        context.insert(u"lastSyntheticEventAgeMs"_s, optionalString(autoScroll->lastSyntheticEventAgeMs));
        context.insert(u"postEventFrames"_s, decimal(autoScroll->postEventFrames));
    }
    if (const auto& debug = update.alignmentDebug) {
        context.insert(u"alignmentPath"_s, toRaw(debug->path).toString());
        context.insert(u"confidence"_s, formattedDebugDouble(debug->confidence));
        context.insert(u"pixelScore"_s, optionalString(debug->pixelScore));
        context.insert(u"totalScore"_s, optionalString(debug->totalScore));
        context.insert(u"appendDeltaY"_s, optionalString(debug->appendDeltaY));
        context.insert(u"usedVisionEstimate"_s, boolString(debug->usedVisionEstimate));
        context.insert(u"visionAgreementCount"_s, decimal(debug->visionAgreementCount));
        if (info.expectedSignedDeltaPixels && debug->appendDeltaY) {
            const int64_t error = std::llabs(std::llabs(int64_t(*info.expectedSignedDeltaPixels)) - int64_t(*debug->appendDeltaY));
            context.insert(u"deltaMagnitudeErrorPx"_s, decimal(error));
        }
    } else {
        context.insert(u"alignmentPath"_s, u"none"_s);
    }
    return context;
}

QString ScrollingCaptureDiagnostics::imageSizeString(QSize size)
{
    return QString::number(size.width()) + u'x' + QString::number(size.height());
}

QString ScrollingCaptureDiagnostics::pointSizeString(QSizeF size)
{
    const auto side = [](double v) {
        return std::isfinite(v) ? QString::number(qint64(std::trunc(v))) : u"0"_s;
    };
    return side(size.width()) + u'x' + side(size.height());
}

QString ScrollingCaptureDiagnostics::optionalString(std::optional<int> value)
{
    return value ? QString::number(*value) : u"none"_s;
}

QString ScrollingCaptureDiagnostics::optionalString(std::optional<int64_t> value)
{
    return value ? decimal(*value) : u"none"_s;
}

QString ScrollingCaptureDiagnostics::optionalString(std::optional<double> value)
{
    return value ? formattedDebugDouble(*value) : u"none"_s;
}

QString ScrollingCaptureDiagnostics::formattedDebugDouble(double value)
{
    return cFormattedNumber(value, std::chars_format::fixed, 2);  // "%.2f" as C formats it
}

namespace {

struct CommitFrameSourceName {
    ScrollingCaptureCommitFrameSource value;
    QStringView raw;
};
constexpr std::array kCommitFrameSourceNames{
    CommitFrameSourceName{ScrollingCaptureCommitFrameSource::stream, u"stream"},
    CommitFrameSourceName{ScrollingCaptureCommitFrameSource::stillFallback, u"still-fallback"},
};

struct OutcomeName {
    ScrollingCaptureStitchOutcome::Kind value;
    QStringView raw;
};
constexpr std::array kOutcomeNames{
    OutcomeName{ScrollingCaptureStitchOutcome::Kind::appended, u"appended"},
    OutcomeName{ScrollingCaptureStitchOutcome::Kind::initialized, u"initialized"},
    OutcomeName{ScrollingCaptureStitchOutcome::Kind::ignoredNoMovement, u"ignored-no-movement"},
    OutcomeName{ScrollingCaptureStitchOutcome::Kind::ignoredAlignmentFailed, u"ignored-alignment-failed"},
    OutcomeName{ScrollingCaptureStitchOutcome::Kind::reachedHeightLimit, u"reached-height-limit"},
};

struct MergeDirectionName {
    ScrollingCaptureMergeDirection value;
    QStringView raw;
};
constexpr std::array kMergeDirectionNames{
    MergeDirectionName{ScrollingCaptureMergeDirection::unresolved, u"unresolved"},
    MergeDirectionName{ScrollingCaptureMergeDirection::appendFromBottom, u"append-from-bottom"},
    MergeDirectionName{ScrollingCaptureMergeDirection::appendFromTop, u"append-from-top"},
};

}  // namespace

QStringView ScrollingCaptureDiagnostics::commitFrameSourceName(ScrollingCaptureCommitFrameSource source)
{
    return RawValueTable::row(kCommitFrameSourceNames, source).raw;
}

QStringView ScrollingCaptureDiagnostics::stitchOutcomeName(const ScrollingCaptureStitchOutcome& outcome)
{
    return RawValueTable::row(kOutcomeNames, outcome.kind).raw;
}

QStringView ScrollingCaptureDiagnostics::mergeDirectionName(ScrollingCaptureMergeDirection direction)
{
    return RawValueTable::row(kMergeDirectionNames, direction).raw;
}

QString ScrollingCaptureDiagnostics::stitchSafetyName(const ScrollingCaptureStitchSafety& safety)
{
    using Kind = ScrollingCaptureStitchSafety::Kind;
    switch (safety.kind) {
    case Kind::confirmed:
        return u"confirmed"_s;
    case Kind::tentative:
        return u"tentative:"_s + safety.reason;
    case Kind::unsafe:
        return u"unsafe:"_s + safety.reason;
    }
    return u"confirmed"_s;
}
