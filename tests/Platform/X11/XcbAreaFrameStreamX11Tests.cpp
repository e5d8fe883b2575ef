#include "Platform/X11/XcbAreaFrameStream.h"

#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

// Each test runs its own X server: its windows, pointer and compositing manager are its alone.

namespace {

const QColor kAreaRed(200, 20, 30), kAreaBlue(10, 60, 220), kAreaGreen(20, 180, 60), kAreaYellow(230, 210, 20);

#define DZ_AREA_SERVER(server)                                                 \
    DZ_REQUIRE_X11();                                                          \
    PrivateXServer server;                                                     \
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();

bool near(QRgb pixel, const QColor& color)
{
    return std::abs(qRed(pixel) - color.red()) <= 8 && std::abs(qGreen(pixel) - color.green()) <= 8
           && std::abs(qBlue(pixel) - color.blue()) <= 8;
}

// Frames as they arrive, for the test thread to look at.
struct FrameSink {
    std::mutex mutex;
    std::vector<ScreenFrame> frames;
    std::atomic<bool> stopped{false};
    std::atomic<bool> calledAfterStop{false};
    std::vector<AreaFrameStreamNotice> notices;

    AreaFrameStream::FrameHandler handler()
    {
        return [this](ScreenFrame&& frame) {
            if (stopped)
                calledAfterStop = true;
            std::lock_guard lock(mutex);
            frames.push_back(std::move(frame));
        };
    }
    AreaFrameStream::NoticeHandler noticeHandler()
    {
        return [this](AreaFrameStreamNotice notice) {
            std::lock_guard lock(mutex);
            notices.push_back(notice);
        };
    }
    size_t count()
    {
        std::lock_guard lock(mutex);
        return frames.size();
    }
    ScreenFrame last()
    {
        std::lock_guard lock(mutex);
        return frames.back();
    }
    // Waits for a frame whose pixel at `at` satisfies `test`.
    bool waitForFrame(const QPoint& at, const std::function<bool(QRgb)>& test)
    {
        return X11WindowFixture::waitUntil([&] {
            std::lock_guard lock(mutex);
            return !frames.empty() && test(frames.back().image.pixel(at));
        });
    }
};

AreaFrameFilter filterOf(std::vector<uint32_t> included, std::vector<uint32_t> excluded, std::vector<int32_t> processes,
                         std::vector<uint32_t> excepted)
{
    AreaFrameFilter filter;
    filter.includedWindows = std::move(included);
    filter.excludedWindows = std::move(excluded);
    filter.excludedProcesses = std::move(processes);
    filter.exceptedWindows = std::move(excepted);
    return filter;
}

std::unique_ptr<AreaFrameStream> openStream(const PrivateXServer& server, AreaFrameStreamConfiguration configuration)
{
    XcbAreaFrameStreamFactory factory(server.displayName());
    auto stream = factory.open(configuration);
    EXPECT_TRUE(stream.has_value()) << (stream ? std::string() : stream.error().description.toStdString());
    return stream ? std::move(*stream) : nullptr;
}

} // namespace

TEST(XcbAreaFrameStreamX11, FramesShowTheAreaAtTheOutputSizeWithRisingMonotonicStamps)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    fixture.setRootBackground(kAreaBlue);
    fixture.showManaged(QRect(300, 200, 200, 100), kAreaRed, u"Red"_s);

    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(250, 150, 400, 200);  // the red window with blue around it
    configuration.outputSize = QSize(201, 101);              // scaled, odd size kept
    configuration.framesPerSecond = 30;
    configuration.showCursor = false;
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);
    FrameSink sink;
    const int64_t before = MediaClock::nowNanoseconds();
    ASSERT_TRUE(stream->start(sink.handler(), {}, {}).has_value());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return sink.count() >= 4; }));
    stream->stop();

    std::lock_guard lock(sink.mutex);
    int64_t previous = before;
    for (const ScreenFrame& frame : sink.frames) {
        EXPECT_EQ(frame.image.size(), QSize(201, 101));
        EXPECT_EQ(frame.image.format(), QImage::Format_RGB32);
        EXPECT_GT(frame.monotonicNs, previous);
        previous = frame.monotonicNs;
    }
    const QImage& image = sink.frames.back().image;
    // Window centre (400, 250) is at (150, 100) of the source, half that in the frame.
    EXPECT_TRUE(near(image.pixel(75, 50), kAreaRed)) << Qt::hex << image.pixel(75, 50);
    EXPECT_TRUE(near(image.pixel(5, 5), kAreaBlue)) << Qt::hex << image.pixel(5, 5);
    EXPECT_LE(previous, MediaClock::nowNanoseconds());
}

