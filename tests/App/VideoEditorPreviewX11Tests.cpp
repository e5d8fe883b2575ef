#include "App/Wiring/VideoEditorWiring.h"

#include "Features/VideoEditor/Components/VideoEditorAnimatedGIFView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoControlsView.h"
#include "Features/VideoEditor/Components/VideoEditorVideoPlayerSection.h"
#include "Features/VideoEditor/Components/VideoEditorZoomPreviewOverlay.h"
#include "Features/VideoEditor/Services/VideoEditorExporter.h"
#include "Platform/Media/MediaPlayer.h"
#include "support/Session.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"
#include "VideoEditorViewRig.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Mean absolute difference of two images of one size over R, G and B, as a share of full scale.
double previewMeanAbsoluteError(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * 255 * x.width() * x.height());
}

// The frame of `path` at `seconds` as the ffmpeg command decodes it; null on failure.
QImage previewExportedFrame(const QString& path, double seconds, const QString& png)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s, path, u"-ss"_s,
                               QString::number(seconds, 'f', 4), u"-frames:v"_s, u"1"_s, png});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return QImage(png);
}

// Saves `image` into the test's folder and beside it under /tmp for a look.
void previewKeepPicture(const QImage& image, const QTemporaryDir& dir, const QString& name)
{
    image.save(dir.filePath(name));
    image.save(u"/tmp/"_s + name);
}

} // namespace

// The preview of a zoom at a corner on a padded gradient canvas is what the export writes at that
// time, and the transport's buttons move the playhead and start and stop playing.
TEST(VideoEditorPreviewX11, PreviewShowsWhatTheExportWrites)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString clip = dir.filePath(u"counter.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(clip, 90, 30, QSize(640, 360)));
    std::unique_ptr<VideoEditorState> state = loadedVideoEditorState(clip);
    ASSERT_TRUE(state);

    const QUuid zoom = state->addZoom(1.5);  // 0.5 … 2.5 s
    ZoomSegmentUpdate corner;
    corner.zoomLevel = 2.0;
    corner.zoomCenter = QPointF(0.05, 0.05);
    corner.zoomType = ZoomType::manual;
    state->updateZoom(zoom, corner);
    state->background().setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    state->background().setBackgroundPadding(40);
    state->background().setBackgroundCornerRadius(16);
    state->background().setBackgroundShadowIntensity(0.5);

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new VideoEditorVideoPlayerSection(*state);
    auto* controls = new VideoEditorVideoControlsView(*state);
    column->addWidget(section, 1);
    column->addWidget(controls);
    window.resize(760, 520);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Inside the zoom, between its ramps.
    const double time = 1.5;
    QSignalSpy presented(section, &VideoEditorVideoPlayerSection::framePresented);
    state->seek(editorSeconds(time));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestVideos::binaryCounterIndex(state->player().currentFrame()) == 45; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->composedFrameCount() > 0 && !presented.isEmpty(); }, 10000));
    QTest::qWait(800);  // the composition of that frame, and the read-out's entrance
    EXPECT_DOUBLE_EQ(section->currentCamera().zoomLevel, 2.0);
    EXPECT_EQ(section->zoomIndicator().text(), u"2.0x"_s);
    EXPECT_TRUE(section->zoomIndicator().isVisible());

    const QRect canvas = section->canvasLayout().canvas.toAlignedRect();
    const QImage screenshot = section->grab().toImage();
    previewKeepPicture(screenshot, dir, u"preview-section.png"_s);
    const QImage shown = section->presentedFrame();
    ASSERT_FALSE(shown.isNull());

    auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), *state, dir.filePath(u"out.mp4"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 120000));
    ASSERT_TRUE(future.result().has_value()) << future.result().error().description().toStdString();
    // The first frame at or after the time: the one that starts there.
    const QImage written = previewExportedFrame(dir.filePath(u"out.mp4"_s), time - 0.001, dir.filePath(u"frame.png"_s));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(720, 440));
    const QImage scaled = written.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    previewKeepPicture(scaled, dir, u"preview-export.png"_s);
    EXPECT_LT(previewMeanAbsoluteError(shown, scaled), 0.02);
    // What the screen shows is that frame, where the canvas is.
    const QImage onScreen = screenshot.copy(canvas).scaled(shown.size());
    EXPECT_LT(previewMeanAbsoluteError(onScreen, shown), 0.02);

    // Transport: a step forward and back move the playhead by a second; play starts playing.
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    auto click = [&](const QRectF& rect) {
        input.move(controls->mapToGlobal(rect.center().toPoint()));
        QTest::qWait(50);
        input.button(1, true);
        input.button(1, false);
    };
    click(controls->stepForwardRect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(state->playbackState().currentTime().seconds() - 2.5) < 1e-6; }, 3000));
    click(controls->stepBackwardRect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(state->playbackState().currentTime().seconds() - 1.5) < 1e-6; }, 3000));
    click(controls->playButtonRect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->playbackState().isPlaying(); }, 3000));
    const quint64 before = section->presentedFrameCount();
    EXPECT_TRUE(QTest::qWaitFor([&] { return section->presentedFrameCount() > before + 3; }, 5000));
    click(controls->playButtonRect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->playbackState().isPlaying(); }, 3000));
    // A 760 point bar is medium; Space (keycode 65) plays and pauses.
    EXPECT_EQ(controls->layoutStyle(), VideoControlsLayoutStyle::medium);
    EXPECT_EQ(controls->playButtonRect().width(), 42);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    input.key(65);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->playbackState().isPlaying(); }, 3000));
    input.key(65);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->playbackState().isPlaying(); }, 3000));
    // The step at the end of the kept range stays on it.
    state->seek(editorSeconds(2.6));
    click(controls->stepForwardRect());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::abs(state->playbackState().currentTime().seconds() - state->timeline().trimEnd().seconds()) < 1e-6;
    }, 3000));
    // Outside the zoom the read-out leaves.
    state->seek(editorSeconds(0.1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !section->zoomIndicator().text().has_value(); }, 3000));
}

