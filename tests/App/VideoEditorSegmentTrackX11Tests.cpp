// The speed and zoom tracks over an editor state as App wires it, shown on the session's X server
// and driven with XTest: clicks add and select, double clicks open the rate picker or the zoom's
// settings, drags move segments with throttled writes that undo as one step, and the context
// menus follow the state.

#include "Features/VideoEditor/Components/VideoEditorSegmentTrack.h"
#include "Features/VideoEditor/Components/VideoEditorSpeedRatePicker.h"
#include "Platform/Core/SteadyClock.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "VideoEditorViewRig.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One track (or both) of `width` points over a clip of `seconds`, in a window of the test's own.
struct SegmentTrackRig {
    QTemporaryDir dir;
    std::unique_ptr<VideoEditorState> state;
    ManualSteadyClock clock;
    QWidget window;
    VideoEditorSegmentTrack* speed = nullptr;
    VideoEditorSegmentTrack* zoom = nullptr;
    std::unique_ptr<XTestInput> input;

    bool open(int seconds, int width)
    {
        const QString path = dir.filePath(u"Recording.mp4"_s);
        if (!TestVideos::writeBinaryCounterVideo(path, seconds * 10, 10, QSize(160, 90)))
            return false;
        state = loadedVideoEditorState(path);
        if (!state)
            return false;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        zoom = VideoEditorSegmentTrack::zoomTrack(*state, clock, &window);
        speed = VideoEditorSegmentTrack::speedTrack(*state, clock, &window);
        layout->addWidget(zoom);
        layout->addWidget(speed);
        window.setFixedWidth(width);
        window.move(60, 80);
        window.show();
        input = std::make_unique<XTestInput>(qEnvironmentVariable("DISPLAY"));
        return input->isConnected() && QTest::qWaitForWindowExposed(&window) && speed->width() == width;
    }
    QPoint global(VideoEditorSegmentTrack* track, double x) const { return track->mapToGlobal(QPoint(int(x), 16)); }
    // Moves the pointer and waits until the track has seen the move.
    bool moveTo(VideoEditorSegmentTrack* track, double x)
    {
        input->move(global(track, x));
        return QTest::qWaitFor([&] { return track->isHovering() && track->hoverLocation().x() == int(x); }, 3000);
    }
    void click(VideoEditorSegmentTrack* track, double x)
    {
        EXPECT_TRUE(moveTo(track, x)) << x;
        input->button(1, true);
        input->button(1, false);
    }
    void doubleClick(VideoEditorSegmentTrack* track, double x)
    {
        click(track, x);
        QTest::qWait(40);
        input->button(1, true);
        input->button(1, false);
    }
    // Long enough for a single click to act.
    static int clickWait() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 300; }
    // The right button's menu, as the track built it.
    QMenu* openMenu(VideoEditorSegmentTrack* track, double x)
    {
        QPointer<QMenu> menu;
        const QMetaObject::Connection shown =
            QObject::connect(track, &VideoEditorSegmentTrack::contextMenuShown, [&menu](QMenu* m) { menu = m; });
        EXPECT_TRUE(moveTo(track, x)) << x;
        input->button(3, true);
        input->button(3, false);
        const bool open = QTest::qWaitFor([&] { return menu && menu->isVisible(); }, 3000);
        QObject::disconnect(shown);
        return open ? menu.data() : nullptr;
    }
    const SpeedSegment& speedAt(qsizetype i) const { return state->timeline().speedSegments().at(i); }
};

// Saves a shot into the test's folder, and a copy for a look where DZ_TRACK_SHOT_DIR names a folder.
void saveSegmentTrackShot(const QTemporaryDir& dir, const QImage& shot, const QString& name)
{
    shot.save(dir.filePath(name));
    const QString folder = qEnvironmentVariable("DZ_TRACK_SHOT_DIR");
    if (!folder.isEmpty())
        shot.save(folder + u'/' + name);
}

QStringList segmentMenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? u"-"_s : a->text());
    return texts;
}

