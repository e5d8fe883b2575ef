#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/MultiDisplayCapture.h"
#include "support/LiveCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kDesktopWallpaperBlue(10, 60, 220), kDesktopWindowGreen(20, 180, 60), kDesktopWidgetYellow(230, 210, 20), kOrdinaryWindowRed(200, 20, 30);

QImage savedCapture(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

// The desktop switches leave the desktop window (its icons) and the widget hosts' windows out of
// full-screen and area captures by composing the other windows over the wallpaper, which needs a
// compositing manager; without one the desktop stays in the picture.
TEST(DesktopWindowsInCapturesX11, TheDesktopAndItsWidgetsAreLeftOutUnderACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setWallpaper(kDesktopWallpaperBlue);
    fixture.showManaged(QRect(0, 0, 1920, 1080), kDesktopWindowGreen, u"Desktop"_s,
                        {.wmClass = u"dz-desktop"_s, .windowType = u"_NET_WM_WINDOW_TYPE_DESKTOP"_s});
    fixture.showManaged(QRect(1500, 100, 200, 300), kDesktopWidgetYellow, u"Widget"_s,
                        {.wmClass = u"Conky"_s, .windowType = u"_NET_WM_WINDOW_TYPE_DESKTOP"_s});
    fixture.showManaged(QRect(300, 300, 400, 300), kOrdinaryWindowRed, u"Window"_s);
    const QPoint desktopSpot(1000, 800), widgetSpot(1600, 250), windowSpot(500, 450);

    LiveCaptureManager live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    ScreenCaptureManager& m = *live.manager;
    QTemporaryDir dir;
    const ScreenTopology topology = live.backend->currentTopology().value();
    ASSERT_EQ(topology.displays().size(), 1u);

    const struct {
        bool compositor, icons, widgets;
        QColor atDesktop, atWidget;
    } cases[] = {
        {false, true, true, kDesktopWindowGreen, kDesktopWidgetYellow},
        {true, false, false, kDesktopWindowGreen, kDesktopWidgetYellow},
        {true, true, false, kDesktopWallpaperBlue, kDesktopWidgetYellow},
        {true, false, true, kDesktopWindowGreen, kDesktopWindowGreen},
        {true, true, true, kDesktopWallpaperBlue, kDesktopWallpaperBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "compositor " << c.compositor << " icons " << c.icons << " widgets " << c.widgets);
        if (c.compositor && !live.backend->canGrabWindowsAlone()) {
            ASSERT_TRUE(server.startCompositor());
            // The compositing manager has painted the screen anew.
            ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
                const auto shown = live.backend->grabArea(QRect(windowSpot, QSize(1, 1)), {});
                return shown && shown->pixelColor(0, 0) == kOrdinaryWindowRed;
            }));
        }
        const CaptureSwitches switches{.excludeDesktopIcons = c.icons, .excludeDesktopWidgets = c.widgets};

        std::optional<MultiDisplayDadevovizaResult> full;
        m.captureAllDisplays({.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = switches}, std::nullopt,
                             [&](MultiDisplayDadevovizaResult r) { full = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return full.has_value(); }, 15000));
        ASSERT_TRUE(full->failures.isEmpty());
        ASSERT_EQ(full->savedURLs.size(), 1);
        const QImage screen = savedCapture(full->savedURLs.front());
        EXPECT_EQ(screen.pixelColor(desktopSpot), c.atDesktop) << "full screen";
        EXPECT_EQ(screen.pixelColor(widgetSpot), c.atWidget) << "full screen";
        EXPECT_EQ(screen.pixelColor(windowSpot), kOrdinaryWindowRed) << "full screen: an ordinary window stays";

        const QRect areaPixels(400, 200, 1400, 700);
        std::optional<CaptureResult> area;
        m.captureArea(topology.bottomLeftFromRootPixels(QRectF(areaPixels)),
                      {.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = switches},
                      [&](CaptureResult r) { area = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.has_value(); }, 15000));
        ASSERT_TRUE(area->isSuccess() && area->filePath());
        const QImage part = savedCapture(*area->filePath());
        ASSERT_EQ(part.size(), areaPixels.size());
        EXPECT_EQ(part.pixelColor(desktopSpot - areaPixels.topLeft()), c.atDesktop) << "area";
        EXPECT_EQ(part.pixelColor(widgetSpot - areaPixels.topLeft()), c.atWidget) << "area";
        EXPECT_EQ(part.pixelColor(windowSpot - areaPixels.topLeft()), kOrdinaryWindowRed) << "area";
    }
}

// A desktop that names no background picture: the left-out desktop window shows what the
// compositing manager paints where no window is (xcompmgr's grey), as the screen shows it there.
TEST(DesktopWindowsInCapturesX11, WithoutAWallpaperTheLeftOutDesktopShowsTheScreensOwnColour)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    // The desktop window leaves a strip of the bare root below it.
    fixture.showManaged(QRect(0, 0, 1920, 900), kDesktopWindowGreen, u"Desktop"_s,
                        {.wmClass = u"dz-desktop"_s, .windowType = u"_NET_WM_WINDOW_TYPE_DESKTOP"_s});
    fixture.showManaged(QRect(300, 300, 400, 300), kOrdinaryWindowRed, u"Window"_s);
    const QPoint desktopSpot(1000, 800), windowSpot(500, 450), bareSpot(1800, 1000);

    LiveCaptureManager live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    ASSERT_TRUE(server.startCompositor());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        const auto shown = live.backend->grabArea(QRect(windowSpot, QSize(1, 1)), {});
        return shown && shown->pixelColor(0, 0) == kOrdinaryWindowRed;
    }));
    const auto bare = live.backend->grabArea(QRect(bareSpot, QSize(1, 1)), {});
    ASSERT_TRUE(bare);
    const QColor desktop = bare->pixelColor(0, 0);
    ASSERT_NE(desktop, QColor(Qt::black)) << "the compositing manager paints the bare desktop";

    QTemporaryDir dir;
    std::optional<MultiDisplayDadevovizaResult> full;
    live.manager->captureAllDisplays({.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = {.excludeDesktopIcons = true}},
                                     std::nullopt, [&](MultiDisplayDadevovizaResult r) { full = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return full.has_value(); }, 15000));
    ASSERT_TRUE(full->failures.isEmpty());
    ASSERT_EQ(full->savedURLs.size(), 1);
    const QImage screen = savedCapture(full->savedURLs.front());
    EXPECT_EQ(screen.pixelColor(desktopSpot), desktop);
    EXPECT_EQ(screen.pixelColor(bareSpot), desktop);
    EXPECT_EQ(screen.pixelColor(windowSpot), kOrdinaryWindowRed);
}
