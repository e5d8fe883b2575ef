#include "Platform/ScreenCaptureServices.h"

#include "support/PatternWindow.h"
#include "support/Session.h"
#include "support/TranslucentCover.h"
#include "support/WaylandDesktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage swayOutputPicture(const QString& output)
{
    QProcess grim;
    grim.start(u"grim"_s, {u"-o"_s, output, u"-"_s});
    if (!grim.waitForFinished(10000))
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

// sway draws nothing under a full-screen window but the window itself: a translucent overlay
// there is black where it is not drawn, as the services say.
TEST(ScreenCaptureServicesWayland, NothingShowsThroughAFullScreenOverlayAsTheServicesSay)
{
    DZ_REQUIRE_WAYLAND();
    const QString output = u"HEADLESS-1"_s;
    QScreen* screen = screenNamed(output);
    ASSERT_NE(screen, nullptr);
    const WaylandOutputFocus focus(output);
    ASSERT_TRUE(focus.focused);
    PatternWindow pattern{{.from = QColor(200, 30, 40), .to = QColor(20, 60, 220)}};
    pattern.resize(640, 400);
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    QImage before;
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsStrongRed(before = swayOutputPicture(output)); }, 10000))
        << "the pattern never reached the picture";

    TranslucentCover cover(screen);
    cover.showCovering();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cover.isFullScreen(); }, 5000)) << "the cover is no full-screen window";
    // Once the compositor draws the cover, the pattern is no longer as it was.
    const QPoint red = strongRedPoint(before);
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = swayOutputPicture(output);
        return shown.size() == before.size() && shown.pixel(red) != before.pixel(red);
    }, 10000)) << "the cover was never drawn";
    EXPECT_EQ(showsStrongRed(shown), ScreenCaptureServices::createWayland().desktopShowsThroughOverlays);
}
