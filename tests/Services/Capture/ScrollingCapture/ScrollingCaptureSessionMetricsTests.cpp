#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Metrics = ScrollingCaptureSessionMetrics;
using Outcome = ScrollingCaptureStitchOutcome;
using Path = ScrollingCaptureAlignmentPath;

void refresh(Metrics& m, Outcome outcome, std::optional<ScrollingCaptureAlignmentDebugInfo> debug = std::nullopt,
             ScrollingCaptureStitchSafety safety = ScrollingCaptureStitchSafety::confirmed())
{
    m.recordRefreshSuccess(u"scroll"_s, 10, 20, 4, 40, outcome, debug, safety);
}

ScrollingCaptureAlignmentDebugInfo debug(Path path, double confidence, std::optional<int> delta = std::nullopt, bool vision = false)
{
    ScrollingCaptureAlignmentDebugInfo info;
    info.path = path;
    info.confidence = confidence;
    info.appendDeltaY = delta;
    info.usedVisionEstimate = vision;
    return info;
}

}  // namespace

TEST(ScrollingCaptureSessionMetrics, TheSummaryHasFiftyEntriesWithEmptyAverages)
{
    const Metrics fresh(100.0);
    EXPECT_FALSE(fresh.hadActivity());
    const QMap<QString, QString> summary = fresh.summaryContext(u"cancel"_s, 102.5);
    EXPECT_EQ(summary.size(), 50);
    const QMap<QString, QString> expected{
        {u"reason"_s, u"cancel"_s},           {u"durationSeconds"_s, u"2.50"_s},     {u"scrollDistancePoints"_s, u"0.0"_s},
        {u"refreshAvgMs"_s, u"0"_s},          {u"matcherConfidenceAvg"_s, u"0.00"_s}, {u"refreshReasons"_s, u"none"_s},
        {u"livePreviewGapAvgMs"_s, u"0"_s},   {u"commitFrameAgeAvgMs"_s, u"0"_s},     {u"autoScrollRejectedStaleFrames"_s, u"0"_s},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(summary.value(it.key()), it.value()) << it.key().toStdString();
    // A start later than the clock counts as no time.
    EXPECT_EQ(Metrics(200.0).summaryContext(u"x"_s, 100.0).value(u"durationSeconds"_s), u"0.00"_s);
}

TEST(ScrollingCaptureSessionMetrics, RecordsShowInTheSummary)
{
    const struct {
        const char* name;
        std::function<void(Metrics&)> record;
        QMap<QString, QString> shown;
    } cases[] = {
        {"live frame gaps of 40 and 60 ms",
         [](Metrics& m) {
             m.recordLivePreviewFramePublished(1.000, 2);
             m.recordLivePreviewFramePublished(1.040, 3);
             m.recordLivePreviewFramePublished(1.100, 4);
         },
         {{u"livePreviewGapAvgMs"_s, u"50"_s}, {u"livePreviewGapMaxMs"_s, u"60"_s}, {u"livePreviewFrames"_s, u"3"_s},
          {u"livePreviewPublishAvgMs"_s, u"3"_s}}},
        {"one live frame has no gap", [](Metrics& m) { m.recordLivePreviewFramePublished(1.0, 1); },
         {{u"livePreviewGapAvgMs"_s, u"0"_s}, {u"livePreviewGapMaxMs"_s, u"0"_s}}},
        {"scrolling down and up",
         [](Metrics& m) {
             m.recordScrollEvent(100);
             m.recordScrollEvent(-100);
         },
         {{u"scrollEvents"_s, u"2"_s}, {u"scrollDistancePoints"_s, u"0.0"_s}}},
        {"reasons sorted",
         [](Metrics& m) {
             m.recordRefreshFailure(u"b"_s, 1, 2, 3);
             m.recordRefreshFailure(u"b"_s, 1, 2, 3);
             m.recordRefreshSuccess(u"a"_s, 4, 5, 6, 7, Outcome::initialized(), std::nullopt, ScrollingCaptureStitchSafety::confirmed());
         },
         {{u"refreshReasons"_s, u"a=1,b=2"_s}, {u"refreshAttempts"_s, u"3"_s}, {u"refreshFailures"_s, u"2"_s},
          {u"refreshAvgMs"_s, u"4"_s}, {u"previewPublishAvgMs"_s, u"6"_s}, {u"initialized"_s, u"1"_s}}},
        {"three failures, no movement, then appended",
         [](Metrics& m) {
             refresh(m, Outcome::ignoredAlignmentFailed(), std::nullopt, ScrollingCaptureStitchSafety::unsafe(u"alignment-failed"_s));
             refresh(m, Outcome::ignoredAlignmentFailed());
             refresh(m, Outcome::ignoredNoMovement(), debug(Path::duplicateBoundary, 0.5));
             refresh(m, Outcome::ignoredAlignmentFailed());
             refresh(m, Outcome::appended(30), debug(Path::fastGuided, 0.9, 30), ScrollingCaptureStitchSafety::tentative(u"t"_s));
             refresh(m, Outcome::ignoredAlignmentFailed());
         },
         {{u"alignmentFailureStreakMax"_s, u"3"_s}, {u"ignoredAlignmentFailed"_s, u"4"_s}, {u"ignoredNoMovement"_s, u"1"_s},
          {u"likelyBoundaryNoMovement"_s, u"1"_s}, {u"appended"_s, u"1"_s}, {u"appendDeltaAvgPx"_s, u"30"_s},
          {u"unsafeStitches"_s, u"1"_s}, {u"tentativeStitches"_s, u"1"_s}, {u"fastGuidedMatches"_s, u"1"_s},
          {u"matcherConfidenceAvg"_s, u"0.70"_s}}},
        {"matcher paths",
         [](Metrics& m) {
             refresh(m, Outcome::appended(10), debug(Path::guidedVision, 1.0, 10, true));
             refresh(m, Outcome::appended(21), debug(Path::recoveryVision, 0.25, 21, true));
             refresh(m, Outcome::reachedHeightLimit(), debug(Path::heightLimit, 0.0));
         },
         {{u"guidedVisionMatches"_s, u"1"_s}, {u"recoveryVisionMatches"_s, u"1"_s}, {u"visionEstimates"_s, u"2"_s},
          {u"appendDeltaAvgPx"_s, u"16"_s}, {u"appendDeltaMaxPx"_s, u"21"_s}, {u"heightLimitHits"_s, u"1"_s},
          {u"matcherConfidenceAvg"_s, u"0.42"_s}}},
        {"commit frames",
         [](Metrics& m) {
             m.recordCommitFrameSelected(ScrollingCaptureCommitFrameSource::stream, -5, false);
             m.recordCommitFrameSelected(ScrollingCaptureCommitFrameSource::stream, 41, true);
             m.recordCommitFrameSelected(ScrollingCaptureCommitFrameSource::stillFallback, std::nullopt, false);
         },
         {{u"streamCommitFrames"_s, u"2"_s}, {u"stillFallbackCommitFrames"_s, u"1"_s}, {u"duplicateCommitFrames"_s, u"1"_s},
          {u"commitFrameAgeAvgMs"_s, u"21"_s}, {u"commitFrameAgeMaxMs"_s, u"41"_s}}},
        {"finalizing counted once",
         [](Metrics& m) {
             m.recordFinalizingCompleted(5.0);
             m.recordFinalizingStarted(1.0);
             m.recordFinalizingCompleted(1.25);
             m.recordFinalizingCompleted(9.0);
         },
         {{u"finalizingStarts"_s, u"1"_s}, {u"finalizingAvgMs"_s, u"250"_s}}},
        {"live preview starts and failures",
         [](Metrics& m) {
             m.recordLivePreviewStart(true);
             m.recordLivePreviewStart(false);
             m.recordLivePreviewFallbackActivation();
             m.recordLivePreviewFailure();
         },
         {{u"livePreviewStarts"_s, u"2"_s}, {u"livePreviewStartFailures"_s, u"1"_s}, {u"livePreviewFallbacks"_s, u"2"_s},
          {u"livePreviewFailures"_s, u"1"_s}}},
    };
    for (const auto& c : cases) {
        Metrics m(0.0);
        c.record(m);
        const QMap<QString, QString> summary = m.summaryContext(u"done"_s, 1.0);
        EXPECT_EQ(summary.size(), 50) << c.name;
        for (auto it = c.shown.cbegin(); it != c.shown.cend(); ++it)
            EXPECT_EQ(summary.value(it.key()), it.value()) << c.name << ": " << it.key().toStdString();
    }
}

TEST(ScrollingCaptureSessionMetrics, TheStreakEndsWithASuccessfulStitchButNotWithNoMovement)
{
    Metrics m(0.0);
    for (int i = 0; i < 3; ++i)
        refresh(m, Outcome::ignoredAlignmentFailed());
    refresh(m, Outcome::ignoredNoMovement());
    EXPECT_EQ(m.currentAlignmentFailureStreak(), 3);
    refresh(m, Outcome::appended(5));
    EXPECT_EQ(m.currentAlignmentFailureStreak(), 0);
    EXPECT_EQ(m.alignmentFailureStreakMax, 3);
}

TEST(ScrollingCaptureSessionMetrics, LogsItsSummaryOnlyAfterActivity)
{
    TestLogger log;
    Metrics idle(0.0);
    // The coordinator's own counters alone are no activity.
    idle.recordCommitScheduled();
    idle.recordAutoScrollTick();
    EXPECT_FALSE(idle.log(log, u"cancel"_s, 1.0));

    const struct {
        const char* name;
        std::function<void(Metrics&)> record;
    } activities[] = {
        {"scroll", [](Metrics& m) { m.recordScrollEvent(3); }},
        {"preview start", [](Metrics& m) { m.recordLivePreviewStart(false); }},
        {"live frame", [](Metrics& m) { m.recordLivePreviewFramePublished(1, 1); }},
        {"refresh", [](Metrics& m) { m.recordRefreshFailure(u"r"_s, 0, 0, 0); }},
        {"finalizing", [](Metrics& m) { m.recordFinalizingStarted(0.5); }},
        {"escape", [](Metrics& m) { m.recordPreStartEscapeCancel(); }},
    };
    for (const auto& a : activities) {
        Metrics m(0.0);
        a.record(m);
        EXPECT_TRUE(m.hadActivity()) << a.name;
    }

    Metrics active(10.0);
    active.recordScrollEvent(12.5);
    EXPECT_TRUE(active.log(log, u"copy"_s, 12.0));
    const QStringList lines = log.lines().filter(u"Scrolling capture session metrics"_s);
    ASSERT_EQ(lines.size(), 1) << log.lines().join(u'\n').toStdString();
    for (const QString& part : {u"[INF][CAPTURE]"_s, u"reason=copy"_s, u"durationSeconds=2.00"_s, u"scrollDistancePoints=12.5"_s})
        EXPECT_TRUE(lines[0].contains(part)) << part.toStdString() << " in " << lines[0].toStdString();
}
