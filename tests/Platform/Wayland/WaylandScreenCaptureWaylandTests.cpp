#include "Platform/Wayland/WaylandScreenCapture.h"

#include "support/PatternWindow.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <future>

using namespace Qt::StringLiterals;

namespace {

// grim's picture of `output`, or of every output when empty, at `scale` where given; with its
// alpha (grim blends an output's edge with nothing where it scales the output).
QImage waylandGrim(const QString& folder, const QString& output = {}, const QString& scale = {})
{
    const QString path = folder + u"/grim-%1%2.png"_s.arg(output.isEmpty() ? u"all"_s : output, scale);
    QStringList arguments;
    if (!scale.isEmpty())
        arguments << u"-s"_s << scale;
    if (!output.isEmpty())
        arguments << u"-o"_s << output;
    arguments << path;
    if (QProcess::execute(u"grim"_s, arguments) != 0)
        return {};
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Our picture is grim's wherever grim's is opaque, and grim's is opaque but on its edge.
::testing::AssertionResult waylandSameAsGrim(const QImage& ours, const QImage& grim)
{
    if (ours.size() != grim.size())
        return ::testing::AssertionFailure() << "ours is " << ours.width() << "x" << ours.height() << ", grim's " << grim.width() << "x"
                                             << grim.height();
    const QRect inner = grim.rect().adjusted(1, 1, -1, -1);
    for (int y = 0; y < grim.height(); ++y) {
        for (int x = 0; x < grim.width(); ++x) {
            const QRgb theirs = grim.pixel(x, y);
            if (qAlpha(theirs) != 255) {
                if (inner.contains(x, y))
                    return ::testing::AssertionFailure() << "grim's picture is not opaque at " << x << "," << y;
                continue;
            }
            if (qAlpha(ours.pixel(x, y)) != 255 || (ours.pixel(x, y) & 0xffffff) != (theirs & 0xffffff))
                return ::testing::AssertionFailure() << "at " << x << "," << y << " ours is " << std::hex << ours.pixel(x, y) << ", grim's "
                                                     << theirs;
        }
    }
    return ::testing::AssertionSuccess();
}

const DisplayInfo* waylandDisplayNamed(const ScreenTopology& topology, const QString& name)
{
    for (const DisplayInfo& display : topology.displays())
        if (display.name == name)
            return &display;
    return nullptr;
}

struct WaylandCaptureRig {
    PatternWindow window{{.from = QColor(200, 30, 40), .to = QColor(20, 60, 220), .text = u"Dezavovuru 0123456789"_s}};
    QTemporaryDir folder;

    ::testing::AssertionResult start()
    {
        if (QGuiApplication::screens().size() != 2)
            return ::testing::AssertionFailure() << "the desktop should have two outputs, Qt sees " << QGuiApplication::screens().size();
        // Tiled over the first output.
        if (!focusWaylandOutput(u"HEADLESS-1"_s))
            return ::testing::AssertionFailure() << "sway did not focus HEADLESS-1";
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return ::testing::AssertionFailure() << "the pattern window was never shown";
        if (!waitUntilOnScreen())
            return ::testing::AssertionFailure() << "the pattern window never reached the screen";
        return ::testing::AssertionSuccess();
    }

    // Until grim sees the window's middle (the compositor tiles it over the first output).
    bool waitUntilOnScreen()
    {
        return QTest::qWaitFor([this] {
            const QImage all = waylandGrim(folder.path());
            return !all.isNull() && all.pixel(960, 540) != qRgb(0x3f, 0x3f, 0x3f) && all.pixel(960, 540) != qRgb(0, 0, 0);
        }, 10000);
    }
};

} // namespace

// The desktop has HEADLESS-1 (1280x720, scale 1) and HEADLESS-2 (1280x720, scale 1.5) side by side.
// The compositor's own pictures: each output keeps its own pixels and scale, as grim -o takes it.
TEST(WaylandScreenCaptureDesktop, EachDisplaysPictureIsGrimsPictureOfTheSameOutputPixelForPixel)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    // The scales are known before any picture: from the outputs' modes.
    EXPECT_DOUBLE_EQ(capture.rootScale(), 1.5);
    EXPECT_TRUE(capture.preflight());
    const auto images = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(images) << images.error().description().toStdString() << " " << images.error().detail.toStdString();
    ASSERT_EQ(images->size(), 2u);