QAction* segmentMenuAction(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

#define SEGMENT_TRACK_RIG(rig, seconds, width)                              \
    DZ_REQUIRE_X11();                                                        \
    if (!TestVideos::available())                                           \
        GTEST_SKIP() << "ffmpeg is not installed";                          \
    SegmentTrackRig rig;                                                     \
    ASSERT_TRUE(rig.open(seconds, width))

} // namespace

// A 20 s clip on 400 points: a click at 200 adds 8.5…11.5 s at 2x drawn 64 points from 170; a
// click on a block selects it; a double click opens only the rate picker; a double click on empty
// track adds nothing.
TEST(VideoEditorSegmentTrackX11, SpeedClicksAddSelectAndOpenTheRatePicker)
{
    SEGMENT_TRACK_RIG(rig, 20, 400);
    VideoEditorSegmentTrack* track = rig.speed;

    rig.click(track, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().speedSegments().size() == 1; }, SegmentTrackRig::clickWait()));
    const SpeedSegment added = rig.speedAt(0);
    EXPECT_DOUBLE_EQ(added.startTime, 8.5);
    EXPECT_DOUBLE_EQ(added.duration, 3);
    EXPECT_EQ(added.rate, 2);
    EXPECT_TRUE(added.isEnabled);
    EXPECT_EQ(rig.state->timeline().selectedSpeedId(), added.id());
    EXPECT_EQ(track->drawnLayout(added.id()), (SegmentLayout {170, 234, 64}));

    // 2.5 s: the range 1…4 s, on empty track.
    rig.click(track, 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().speedSegments().size() == 2; }, SegmentTrackRig::clickWait()));
    EXPECT_DOUBLE_EQ(rig.speedAt(1).startTime, 1);
    EXPECT_EQ(rig.state->timeline().selectedSpeedId(), rig.speedAt(1).id());

    rig.click(track, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().selectedSpeedId() == added.id(); }, SegmentTrackRig::clickWait()));
    EXPECT_EQ(rig.state->timeline().speedSegments().size(), 2);

    // A double click on the second block: selected, the picker open over it, no click action.
    rig.doubleClick(track, 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return track->ratePicker() && track->ratePicker()->isVisible(); }, 3000));
    QTest::qWait(SegmentTrackRig::clickWait());
    EXPECT_EQ(track->ratePickerSegmentId(), rig.speedAt(1).id());
    EXPECT_EQ(rig.state->timeline().selectedSpeedId(), rig.speedAt(1).id());
    EXPECT_EQ(rig.state->timeline().speedSegments().size(), 2);

    // "4x" on the picker: the rate is 4 and the picker stays open with 4x current.
    VideoEditorSpeedRatePicker* picker = track->ratePicker();
    EXPECT_EQ(picker->rate(), 2);
    rig.input->move(picker->mapToGlobal(picker->presetRect(4).center().toPoint()));
    QTest::qWait(50);
    rig.input->button(1, true);
    rig.input->button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.speedAt(1).rate == 4; }, 3000));
    EXPECT_EQ(picker->rate(), 4);
    EXPECT_TRUE(picker->isVisible());
    saveSegmentTrackShot(rig.dir, picker->grab().toImage(), u"picker.png"_s);
    picker->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !track->ratePicker(); }, 3000));

    // On empty track a double click does nothing.
    rig.doubleClick(track, 330);
    QTest::qWait(SegmentTrackRig::clickWait());
    EXPECT_EQ(rig.state->timeline().speedSegments().size(), 2);
    EXPECT_FALSE(track->ratePicker());
}