// A clip turned a quarter by its display matrix plays upright: the player's first frame and the
// preview hold its halves where ffmpeg, applying the matrix, puts them (one above the other).
TEST(VideoEditorPreviewX11, ARotatedClipShowsUpright)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString clip = dir.filePath(u"portrait.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(clip, 320, 180, 10, 90));  // red left, blue right as stored
    const QImage reference = previewExportedFrame(clip, 0, dir.filePath(u"reference.png"_s));
    ASSERT_EQ(reference.size(), QSize(180, 320));
    std::unique_ptr<VideoEditorState> state = loadedVideoEditorState(clip);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->naturalSize(), QSizeF(180, 320));

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new VideoEditorVideoPlayerSection(*state);
    column->addWidget(section);
    window.resize(400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->composedFrameCount() > 0; }, 10000));
    const QImage frame = state->player().currentFrame();
    EXPECT_EQ(frame.size(), QSize(180, 320));
    const QImage shown = section->presentedFrame();
    ASSERT_FALSE(shown.isNull());
    previewKeepPicture(shown, dir, u"preview-rotated.png"_s);

    // Which half a point of the picture lies in, by its colour; '?' for neither.
    const auto half = [](const QImage& image, QPointF at) {
        const QColor c = image.pixelColor(int(at.x() * (image.width() - 1)), int(at.y() * (image.height() - 1)));
        return c.red() > 150 && c.blue() < 100 ? 'r' : c.blue() > 150 && c.red() < 100 ? 'b' : '?';
    };
    const QPointF above(0.5, 0.2), below(0.5, 0.8);
    ASSERT_NE(half(reference, above), '?');
    ASSERT_NE(half(reference, above), half(reference, below));
    for (const QPointF at : {above, below}) {
        EXPECT_EQ(half(frame, at), half(reference, at)) << at.y();
        EXPECT_EQ(half(shown, at), half(reference, at)) << at.y();
    }
}

// A GIF shows in its view, scaled to fit, and shows anew when a save replaced the file.
TEST(VideoEditorPreviewX11, GIFShowsAndFollowsItsFile)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"clip.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 10, 10, QSize(120, 60)));  // red throughout
    VideoEditorAnimatedGIFView view;
    view.resize(480, 480);
    view.setPath(path);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.hasPicture(); }, 10000));
    EXPECT_EQ(view.pictureRect(), QRectF(0, 120, 480, 240));
    QImage shown = view.grab().toImage();
    previewKeepPicture(shown, dir, u"preview-gif.png"_s);
    EXPECT_GT(QColor(shown.pixel(240, 240)).red(), 200);
    EXPECT_GT(QColor(shown.pixel(240, 60)).green(), 150);  // outside the fitted picture: no red

    const QString replacement = dir.filePath(u"saved.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(replacement, 0, 10, QSize(60, 120)));  // blue throughout
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.pictureSize() == QSize(60, 120); }, 10000));
    shown = view.grab().toImage();
    EXPECT_GT(QColor(shown.pixel(240, 240)).blue(), 200);
}