    const auto topology = capture.currentTopology();
    ASSERT_TRUE(topology);
    const DisplayInfo* first = waylandDisplayNamed(*topology, u"HEADLESS-1"_s);
    const DisplayInfo* second = waylandDisplayNamed(*topology, u"HEADLESS-2"_s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pixelGeometry, QRect(0, 0, 1280, 720));
    EXPECT_DOUBLE_EQ(first->scaleFactor, 1.0);
    EXPECT_EQ(second->pixelGeometry, QRect(1920, 0, 1280, 720));
    EXPECT_DOUBLE_EQ(second->scaleFactor, 1.5);

    for (const DisplayImage& grabbed : *images) {
        SCOPED_TRACE(grabbed.display.name.toStdString());
        EXPECT_EQ(grabbed.image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(waylandSameAsGrim(grabbed.image, waylandGrim(rig.folder.path(), grabbed.display.name)));
    }
}

// A 400x300 area on each output: its points at that output's scale, grim's pixels of the same
// logical rectangle.
TEST(WaylandScreenCaptureDesktop, AnAreaOnEachOutputIsThatOutputsPixels)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    const auto topology = capture.currentTopology();
    ASSERT_TRUE(topology);
    const struct {
        QRect logical;
        QSize pixels;
    } cases[] = {
        {QRect(700, 300, 400, 300), QSize(400, 300)},
        {QRect(1380, 100, 400, 300), QSize(600, 450)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logical.x());
        const QRect area = topology->rootPixelsFromTopLeft(QRectF(c.logical)).toRect();
        EXPECT_EQ(area.size(), c.pixels);
        const auto image = capture.grabArea(area, GrabOptions{});
        ASSERT_TRUE(image) << image.error().description().toStdString();
        const QString path = rig.folder.path() + u"/grim-area.png"_s;
        ASSERT_EQ(QProcess::execute(u"grim"_s, {u"-g"_s,
                                                 u"%1,%2 %3x%4"_s.arg(c.logical.x()).arg(c.logical.y()).arg(c.logical.width()).arg(c.logical.height()),
                                                 path}),
                  0);
        EXPECT_TRUE(waylandSameAsGrim(*image, QImage(path).convertToFormat(QImage::Format_ARGB32)));
    }
}

TEST(WaylandScreenCaptureDesktop, AnAreaIsCutFromOnePictureAndBlackWhereNoOutputIs)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    // Across the first output's right edge, the strip between the outputs, the second output, and
    // below it, where there is no output.
    const QRect area(1200, 500, 800, 300);
    const auto image = capture.grabArea(area, GrabOptions{});
    ASSERT_TRUE(image) << image.error().description().toStdString();
    EXPECT_EQ(image->size(), area.size());
    const auto displays = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(displays);
    for (const DisplayImage& display : *displays) {
        SCOPED_TRACE(display.display.name.toStdString());
        const QRect part = display.display.pixelGeometry & area;
        EXPECT_EQ(image->copy(part.translated(-area.topLeft())), display.image.copy(part.translated(-display.display.pixelGeometry.topLeft())));
    }
    EXPECT_EQ(image->pixel(300, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image->pixel(760, 250), qRgb(0, 0, 0));
    EXPECT_NE(image->pixel(20, 20), qRgb(0, 0, 0));

    EXPECT_EQ(capture.grabDisplays({12345}, GrabOptions{}).error().code, ScreenGrabErrorCode::displayNotFound);
    EXPECT_EQ(capture.grabWindow(1, GrabOptions{}).error().code, ScreenGrabErrorCode::windowsNotOffered);
    EXPECT_FALSE(capture.grabWindow(1, GrabOptions{}).error().description().contains(u"compositing manager"_s));
    EXPECT_FALSE(capture.canGrabWindowsAlone());
}

