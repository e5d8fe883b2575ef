#include "Features/VideoEditor/VideoEditorFrameStrip.h"
#include "Features/VideoEditor/VideoEditorTimeline.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MediaTime seconds(double s) { return MediaTime::fromSeconds(s, 600); }

// A time line over a source of `length` seconds, kept whole, with a playhead of the test's own.
struct TimelineRig {
    explicit TimelineRig(double length, bool tracking = false)
        : hasTracking(tracking)
        , timeline({logger, [this] { return playhead; },
                    [this](MediaTime t) {
                        seeks.push_back(t.seconds());
                        playhead = t;
                    },
                    [this] { return hasTracking; }})
    {
        timeline.setDuration(seconds(length));
        timeline.assignTrimStart(seconds(0));
        timeline.assignTrimEnd(seconds(length));
    }
    int count(const QString& message)
    {
        int n = 0;
        for (const QString& line : logger.lines())
            n += line.contains(message);
        return n;
    }
    TestLogger logger;
    MediaTime playhead;
    std::vector<double> seeks;
    bool hasTracking;
    VideoEditorTimeline timeline;
};

TEST(VideoEditorTimelineTest, TrimKeepsAtLeastOneSecondInsideTheSource)
{
    struct Case {
        double start, end, ask;
        bool isStart;
        double expected;
    } cases[] = {
        {0, 10, 9.5, true, 9},   // past trimEnd − 1 s
        {0, 10, -3, true, 0},
        {4, 10, 4.5, false, 5},  // before trimStart + 1 s
        {0, 10, 12, false, 10},  // past the source's end
        {2, 8, 3, true, 3},
    };
    for (const Case& c : cases) {
        TimelineRig rig(10);
        rig.timeline.assignTrimStart(seconds(c.start));
        rig.timeline.assignTrimEnd(seconds(c.end));
        if (c.isStart)
            rig.timeline.setTrimStart(seconds(c.ask), true);
        else
            rig.timeline.setTrimEnd(seconds(c.ask), true);
        EXPECT_DOUBLE_EQ((c.isStart ? rig.timeline.trimStart() : rig.timeline.trimEnd()).seconds(), c.expected)
            << c.start << ".." << c.end << " asked " << c.ask;
    }
    // A source under a second keeps 0 ≤ start ≤ end ≤ length.
    TimelineRig shortRig(0.4);
    shortRig.timeline.setTrimStart(seconds(0.3), true);
    shortRig.timeline.setTrimEnd(seconds(0.1), true);
    EXPECT_DOUBLE_EQ(shortRig.timeline.trimStart().seconds(), 0);
    EXPECT_DOUBLE_EQ(shortRig.timeline.trimEnd().seconds(), 0.4);
}

TEST(VideoEditorTimelineTest, TrimRecordsOnlyRealChangesAndMovesAPlayheadLeftOutside)
{
    TimelineRig rig(10);
    rig.playhead = seconds(5);
    rig.timeline.setTrimStart(seconds(0), true);  // unchanged
    rig.timeline.setTrimStart(seconds(2), false);
    EXPECT_FALSE(rig.timeline.history().canUndo());
    EXPECT_TRUE(rig.seeks.empty());  // the playhead stays inside

    rig.timeline.setTrimStart(seconds(6), true);
    EXPECT_EQ(rig.seeks, std::vector<double>{6});
    rig.timeline.setTrimEnd(seconds(7), true);
    EXPECT_EQ(rig.seeks, (std::vector<double>{6}));  // the playhead (6) is inside
    rig.playhead = seconds(9);
    rig.timeline.setTrimEnd(seconds(8), true);
    EXPECT_EQ(rig.seeks, (std::vector<double>{6, 8}));
    ASSERT_EQ(rig.timeline.history().undoStack().size(), 3);

    // Undo and redo write the values back exactly, without seeking.
    rig.timeline.undo();
    rig.timeline.undo();
    rig.timeline.undo();
    EXPECT_DOUBLE_EQ(rig.timeline.trimStart().seconds(), 2);
    EXPECT_DOUBLE_EQ(rig.timeline.trimEnd().seconds(), 10);
    rig.timeline.redo();
    EXPECT_DOUBLE_EQ(rig.timeline.trimStart().seconds(), 6);
    EXPECT_EQ(rig.seeks.size(), 2u);
}

