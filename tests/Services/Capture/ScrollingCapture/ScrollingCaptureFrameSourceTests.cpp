#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"

#include "Platform/Core/UserDefaults.h"

#include "support/ScriptedAreaFrameStream.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The area (100, 50) 300 x 200 points of a display at (1920, 0) at scale 2.
PreparedAreaCaptureContext context()
{
    PreparedAreaCaptureContext c;
    c.contentFilter.display.id = 7;
    c.contentFilter.display.pixelGeometry = QRect(1920, 0, 2560, 1440);
    c.contentFilter.display.scaleFactor = 2;
    c.contentFilter.excludedApplication = 4321;
    c.sourceRect = QRectF(100, 50, 300, 200);
    c.outputWidth = 600;
    c.outputHeight = 400;
    return c;
}

QImage colored(QColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

struct Rig {
    std::shared_ptr<ScriptedFrameFactory> factory = std::make_shared<ScriptedFrameFactory>();
    UserDefaults defaults{QString()};
    TestLogger log;
    double now = 10.0;
    ScrollingCaptureFrameSource source{30, {factory, defaults, log, [this] { return now; }}};
    std::vector<ScrollingCaptureFrame> frames;
    QStringList failures;

    std::expected<void, ScrollingCaptureFrameSourceError> start()
    {
        return source.start(
            context(), [this](const ScrollingCaptureFrame& f) { frames.push_back(f); },
            [this](const QString& text) { failures << text; });
    }
    // A frame of the current stream, read `secondsLater` after the one before.
    void send(double secondsLater, QColor color = Qt::red)
    {
        now += secondsLater;
        factory->last->send(int64_t(now * 1e9), colored(color));
    }
    void settle() { QCoreApplication::processEvents(); }
};

}  // namespace

TEST(ScrollingCaptureFrameSource, ThePublishIntervalFollowsTheRate)
{
    UserDefaults defaults{QString()};
    TestLogger log;
    const struct {
        int fps;
        double interval;
    } cases[] = {{0, 1.0}, {1, 1.0}, {-3, 1.0}, {30, 1.0 / 30}, {60, 1.0 / 60}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScrollingCaptureFrameSource(c.fps, {nullptr, defaults, log}).minimumPublishInterval(), c.interval) << c.fps;
}

TEST(ScrollingCaptureFrameSource, StreamsTheAreaAtThirtyFramesWithoutThePointerAndWithoutOwnWindows)
{
    Rig rig;
    rig.source.setExcludedWindows({0x500001});
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.factory->last);
    const AreaFrameStreamConfiguration& c = rig.factory->last->configuration;
    EXPECT_EQ(c.sourcePixels, QRect(2120, 100, 600, 400));
    EXPECT_EQ(c.outputSize, QSize(600, 400));
    EXPECT_EQ(c.framesPerSecond, 30);
    EXPECT_EQ(c.queueDepth, 2);
    EXPECT_FALSE(c.showCursor);
    EXPECT_EQ(c.filter.excludedWindows, std::vector<uint32_t>{0x500001});
    EXPECT_EQ(c.filter.excludedProcesses, std::vector<int32_t>{4321});
    EXPECT_TRUE(rig.factory->last->started);

    // A window shown later reaches the running stream.
    rig.source.setExcludedWindows({0x500001, 0x600002});
    ASSERT_EQ(rig.factory->last->filters.size(), 1u);
    EXPECT_EQ(rig.factory->last->filters[0].excludedWindows, (std::vector<uint32_t>{0x500001, 0x600002}));
}

TEST(ScrollingCaptureFrameSource, DeliversAtMostOneFrameAPublishIntervalNumberedFromOne)
{
    Rig rig;
    ASSERT_TRUE(rig.start());
    // Seconds after the frame before, and whether it reaches the handler.
    const struct {
        double later;
        bool delivered;
    } steps[] = {{0.0, true}, {0.010, false}, {0.020, false}, {0.004, true}, {0.040, true}, {0.033, false}, {0.001, true}};
    int64_t expectedNumber = 0;
    for (const auto& step : steps) {
        const size_t before = rig.frames.size();
        rig.send(step.later);
        rig.settle();
        ASSERT_EQ(rig.frames.size(), before + (step.delivered ? 1 : 0)) << "at " << rig.now;
        if (step.delivered) {
            EXPECT_EQ(rig.frames.back().sequenceNumber, ++expectedNumber);
            EXPECT_DOUBLE_EQ(rig.frames.back().capturedAt, double(int64_t(rig.now * 1e9)) / 1e9);
            EXPECT_FALSE(rig.frames.back().motionScore);
        }
    }
}

