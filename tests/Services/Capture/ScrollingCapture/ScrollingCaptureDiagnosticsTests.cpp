#include "Services/Capture/ScrollingCapture/ScrollingCaptureDiagnostics.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Diagnostics = ScrollingCaptureDiagnostics;
using Source = ScrollingCaptureCommitFrameSource;

ScrollingCaptureCommitFrameInfo streamCommitFrame()
{
    return {QSize(1200, 800), 42, Source::stream, 17, true};
}

ScrollingCaptureCommitFrameInfo stillCommitFrame()
{
    return {QSize(600, 400), std::nullopt, Source::stillFallback, std::nullopt, false};
}

ScrollingCaptureStitchUpdateInfo appendedStitchUpdate()
{
    ScrollingCaptureStitchUpdateInfo info;
    info.reason = u"Live stitched preview"_s;
    info.expectedSignedDeltaPixels = -120;
    info.commitFrame = streamCommitFrame();
    info.update.outcome = ScrollingCaptureStitchOutcome::appended(100);
    info.update.acceptedFrameCount = 3;
    info.update.outputHeight = 2400;
    info.update.matchFailureCount = 1;
    info.update.mergeDirection = ScrollingCaptureMergeDirection::appendFromBottom;
    info.update.likelyReachedBoundary = false;
    info.update.safety = ScrollingCaptureStitchSafety::tentative(u"low-confidence"_s);
    ScrollingCaptureAlignmentDebugInfo debug;
    debug.path = ScrollingCaptureAlignmentPath::fastGuided;
    debug.confidence = 0.876;
    debug.pixelScore = 0.125;
    debug.appendDeltaY = 100;
    debug.usedVisionEstimate = true;
    debug.visionAgreementCount = 2;
    info.update.alignmentDebug = debug;
    info.captureDurationMs = 12;
    info.stitchDurationMs = 30;
    info.previewPublishDurationMs = 2;
    info.totalDurationMs = 45;
    info.isUsingLivePreview = true;
    return info;
}

void expectDetails(const QMap<QString, QString>& context, const QMap<QString, QString>& expected, const char* name)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_TRUE(context.contains(it.key())) << name << ": no " << it.key().toStdString();
        EXPECT_EQ(context.value(it.key()), it.value()) << name << ": " << it.key().toStdString();
    }
}

}  // namespace

