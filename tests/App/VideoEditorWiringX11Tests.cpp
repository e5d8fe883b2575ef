#include "App/Wiring/VideoEditorWiring.h"

#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/VideoEditor/Components/VideoEditorLeftSidebar.h"
#include "Features/VideoEditor/Components/VideoEditorEmptyStateView.h"
#include "Features/VideoEditor/Components/VideoEditorRightSidebar.h"
#include "Features/VideoEditor/Managers/VideoEditorWindowController.h"
#include "Features/VideoEditor/Managers/VideoEditorWindow.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Media/MediaPlayer.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Platform/PlatformServices.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/Session.h"
#include "support/TestVideos.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

MediaTime at(double s) { return MediaTime::fromSeconds(s, 600); }

bool load(VideoEditorState& state)
{
    bool done = false;
    state.loadMetadata([&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, 20000);
}

// The frame the player shows once it has landed on `time` and shows the frame `expected` (or has
// waited long enough for it).
int shownFrame(VideoEditorState& state, double time, int expected)
{
    QSignalSpy landed(&state.player(), &MediaPlayer::timeChanged);
    state.seek(at(time));
    if (!QTest::qWaitFor([&] { return std::abs(state.player().currentTime() - time) < 0.02 && !landed.isEmpty(); }, 10000))
        return -1;
    QTest::qWaitFor([&] { return TestVideos::binaryCounterIndex(state.player().currentFrame()) == expected; }, 3000);
    return TestVideos::binaryCounterIndex(state.player().currentFrame());
}

// The window's sidebar of that kind once its slide has ended (the slide's animation goes then).
template <class Sidebar>
Sidebar* settledSidebar(QWidget& window)
{
    auto* sidebar = window.findChild<Sidebar*>();
    return sidebar && sidebar->template findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly).isEmpty() ? sidebar : nullptr;
}

} // namespace

// The process's video editor manager as App wires it: the tray's Edit Video opens the empty
// editor (once), and closing it leaves no editor open.
TEST(VideoEditorWiring, TheManagerOpensTheEmptyEditorOnce)
{
    DZ_REQUIRE_X11();
    installVideoEditorWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    VideoEditorManager& manager = VideoEditorManager::shared();

    manager.openEmptyEditor();
    manager.openEmptyEditor();
    VideoEditorWindowController* empty = manager.emptyWindowController();
    ASSERT_TRUE(empty);
    EXPECT_EQ(manager.windowControllers().size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(empty->window()));
    EXPECT_TRUE(empty->window()->findChild<VideoEditorEmptyStateView*>());

    empty->window()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 2000));
}

// A recording with two sound tracks opened as the editor wires it: its facts, exact seeks, the
// strip, and the preview stopping at the kept range's end.
TEST(VideoEditorWiring, AClipOpensSeeksExactlyAndStopsAtTheTrimEnd)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 150, 30, QSize(320, 180), {440, 880}));

    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->player().status() != MediaPlayer::Status::loading; }, 10000));
    ASSERT_EQ(state->player().status(), MediaPlayer::Status::ready) << state->player().errorDescription().toStdString();
    ASSERT_TRUE(load(*state));
    EXPECT_NEAR(state->duration().seconds(), 5, 0.05);
    EXPECT_EQ(state->naturalSize(), QSizeF(320, 180));
    EXPECT_EQ(state->audioTrackRoles(),
              (std::vector {VideoEditorAudioTrackRole::systemAudio(), VideoEditorAudioTrackRole::microphone()}));
    EXPECT_FALSE(state->hasUnsavedChanges());

    for (double time : {0.0, 1.0, 2.5, 4.0})
        EXPECT_EQ(shownFrame(*state, time + 0.01, int(std::lround(time * 30))), int(std::lround(time * 30))) << time;

    QSignalSpy strip(&state->frameStrip(), &VideoEditorFrameStrip::extractionFinished);
    state->extractFrames();
    ASSERT_TRUE(strip.wait(20000));
    ASSERT_EQ(state->frameStrip().frameThumbnails().size(), 25);
    EXPECT_EQ(state->frameStrip().frameThumbnails().front().size(), QSize(120, 68));

    // Across a 2× segment the preview plays at twice the speed.
    state->addSpeed(2, 4, 2);
    state->seek(at(1.8));
    state->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->playbackState().currentTime().seconds() > 2.2; }, 10000));
    EXPECT_EQ(state->player().rate(), 2);
    state->togglePlayback();
    state->undo();

    // Played from 1 s in a range 1…2 s: it stops at 2 s and returns to 1 s.
    state->setTrimStart(at(1), true);
    state->setTrimEnd(at(2), true);
    EXPECT_TRUE(state->hasUnsavedChanges());
    state->seek(at(1));
    state->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->playbackState().isPlaying(); }, 10000));
    EXPECT_FALSE(state->player().isPlaying());
    EXPECT_NEAR(state->playbackState().currentTime().seconds(), 1, 0.05);
    state->markAsSaved();
    EXPECT_FALSE(state->hasUnsavedChanges());
}