TEST(XcbAreaFrameStreamX11, ThePointerIsDrawnOnlyWhenAsked)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    const uint32_t window = fixture.showManaged(QRect(100, 100, 300, 300), kAreaBlue, u"Under the pointer"_s);
    fixture.setSolidCursor(window, kAreaYellow);
    fixture.movePointer(QPoint(200, 200));

    // A consumer of the colour alone gets the screen's own pixels, drawn on just the same.
    const std::pair<bool, bool> cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& [show, colourOnly] : cases) {
        SCOPED_TRACE(testing::Message() << "show " << show << " colour only " << colourOnly);
        fixture.movePointer(QPoint(200, 200));
        AreaFrameStreamConfiguration configuration;
        configuration.sourcePixels = QRect(150, 150, 100, 100);
        configuration.outputSize = QSize(100, 100);
        configuration.showCursor = show;
        configuration.colourOnly = colourOnly;
        auto stream = openStream(server, configuration);
        ASSERT_TRUE(stream);
        FrameSink sink;
        ASSERT_TRUE(stream->start(sink.handler(), {}, {}).has_value());
        // The cursor's 16x16 square starts at its hot spot, the pointer: (50, 50) of the area.
        if (show) {
            EXPECT_TRUE(sink.waitForFrame(QPoint(55, 55), [](QRgb p) { return near(p, kAreaYellow); }));
            // It follows the pointer with the image cached.
            fixture.movePointer(QPoint(170, 230));
            EXPECT_TRUE(sink.waitForFrame(QPoint(25, 85), [](QRgb p) { return near(p, kAreaYellow); }));
            EXPECT_TRUE(near(sink.last().image.pixel(55, 55), kAreaBlue));
        } else {
            ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return sink.count() >= 3; }));
            EXPECT_TRUE(near(sink.last().image.pixel(55, 55), kAreaBlue));
        }
        stream->stop();
    }
}

TEST(XcbAreaFrameStreamX11, FramesOfTheScreensOwnPixelsKeepThemWhileHeldAndPastTheStream)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    fixture.setRootBackground(kAreaBlue);
    fixture.showManaged(QRect(100, 100, 100, 100), kAreaRed, u"Red"_s);

    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(50, 50, 200, 200);
    configuration.outputSize = QSize(200, 200);
    configuration.showCursor = false;
    configuration.colourOnly = true;
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);
    FrameSink sink;  // holds every frame
    ASSERT_TRUE(stream->start(sink.handler(), {}, {}).has_value());
    ASSERT_TRUE(sink.waitForFrame(QPoint(5, 5), [](QRgb p) { return near(p, kAreaBlue); }));
    const ScreenFrame blue = sink.last();
    // Later grabs go elsewhere than the frames still held.
    fixture.setRootBackground(kAreaGreen);
    ASSERT_TRUE(sink.waitForFrame(QPoint(5, 5), [](QRgb p) { return near(p, kAreaGreen); }));
    stream->stop();
    stream.reset();

    EXPECT_EQ(blue.image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(near(blue.image.pixel(5, 5), kAreaBlue)) << Qt::hex << blue.image.pixel(5, 5);
    EXPECT_TRUE(near(blue.image.pixel(100, 100), kAreaRed)) << Qt::hex << blue.image.pixel(100, 100);
    std::lock_guard lock(sink.mutex);
    EXPECT_GE(sink.frames.size(), 2u);
    EXPECT_TRUE(near(sink.frames.back().image.pixel(5, 5), kAreaGreen));
    EXPECT_TRUE(near(sink.frames.back().image.pixel(100, 100), kAreaRed));
}

