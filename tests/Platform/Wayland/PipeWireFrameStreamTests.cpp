#include "Platform/Wayland/PipeWireFrameStream.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

// Root pixels of an area to the stream pixels of the display it lies on.
TEST(PipeWireFrameStream, CropsTheAreaInTheStreamsPixels)
{
    const struct {
        QRect area, display;
        QSize stream;
        QRect crop;
    } cases[] = {
        // HEADLESS-1 of the test desktop: root 0,0 1920x1080, streamed at 1280x720.
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1280, 720}, {0, 0, 1280, 720}},
        {{480, 270, 960, 540}, {0, 0, 1920, 1080}, {1280, 720}, {320, 180, 640, 360}},
        // Edges between stream pixels grow the crop to whole pixels.
        {{1, 1, 3, 3}, {0, 0, 1920, 1080}, {1280, 720}, {0, 0, 3, 3}},
        // HEADLESS-2: root 1920,0 1280x720, streamed at its own 1280x720.
        {{2000, 100, 640, 360}, {1920, 0, 1280, 720}, {1280, 720}, {80, 100, 640, 360}},
        // A part outside the display is cut off; an area beside it gives nothing.
        {{1800, 0, 400, 100}, {1920, 0, 1280, 720}, {1280, 720}, {0, 0, 280, 100}},
        {{0, 0, 100, 100}, {1920, 0, 1280, 720}, {1280, 720}, {}},
        {{0, 0, 100, 100}, {0, 0, 1920, 1080}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenCastCropFor(c.area, c.display, c.stream), c.crop)
            << c.area.x() << "," << c.area.y() << " " << c.area.width() << "x" << c.area.height() << " on " << c.display.x();
}

// Each layout the stream takes comes out as opaque Format_RGB32 of the crop.
TEST(PipeWireFrameStream, ReadsEveryPixelLayoutAsOpaqueRgb32)
{
    // A 3x2 frame with a 16-byte stride (one padding pixel a row); the pixel at (x, y) is
    // red 10x+y, green 100+y, blue 200+x, the fourth byte 7 (not opaque).
    const auto frameOf = [](ScreenCastPixelFormat format) {
        std::vector<uchar> bytes(32, 0xee);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                uchar* p = bytes.data() + y * 16 + x * 4;
                const uchar r = uchar(10 * x + y), g = uchar(100 + y), b = uchar(200 + x);
                const bool bgr = format == ScreenCastPixelFormat::bgrx || format == ScreenCastPixelFormat::bgra;
                p[0] = bgr ? b : r;
                p[1] = g;
                p[2] = bgr ? r : b;
                p[3] = 7;
            }
        return bytes;
    };
    for (const ScreenCastPixelFormat format :
         {ScreenCastPixelFormat::bgrx, ScreenCastPixelFormat::bgra, ScreenCastPixelFormat::rgbx, ScreenCastPixelFormat::rgba}) {
        const std::vector<uchar> bytes = frameOf(format);
        const QRect crop(1, 0, 2, 2);
        const QImage image = screenCastImage(bytes.data(), 16, format, crop);
        ASSERT_EQ(image.format(), QImage::Format_RGB32);
        ASSERT_EQ(image.size(), crop.size());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                const int sx = x + crop.left();
                EXPECT_EQ(image.pixel(x, y), qRgba(10 * sx + y, 100 + y, 200 + sx, 255)) << int(format) << " at " << x << "," << y;
            }
    }
}

// Without a connection start fails with a text; a connection whose other end is gone ends the
// stream once through the end handler. No frame comes either way, and stop is safe twice.
TEST(PipeWireFrameStream, AMissingOrBrokenConnectionIsAnError)
{
    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(0, 0, 100, 100);
    configuration.outputSize = QSize(100, 100);
    {
        PipeWireFrameStream stream({-1, 37, QRect(0, 0, 1920, 1080), false}, configuration);
        const auto started = stream.start([](ScreenFrame&&) { ADD_FAILURE() << "a frame came"; }, [](const MediaDeviceError&) {});
        ASSERT_FALSE(started.has_value());
        EXPECT_FALSE(started.error().description.isEmpty());
        stream.stop();
        stream.stop();
    }
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    ::close(sockets[1]);
    PipeWireFrameStream stream({sockets[0], 37, QRect(0, 0, 1920, 1080), false}, configuration);
    ::close(sockets[0]);  // the stream keeps its own copy
    std::atomic<int> ends{0};
    std::mutex mutex;
    QString text;
    const auto started = stream.start([](ScreenFrame&&) { ADD_FAILURE() << "a frame came"; },
                                      [&](const MediaDeviceError& error) {
                                          std::lock_guard lock(mutex);
                                          text = error.description;
                                          ++ends;
                                      });
    if (started) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends.load() > 0; }, 10000));
        std::lock_guard lock(mutex);
        EXPECT_TRUE(text.contains(u"PipeWire"_s) || text.contains(u"stream"_s)) << text.toStdString();
    } else {
        EXPECT_FALSE(started.error().description.isEmpty());
    }
    stream.stop();
    stream.stop();
    EXPECT_LE(ends.load(), 1);
}
