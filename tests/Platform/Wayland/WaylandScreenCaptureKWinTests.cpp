#include "Platform/Wayland/PortalScreenshot.h"
#include "Platform/Wayland/WaylandScreenCapture.h"

#include "support/PatternWindow.h"
#include "support/Session.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The KDE portal's own picture of the desktop, asked as the program asks it.
QImage kwinPortalPicture()
{
    std::optional<std::expected<PortalScreenshot::Result, PortalScreenshotError>> answer;
    QObject context;
    PortalScreenshot::take(QDBusConnection::sessionBus(), &context, [&](auto result) { answer = std::move(result); });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 30000) || !*answer)
        return {};
    return (*answer)->image;
}

// How many pixels of `picture` have the pattern's red at its top-left.
bool kwinShowsPattern(const QImage& picture)
{
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 180 && c.green() < 60 && c.blue() < 80)
                return true;
    return false;
}

struct KWinCaptureRig {
    PatternWindow window{{.from = QColor(200, 30, 40), .to = QColor(20, 60, 220)}};

    ::testing::AssertionResult start()
    {
        if (QGuiApplication::screens().size() != 1)
            return ::testing::AssertionFailure() << "the desktop should have one output, Qt sees " << QGuiApplication::screens().size();
        window.resize(640, 400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return ::testing::AssertionFailure() << "the pattern window was never shown";
        if (!QTest::qWaitFor([] { return kwinShowsPattern(kwinPortalPicture()); }, 20000))
            return ::testing::AssertionFailure() << "the pattern window never reached the portal's picture";
        // The window's arrival is over (its activation redraws the title bar, a window of an earlier
        // test may still be leaving) once two pictures in a row are the same: what the tests compare
        // with a later picture must not be changing.
        QImage last = kwinPortalPicture();
        if (!QTest::qWaitFor([&] {
                const QImage previous = std::exchange(last, kwinPortalPicture());
                return !last.isNull() && last == previous;
            }, 20000))
            return ::testing::AssertionFailure() << "the desktop's picture never settled";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// KWin copies no output for its clients (no wlr-screencopy): the pictures come from the KDE
// portal's screenshot, asked without its dialog. The desktop is one 1280x720 output at scale 1.
TEST(WaylandScreenCaptureKWin, TheDisplaysPictureIsThePortalsPictureOfTheOutput)
{
    DZ_REQUIRE_WAYLAND();
    KWinCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    EXPECT_TRUE(capture.preflight());
    const auto displays = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(displays) << displays.error().description().toStdString() << " " << displays.error().detail.toStdString();
    ASSERT_EQ(displays->size(), 1u);
    const QImage portal = kwinPortalPicture();
    ASSERT_EQ(portal.size(), QSize(1280, 720));
    EXPECT_EQ(displays->front().image, portal);
    EXPECT_EQ(displays->front().display.pixelGeometry, QRect(0, 0, 1280, 720));
}

TEST(WaylandScreenCaptureKWin, AnAreaIsThosePixelsOfThePortalsPicture)
{
    DZ_REQUIRE_WAYLAND();
    KWinCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    const QRect area(300, 150, 500, 320);
    const auto image = capture.grabArea(area, GrabOptions{});
    ASSERT_TRUE(image) << image.error().description().toStdString() << " " << image.error().detail.toStdString();
    EXPECT_EQ(*image, kwinPortalPicture().copy(area));
}

// On one processor Qt's global pool has one thread, and the grab waits on it for the portal's
// picture: the picture is read elsewhere, so the grab ends with it, well inside the portal's time.
TEST(WaylandScreenCaptureKWin, AGrabOnTheGlobalPoolOfOneThreadGetsItsPicture)
{
    DZ_REQUIRE_WAYLAND();
    KWinCaptureRig rig;
    ASSERT_TRUE(rig.start());
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    struct Restore {
        QThreadPool& pool;
        int threads;
        ~Restore() { pool.setMaxThreadCount(threads); }
    } restore{pool, threads};
    WaylandScreenCapture capture(WaylandScreenCapture::Options{.timeout = std::chrono::seconds(20)});
    QFuture<std::expected<std::vector<DisplayImage>, ScreenGrabError>> grab =
        QtConcurrent::run(&pool, [&] { return capture.grabDisplays({}, GrabOptions{}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return grab.isFinished(); }, 60000));
    const auto displays = grab.result();
    ASSERT_TRUE(displays) << displays.error().description().toStdString() << " " << displays.error().detail.toStdString();
    ASSERT_EQ(displays->size(), 1u);
    EXPECT_EQ(displays->front().image.size(), QSize(1280, 720));
}
