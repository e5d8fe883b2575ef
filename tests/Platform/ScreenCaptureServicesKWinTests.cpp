#include "Platform/Wayland/PortalScreenshot.h"
#include "Platform/ScreenCaptureServices.h"

#include "support/PatternWindow.h"
#include "support/Session.h"
#include "support/TranslucentCover.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage kwinPicture()
{
    std::optional<std::expected<PortalScreenshot::Result, PortalScreenshotError>> answer;
    QObject context;
    PortalScreenshot::take(QDBusConnection::sessionBus(), &context, [&](auto result) { answer = std::move(result); });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 30000) || !*answer)
        return {};
    return (*answer)->image;
}

} // namespace

// KWin draws the windows under a translucent full-screen window: a selection there stays live.
TEST(ScreenCaptureServicesKWin, TheDesktopShowsThroughAFullScreenOverlayAsTheServicesSay)
{
    DZ_REQUIRE_WAYLAND();
    PatternWindow pattern{{.from = QColor(200, 30, 40), .to = QColor(20, 60, 220)}};
    pattern.resize(640, 400);
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    QImage before;
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsStrongRed(before = kwinPicture()); }, 20000)) << "the pattern never reached the picture";

    TranslucentCover cover(QGuiApplication::primaryScreen());
    cover.showCovering();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cover.isFullScreen(); }, 5000)) << "the cover is no full-screen window";
    // Once the compositor draws the cover, the pattern is no longer as it was.
    const QPoint red = strongRedPoint(before);
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = kwinPicture();
        return shown.size() == before.size() && shown.pixel(red) != before.pixel(red);
    }, 20000)) << "the cover was never drawn";
    EXPECT_EQ(showsStrongRed(shown), ScreenCaptureServices::createWayland().desktopShowsThroughOverlays);
}