TEST(VideoEditorTimelineTest, NewZoomsFitTheSourceAndFollowThePointerWhenThereIsATrack)
{
    struct Case {
        double length, at, start, duration;
    } cases[] = {{10, 0.4, 0, 2}, {10, 10, 9, 1}, {10, 5, 4, 2}, {0.3, 0.2, 0, 0.3}, {0.3, 7, 0, 0.3}};
    for (const Case& c : cases) {
        TimelineRig rig(c.length);
        const QUuid id = rig.timeline.addZoom(c.at);
        ASSERT_EQ(rig.timeline.zoomSegments().size(), 1);
        const ZoomSegment& z = rig.timeline.zoomSegments().front();
        EXPECT_NEAR(z.startTime, c.start, 1e-9) << c.length << " at " << c.at;
        EXPECT_NEAR(z.duration, c.duration, 1e-9) << c.length << " at " << c.at;
        EXPECT_EQ(z.zoomType, ZoomType::manual);
        EXPECT_EQ(rig.timeline.selectedZoomId(), id);
    }
    TimelineRig tracked(10, true);
    tracked.timeline.addZoom(3);
    EXPECT_EQ(tracked.timeline.zoomSegments().front().zoomType, ZoomType::auto_);
    EXPECT_EQ(tracked.count(u"Adding zoom segment"_s), 1);
}

TEST(VideoEditorTimelineTest, ZoomUpdatesAreClampedAndNeverRecorded)
{
    TimelineRig rig(10);
    const QUuid id = rig.timeline.addZoom(5);
    rig.timeline.history().clearUndoHistory();
    ZoomSegmentUpdate update;
    update.zoomLevel = 10;
    update.zoomCenter = QPointF(-0.2, 1.3);
    update.duration = 0.1;
    update.followSpeed = 5;
    update.focusMargin = 0;
    rig.timeline.updateZoom(id, update);
    ZoomSegment z = rig.timeline.zoomSegments().front();
    EXPECT_EQ(z.zoomLevel, 4);
    EXPECT_EQ(z.zoomCenter, QPointF(0, 1));
    EXPECT_EQ(z.duration, 0.5);
    EXPECT_EQ(z.followSpeed, 1);
    EXPECT_DOUBLE_EQ(z.focusMargin, 0.2);

    ZoomSegmentUpdate start;
    start.startTime = 12;
    start.zoomLevel = 0.5;
    rig.timeline.updateZoom(id, start);
    z = rig.timeline.zoomSegments().front();
    EXPECT_EQ(z.startTime, 9.5);
    EXPECT_EQ(z.duration, 0.5);  // a start alone keeps the length
    EXPECT_EQ(z.zoomLevel, 1);

    rig.timeline.toggleZoomEnabled(id);
    rig.timeline.setZoomMode(id, ZoomType::auto_);  // no pointer track: ignored
    EXPECT_FALSE(rig.timeline.zoomSegments().front().isEnabled);
    EXPECT_EQ(rig.timeline.zoomSegments().front().zoomType, ZoomType::manual);
    EXPECT_FALSE(rig.timeline.history().canUndo());

    // An unknown id logs the removal and does nothing else.
    rig.timeline.removeZoom(QUuid::createUuid());
    EXPECT_EQ(rig.count(u"Removing zoom segment"_s), 1);
    EXPECT_FALSE(rig.timeline.history().canUndo());
}