TEST(ScrollingCaptureDiagnostics, ValueTexts)
{
    EXPECT_EQ(Diagnostics::imageSizeString(QSize(1200, 800)), u"1200x800"_s);
    EXPECT_EQ(Diagnostics::imageSizeString(QImage()), u"0x0"_s);
    EXPECT_EQ(Diagnostics::pointSizeString(QSizeF(300.9, 199.99)), u"300x199"_s);
    EXPECT_EQ(Diagnostics::optionalString(std::optional<int>()), u"none"_s);
    EXPECT_EQ(Diagnostics::optionalString(std::optional<int>(-3)), u"-3"_s);
    EXPECT_EQ(Diagnostics::optionalString(std::optional<int64_t>(1LL << 40)), u"1099511627776"_s);
    EXPECT_EQ(Diagnostics::optionalString(std::optional<double>()), u"none"_s);
    EXPECT_EQ(Diagnostics::optionalString(std::optional<double>(2.0 / 3)), u"0.67"_s);
    EXPECT_EQ(Diagnostics::formattedDebugDouble(2), u"2.00"_s);
    EXPECT_EQ(Diagnostics::formattedDebugDouble(-0.004), u"-0.00"_s);
    EXPECT_EQ(Diagnostics::formattedDebugDouble(0.125), u"0.12"_s) << "as printf rounds an exact tie";
    EXPECT_EQ(Diagnostics::formattedDebugDouble(1e20), u"100000000000000000000.00"_s);
    EXPECT_EQ(Diagnostics::commitFrameSourceName(Source::stream), u"stream");
    EXPECT_EQ(Diagnostics::commitFrameSourceName(Source::stillFallback), u"still-fallback");

    using Outcome = ScrollingCaptureStitchOutcome;
    const std::pair<Outcome, QStringView> outcomes[] = {
        {Outcome::appended(5), u"appended"},
        {Outcome::initialized(), u"initialized"},
        {Outcome::ignoredNoMovement(), u"ignored-no-movement"},
        {Outcome::ignoredAlignmentFailed(), u"ignored-alignment-failed"},
        {Outcome::reachedHeightLimit(), u"reached-height-limit"},
    };
    for (const auto& [outcome, name] : outcomes)
        EXPECT_EQ(Diagnostics::stitchOutcomeName(outcome), name);
    EXPECT_EQ(Diagnostics::mergeDirectionName(ScrollingCaptureMergeDirection::unresolved), u"unresolved");
    EXPECT_EQ(Diagnostics::mergeDirectionName(ScrollingCaptureMergeDirection::appendFromBottom), u"append-from-bottom");
    EXPECT_EQ(Diagnostics::mergeDirectionName(ScrollingCaptureMergeDirection::appendFromTop), u"append-from-top");
    EXPECT_EQ(Diagnostics::stitchSafetyName(ScrollingCaptureStitchSafety::confirmed()), u"confirmed"_s);
    EXPECT_EQ(Diagnostics::stitchSafetyName(ScrollingCaptureStitchSafety::tentative(u"low match"_s)), u"tentative:low match"_s);
    EXPECT_EQ(Diagnostics::stitchSafetyName(ScrollingCaptureStitchSafety::unsafe(u"alignment-failed"_s)),
              u"unsafe:alignment-failed"_s);
    EXPECT_EQ(Diagnostics::autoScrollPhaseName(ScrollingCaptureAutoScrollPhase::waitingForCommitResult),
              u"waiting-for-commit-result");
}

TEST(ScrollingCaptureDiagnostics, CommitFrameAndRefreshFailureDetails)
{
    EXPECT_EQ(Diagnostics::commitFrameSelectedContext(streamCommitFrame(), 8, 41),
              (QMap<QString, QString>{{u"source"_s, u"stream"_s},
                                      {u"sequence"_s, u"42"_s},
                                      {u"lastCommittedSequence"_s, u"41"_s},
                                      {u"ringFrames"_s, u"8"_s},
                                      {u"frameAgeMs"_s, u"17"_s},
                                      {u"duplicate"_s, u"true"_s},
                                      {u"inputSize"_s, u"1200x800"_s}}));
    expectDetails(Diagnostics::commitFrameSelectedContext(stillCommitFrame(), 0, std::nullopt),
                   {{u"source"_s, u"still-fallback"_s},
                    {u"sequence"_s, u"none"_s},
                    {u"frameAgeMs"_s, u"none"_s},
                    {u"duplicate"_s, u"false"_s},
                    {u"lastCommittedSequence"_s, u"none"_s}},
                   "still");

    ScrollingCaptureRefreshFailureInfo mixed{u"Live stitched preview"_s, u"mixed-directions"_s, 0, 0, 3, std::nullopt,
                                             std::nullopt};
    EXPECT_EQ(Diagnostics::refreshFailureContext(mixed, 2, 7),
              (QMap<QString, QString>{{u"reason"_s, u"Live stitched preview"_s},
                                      {u"stage"_s, u"mixed-directions"_s},
                                      {u"captureMs"_s, u"0"_s},
                                      {u"stitchMs"_s, u"0"_s},
                                      {u"totalMs"_s, u"3"_s},
                                      {u"ringFrames"_s, u"2"_s},
                                      {u"lastCommittedSequence"_s, u"7"_s}}));
    ScrollingCaptureRefreshFailureInfo missing = mixed;
    missing.stage = u"stitch-update-missing"_s;
    missing.commitFrame = streamCommitFrame();
    missing.errorDescription = u"The stream stopped"_s;
    const QMap<QString, QString> withFrame = Diagnostics::refreshFailureContext(missing, 2, 7);
    expectDetails(withFrame,
                   {{u"source"_s, u"stream"_s},
                    {u"sequence"_s, u"42"_s},
                    {u"frameAgeMs"_s, u"17"_s},
                    {u"inputSize"_s, u"1200x800"_s},
                    {u"error"_s, u"The stream stopped"_s}},
                   "with frame");
    EXPECT_FALSE(withFrame.contains(u"duplicate"_s));
}

