// The editor's timeline on the X server over a state as App wires it: real clicks and drags on the
// strip row scrub the real player, the trim handles drag, snap and draw, and the track rows sit
// under the strip.

#include "Features/VideoEditor/Components/VideoEditorSegmentTrack.h"
#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"
#include "Features/VideoEditor/Components/VideoEditorTimelineTrackRows.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineFrameStrip.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTrimHandlesView.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/Core/SteadyClock.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"
#include "VideoEditorViewRig.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 150 frames at 30 per second (5 s) on a 600-point timeline: 120 points a second, 4 a frame.
constexpr int kTimelineScreenWidth = 600;
constexpr int kTimelineScreenFrames = 150;
constexpr int kTimelineScreenFps = 30;

bool timelineScreenNear(MediaTime time, double seconds) { return std::abs(time.seconds() - seconds) <= 1.0 / 600 + 1e-9; }

// A loaded state over a binary-counter clip and its timeline shown in a window of its own, with
// plain stand-ins for the track rows.
struct TimelineScreenRig {
    explicit TimelineScreenRig(const QString& name = u"Recording.mp4"_s)
    {
        path = dir.filePath(name);
        if (!TestVideos::writeBinaryCounterVideo(path, kTimelineScreenFrames, kTimelineScreenFps, QSize(320, 180)))
            return;
        state = loadedVideoEditorState(path);
    }

    void show(VideoEditorVideoTimelineView::TrackRows rows = standInRows())
    {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        timeline = new VideoEditorVideoTimelineView(*state, std::move(rows), &window);
        column->addWidget(timeline);
        column->addStretch(1);
        window.setGeometry(100, 100, kTimelineScreenWidth, 160);
        window.setAutoFillBackground(true);
        QPalette backdrop = window.palette();
        backdrop.setColor(QPalette::Window, QColor(48, 48, 48));
        window.setPalette(backdrop);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(input.isConnected());
        ASSERT_EQ(timeline->width(), kTimelineScreenWidth);
    }

    static VideoEditorVideoTimelineView::TrackRows standInRows()
    {
        const auto row = [](QColor colour) {
            return [colour](VideoEditorState&, QWidget* parent) {
                auto* w = new QWidget(parent);
                w->setAutoFillBackground(true);
                QPalette p = w->palette();
                p.setColor(QPalette::Window, colour);
                w->setPalette(p);
                return w;
            };
        };
        return {.zoom = row(QColor(40, 90, 200)), .speed = row(QColor(220, 130, 30))};
    }

    // The root position of a point of the strip row (y from the row's top).
    QPoint onStrip(int x, int y = 32) const { return timeline->stripRow()->mapToGlobal(QPoint(x, y)); }

    void click(QPoint at)
    {
        input.move(at);
        QTest::qWait(30);
        input.button(1, true);
        QTest::qWait(30);
        input.button(1, false);
        QTest::qWait(50);
    }

    // Moves the pressed pointer to `at` and waits for `changed`.
    bool moveUntil(QPoint at, const std::function<bool()>& changed)
    {
        input.move(at);
        return QTest::qWaitFor(changed, 3000);
    }

    int shownFrame() { return TestVideos::binaryCounterIndex(state->player().currentFrame()); }
    // The time the timeline maps `x` to, and the frame of the clip that holds it.
    double secondsAt(double x) const
    {
        return VideoEditorTimelineGeometry::time(x, kTimelineScreenWidth, state->duration()).seconds();
    }
    int frameAt(double x) const
    {
        return std::min(kTimelineScreenFrames - 1, int(std::floor(secondsAt(x) * kTimelineScreenFps + 1e-6)));
    }
    double xOf(double seconds) const { return VideoEditorTimelineGeometry::offset(editorSeconds(seconds), state->duration(), kTimelineScreenWidth); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<VideoEditorState> state;
    QWidget window;
    VideoEditorVideoTimelineView* timeline = nullptr;
    XTestInput input {qEnvironmentVariable("DISPLAY")};
};

#define TIMELINE_SCREEN_REQUIRE_CLIP(rig)                                                     \
    DZ_REQUIRE_X11();                                                                  \
    if (!TestVideos::available())                                                      \
        GTEST_SKIP() << "ffmpeg is not installed";                                     \
    ASSERT_TRUE((rig).state) << "the clip did not load";

}  // namespace