TEST(VideoEditorTimelineTest, SpeedSegmentsFindRoomBetweenTheirEnabledNeighbours)
{
    struct Case {
        double neighbourStart, neighbourEnd;
        bool neighbourEnabled;
        std::optional<std::pair<double, double>> fitted;  // start, duration for a request of 2…5
    } cases[] = {
        {3, 4, true, std::nullopt},      // the midpoint 3.5 lies inside it
        {1, 3, true, std::pair {3.0, 2.0}},
        {4, 6, true, std::pair {2.0, 2.0}},
        {3, 4, false, std::pair {2.0, 3.0}},  // a disabled one does not block
        {12, 14, true, std::pair {2.0, 3.0}},  // outside the kept range
    };
    for (const Case& c : cases) {
        TimelineRig rig(10);
        rig.timeline.assignSpeedSegments(
            {SpeedSegment(QUuid::createUuid(), c.neighbourStart, c.neighbourEnd - c.neighbourStart, 2, c.neighbourEnabled)});
        const auto fitted = rig.timeline.clampedSpeedRange(2, 5, std::nullopt);
        ASSERT_EQ(fitted.has_value(), c.fitted.has_value()) << c.neighbourStart;
        if (fitted) {
            EXPECT_NEAR(fitted->first, c.fitted->first, 1e-9);
            EXPECT_NEAR(fitted->second, c.fitted->second, 1e-9);
        }
    }
    TimelineRig tiny(10);
    tiny.timeline.assignTrimStart(seconds(3));
    tiny.timeline.assignTrimEnd(seconds(3.4));
    EXPECT_FALSE(tiny.timeline.addSpeed(3.0, 3.4, 2).has_value());
    EXPECT_EQ(tiny.count(u"Speed segment add rejected (no room)"_s), 1);
}

TEST(VideoEditorTimelineTest, SpeedEditsClampRecordAndLeaveNoRoomMovesAlone)
{
    TimelineRig rig(10);
    const auto id = rig.timeline.addSpeed(0.5);
    ASSERT_TRUE(id);
    SpeedSegment s = rig.timeline.speedSegments().front();
    EXPECT_EQ(s.startTime, 0);
    EXPECT_EQ(s.duration, 2);
    EXPECT_EQ(s.rate, 2);
    EXPECT_EQ(rig.timeline.selectedSpeedId(), id);

    rig.timeline.updateSpeed(*id, 20, std::nullopt, std::nullopt);
    EXPECT_EQ(rig.timeline.speedSegments().front().rate, 8);
    rig.timeline.updateSpeed(*id, 0.1, std::nullopt, std::nullopt);
    EXPECT_EQ(rig.timeline.speedSegments().front().rate, 0.25);
    const auto records = rig.timeline.history().undoStack().size();
    rig.timeline.updateSpeed(*id, 0.25, std::nullopt, std::nullopt);  // no change
    EXPECT_EQ(rig.timeline.history().undoStack().size(), records);

    // A second segment from 5 s; moving the first onto it fails, its rate included.
    const auto other = rig.timeline.addSpeed(5, 7, 3);
    ASSERT_TRUE(other);
    rig.timeline.updateSpeed(*id, 4, 5.5, 1);
    EXPECT_EQ(rig.timeline.speedSegments().front().rate, 0.25);
    EXPECT_EQ(rig.timeline.speedSegments().front().startTime, 0);

    rig.timeline.addSpeed(8.5);
    rig.timeline.removeAllSpeeds();
    EXPECT_TRUE(rig.timeline.speedSegments().isEmpty());
    EXPECT_EQ(rig.count(u"Removing speed segment"_s), 3);
    EXPECT_FALSE(rig.timeline.selectedSpeedId());
    // Undo brings them back one at a time, each where it stood.
    rig.timeline.undo();
    EXPECT_EQ(rig.timeline.speedSegments().size(), 1);
    rig.timeline.undo();
    rig.timeline.undo();
    ASSERT_EQ(rig.timeline.speedSegments().size(), 3);
    EXPECT_EQ(rig.timeline.speedSegments()[0].id(), *id);
    EXPECT_EQ(rig.timeline.speedSegments()[1].id(), *other);
}