TEST(ScrollingCaptureDiagnostics, StitchUpdateDetails)
{
    const QMap<QString, QString> appended = Diagnostics::stitchUpdateContext(appendedStitchUpdate(), 5, 42);
    expectDetails(appended,
                   {{u"reason"_s, u"Live stitched preview"_s}, {u"source"_s, u"stream"_s},
                    {u"sequence"_s, u"42"_s}, {u"frameAgeMs"_s, u"17"_s},
                    {u"duplicate"_s, u"true"_s}, {u"inputSize"_s, u"1200x800"_s},
                    {u"expectedDeltaPx"_s, u"-120"_s}, {u"outcome"_s, u"appended"_s},
                    {u"safety"_s, u"tentative:low-confidence"_s}, {u"acceptedFrames"_s, u"3"_s},
                    {u"outputHeightPx"_s, u"2400"_s}, {u"matchFailures"_s, u"1"_s},
                    {u"mergeDirection"_s, u"append-from-bottom"_s}, {u"likelyBoundary"_s, u"false"_s},
                    {u"captureMs"_s, u"12"_s}, {u"stitchMs"_s, u"30"_s},
                    {u"previewPublishMs"_s, u"2"_s}, {u"totalMs"_s, u"45"_s},
                    {u"liveStream"_s, u"true"_s}, {u"ringFrames"_s, u"5"_s},
                    {u"lastCommittedSequence"_s, u"42"_s}, {u"outcomeDeltaY"_s, u"100"_s},
                    {u"alignmentPath"_s, u"fast-guided"_s}, {u"confidence"_s, u"0.88"_s},
                    {u"pixelScore"_s, u"0.12"_s}, {u"totalScore"_s, u"none"_s},
                    {u"appendDeltaY"_s, u"100"_s}, {u"usedVisionEstimate"_s, u"true"_s},
                    {u"visionAgreementCount"_s, u"2"_s}, {u"deltaMagnitudeErrorPx"_s, u"20"_s}},
                   "appended");
    for (const QString& key : {u"autoScrollPhase"_s, u"autoScrollStep"_s, u"lastSyntheticEventAgeMs"_s, u"postEventFrames"_s})
        EXPECT_FALSE(appended.contains(key)) << "without auto-scroll: " << key.toStdString();

    ScrollingCaptureStitchUpdateInfo noExpectation = appendedStitchUpdate();
    noExpectation.expectedSignedDeltaPixels.reset();
    const QMap<QString, QString> unexpected = Diagnostics::stitchUpdateContext(noExpectation, 5, 42);
    EXPECT_EQ(unexpected.value(u"expectedDeltaPx"_s), u"none"_s);
    EXPECT_FALSE(unexpected.contains(u"deltaMagnitudeErrorPx"_s));

    ScrollingCaptureStitchUpdateInfo ignored = appendedStitchUpdate();
    ignored.update.outcome = ScrollingCaptureStitchOutcome::ignoredNoMovement();
    ignored.update.alignmentDebug.reset();
    ignored.commitFrame = stillCommitFrame();
    const QMap<QString, QString> bare = Diagnostics::stitchUpdateContext(ignored, 0, std::nullopt);
    EXPECT_EQ(bare.value(u"alignmentPath"_s), u"none"_s);
    for (const QString& key : {u"outcomeDeltaY"_s, u"confidence"_s, u"appendDeltaY"_s, u"deltaMagnitudeErrorPx"_s})
        EXPECT_FALSE(bare.contains(key)) << key.toStdString();
    expectDetails(bare, {{u"sequence"_s, u"none"_s}, {u"frameAgeMs"_s, u"none"_s}, {u"duplicate"_s, u"false"_s}}, "still");
}