// A click anywhere on the strip puts the playhead under the pointer and the player on that frame.
TEST(VideoEditorTimelineX11, AClickOnTheStripMovesThePlayheadAndThePlayerShowsThatFrame)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.show();
    for (const int x : {302, 122, 2, 598}) {
        rig.click(rig.onStrip(x));
        const double seconds = rig.secondsAt(x);
        ASSERT_TRUE(QTest::qWaitFor([&] { return timelineScreenNear(rig.state->playbackState().currentTime(), seconds); }, 3000))
            << x << ": " << rig.state->playbackState().currentTime().seconds();
        EXPECT_FALSE(rig.state->playbackState().isScrubbing());
        EXPECT_TRUE(QTest::qWaitFor([&] { return rig.shownFrame() == rig.frameAt(x); }, 5000))
            << x << ": the player shows " << rig.shownFrame() << ", not " << rig.frameAt(x);
        EXPECT_NEAR(rig.timeline->playheadRect().center().x(), x, 0.2);
    }
}

// Presses in the dimmed areas land on the kept range's ends, and a drag that leaves the timeline
// keeps asking for its ends.
TEST(VideoEditorTimelineX11, PressesAndDragsOutsideTheKeptRangeStopAtItsEnds)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.state->setTrimStart(editorSeconds(2), true);
    rig.state->setTrimEnd(editorSeconds(4), true);
    rig.show();

    rig.click(rig.onStrip(60));  // 0.5 s, left of the start handle
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.state->playbackState().currentTime().isSameTime(editorSeconds(2)); }, 3000));
    rig.click(rig.onStrip(560));  // 4.67 s, right of the end handle
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.state->playbackState().currentTime().isSameTime(editorSeconds(4)); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.shownFrame() == 120; }, 5000)) << rig.shownFrame();

    rig.input.move(rig.onStrip(300));
    QTest::qWait(30);
    rig.input.button(1, true);
    ASSERT_TRUE(rig.moveUntil(rig.onStrip(301),
                              [&] { return timelineScreenNear(rig.state->playbackState().currentTime(), rig.secondsAt(301)); }));
    EXPECT_TRUE(rig.moveUntil(rig.onStrip(-80), [&] {
        return rig.state->playbackState().currentTime().isSameTime(editorSeconds(2));
    }));
    EXPECT_TRUE(rig.moveUntil(rig.onStrip(kTimelineScreenWidth + 80), [&] {
        return rig.state->playbackState().currentTime().isSameTime(editorSeconds(4));
    }));
    rig.input.button(1, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.state->playbackState().isScrubbing(); }, 3000));
}