// A recording turned a quarter by its display matrix gives an upright strip.
TEST(VideoEditorWiring, TheStripOfARotatedRecordingIsUpright)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Portrait.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 60, 30, QSize(320, 180), {}, 90));
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    ASSERT_TRUE(load(*state));
    EXPECT_EQ(state->naturalSize(), QSizeF(180, 320));
    QSignalSpy strip(&state->frameStrip(), &VideoEditorFrameStrip::extractionFinished);
    state->extractFrames();
    ASSERT_TRUE(strip.wait(20000));
    const QList<QImage>& thumbs = state->frameStrip().frameThumbnails();
    ASSERT_EQ(thumbs.size(), 25);
    // The last frame (59) reads along the column; along the row it would not.
    const QImage& last = thumbs.back();
    const bool upright = TestVideos::binaryCounterIndex(last, true, false) == 59 || TestVideos::binaryCounterIndex(last, true, true) == 59;
    EXPECT_TRUE(upright);
    EXPECT_NE(TestVideos::binaryCounterIndex(last, false, false), 59);
}

// Renamed in the editor, a recording keeps its history row: the row names the new file.
TEST(VideoEditorWiring, ARenameRePointsTheHistory)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording 2.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 30, 30, QSize(320, 180)));
    CaptureHistoryStore& history = CaptureHistoryStore::shared();
    history.addCapture(path, CaptureHistoryType::video, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history.hasRecord(path); }, 5000));

    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    ASSERT_TRUE(state->renameFile(u"demo"_s));
    const QString renamed = dir.filePath(u"demo.mp4"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return history.hasRecord(renamed); }, 5000));
    EXPECT_FALSE(history.hasRecord(path));
    history.removeByFilePath(renamed);
}

// An edit exported as the editor wires it: the kept range of a recording with two sound tracks
// ends as a file of that length with one sound track.
TEST(VideoEditorWiring, AnEditExportsThroughTheProcesssPipeline)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 40, 10, QSize(160, 90), {440, 1000}));
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    ASSERT_TRUE(load(*state));
    state->setTrimStart(at(1), true);
    state->setTrimEnd(at(3), true);

    const QString output = dir.filePath(u"Export.mp4"_s);
    auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), *state, output);
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 120000));
    const auto outcome = future.result();
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_NEAR(TestVideos::probe(output, u"format=duration"_s).toDouble(), 2, 0.15);
    EXPECT_EQ(TestVideos::probe(output, u"stream=codec_type"_s).split(u'\n').count(u"audio"_s), 1);
}

// An export whose file cannot be written says which file and which folder, and why.
TEST(VideoEditorWiring, AFailedWriteNamesTheFileAndItsFolder)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 20, 10, QSize(160, 90)));
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    ASSERT_TRUE(load(*state));
    const QString folder = dir.filePath(u"Gone"_s);  // no such folder: nothing can be written there

    auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), *state, folder + u"/Edited.mp4"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 120000));
    const auto outcome = future.result();
    ASSERT_FALSE(outcome);
    const QString text = outcome.error().description();
    EXPECT_TRUE(text.contains(u"Edited.mp4"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(std::generic_category().message(ENOENT)))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// The background panel as App wires it works with the wallpaper library and custom colours the
// image editor shares, and builds over a real state.
TEST(VideoEditorWiring, TheBackgroundPanelSharesTheImageEditorsWallpapersAndColours)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    const VideoBackgroundSidebarView::Dependencies deps = videoBackgroundSidebarDependencies();
    EXPECT_EQ(&deps.wallpaperManager, &SystemWallpaperManager::shared());
    EXPECT_EQ(&deps.paletteStore, &AnnotateColorPaletteStore::shared());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 30, 30, QSize(320, 180)));
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    VideoEditorLeftSidebar sidebar(*state, deps);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    EXPECT_EQ(sidebar.width(), 240);
    ASSERT_NE(sidebar.backgroundView(), nullptr);
}

// A video's editor as App wires it: each sidebar opens at its own width, 240 points on the left
// and 320 on the right, when its slide has ended, not only the first time.
TEST(VideoEditorWiring, SidebarsOpenAtTheirOwnWidthOnEveryToggle)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    installVideoEditorWiring();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Sidebars.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 30, 30, QSize(320, 180)));
    VideoEditorManager& manager = VideoEditorManager::shared();
    ASSERT_TRUE(manager.openEditor(path, std::nullopt).has_value());
    VideoEditorWindowController* controller = manager.windowController(path);
    ASSERT_TRUE(controller && controller->state());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    VideoEditorState& state = *controller->state();
    QWidget& window = *controller->window();

    for (int toggle = 1; toggle <= 2; ++toggle) {
        SCOPED_TRACE(toggle);
        state.setLeftSidebarVisible(true);
        state.setRightSidebarVisible(true);
        VideoEditorLeftSidebar* left = nullptr;
        VideoEditorRightSidebar* right = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            left = settledSidebar<VideoEditorLeftSidebar>(window);
            right = settledSidebar<VideoEditorRightSidebar>(window);
            return left && right;
        }, 5000));
        EXPECT_EQ(left->width(), 240);
        EXPECT_EQ(right->width(), 320);
        state.setLeftSidebarVisible(false);
        state.setRightSidebarVisible(false);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !window.findChild<VideoEditorLeftSidebar*>() && !window.findChild<VideoEditorRightSidebar*>();
        }, 5000));
    }
    window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.windowController(path); }, 5000));
}