// Without wlr-screencopy the portal's whole-desktop picture is cut (grim's picture, as the wlroots
// portal makes it with grim, every output drawn at 1.5), and each output comes back at its own pixels.
TEST(WaylandScreenCaptureDesktop, ThePortalsPictureIsCutIntoEachOutputAtItsOwnScale)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture::Options options;
    options.screencopy = false;
    WaylandScreenCapture capture(options);
    EXPECT_TRUE(capture.preflight());
    // On the output at the portal's scale an area is those pixels of the portal's picture.
    const QRect area(2000, 100, 400, 300);
    const auto image = capture.grabArea(area, GrabOptions{});
    ASSERT_TRUE(image) << image.error().description().toStdString() << " " << image.error().detail.toStdString();
    const QImage all = waylandGrim(rig.folder.path());
    ASSERT_EQ(all.size(), QSize(3200, 1080));
    EXPECT_EQ(*image, all.copy(area).convertToFormat(QImage::Format_RGB32));
    EXPECT_DOUBLE_EQ(capture.rootScale(), 1.5);

    // The output at 1 is its own 1280x720 again, brought down from the portal's 1920x1080: the
    // pattern's colours, block by block (its sharp lines are softened), as grim -o takes that output.
    const auto displays = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(displays) << displays.error().description().toStdString();
    const auto first = std::ranges::find(*displays, u"HEADLESS-1"_s, [](const DisplayImage& d) { return d.display.name; });
    ASSERT_NE(first, displays->end());
    EXPECT_EQ(first->display.pixelGeometry, QRect(0, 0, 1280, 720));
    ASSERT_EQ(first->image.size(), QSize(1280, 720));
    const QImage own = waylandGrim(rig.folder.path(), u"HEADLESS-1"_s);
    ASSERT_EQ(own.size(), QSize(1280, 720));
    const auto mean = [](const QImage& image, const QRect& block) {
        double sum[3] = {};
        for (int y = block.top(); y <= block.bottom(); ++y)
            for (int x = block.left(); x <= block.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
            }
        const double n = double(block.width()) * block.height();
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    // Two periods of the pattern's lines across each block.
    for (const QRect block : {QRect(20, 560, 74, 74), QRect(600, 600, 74, 74), QRect(1180, 620, 74, 74)}) {
        const std::array<double, 3> ours = mean(first->image, block), theirs = mean(own, block);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ours[c], theirs[c], 3.0) << block.x() << "," << block.y() << " channel " << c;
    }
}

// Our own windows go for the grab, whichever thread asks, and come back.
TEST(WaylandScreenCaptureDesktop, OwnWindowsAreLeftOutOfTheGrab)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    const QRect firstOutput(0, 0, 1280, 720);
    for (const bool offGuiThread : {false, true}) {
        SCOPED_TRACE(offGuiThread ? "off the GUI thread" : "on the GUI thread");
        GrabOptions options;
        options.hiddenProcess = int32_t(QCoreApplication::applicationPid());
        std::expected<QImage, ScreenGrabError> without = std::unexpected(ScreenGrabError{});
        if (offGuiThread) {
            // The GUI thread's loop runs meanwhile, as the program's does.
            std::future<std::expected<QImage, ScreenGrabError>> grab =
                std::async(std::launch::async, [&] { return capture.grabArea(firstOutput, options); });
            ASSERT_TRUE(QTest::qWaitFor([&] { return grab.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));
            without = grab.get();
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.window.isVisible(); }, 5000));
        } else {
            without = capture.grabArea(firstOutput, options);
        }
        ASSERT_TRUE(without);
        EXPECT_TRUE(rig.window.isVisible());
        ASSERT_TRUE(rig.waitUntilOnScreen());
        const auto with = capture.grabArea(firstOutput, GrabOptions{});
        ASSERT_TRUE(with);
        // The window is in one grab only: the bare desktop is one grey.
        EXPECT_EQ(without->pixel(640, 360), qRgb(0x3f, 0x3f, 0x3f));
        EXPECT_NE(with->pixel(640, 360), qRgb(0x3f, 0x3f, 0x3f));
    }
}