// A click at 200 of 400 points on 20 s adds the zoom 9…11 s; a double click on it opens its
// settings in the right sidebar; the placeholder follows the pointer on empty track only.
TEST(VideoEditorSegmentTrackX11, ZoomClicksAddAndADoubleClickOpensTheSettings)
{
    SEGMENT_TRACK_RIG(rig, 20, 400);
    VideoEditorSegmentTrack* track = rig.zoom;

    ASSERT_TRUE(rig.moveTo(track, 300));
    EXPECT_TRUE(track->shouldShowPlaceholder());
    EXPECT_EQ(track->placeholderRect(), QRectF(268, 2, 64, 28));  // two seconds are 40 points: the minimum
    rig.click(track, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().zoomSegments().size() == 1; }, SegmentTrackRig::clickWait()));
    const ZoomSegment added = rig.state->timeline().zoomSegments().front();
    EXPECT_DOUBLE_EQ(added.startTime, 9);
    EXPECT_DOUBLE_EQ(added.duration, 2);
    EXPECT_EQ(rig.state->timeline().selectedZoomId(), added.id());
    EXPECT_FALSE(track->shouldShowPlaceholder()) << "over a block";

    rig.state->selectZoom(std::nullopt);
    ASSERT_FALSE(rig.state->isRightSidebarVisible());
    rig.doubleClick(track, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->isRightSidebarVisible(); }, 3000));
    EXPECT_EQ(rig.state->timeline().selectedZoomId(), added.id());
    QTest::qWait(SegmentTrackRig::clickWait());
    EXPECT_EQ(rig.state->timeline().zoomSegments().size(), 1);
}

// 1000 points for 10 s, A 2…5 s and B 6…8 s: moving A's middle 200 points right previews 4…7 s
// while the state, fitted to B, holds 4…6 s; the release leaves it there. Then a 2 s drag at
// 120 moves a second on a clock advanced 1/120 a move: about 30 writes a second plus the release,
// which carries the release position, and one undo step that restores the segment.
TEST(VideoEditorSegmentTrackX11, SpeedDragsPreviewFitAndUndoAsOneStep)
{
    SEGMENT_TRACK_RIG(rig, 10, 1000);
    VideoEditorSegmentTrack* track = rig.speed;
    const QUuid a = *rig.state->addSpeed(2, 5, 2);
    const QUuid b = *rig.state->addSpeed(6, 8, 0.5);
    rig.state->selectSpeed(std::nullopt);
    const qsizetype stepsBefore = rig.state->timeline().history().undoStack().size();

    ASSERT_TRUE(rig.moveTo(track, 350));
    rig.input->button(1, true);
    for (int x = 360; x <= 550; x += 10) {
        ASSERT_TRUE(rig.moveTo(track, x));
        rig.clock.advance(1.0 / 30);  // every move may write
    }
    ASSERT_TRUE(track->dragPreview());
    EXPECT_EQ(track->dragMode(), SegmentDragMode::position);
    EXPECT_NEAR(track->dragPreview()->startTime, 4, 1e-9);
    EXPECT_NEAR(track->dragPreview()->endTime(), 7, 1e-9);
    EXPECT_NEAR(rig.speedAt(0).startTime, 4, 1e-9);
    EXPECT_NEAR(rig.speedAt(0).endTime(), 6, 1e-9);
    EXPECT_EQ(rig.state->timeline().selectedSpeedId(), a);
    EXPECT_FALSE(track->shouldShowPlaceholder()) << "hidden during a drag";
    rig.input->button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !track->dragPreview(); }, 3000));
    EXPECT_NEAR(rig.speedAt(0).startTime, 4, 1e-9);
    EXPECT_NEAR(rig.speedAt(0).endTime(), 6, 1e-9);
    EXPECT_EQ(rig.state->timeline().history().undoStack().size(), stepsBefore + 1) << "one drag, one step";
    rig.state->undo();
    EXPECT_DOUBLE_EQ(rig.speedAt(0).startTime, 2);
    EXPECT_DOUBLE_EQ(rig.speedAt(0).endTime(), 5);

    // B alone (A removed) dragged from its middle, one point a move, 240 moves.
    rig.state->removeSpeed(a);
    const qsizetype steps = rig.state->timeline().history().undoStack().size();
    QSignalSpy writes(&rig.state->timeline(), &VideoEditorTimeline::speedSegmentsChanged);
    ASSERT_TRUE(rig.moveTo(track, 700));
    rig.input->button(1, true);
    for (int move = 1; move <= 240; ++move) {
        ASSERT_TRUE(rig.moveTo(track, 700 - move)) << move;
        rig.clock.advance(1.0 / 120);
    }
    const int duringDrag = int(writes.count());
    rig.input->button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !track->dragPreview(); }, 3000));
    // The first 2 moves are under the drag threshold; the 238 that drag write every fourth.
    EXPECT_GE(duringDrag, 58);
    EXPECT_LE(duringDrag, 61);
    EXPECT_EQ(writes.count(), duringDrag + 1) << "the release writes the last move";
    EXPECT_NEAR(rig.speedAt(0).startTime, 6 - 2.4, 1e-9);
    EXPECT_NEAR(rig.speedAt(0).duration, 2, 1e-9);
    EXPECT_EQ(rig.speedAt(0).id(), b);
    EXPECT_EQ(rig.state->timeline().history().undoStack().size(), steps + 1);
    rig.state->undo();
    EXPECT_DOUBLE_EQ(rig.speedAt(0).startTime, 6);
}

