// The stitched preview on a real X server: over a plain window, never focused, the pointer passing
// through it, its picture stretched and swapped; and the live frames of the region beneath it,
// which leave it out while a compositing manager runs and show it without one.

#include "Services/Capture/ScrollingCapture/ScrollingCapturePreviewWindow.h"

#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbAreaFrameStream.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/ColorNear.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kWindowColor(200, 200, 200);
const QColor kDesktopColor(40, 90, 140);
// The preview in Qt's coordinates on the 1920 x 1080 server and as the coordinator gives it, in
// bottom-left points.
const QRect kPreview(500, 300, 240, 160);
const QRectF kPreviewFrame(500, 1080 - 300 - 160, 240, 160);
// The live region around it, root pixels.
const QRect kRegion(400, 250, 440, 260);

QImage halves(QColor left, QColor right, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixelColor(x, y, right);
    return image;
}

QString text(QColor c)
{
    return u"%1/%2/%3"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor colorFromText(const QString& text)
{
    const QStringList parts = text.split(u'/');
    return parts.size() == 3 ? QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QColor();
}

QColor shownAt(const QString& display, QPoint rootPoint)
{
    const QImage pixels = BlackArea::rootPixelsAfterPaints(display, QRect(rootPoint, QSize(1, 1)));
    return pixels.isNull() ? QColor() : pixels.pixelColor(0, 0);
}

// Counts the moves and resizes the window goes through.
struct GeometryChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

}  // namespace

TEST(ScrollingCapturePreviewWindowX11, FloatsOverAWindowWithoutFocusLetsThePointerThroughAndSwapsItsPicture)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    X11WindowFixture fixture(display);
    ASSERT_TRUE(fixture.isConnected());
    const uint32_t beneath = fixture.showManaged(QRect(300, 200, 800, 600), kWindowColor, u"Page"_s);
    ASSERT_TRUE(fixture.activate(beneath));

    ScrollingCapturePreviewWindow window;
    GeometryChanges changes;
    window.installEventFilter(&changes);
    // Taller than the frame's shape: stretched to fill it, the left half blue and the right green.
    window.show(halves(Qt::blue, Qt::green, QSize(20, 200)), kPreviewFrame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
    const uint32_t id = window.windowID();
    EXPECT_EQ(window.geometry(), kPreview);
    EXPECT_EQ(fixture.rootGeometry(id), kPreview);
    const auto at = [&](int x, int y) { return shownAt(display, kPreview.topLeft() + QPoint(x, y)); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorNear(at(60, 80), Qt::blue, 16) && colorNear(at(180, 80), Qt::green, 16); }))
        << text(at(60, 80)).toStdString() << " " << text(at(180, 80)).toStdString();
    for (QPoint p : {QPoint(60, 3), QPoint(60, 156), QPoint(180, 3), QPoint(180, 156)})
        EXPECT_TRUE(colorNear(at(p.x(), p.y()), p.x() < 120 ? QColor(Qt::blue) : QColor(Qt::green), 16)) << p.x() << "," << p.y();
    const QStringList states = fixture.windowStates(id);
    EXPECT_TRUE(states.contains(u"_NET_WM_STATE_ABOVE"_s)) << states.join(u' ').toStdString();
    EXPECT_EQ(fixture.windowDesktop(id), 0xFFFFFFFFu);

    // The focus stays with the window beneath, and the pointer reaches it through the preview.
    EXPECT_EQ(fixture.inputFocus(), beneath);
    EXPECT_NE(QGuiApplication::focusWindow(), window.windowHandle());
    const QPoint centre = kPreview.center();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.topLevelAt(centre) == fixture.topLevelAt(QPoint(320, 220)); }));
    EXPECT_NE(fixture.topLevelAt(centre), 0u);

    // The same frame again: a new picture, and the window neither moves nor resizes.
    const int changesBefore = changes.count;
    window.show(halves(Qt::red, Qt::red, QSize(240, 160)), kPreviewFrame);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorNear(at(60, 80), Qt::red, 16) && colorNear(at(180, 80), Qt::red, 16); }))
        << text(at(60, 80)).toStdString();
    EXPECT_EQ(changes.count, changesBefore);
    EXPECT_EQ(fixture.inputFocus(), beneath);

    window.orderOut();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fixture.isViewable(id); }, 5000));
    fixture.destroy(beneath);
}