// A handle drag writes the trim on every move, snaps to where the playhead stood when the drag
// began (also after the state moved the playhead along), is white while dragged, and leaves one
// undo step per move that changed the trim.
TEST(VideoEditorTimelineX11, AHandleDragSnapsToThePlayheadAndRecordsEveryMove)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.show();
    rig.state->seek(editorSeconds(2));
    QTest::qWait(50);
    const double playheadX = rig.xOf(2);  // 240 for 5 s
    const auto expectedStart = [&](int x) { return std::abs(x - playheadX) <= 10 ? 2.0 : rig.secondsAt(x); };
    ASSERT_FALSE(rig.state->canUndo());
    VideoEditorVideoTrimHandlesView* handles = rig.timeline->trimHandles();

    rig.input.move(rig.onStrip(7));  // on the start handle (0 … 14)
    QTest::qWait(30);
    rig.input.button(1, true);
    QTest::qWait(30);
    // Under the drag distance: nothing moves yet.
    rig.input.move(rig.onStrip(14));
    QTest::qWait(100);
    EXPECT_FALSE(handles->isDraggingStart());
    EXPECT_TRUE(rig.state->timeline().trimStart().isSameTime(editorSeconds(0)));

    int moves = 0;
    for (const int x : {60, 120, 180, 230}) {
        const MediaTime before = rig.state->timeline().trimStart();
        ASSERT_TRUE(rig.moveUntil(rig.onStrip(x), [&] { return !rig.state->timeline().trimStart().isSameTime(before); })) << x;
        ++moves;
        EXPECT_TRUE(timelineScreenNear(rig.state->timeline().trimStart(), expectedStart(x))) << x;
    }
    EXPECT_TRUE(handles->isDraggingStart());
    // Dragged past the playhead: the state moves the playhead to the new start.
    ASSERT_TRUE(rig.moveUntil(rig.onStrip(300), [&] { return timelineScreenNear(rig.state->timeline().trimStart(), rig.secondsAt(300)); }));
    ++moves;
    EXPECT_TRUE(timelineScreenNear(rig.state->playbackState().currentTime(), rig.secondsAt(300)));
    // Back within 10 points of where the playhead stood: the start snaps to 2 s exactly.
    ASSERT_TRUE(rig.moveUntil(rig.onStrip(int(std::round(playheadX)) + 10),
                              [&] { return rig.state->timeline().trimStart().isSameTime(editorSeconds(2)); }));
    ++moves;

    // The dragged handle is white, over its whole height but for the chevron.
    const QImage dragging = rig.timeline->grab().toImage();
    const QRectF startHandle = handles->trimLayout().startHandle;
    EXPECT_EQ(dragging.pixelColor(QPointF(startHandle.left() + 2, 12).toPoint()), QColor(Qt::white));
    rig.input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handles->isDraggingStart(); }, 3000));
    const QImage released = rig.timeline->grab().toImage();
    EXPECT_EQ(released.pixelColor(QPointF(startHandle.left() + 2, 12).toPoint()), QColor(255, 204, 0));
    EXPECT_TRUE(rig.state->timeline().trimStart().isSameTime(editorSeconds(2)));

    int steps = 0;
    while (rig.state->canUndo()) {
        rig.state->undo();
        ++steps;
    }
    EXPECT_EQ(steps, moves);
    EXPECT_TRUE(rig.state->timeline().trimStart().isSameTime(editorSeconds(0)));
}

// The end handle mirrors the start: it stops one second after the start and snaps too.
TEST(VideoEditorTimelineX11, TheEndHandleStopsOneSecondAfterTheStart)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.state->setTrimStart(editorSeconds(1), true);
    rig.show();
    rig.state->seek(editorSeconds(3));

    rig.input.move(rig.onStrip(594));  // on the end handle (586 … 600)
    QTest::qWait(30);
    rig.input.button(1, true);
    QTest::qWait(30);
    ASSERT_TRUE(rig.moveUntil(rig.onStrip(int(std::round(rig.xOf(3))) + 6),
                              [&] { return rig.state->timeline().trimEnd().isSameTime(editorSeconds(3)); }));
    ASSERT_TRUE(rig.moveUntil(rig.onStrip(20), [&] { return rig.state->timeline().trimEnd().isSameTime(editorSeconds(2)); }));
    rig.input.button(1, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.timeline->trimHandles()->isDraggingEnd(); }, 3000));
    // The playhead was moved into the shorter range.
    EXPECT_TRUE(rig.state->playbackState().currentTime().isSameTime(editorSeconds(2)));
}

// Scrubbing while playing pauses at the first change, once, and leaves the player paused.
TEST(VideoEditorTimelineX11, ScrubbingWhilePlayingPausesOnceAndStaysPaused)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.show();
    rig.state->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->player().isPlaying(); }, 3000));
    QSignalSpy playing(&rig.state->playbackState(), &VideoEditorPlaybackState::isPlayingChanged);
    QSignalSpy scrubbing(&rig.state->playbackState(), &VideoEditorPlaybackState::isScrubbingChanged);

    rig.input.move(rig.onStrip(100));
    QTest::qWait(30);
    rig.input.button(1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state->playbackState().isPlaying(); }, 3000));
    EXPECT_TRUE(rig.state->playbackState().isScrubbing());
    for (const int x : {150, 200, 250}) {
        EXPECT_TRUE(rig.moveUntil(rig.onStrip(x), [&] { return timelineScreenNear(rig.state->playbackState().currentTime(), rig.secondsAt(x)); }))
            << x;
        EXPECT_TRUE(rig.state->playbackState().isScrubbing());
    }
    rig.input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state->playbackState().isScrubbing(); }, 3000));
    EXPECT_EQ(playing.count(), 1);
    EXPECT_EQ(scrubbing.count(), 2);  // on at the press, off at the release

    QTest::qWait(300);
    EXPECT_FALSE(rig.state->playbackState().isPlaying());
    EXPECT_FALSE(rig.state->player().isPlaying());
    EXPECT_TRUE(timelineScreenNear(rig.state->playbackState().currentTime(), rig.secondsAt(250)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.shownFrame() == rig.frameAt(250); }, 5000)) << rig.shownFrame();
}