// The zoom track drags the same way: the right 8 points move only the end, throttled, and the
// release writes where the pointer let go.
TEST(VideoEditorSegmentTrackX11, ZoomEdgeDragMovesTheEnd)
{
    SEGMENT_TRACK_RIG(rig, 10, 1000);
    VideoEditorSegmentTrack* track = rig.zoom;
    const QUuid id = rig.state->addZoom(3);  // 2…4 s: 200…400 points
    QSignalSpy writes(&rig.state->timeline(), &VideoEditorTimeline::zoomSegmentsChanged);

    ASSERT_TRUE(rig.moveTo(track, 396));
    rig.input->button(1, true);
    for (int move = 1; move <= 100; ++move) {
        ASSERT_TRUE(rig.moveTo(track, 396 + move));
        rig.clock.advance(1.0 / 120);
    }
    EXPECT_EQ(track->dragMode(), SegmentDragMode::endEdge);
    rig.input->button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !track->dragPreview(); }, 3000));
    const ZoomSegment z = rig.state->timeline().zoomSegments().front();
    EXPECT_EQ(z.id(), id);
    EXPECT_NEAR(z.startTime, 2, 1e-9);
    EXPECT_NEAR(z.endTime(), 5, 1e-9);
    EXPECT_GE(writes.count(), 24);
    EXPECT_LE(writes.count(), 27);
}

// The menus by state, read while open; one item triggered from each.
TEST(VideoEditorSegmentTrackX11, MenusFollowTheStateAndRemoveAllZoomsUndoes)
{
    SEGMENT_TRACK_RIG(rig, 20, 400);
    namespace T = L10n::VideoEditor;

    QMenu* menu = rig.openMenu(rig.speed, 100);
    ASSERT_TRUE(menu);
    EXPECT_EQ(segmentMenuTexts(menu), QStringList {T::addSpeedHere()});
    segmentMenuAction(menu, T::addSpeedHere())->trigger();
    menu->close();
    ASSERT_EQ(rig.state->timeline().speedSegments().size(), 1);
    EXPECT_DOUBLE_EQ(rig.speedAt(0).startTime, 3.5) << "at the hover time, 5 s";

    menu = rig.openMenu(rig.speed, 300);
    ASSERT_TRUE(menu);
    EXPECT_EQ(segmentMenuTexts(menu),
              (QStringList {T::addSpeedHere(), u"-"_s, T::speeds(), T::disableSpeed(), T::deleteSpeed(), u"-"_s, T::removeAllSpeeds()}));
    QMenu* rates = segmentMenuAction(menu, T::speeds())->menu();
    ASSERT_TRUE(rates);
    EXPECT_EQ(segmentMenuTexts(rates), (QStringList {u"0.25x"_s, u"0.5x"_s, u"1x"_s, u"2x"_s, u"4x"_s, u"8x"_s}));
    segmentMenuAction(menu, T::disableSpeed())->trigger();
    menu->close();
    EXPECT_FALSE(rig.speedAt(0).isEnabled);

    // Zooms: none selected but two there; "Remove All Zooms" empties the track, two undos bring both back.
    rig.state->addZoom(3);
    rig.state->addZoom(15);
    rig.state->selectZoom(std::nullopt);
    menu = rig.openMenu(rig.zoom, 200);
    ASSERT_TRUE(menu);
    EXPECT_EQ(segmentMenuTexts(menu), (QStringList {T::addZoomHere(), u"-"_s, T::removeAllZooms()}));
    segmentMenuAction(menu, T::removeAllZooms())->trigger();
    menu->close();
    EXPECT_TRUE(rig.state->timeline().zoomSegments().isEmpty());
    EXPECT_EQ(rig.state->timeline().selectedZoomId(), std::nullopt);
    rig.state->undo();
    rig.state->undo();
    EXPECT_EQ(rig.state->timeline().zoomSegments().size(), 2);

    // Selected: the toggle and the delete act on the selected zoom.
    const QUuid second = rig.state->timeline().zoomSegments().at(1).id();
    rig.state->selectZoom(second);
    menu = rig.openMenu(rig.zoom, 60);
    ASSERT_TRUE(menu);
    EXPECT_EQ(segmentMenuTexts(menu),
              (QStringList {T::addZoomHere(), u"-"_s, T::disableZoom(), T::deleteZoom(), u"-"_s, T::removeAllZooms()}));
    segmentMenuAction(menu, T::deleteZoom())->trigger();
    menu->close();
    ASSERT_EQ(rig.state->timeline().zoomSegments().size(), 1);
    EXPECT_NE(rig.state->timeline().zoomSegments().front().id(), second);
}