TEST(XcbAreaFrameStreamX11, AnExcludedWindowIsLeftOutWhereAWindowManagerComposites)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    fixture.showManaged(QRect(100, 100, 400, 300), kAreaGreen, u"Beneath"_s);
    const uint32_t hidden = fixture.showManaged(QRect(200, 150, 150, 100), kAreaRed, u"Left out"_s);
    ASSERT_TRUE(server.startCompositor());

    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(150, 120, 300, 200);
    configuration.outputSize = QSize(300, 200);
    configuration.showCursor = false;
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);
    FrameSink sink;
    ASSERT_TRUE(stream->start(sink.handler(), {}, sink.noticeHandler()).has_value());
    const QPoint centre(275 - 150, 200 - 120);  // the red window's middle
    ASSERT_TRUE(sink.waitForFrame(centre, [](QRgb p) { return near(p, kAreaRed); }));

    // By window number, then by process with the window excepted, then by process.
    stream->setFilter(filterOf({}, {hidden}, {}, {}));
    EXPECT_TRUE(sink.waitForFrame(centre, [](QRgb p) { return near(p, kAreaGreen); }));
    stream->setFilter(filterOf({}, {}, {int32_t(getpid())}, {hidden}));
    EXPECT_TRUE(sink.waitForFrame(centre, [](QRgb p) { return near(p, kAreaRed); }));
    stream->setFilter(filterOf({}, {}, {int32_t(getpid())}, {}));
    // Both windows are ours: the root beneath shows.
    EXPECT_TRUE(sink.waitForFrame(centre, [](QRgb p) { return !near(p, kAreaRed) && !near(p, kAreaGreen); }));
    // Only the included window: the rest is black.
    stream->setFilter(filterOf({hidden}, {}, {}, {}));
    EXPECT_TRUE(sink.waitForFrame(centre, [](QRgb p) { return near(p, kAreaRed); }));
    const QRgb outside = sink.last().image.pixel(5, 5);  // on the green window
    EXPECT_TRUE(qRed(outside) < 8 && qGreen(outside) < 8 && qBlue(outside) < 8) << Qt::hex << outside;
    stream->stop();
    EXPECT_TRUE(sink.notices.empty());
}

// On a desktop that names no background picture, the desktop beneath the windows left out shows
// what the compositing manager paints where no window is (xcompmgr's grey), not black: found
// through the hole a window of ours leaves over the area (as the recording's dimming does), and
// while windows cover the whole screen, the colour seen last.
TEST(XcbAreaFrameStreamX11, TheLeftOutDesktopShowsTheColourTheScreenShowsThere)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    fixture.showManaged(QRect(200, 150, 150, 100), kAreaRed, u"Left out"_s);
    ASSERT_TRUE(server.startCompositor());
    XTestInput screen(server.displayName());
    ASSERT_TRUE(screen.isConnected());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return screen.pixel(QPoint(275, 200)) == kAreaRed; }));
    const QColor desktop = screen.pixel(QPoint(1800, 1000));
    ASSERT_FALSE(near(desktop.rgb(), Qt::black)) << "the compositing manager paints the bare desktop "
                                                 << desktop.name().toStdString();

    // A window of ours over the whole screen but for the area, cut by its bounding shape.
    const QRect area(150, 120, 300, 200);
    const uint32_t cover = fixture.showOverrideRedirect(QRect(0, 0, 1920, 1080), kAreaBlue, u"Around the area"_s);
    xcb_connection_t* c = xcb_connect(server.displayName().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    std::vector<xcb_rectangle_t> kept;
    for (const QRect& r : QRegion(0, 0, 1920, 1080) - QRegion(area))
        kept.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, cover, 0, 0, uint32_t(kept.size()),
                         kept.data());
    // Shown again, so that the compositing manager takes the new shape.
    xcb_unmap_window(c, cover);
    xcb_map_window(c, cover);
    xcb_flush(c);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        return screen.pixel(QPoint(1800, 1000)) == kAreaBlue && screen.pixel(QPoint(160, 130)) == desktop;
    })) << screen.pixel(QPoint(1800, 1000)).name().toStdString() << " " << screen.pixel(QPoint(160, 130)).name().toStdString();

    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = area;
    configuration.outputSize = area.size();
    configuration.showCursor = false;
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);
    stream->setFilter(filterOf({}, {}, {int32_t(getpid())}, {}));
    FrameSink sink;
    ASSERT_TRUE(stream->start(sink.handler(), {}, sink.noticeHandler()).has_value());
    const QPoint centre(275 - 150, 200 - 120);  // where the red window is
    EXPECT_TRUE(sink.waitForFrame(centre, [&](QRgb p) { return near(p, desktop); }))
        << Qt::hex << (sink.count() ? sink.last().image.pixel(centre) : 0u);
    EXPECT_TRUE(near(sink.last().image.pixel(5, 5), desktop));

    // Another window over it all: no bare desktop is left to look at.
    fixture.showOverrideRedirect(QRect(0, 0, 1920, 1080), kAreaBlue, u"Everywhere"_s);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return screen.pixel(QPoint(160, 130)) == kAreaBlue; }));
    const size_t seen = sink.count();
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return sink.count() >= seen + 3; }));
    EXPECT_TRUE(near(sink.last().image.pixel(centre), desktop)) << Qt::hex << sink.last().image.pixel(centre);
    stream->stop();
    EXPECT_TRUE(sink.notices.empty());
    xcb_disconnect(c);
}

