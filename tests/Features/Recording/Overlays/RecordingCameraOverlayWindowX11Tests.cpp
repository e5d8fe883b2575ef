// The camera bubble on a real X server, fed by the test's own camera: where it lands, its window
// manager state, clicks passing through it, its picture going and coming back with the camera,
// and its corners showing the desktop beneath with and without a compositing manager.

#include "Features/Recording/Overlays/RecordingCameraOverlayWindow.h"

#include "Features/Recording/Overlays/RecordingCameraPreviewView.h"
#include "Platform/CompositorStatus.h"
#include "support/ColorNear.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/SyntheticCameraSource.h"
#include "support/X11WindowFixture.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const CameraDevice kDesk{u"usb-desk"_s, u"Desk Camera"_s};
const QColor kCameraColor(30, 170, 60);
const QColor kDesktopColor(200, 200, 200);
// The recorded area in bottom-left points on the 1920 x 1080 server: its bubble is 280 x 157.5
// points at (1096, 224), Qt's (1096, 699, 280, 158).
const QRectF kArea(400, 200, 1000, 600);
const QRect kBubble(1096, 699, 280, 158);
// Inside the bubble: in the picture's lower left, away from the message in the middle.
const QPoint kPictureProbe(60, 128);
// Outside the rounded panel, inside the window's rectangle.
const QPoint kCorners[] = {{1, 1}, {278, 1}, {1, 156}, {278, 156}};

QString text(QColor c)
{
    return u"%1/%2/%3"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor colorFromText(const QString& text)
{
    const QStringList parts = text.split(u'/');
    return parts.size() == 3 ? QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QColor();
}

// What the server shows of the bubble's area.
struct Shown {
    QImage pixels;

    QColor at(QPoint p) const { return pixels.isNull() ? QColor() : pixels.pixelColor(p); }
    bool cornersShow(QColor color) const
    {
        return std::ranges::all_of(kCorners, [&](QPoint p) { return colorNear(at(p), color, 16); });
    }
};

Shown shown(const QString& display, const QRect& geometry)
{
    return {BlackArea::rootPixelsAfterPaints(display, geometry).convertToFormat(QImage::Format_RGB32)};
}

RecordingCameraOverlayWindow::Dependencies dependencies(std::shared_ptr<SyntheticCameraSource> cameras, std::function<bool()> composited)
{
    return {.cameras = std::move(cameras), .screens = {}, .isCompositing = std::move(composited)};
}

std::unique_ptr<RecordingCameraOverlayWindow> openedBubble(std::shared_ptr<SyntheticCameraSource> cameras, std::function<bool()> composited)
{
    auto window = std::make_unique<RecordingCameraOverlayWindow>(kArea, dependencies(std::move(cameras), std::move(composited)));
    std::optional<bool> opened;
    window->openCamera(kDesk.uniqueID, [&](std::expected<void, RecordingCameraOverlayError> result) { opened = result.has_value(); });
    if (!QTest::qWaitFor([&] { return opened.has_value(); }, 10000) || !*opened)
        return nullptr;
    window->startPreview();
    return window;
}

}  // namespace

TEST(RecordingCameraOverlayWindowX11, TheBubbleFloatsOverTheAreaLetsClicksThroughAndFollowsItsCamera)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    X11WindowFixture fixture(display);
    ASSERT_TRUE(fixture.isConnected());
    const uint32_t desktop = fixture.showManaged(QRect(900, 500, 700, 400), kDesktopColor, u"Desktop"_s);
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kDesk, kCameraColor);

    auto window = openedBubble(cameras, [] { return false; });
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->windowHandle()));
    EXPECT_EQ(window->geometry(), kBubble);
    const uint32_t id = window->overlayWindowID();
    EXPECT_EQ(fixture.rootGeometry(id), kBubble);
    const QStringList states = fixture.windowStates(id);
    EXPECT_TRUE(states.contains(u"_NET_WM_STATE_ABOVE"_s)) << states.join(u' ').toStdString();
    EXPECT_TRUE(states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s)) << states.join(u' ').toStdString();
    // On every desktop.
    EXPECT_EQ(fixture.windowDesktop(id), 0xFFFFFFFFu);
    EXPECT_NE(QGuiApplication::focusWindow(), window->windowHandle());

    // The picture, and the desktop in the corners outside the rounded panel.
    Shown now;
    const auto showsPicture = [&] {
        now = shown(display, kBubble);
        return colorNear(now.at(kPictureProbe), kCameraColor, 16) && now.cornersShow(kDesktopColor);
    };
    EXPECT_TRUE(QTest::qWaitFor(showsPicture, 10000)) << text(now.at(kPictureProbe)).toStdString() << " "
                                                     << text(now.at(kCorners[0])).toStdString();

    // The pointer over the bubble reaches the desktop window beneath it.
    const QPoint centre = kBubble.center();
    X11WindowFixture::waitUntil([&] { return fixture.topLevelAt(centre) == fixture.topLevelAt(QPoint(950, 550)); });
    EXPECT_EQ(fixture.topLevelAt(centre), fixture.topLevelAt(QPoint(950, 550)));
    EXPECT_NE(fixture.topLevelAt(centre), 0u);

    // Unplugged: the black panel with the message, in the same window and place.
    cameras->unplug(kDesk.uniqueID);
    const auto showsBlackPanel = [&] {
        now = shown(display, kBubble);
        return colorNear(now.at(kPictureProbe), Qt::black, 16) && now.cornersShow(kDesktopColor);
    };
    EXPECT_TRUE(QTest::qWaitFor(showsBlackPanel, 10000)) << text(now.at(kPictureProbe)).toStdString();
    EXPECT_TRUE(window->previewView().unavailableLabel().isVisible());
    EXPECT_EQ(window->overlayWindowID(), id);

    // Back: the picture again.
    cameras->plug(kDesk, kCameraColor);
    EXPECT_TRUE(QTest::qWaitFor(showsPicture, 10000)) << text(now.at(kPictureProbe)).toStdString();
    EXPECT_FALSE(window->previewView().unavailableLabel().isVisible());
    EXPECT_EQ(window->overlayWindowID(), id);

    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fixture.isViewable(id); }, 5000));
    fixture.destroy(desktop);
}