TEST(ScrollingCaptureDiagnostics, AutoScrollDetailsComeFromTheController)
{
    ScrollingCaptureAutoScrollController controller;
    EXPECT_EQ(ScrollingCaptureAutoScrollSnapshot::of(controller, 10).stepId, std::nullopt);

    controller.start(4);
    const auto step = controller.beginStep(4, 600, false);
    ASSERT_TRUE(step);
    const ScrollingCaptureAutoScrollSnapshot beforeTicks = ScrollingCaptureAutoScrollSnapshot::of(controller, 10);
    EXPECT_EQ(beforeTicks.lastSyntheticEventAgeMs, std::nullopt);
    controller.noteSyntheticEvent(10.0, 4);
    const ScrollingCaptureAutoScrollSnapshot later = ScrollingCaptureAutoScrollSnapshot::of(controller, 10.0625);
    EXPECT_EQ(later.lastSyntheticEventAgeMs, 63) << "62.5 ms rounds away from zero";
    EXPECT_EQ(ScrollingCaptureAutoScrollSnapshot::of(controller, 9.0).lastSyntheticEventAgeMs, 0) << "never below 0";

    ScrollingCaptureStitchUpdateInfo info = appendedStitchUpdate();
    info.autoScroll = later;
    const QMap<QString, QString> context = Diagnostics::stitchUpdateContext(info, 1, 1);
    expectDetails(context,
                   {{u"autoScrollPhase"_s, Diagnostics::autoScrollPhaseName(controller.phase()).toString()},
                    {u"autoScrollStep"_s, step->id.toString(QUuid::WithoutBraces).toUpper()},
                    {u"lastSyntheticEventAgeMs"_s, u"63"_s},
                    {u"postEventFrames"_s, u"0"_s}},
                   "auto-scroll");
    info.autoScroll = ScrollingCaptureAutoScrollSnapshot{};
    expectDetails(Diagnostics::stitchUpdateContext(info, 1, 1),
                   {{u"autoScrollPhase"_s, u"idle"_s},
                    {u"autoScrollStep"_s, u"none"_s},
                    {u"lastSyntheticEventAgeMs"_s, u"none"_s},
                    {u"postEventFrames"_s, u"0"_s}},
                   "no step");
}

TEST(ScrollingCaptureDiagnostics, EntriesAreDebugCaptureLinesWithTheSessionGeneration)
{
    TestLogger log;
    int generation = 7;
    Diagnostics diagnostics(log, [&generation] { return generation; });
    diagnostics.log(u"live-stream-fallback"_s, {{u"error"_s, u"denied"_s}, {u"generation"_s, u"99"_s}});
    generation = 8;
    diagnostics.logCommitFrameSelected(stillCommitFrame(), 0, std::nullopt);

    const QStringList lines = log.lines().filter(u"ScrollingCaptureDebug"_s);
    ASSERT_EQ(lines.size(), 2) << log.lines().join(u'\n').toStdString();
    for (const QString& part : {u"[DBG][CAPTURE][ScrollingCaptureDiagnosticsTests.cpp:"_s,
                                u"] ScrollingCaptureDebug live-stream-fallback {"_s, u"error=denied, generation=7}"_s})
        EXPECT_TRUE(lines[0].contains(part)) << part.toStdString() << " in " << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u"ScrollingCaptureDebug commit-frame-selected {"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(u"generation=8"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(u"[ScrollingCaptureDiagnosticsTests.cpp:"_s)) << "the caller's line";
}