// A preview made wider keeps nothing of the frame it showed before beside its new canvas: the
// margins left and right of the canvas show the window, not picture.
TEST(VideoEditorPreviewX11, AWiderPreviewLeavesNoOldFrameBeside)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString clip = dir.filePath(u"split.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(clip, 320, 180));
    std::unique_ptr<VideoEditorState> state = loadedVideoEditorState(clip);
    ASSERT_TRUE(state);

    QWidget window;
    window.setAutoFillBackground(true);
    QPalette backdrop = window.palette();
    backdrop.setColor(QPalette::Window, QColor(0, 160, 0));
    window.setPalette(backdrop);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new VideoEditorVideoPlayerSection(*state);
    column->addWidget(section);
    window.resize(320, 180);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->composedFrameCount() > 0; }, 10000));
    QTest::qWait(100);

    const int composed = section->composedFrameCount();
    window.resize(900, 180);
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->composedFrameCount() > composed; }, 10000));
    QTest::qWait(100);
    const QRect canvas = section->canvasLayout().canvas.toAlignedRect();
    ASSERT_GT(canvas.left(), 100);
    // The screen, not a fresh rendering: what was left on it is what the user sees.
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    const QImage shown = input.rootImage(QRect(section->mapToGlobal(QPoint(0, 0)), section->size()));
    ASSERT_FALSE(shown.isNull());
    for (const QPoint p : {QPoint(20, 90), QPoint(canvas.left() - 20, 30), QPoint(canvas.right() + 20, 150)})
        EXPECT_EQ(shown.pixelColor(p), QColor(0, 160, 0)) << p.x() << "," << p.y();
}

// An hour's read-outs ("1:02:05") stay whole inside their frames beside the transport: neither is
// cut at the frame's outer edge.
TEST(VideoEditorPreviewX11, AnHourLongReadOutStaysWholeInsideItsFrame)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString clip = dir.filePath(u"hour.mp4"_s);
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(clip, 3725, 1, QSize(64, 36)));
    std::unique_ptr<VideoEditorState> state = loadedVideoEditorState(clip);
    ASSERT_TRUE(state);
    ASSERT_GE(state->duration().seconds(), 3600.0);
    state->seek(editorSeconds(3700));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->playbackState().currentTime().seconds() >= 3600.0; }, 10000));

    for (const int width : {600, 700, 1000}) {
        VideoEditorVideoControlsView controls(*state);
        controls.resize(width, controls.sizeHint().height());
        const QImage image = controls.grab().toImage();
        const VideoControlsMetrics m = videoControlsMetrics(controls.layoutStyle());
        const qreal ratio = image.devicePixelRatio();
        const QRectF current(controls.stepBackwardRect().left() - m.centerSpacing - m.timeLabelWidth, 0, m.timeLabelWidth, controls.height());
        const QRectF length(controls.stepForwardRect().right() + m.centerSpacing, 0, m.timeLabelWidth, controls.height());
        const QColor background = image.pixelColor(QPoint(1, 1));
        const auto inkInColumn = [&](double x) {
            const int px = int(std::floor(x * ratio));
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(px, y);
                if (std::abs(c.lightness() - background.lightness()) > 40)
                    return true;
            }
            return false;
        };
        const auto inkIn = [&](const QRectF& r) {
            for (double x = r.left() + 1; x < r.right() - 1; x += 1.0 / ratio)
                if (inkInColumn(x))
                    return true;
            return false;
        };
        EXPECT_TRUE(inkIn(current)) << width;
        EXPECT_TRUE(inkIn(length)) << width;
        EXPECT_FALSE(inkInColumn(current.left())) << width << ": the playhead time is cut at its frame's left edge";
        EXPECT_FALSE(inkInColumn(length.right() - 1.0 / ratio)) << width << ": the length is cut at its frame's right edge";
    }
}