// A window the program hides itself while a grab has its windows down (a toast or a card whose
// time ran out: the grab waits in the event loop) is not shown again with the others: it stood on
// screen for good, and in the captures after.
TEST(WaylandScreenCaptureDesktop, AWindowTheProgramHidDuringTheGrabStaysHidden)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    QWidget toast(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    toast.setAttribute(Qt::WA_ShowWithoutActivating);
    toast.resize(200, 60);
    toast.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toast));
    bool hiddenDuringTheGrab = false;
    // Runs in the grab's wait for the compositor to take the windows down.
    QTimer::singleShot(0, &toast, [&] {
        hiddenDuringTheGrab = !toast.isVisible();
        toast.hide();
    });
    GrabOptions options;
    options.hiddenProcess = int32_t(QCoreApplication::applicationPid());
    ASSERT_TRUE(capture.grabArea(QRect(0, 0, 1280, 720), options));
    ASSERT_TRUE(hiddenDuringTheGrab) << "the timer ran outside the grab";
    EXPECT_FALSE(toast.isVisible());
    EXPECT_FALSE(toast.windowHandle()->isVisible());
    EXPECT_TRUE(rig.window.isVisible()) << "the others come back";
}

// A window of ours that shows while the grab leaves ours out (a notice whose time came just then,
// here right after the grab hid the others) is not in the picture either, and is shown afterwards.
TEST(WaylandScreenCaptureDesktop, OwnWindowsThatShowDuringTheGrabAreLeftOutToo)
{
    DZ_REQUIRE_WAYLAND();
    WaylandCaptureRig rig;
    ASSERT_TRUE(rig.start());
    WaylandScreenCapture capture;
    const QRect firstOutput(0, 0, 1280, 720);
    PatternWindow notice({.from = QColor(0, 210, 0), .to = QColor(0, 210, 0)});
    notice.resize(400, 300);
    // Shown on the turn of the GUI thread's loop after the grab hid the pattern window.
    struct ShowOnHide : QObject {
        QWindow* late = nullptr;
        bool armed = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && std::exchange(armed, false))
                QTimer::singleShot(0, this, [this] { late->show(); });
            return false;
        }
    } trigger;
    trigger.late = &notice;
    rig.window.installEventFilter(&trigger);
    const auto green = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                if (const QColor c = picture.pixelColor(x, y); c.green() > 180 && c.red() < 40 && c.blue() < 40)
                    return true;
        return false;
    };
    for (const bool offGuiThread : {false, true}) {
        SCOPED_TRACE(offGuiThread ? "off the GUI thread" : "on the GUI thread");
        // The notice gone from the screen first, the pattern window on it.
        notice.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !green(waylandGrim(rig.folder.path(), u"HEADLESS-1"_s)); }, 10000));
        ASSERT_TRUE(rig.waitUntilOnScreen());
        GrabOptions options;
        options.hiddenProcess = int32_t(QCoreApplication::applicationPid());
        trigger.armed = true;
        std::expected<QImage, ScreenGrabError> without = std::unexpected(ScreenGrabError{});
        if (offGuiThread) {
            std::future<std::expected<QImage, ScreenGrabError>> grab =
                std::async(std::launch::async, [&] { return capture.grabArea(firstOutput, options); });
            ASSERT_TRUE(QTest::qWaitFor([&] { return grab.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));
            without = grab.get();
        } else {
            without = capture.grabArea(firstOutput, options);
        }
        ASSERT_TRUE(without);
        EXPECT_FALSE(trigger.armed) << "the grab hid the pattern window";
        EXPECT_FALSE(green(*without)) << "the window that showed during the grab is in it";
        EXPECT_EQ(without->pixel(640, 360), qRgb(0x3f, 0x3f, 0x3f));
        // Both are back afterwards, the notice too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.window.isVisible() && notice.isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
        EXPECT_TRUE(QTest::qWaitFor([&] { const auto with = capture.grabArea(firstOutput, GrabOptions{}); return with && green(*with); }, 5000))
            << "the notice is shown again";
    }
}