namespace {

constexpr const char* kBubbleVariable = "DZ_CAMERA_BUBBLE_SHOWS";

}  // namespace

// The child: for each entry a bubble (a new one, or the one before for "compositor-gone") once
// the compositing manager is as the entry says; answers with what the server shows of it.
TEST(RecordingCameraOverlayChild, ShowsTheBubbleAsTheParentSays)
{
    const QStringList shows = ChildTestSession::entries(kBubbleVariable);
    if (shows.isEmpty())
        GTEST_SKIP() << "runs only as the child of the compositor tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kDesk, kCameraColor);
    std::unique_ptr<RecordingCameraOverlayWindow> window;
    for (int i = 0; i < shows.size(); ++i) {
        ChildTestSession::say(u"READY %1 waiting"_s.arg(i));
        const bool composited = shows[i] == u"composited";
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return compositor->isCompositing() == composited; }, 20000));
        if (!window || shows[i] != u"compositor-gone") {
            window.reset();
            window = openedBubble(cameras, [&] { return compositor->isCompositing(); });
            ASSERT_TRUE(window);
        }
        Shown now;
        ChildTestSession::waitFor(
            [&] {
                now = shown(display, kBubble);
                return colorNear(now.at(kPictureProbe), kCameraColor, 16) && now.cornersShow(kDesktopColor);
            },
            10000);
        QStringList corners;
        for (QPoint p : kCorners)
            corners << text(now.at(p));
        ChildTestSession::say(u"RESULT %1 %2 %3 %4"_s.arg(i).arg(int(window->isCompositedWindow())).arg(text(now.at(kPictureProbe)), corners.join(u',')));
    }
}

// A bubble made with a compositing manager, the same bubble once it has gone, and a bubble made
// without one: the corners show the desktop and never black, the picture shows the camera.
TEST(RecordingCameraOverlayWindowX11, TheCornersShowTheDesktopWithAndWithoutACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kDesktopColor);
    fixture.showManaged(QRect(900, 500, 700, 400), kDesktopColor, u"Desktop"_s);
    const struct {
        QString show;
        bool compositor;
        bool translucentWindow;
    } steps[] = {{u"composited"_s, true, true}, {u"compositor-gone"_s, false, true}, {u"plain"_s, false, false}};
    QStringList shows;
    for (const auto& step : steps)
        shows << step.show;
    ChildTestSession child(server, {kBubbleVariable, shows, u"RecordingCameraOverlayChild.*"_s, true});
    for (int i = 0; i < shows.size(); ++i) {
        ASSERT_EQ(child.await(u"READY"_s, i), u"waiting"_s) << shows[i].toStdString();
        if (steps[i].compositor)
            ASSERT_TRUE(server.startCompositor());
        else
            ASSERT_TRUE(server.stopCompositor());
        const QStringList result = child.await(u"RESULT"_s, i).split(u' ');
        ASSERT_EQ(result.size(), 3) << result.join(u' ').toStdString();
        EXPECT_EQ(result[0], steps[i].translucentWindow ? u"1"_s : u"0"_s) << shows[i].toStdString();
        EXPECT_TRUE(colorNear(colorFromText(result[1]), kCameraColor, 16)) << shows[i].toStdString() << ": picture " << result[1].toStdString();
        for (const QString& corner : result[2].split(u','))
            EXPECT_TRUE(colorNear(colorFromText(corner), kDesktopColor, 16)) << shows[i].toStdString() << ": corner " << corner.toStdString();
    }
    EXPECT_TRUE(child.finishedCleanly());
}