TEST(VideoEditorTimelineTest, UndoOfARemovalPutsTheSegmentBackWhereItStood)
{
    TimelineRig rig(20);
    const QUuid a = rig.timeline.addZoom(2);
    const QUuid b = rig.timeline.addZoom(3);  // overlaps a: list order decides which shows
    const QUuid c = rig.timeline.addZoom(10);
    rig.timeline.removeZoom(b);
    rig.timeline.undo();
    auto ids = [&] {
        QList<QUuid> out;
        for (const ZoomSegment& z : rig.timeline.zoomSegments())
            out.append(z.id());
        return out;
    };
    EXPECT_EQ(ids(), (QList<QUuid> {a, b, c}));
    rig.timeline.redo();
    EXPECT_EQ(ids(), (QList<QUuid> {a, c}));

    // Undoing the addition of the selected zoom clears the selection; redo leaves it unselected.
    EXPECT_EQ(rig.timeline.selectedZoomId(), c);
    rig.timeline.undo();  // the removal of b
    rig.timeline.undo();  // the addition of c
    EXPECT_FALSE(rig.timeline.selectedZoomId());
    rig.timeline.redo();
    EXPECT_EQ(ids().back(), c);
    EXPECT_FALSE(rig.timeline.selectedZoomId());
}

TEST(VideoEditorTimelineTest, TheHistoryKeepsFiftyEntriesAndANewEditDropsTheRedos)
{
    TimelineRig rig(100);
    for (int i = 1; i <= 51; ++i)
        rig.timeline.setTrimStart(seconds(i), true);
    EXPECT_EQ(rig.timeline.history().undoStack().size(), 50);
    EXPECT_EQ(std::get<EditorAction::TrimStart>(rig.timeline.history().undoStack().front().kind).old.seconds(), 1);
    for (int i = 0; i < 50; ++i)
        rig.timeline.undo();
    EXPECT_FALSE(rig.timeline.history().canUndo());
    EXPECT_DOUBLE_EQ(rig.timeline.trimStart().seconds(), 1);  // the first edit cannot be undone
    rig.timeline.undo();  // empty: nothing, no log line
    EXPECT_EQ(rig.count(u"Undo"_s), 50);

    rig.timeline.redo();
    rig.timeline.setTrimEnd(seconds(90), true);
    EXPECT_FALSE(rig.timeline.history().canRedo());

    // A speed update whose segment has gone changes nothing, yet keeps the stacks paired.
    TimelineRig speed(10);
    const auto id = speed.timeline.addSpeed(1, 3, 2);
    speed.timeline.updateSpeed(*id, 4, std::nullopt, std::nullopt);
    speed.timeline.assignSpeedSegments({});
    speed.timeline.undo();
    EXPECT_TRUE(speed.timeline.speedSegments().isEmpty());
    EXPECT_TRUE(speed.timeline.history().canRedo());
}

TEST(VideoEditorTimelineTest, TheSpeedMapFollowsTheTrimAndTheSegments)
{
    TimelineRig rig(10);
    EXPECT_FALSE(rig.timeline.hasSpeedSegments());
    rig.timeline.assignSpeedSegments({SpeedSegment(QUuid::createUuid(), 2, 2, 1, true),
                                      SpeedSegment(QUuid::createUuid(), 5, 2, 4, false)});
    EXPECT_FALSE(rig.timeline.hasSpeedSegments());
    EXPECT_DOUBLE_EQ(rig.timeline.effectiveOutputDuration().seconds(), 10);
    EXPECT_EQ(rig.timeline.currentPreviewRate(seconds(6)), 1);

    rig.timeline.addSpeed(4, 8, 2);
    EXPECT_TRUE(rig.timeline.hasSpeedSegments());
    EXPECT_DOUBLE_EQ(rig.timeline.effectiveOutputDuration().seconds(), 8);
    EXPECT_EQ(rig.timeline.currentPreviewRate(seconds(5)), 2);
    const SpeedTimeMap before = rig.timeline.speedTimeMap();
    rig.timeline.setTrimStart(seconds(5), true);
    EXPECT_NE(rig.timeline.speedTimeMap(), before);
    EXPECT_DOUBLE_EQ(rig.timeline.effectiveOutputDuration().seconds(), 3.5);
    EXPECT_EQ(rig.timeline.currentPreviewRate(seconds(5)), 2);  // trim-relative 0
}

} // namespace