// The track rows lie under the strip at the row heights, follow their switches, and a press on
// them does not scrub.
TEST(VideoEditorTimelineX11, TrackRowsSitUnderTheStripAndDoNotScrub)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    rig.show();
    EXPECT_EQ(rig.timeline->height(), 140);
    EXPECT_EQ(rig.timeline->zoomRow()->geometry(), QRect(0, 70, kTimelineScreenWidth, 32));
    EXPECT_EQ(rig.timeline->speedRow()->geometry(), QRect(0, 108, kTimelineScreenWidth, 32));

    const MediaTime before = rig.state->playbackState().currentTime();
    rig.click(rig.timeline->mapToGlobal(QPoint(400, 85)));
    rig.click(rig.timeline->mapToGlobal(QPoint(400, 124)));
    rig.click(rig.timeline->mapToGlobal(QPoint(400, 67)));  // the gap between rows
    QTest::qWait(100);
    EXPECT_TRUE(rig.state->playbackState().currentTime().isSameTime(before));
    EXPECT_FALSE(rig.state->playbackState().isScrubbing());

    rig.state->timeline().setZoomTrackVisible(false);
    EXPECT_EQ(rig.timeline->height(), 102);
    EXPECT_FALSE(rig.timeline->zoomRow()->isVisible());
    EXPECT_EQ(rig.timeline->speedRow()->geometry(), QRect(0, 70, kTimelineScreenWidth, 32));
    rig.state->timeline().setSpeedTrackVisible(false);
    EXPECT_EQ(rig.timeline->height(), 64);
    EXPECT_FALSE(rig.timeline->speedRow()->isVisible());
}

// The editor's own rows are the zoom and the speed tracks: a click on each adds its segment at
// the clicked time (after the double-click wait), and neither scrubs.
TEST(VideoEditorTimelineX11, TheEditorsRowsAreTheSegmentTracks)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    ManualSteadyClock clock;
    rig.show(videoEditorTimelineTrackRows(clock));
    auto* zoom = qobject_cast<VideoEditorSegmentTrack*>(rig.timeline->zoomRow());
    auto* speed = qobject_cast<VideoEditorSegmentTrack*>(rig.timeline->speedRow());
    ASSERT_TRUE(zoom && speed);
    EXPECT_EQ(zoom->kind(), SegmentTrackKind::zoom);
    EXPECT_EQ(speed->kind(), SegmentTrackKind::speed);

    rig.click(rig.timeline->mapToGlobal(QPoint(300, 85)));  // 2.5 s of 5
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().zoomSegments().size() == 1; }, 3000));
    EXPECT_NEAR(rig.state->timeline().zoomSegments().front().startTime, 1.5, 0.02);
    rig.click(rig.timeline->mapToGlobal(QPoint(300, 124)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().speedSegments().size() == 1; }, 3000));
    EXPECT_NEAR(rig.state->timeline().speedSegments().front().startTime, 1.0, 0.02);
    EXPECT_NEAR(rig.state->playbackState().currentTime().seconds(), 0, 1e-9);
}