namespace {

constexpr const char* kPreviewVariable = "DZ_SCROLLING_PREVIEW_SHOWS";

PreparedAreaCaptureContext regionContext()
{
    PreparedAreaCaptureContext c;
    c.contentFilter.display.id = 1;
    c.contentFilter.display.pixelGeometry = QRect(0, 0, 1920, 1080);
    c.sourceRect = QRectF(kRegion);
    c.outputWidth = kRegion.width();
    c.outputHeight = kRegion.height();
    return c;
}

}  // namespace

// The child: once the compositing manager is as the entry says, the preview over the page and
// live frames of the region around it, the preview left out; answers with what the screen shows
// at the preview's centre and what the frames show there.
TEST(ScrollingCapturePreviewChild, ShowsThePreviewAndStreamsTheRegionAsTheParentSays)
{
    const QStringList shows = ChildTestSession::entries(kPreviewVariable);
    if (shows.isEmpty())
        GTEST_SKIP() << "runs only as the child of the compositor tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    UserDefaults defaults{QString()};
    TestLogger log;
    const QPoint inFrame = kPreview.center() - kRegion.topLeft();
    for (int i = 0; i < shows.size(); ++i) {
        ChildTestSession::say(u"READY %1 waiting"_s.arg(i));
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return compositor->isCompositing() == (shows[i] == u"composited"); }, 20000));
        ScrollingCapturePreviewWindow window;
        window.show(halves(Qt::red, Qt::red, QSize(120, 80)), kPreviewFrame);
        ChildTestSession::waitFor([&] { return colorNear(shownAt(display, kPreview.center()), Qt::red, 16); }, 10000);

        ScrollingCaptureFrameSource source(ScrollingCaptureFrameSource::defaultPreviewFPS,
                                           {std::make_shared<XcbAreaFrameStreamFactory>(display), defaults, log});
        source.setExcludedWindows({window.windowID()});
        std::vector<ScrollingCaptureFrame> frames;
        const auto started = source.start(regionContext(), [&](const ScrollingCaptureFrame& f) { frames.push_back(f); }, {});
        ASSERT_TRUE(started) << started.error().description().toStdString();
        // A few frames in, so the stream has settled on how it draws the region.
        ChildTestSession::waitFor([&] { return frames.size() >= 5; }, 10000);
        source.stop();
        const QColor framed = frames.empty() ? QColor() : frames.back().image.pixelColor(inFrame);
        const QSize size = frames.empty() ? QSize() : frames.back().image.size();
        ChildTestSession::say(u"RESULT %1 %2 %3 %4x%5"_s.arg(i)
                                  .arg(text(shownAt(display, kPreview.center())), text(framed))
                                  .arg(size.width())
                                  .arg(size.height()));
    }
}

// With a compositing manager the frames show the page beneath the preview; without one X11 cannot
// leave the preview out, so the frames show it. On screen the preview shows its picture either way.
TEST(ScrollingCapturePreviewWindowX11, TheLiveFramesLeaveThePreviewOutWhereACompositorRuns)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kDesktopColor);
    fixture.showManaged(QRect(300, 200, 800, 600), kWindowColor, u"Page"_s);
    const struct {
        QString show;
        bool compositor;
        QColor framed;
    } steps[] = {{u"composited"_s, true, kWindowColor}, {u"plain"_s, false, QColor(Qt::red)}};
    QStringList shows;
    for (const auto& step : steps)
        shows << step.show;
    ChildTestSession child(server, {kPreviewVariable, shows, u"ScrollingCapturePreviewChild.*"_s, true});
    for (int i = 0; i < shows.size(); ++i) {
        ASSERT_EQ(child.await(u"READY"_s, i), u"waiting"_s) << shows[i].toStdString();
        ASSERT_TRUE(steps[i].compositor ? server.startCompositor() : server.stopCompositor());
        const QStringList result = child.await(u"RESULT"_s, i).split(u' ');
        ASSERT_EQ(result.size(), 3) << result.join(u' ').toStdString();
        EXPECT_TRUE(colorNear(colorFromText(result[0]), Qt::red, 16)) << shows[i].toStdString() << ": screen " << result[0].toStdString();
        EXPECT_TRUE(colorNear(colorFromText(result[1]), steps[i].framed, 16)) << shows[i].toStdString() << ": frame " << result[1].toStdString();
        EXPECT_EQ(result[2], u"440x260"_s) << shows[i].toStdString();
    }
    EXPECT_TRUE(child.finishedCleanly());
}