TEST(VideoEditorSegmentTrackX11, AMenuItemChosenOffTheTrackEndsTheHover)
{
    SEGMENT_TRACK_RIG(rig, 20, 400);
    rig.state->addSpeed(14, 17, 2);
    QMenu* menu = rig.openMenu(rig.speed, 100);
    ASSERT_TRUE(menu);
    QAction* removeAll = segmentMenuAction(menu, L10n::VideoEditor::removeAllSpeeds());
    ASSERT_TRUE(removeAll);
    const QPoint item = menu->mapToGlobal(menu->actionGeometry(removeAll).center());
    ASSERT_FALSE(rig.speed->rect().contains(rig.speed->mapFromGlobal(item))) << "the item lies off the track";
    rig.input->move(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == removeAll; }, 3000));
    rig.input->button(1, true);
    rig.input->button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.state->timeline().speedSegments().isEmpty(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.speed->isHovering(); }, 3000));
    EXPECT_FALSE(rig.speed->shouldShowPlaceholder());
}

// Both tracks with blocks in every look, shot for a look by eye: a selected 2x block, a 0.5x
// block over an enabled zoom (red dashed border and mark), a disabled one, zooms of both kinds.
TEST(VideoEditorSegmentTrackX11, TheTracksAsDrawn)
{
    SEGMENT_TRACK_RIG(rig, 20, 800);
    rig.state->addZoom(11);
    const QUuid disabledZoom = rig.state->addZoom(17);
    rig.state->toggleZoomEnabled(disabledZoom);
    rig.state->selectZoom(rig.state->timeline().zoomSegments().front().id());
    rig.state->addSpeed(1, 5, 2);
    rig.state->addSpeed(9.5, 14, 0.5);
    const QUuid off = *rig.state->addSpeed(15, 16, 1);
    rig.state->toggleSpeedEnabled(off);
    rig.state->selectSpeed(rig.speedAt(0).id());
    ASSERT_TRUE(rig.moveTo(rig.speed, 680));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.speed->shouldShowPlaceholder(); }, 2000));
    QTest::qWait(300);  // the placeholder's fade
    const QImage shot = rig.window.grab().toImage();
    ASSERT_EQ(shot.height() / shot.devicePixelRatio(), 70);
    saveSegmentTrackShot(rig.dir, shot, u"tracks.png"_s);
    // The selected 2x block's middle is the speed-up colour; the disabled block's is not.
    const QColor fill = shot.pixelColor(QPoint(120, 38 + 16 + 8) * shot.devicePixelRatio());
    EXPECT_GT(fill.red(), 200) << fill.name().toStdString();
    EXPECT_LT(fill.blue(), 120) << fill.name().toStdString();
}