// Without factories there are no rows; a GIF named in capitals never shows the speed row.
TEST(VideoEditorTimelineX11, RowsWithoutAFactoryAndTheSpeedRowOfAGIF)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString lower = dir.filePath(u"made.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(lower, 0.5, 25, QSize(64, 32)));
    const QString gif = dir.filePath(u"CLIP.GIF"_s);
    ASSERT_TRUE(QFile::rename(lower, gif));
    auto state = loadedVideoEditorState(gif);
    ASSERT_TRUE(state);
    ASSERT_TRUE(state->isGIF());
    VideoEditorVideoTimelineView withRows(*state, TimelineScreenRig::standInRows());
    withRows.resize(400, withRows.height());
    EXPECT_EQ(withRows.height(), 102);
    EXPECT_FALSE(withRows.speedRow()->isVisibleTo(&withRows));
    EXPECT_TRUE(withRows.zoomRow()->isVisibleTo(&withRows));

    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorVideoTimelineView bare(*rig.state, VideoEditorVideoTimelineView::TrackRows{});
    EXPECT_EQ(bare.height(), 64);
    EXPECT_EQ(bare.zoomRow(), nullptr);
    EXPECT_EQ(bare.speedRow(), nullptr);
}

// The drawing: the strip's frames, the dimmed ends, the yellow frame and handles and the red
// playhead, under the rounded clip.
TEST(VideoEditorTimelineX11, TheStripRowIsDrawnAsItShould)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    QSignalSpy strip(&rig.state->frameStrip(), &VideoEditorFrameStrip::extractionFinished);
    rig.state->extractFrames();
    ASSERT_TRUE(strip.wait(20000));
    rig.state->setTrimStart(editorSeconds(1), true);
    rig.state->setTrimEnd(editorSeconds(4), true);
    rig.show();
    rig.state->seek(editorSeconds(2.5));
    QTest::qWait(100);

    const QImage shot = rig.timeline->grab().toImage();
    ASSERT_TRUE(shot.save(rig.dir.filePath(u"timeline.png"_s)));
    // The playhead, 2 points wide centred on its time's x, runs the whole strip row.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 110 && c.blue() < 110; };
    const int playheadX = int(std::round(rig.xOf(2.5)));
    for (const int y : {1, 32, 62})
        EXPECT_TRUE(red(shot.pixelColor(playheadX, y))) << y << " " << shot.pixelColor(playheadX, y).name().toStdString();
    EXPECT_FALSE(red(shot.pixelColor(playheadX + 3, 32)));
    // The kept-range frame's top line, the handles.
    const QColor yellow(255, 204, 0);
    EXPECT_EQ(shot.pixelColor(200, 3), yellow);
    EXPECT_EQ(shot.pixelColor(int(rig.xOf(1)), 10), yellow);
    EXPECT_EQ(shot.pixelColor(int(rig.xOf(4)), 10), yellow);
    EXPECT_FALSE(rig.timeline->frameStrip()->showsLoading());

    // The dimming halves the light of the frames left of the start: a light pixel there, once
    // the whole clip is kept, is half as light under the dimming.
    rig.state->setTrimStart(editorSeconds(0), false);
    const QImage whole = rig.timeline->grab().toImage();
    int light = -1;
    for (int x = 20; x < int(rig.xOf(1)) - 20 && light < 0; ++x)
        if (whole.pixelColor(x, 32).lightness() > 150)
            light = x;
    ASSERT_GE(light, 0) << "no light pixel in the strip's first frames";
    EXPECT_NEAR(shot.pixelColor(light, 32).lightness(), whole.pixelColor(light, 32).lightness() / 2.0, 12) << light;
}

// The timeline the editor builds without rows of its own shows the zoom and the speed tracks.
TEST(VideoEditorTimelineX11, TheDefaultTimelineShowsTheSegmentTracks)
{
    TimelineScreenRig rig;
    TIMELINE_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorVideoTimelineView timeline(*rig.state);
    auto* zoom = qobject_cast<VideoEditorSegmentTrack*>(timeline.zoomRow());
    auto* speed = qobject_cast<VideoEditorSegmentTrack*>(timeline.speedRow());
    ASSERT_TRUE(zoom && speed);
    EXPECT_EQ(zoom->kind(), SegmentTrackKind::zoom);
    EXPECT_EQ(speed->kind(), SegmentTrackKind::speed);
    EXPECT_EQ(timeline.height(), 140);
}