TEST(XcbAreaFrameStreamX11, WithoutACompositorExclusionsAreSkippedAndReportedOnce)
{
    DZ_AREA_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    const uint32_t window = fixture.showManaged(QRect(100, 100, 200, 200), kAreaRed, u"Stays"_s);

    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(150, 150, 100, 100);
    configuration.outputSize = QSize(100, 100);
    configuration.showCursor = false;
    configuration.filter.excludedWindows = {window};
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);
    FrameSink sink;
    ASSERT_TRUE(stream->start(sink.handler(), {}, sink.noticeHandler()).has_value());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return sink.count() >= 5; }));
    stream->stop();
    EXPECT_TRUE(near(sink.last().image.pixel(50, 50), kAreaRed));
    EXPECT_EQ(sink.notices, std::vector<AreaFrameStreamNotice>{AreaFrameStreamNotice::exclusionsUnavailable});
}

TEST(XcbAreaFrameStreamX11, ALaggingConsumerMakesDropsNotWaitsAndStopEndsEveryHandler)
{
    DZ_AREA_SERVER(server);
    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(0, 0, 64, 64);
    configuration.outputSize = QSize(64, 64);
    configuration.framesPerSecond = 60;
    configuration.queueDepth = 2;
    auto stream = openStream(server, configuration);
    ASSERT_TRUE(stream);

    std::atomic<bool> release{false};
    std::atomic<int> handled{0};
    FrameSink sink;
    ASSERT_TRUE(stream
                    ->start(
                        [&](ScreenFrame&&) {
                            if (sink.stopped)
                                sink.calledAfterStop = true;
                            // The first frame holds the consumer until the grabs have dropped some.
                            while (!release)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            ++handled;
                        },
                        {}, {})
                    .has_value());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return stream->statistics().dropped >= 3; }));
    release = true;
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return handled >= 3; }));
    stream->stop();
    sink.stopped = true;
    const AreaFrameStreamStatistics statistics = stream->statistics();
    EXPECT_GE(statistics.delivered, 3u);
    stream->stop();  // again: nothing happens
    EXPECT_FALSE(sink.calledAfterStop);
    EXPECT_EQ(stream->statistics().delivered, statistics.delivered);
}

TEST(XcbAreaFrameStreamX11, OpeningChecksTheAreaAndTheDisplay)
{
    DZ_AREA_SERVER(server);
    const struct {
        QRect source;
        QSize output;
        int fps;
    } refused[] = {{QRect(0, 0, 0, 10), QSize(10, 10), 30}, {QRect(0, 0, 10, 10), QSize(0, 10), 30}, {QRect(0, 0, 10, 10), QSize(10, 10), 0}};
    XcbAreaFrameStreamFactory factory(server.displayName());
    for (const auto& c : refused) {
        AreaFrameStreamConfiguration configuration;
        configuration.sourcePixels = c.source;
        configuration.outputSize = c.output;
        configuration.framesPerSecond = c.fps;
        EXPECT_FALSE(factory.open(configuration).has_value()) << c.source.width() << " " << c.output.width() << " " << c.fps;
    }
    AreaFrameStreamConfiguration fine;
    fine.sourcePixels = QRect(0, 0, 10, 10);
    fine.outputSize = QSize(10, 10);
    const auto missing = XcbAreaFrameStreamFactory(u":65000"_s).open(fine);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().domain, MediaDeviceError::Domain::x11);
    // A stream made and never started stops at once.
    auto idle = factory.open(fine);
    ASSERT_TRUE(idle.has_value());
    (*idle)->stop();
}