// Frames that arrive while the GUI thread is busy replace each other: one wake-up, the newest frame.
TEST(ScrollingCaptureFrameSource, ABusyGuiThreadGetsOnlyTheNewestFrame)
{
    Rig rig;
    ASSERT_TRUE(rig.start());
    rig.send(0.0, Qt::red);
    rig.send(0.05, Qt::green);
    rig.send(0.05, Qt::blue);
    rig.settle();
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(rig.frames[0].sequenceNumber, 1);
    rig.send(0.05, Qt::green);
    rig.settle();
    ASSERT_EQ(rig.frames.size(), 2u);
    EXPECT_EQ(rig.frames[1].sequenceNumber, 2);
}

TEST(ScrollingCaptureFrameSource, FramesAndFailuresOfAStoppedOrReplacedStreamAreDropped)
{
    Rig rig;
    ASSERT_TRUE(rig.start());
    const AreaFrameStream::FrameHandler firstFrames = rig.factory->last->onFrame;
    const AreaFrameStream::EndHandler firstEnd = rig.factory->last->onEnd;

    // In flight when a new start replaces the stream.
    rig.send(0.0);
    ASSERT_TRUE(rig.start());
    rig.settle();
    EXPECT_TRUE(rig.frames.empty());

    // The first stream's late frame and failure go nowhere; the new one counts from 1.
    rig.now += 0.1;
    firstFrames(ScreenFrame{colored(Qt::yellow), int64_t(rig.now * 1e9)});
    firstEnd(MediaDeviceError{MediaDeviceError::Domain::x11, 1, u"old display gone"_s});
    rig.settle();
    EXPECT_TRUE(rig.frames.empty());
    EXPECT_TRUE(rig.failures.isEmpty());
    rig.send(0.1, Qt::cyan);
    rig.settle();
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].sequenceNumber, 1);
    EXPECT_EQ(rig.frames[0].image.pixelColor(0, 0), QColor(Qt::cyan));

    // In flight when stopped.
    rig.send(0.1);
    rig.source.stop();
    EXPECT_FALSE(rig.source.hasStream());
    rig.settle();
    EXPECT_EQ(rig.frames.size(), 1u);

    // A running stream's end is reported once.
    ASSERT_TRUE(rig.start());
    const AreaFrameStream::EndHandler end = rig.factory->last->onEnd;
    end(MediaDeviceError{MediaDeviceError::Domain::x11, 2, u"display gone"_s});
    end(MediaDeviceError{MediaDeviceError::Domain::x11, 2, u"display gone"_s});
    rig.settle();
    EXPECT_EQ(rig.failures, QStringList{u"display gone"_s});
    // Stopped in answer, as the coordinator does; a second stop is harmless.
    rig.source.stop();
    rig.source.stop();
    EXPECT_FALSE(rig.source.hasStream());
}

TEST(ScrollingCaptureFrameSource, AStartThatFailsKeepsNothingRunning)
{
    const MediaDeviceError refused{MediaDeviceError::Domain::x11, 11, u"BadAccess"_s};
    const struct {
        const char* name;
        bool noFactory, openFails, startFails;
        bool holdsStream;
        QString description;
    } cases[] = {
        {"no live frames here", true, false, false, false, u"Live frames are not available"_s},
        {"open refused", false, true, false, false, u"BadAccess"_s},
        {"start refused", false, false, true, true, u"BadAccess"_s},
    };
    for (const auto& c : cases) {
        Rig rig;
        if (c.openFails)
            rig.factory->openFailure = refused;
        if (c.startFails)
            rig.factory->startFailure = refused;
        UserDefaults defaults{QString()};
        ScrollingCaptureFrameSource none(30, {nullptr, defaults, rig.log});
        ScrollingCaptureFrameSource& source = c.noFactory ? none : rig.source;
        const auto started = source.start(context(), [&](const ScrollingCaptureFrame& f) { rig.frames.push_back(f); }, {});
        ASSERT_FALSE(started) << c.name;
        EXPECT_EQ(started.error().description(), c.description) << c.name;
        EXPECT_EQ(source.hasStream(), c.holdsStream) << c.name;
        source.stop();
        EXPECT_FALSE(source.hasStream()) << c.name;
    }
}