TEST(FrameExtractionProfileTest, HeavyVideosGetFewerLooserFrames)
{
    struct Case {
        bool hasVideo;
        QSizeF size;
        std::optional<qint64> rate;
        FrameExtractionProfile expected;
    } cases[] = {
        {true, {3840, 2160}, 1'000'000, {12, 1.0 / 20, u"very-heavy"_s}},
        {true, {2560, 1440}, 20'000'000, {25, 0, u"default"_s}},  // 3,686,400 pixels: under 3.7 M
        {true, {2560, 1440}, 50'000'000, {16, 1.0 / 30, u"heavy"_s}},
        {true, {1920, 1080}, 50'000'000, {16, 1.0 / 30, u"heavy"_s}},
        {true, {1920, 1080}, std::nullopt, {25, 0, u"default"_s}},
        {true, {1920, 1080}, 80'000'000, {12, 1.0 / 20, u"very-heavy"_s}},
        {false, {0, 0}, std::nullopt, {25, 0, u"default-no-track"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameExtractionProfile::choose(c.hasVideo, c.size, c.rate), c.expected) << c.size.width();
    const auto times = FrameExtractionProfile::requestTimes(25, 10);
    ASSERT_EQ(times.size(), 25u);
    EXPECT_EQ(times.front(), 0);
    EXPECT_DOUBLE_EQ(times[1], 10.0 / 24);
    EXPECT_EQ(times.back(), 10);
    EXPECT_EQ(FrameExtractionProfile::requestTimes(1, 10), std::vector<double> {0});
}

// A drag's many writes inside one group are one undo step that goes back to before the drag;
// the steps recorded before it stay, and a drag that ends where it began leaves none.
TEST(VideoEditorTimelineTest, ADragGroupIsOneUndoStep)
{
    TimelineRig rig(20);
    const auto id = rig.timeline.addSpeed(2, 4, 2);
    ASSERT_TRUE(id);
    rig.timeline.setTrimEnd(seconds(18), true);
    ASSERT_EQ(rig.timeline.history().undoStack().size(), 2);

    rig.timeline.history().beginGroup();
    for (int i = 1; i <= 60; ++i)
        rig.timeline.updateSpeed(*id, std::nullopt, 2 + i * 0.1, std::nullopt);
    rig.timeline.history().endGroup();
    EXPECT_DOUBLE_EQ(rig.timeline.speedSegments().front().startTime, 8);
    ASSERT_EQ(rig.timeline.history().undoStack().size(), 3);
    rig.timeline.undo();
    EXPECT_DOUBLE_EQ(rig.timeline.speedSegments().front().startTime, 2);
    rig.timeline.redo();
    EXPECT_DOUBLE_EQ(rig.timeline.speedSegments().front().startTime, 8);

    rig.timeline.history().beginGroup();
    rig.timeline.updateSpeed(*id, std::nullopt, 9, std::nullopt);
    rig.timeline.updateSpeed(*id, std::nullopt, 8, std::nullopt);
    rig.timeline.history().endGroup();
    EXPECT_EQ(rig.timeline.history().undoStack().size(), 3);
    rig.timeline.undo();
    rig.timeline.undo();
    EXPECT_EQ(rig.timeline.trimEnd().seconds(), 20);  // the trim before the drags is still there
}

// Removing every zoom clears the selection and can be undone one zoom at a time.
TEST(VideoEditorTimelineTest, RemovingAllZoomsCanBeUndone)
{
    TimelineRig rig(20);
    const QUuid a = rig.timeline.addZoom(3);
    const QUuid b = rig.timeline.addZoom(9);
    rig.timeline.removeAllZooms();
    EXPECT_TRUE(rig.timeline.zoomSegments().isEmpty());
    EXPECT_FALSE(rig.timeline.selectedZoomId());
    rig.timeline.undo();
    rig.timeline.undo();
    ASSERT_EQ(rig.timeline.zoomSegments().size(), 2);
    EXPECT_EQ(rig.timeline.zoomSegments()[0].id(), a);
    EXPECT_EQ(rig.timeline.zoomSegments()[1].id(), b);
}
