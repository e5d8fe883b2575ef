#include "Services/ScreenRecording/RecordingCaptureStream.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/ScreenRecording/RecordingContentFilter.h"
#include "Services/Capture/ShareableContentCache.h"

#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/ScriptedAreaFrameStream.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct ScriptedAudioStream final : AudioCaptureStream {
    BlockHandler onBlock;
    EndHandler onEnd;
    bool stopped = false;
    // Outlives the stream, for checks after its owner has let it go.
    std::shared_ptr<bool> stopMark = std::make_shared<bool>(false);
    std::optional<MediaDeviceError> startFailure;
    std::expected<void, MediaDeviceError> start(BlockHandler block, EndHandler end) override
    {
        if (startFailure)
            return std::unexpected(*startFailure);
        onBlock = std::move(block);
        onEnd = std::move(end);
        return {};
    }
    void stop() override
    {
        stopped = true;
        *stopMark = true;
    }
};

struct ScriptedAudioFactory final : AudioCaptureStreamFactory {
    std::vector<AudioCaptureRequest> requests;
    ScriptedAudioStream* last = nullptr;
    std::optional<MediaDeviceError> startFailure;
    std::unique_ptr<AudioCaptureStream> open(const AudioCaptureRequest& request) override
    {
        requests.push_back(request);
        auto stream = std::make_unique<ScriptedAudioStream>();
        stream->startFailure = startFailure;
        last = stream.get();
        return stream;
    }
};

DisplayInfo streamDisplay()
{
    DisplayInfo d;
    d.id = 3;
    d.name = u"screen"_s;
    d.frame = QRectF(0, 0, 960, 540);
    d.pixelGeometry = QRect(0, 0, 1920, 1080);
    d.scaleFactor = 2;
    d.isMain = true;
    return d;
}

struct StreamRig {
    UserDefaults defaults{QString()};
    DesktopIconManager icons{defaults};
    TestLogger log;
    std::shared_ptr<FakeScreenGrabber> grabber = std::make_shared<FakeScreenGrabber>(ScreenTopology({streamDisplay()}));
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    SystemClock clock;
    ShareableContentCache cache{{grabber, windows, &clock, &log.logger(), [] { return true; }, {}}};
    RecordingContentFilter filter{{cache, icons, log.logger(), 100, [this] { return grabber->topology; }},
                                  {[] { return RecordingState::preparing; }, [] { return true; }, [](const AreaFrameFilter&) {},
                                   [] { return QRectF(); }}};
    ScriptedFrameFactory frames;
    std::shared_ptr<ScriptedAudioFactory> audio = std::make_shared<ScriptedAudioFactory>();
    RecordingCaptureStream stream{{frames, audio, filter, log.logger()}};

    std::vector<int64_t> video;
    std::vector<int64_t> written, metered;
    std::vector<RecordingSystemError> stops;

    StreamRig()
    {
        stream.setOutputs({[this](ScreenFrame&& f) { video.push_back(f.monotonicNs); },
                           [this](AudioBlock&& b) { written.push_back(b.monotonicNs); },
                           [this](const AudioBlock& b) { metered.push_back(b.monotonicNs); }});
        stream.setOnStoppedWithError([this](const RecordingSystemError& e) { stops.push_back(e); });
    }

    ShareableContent content()
    {
        ShareableContent c;
        c.topology = ScreenTopology({streamDisplay()});
        c.windows = {fakeWindow(1, QRect(0, 0, 10, 10), 0, u"dezavovuru"_s, 100)};
        c.applications = ShareableContent::applicationsOf(c.windows);
        return c;
    }
    CaptureGeometry geometry() { return {QRectF(10, 20, 100.5, 50.5), QRectF(10, 469.5, 100.5, 50.5), 201, 101}; }
};

} // namespace

TEST(RecordingCaptureStream, SetupConfiguresWithoutCapturingAndLogsTheConfiguration)
{
    const struct {
        int fps;
        bool systemAudio;
        int depth;
        QString outputTypes;
    } cases[] = {{30, false, 5, u"outputTypes=screen"_s}, {59, true, 5, u"outputTypes=audio+screen"_s}, {60, true, 8, u"outputTypes=audio+screen"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        StreamRig rig;
        ASSERT_TRUE(rig.stream.setupStream(streamDisplay(), rig.geometry(), c.systemAudio, false, rig.content(), {c.fps, false}).has_value());
        ASSERT_TRUE(rig.frames.last);
        const AreaFrameStreamConfiguration& configuration = rig.frames.last->configuration;
        EXPECT_EQ(configuration.sourcePixels, QRect(20, 40, 201, 101));
        EXPECT_EQ(configuration.outputSize, QSize(201, 101));
        EXPECT_EQ(configuration.queueDepth, c.depth);
        EXPECT_EQ(configuration.framesPerSecond, c.fps);
        EXPECT_FALSE(configuration.showCursor);
        // The own application is hidden by default: its process and window.
        EXPECT_EQ(configuration.filter.excludedProcesses, std::vector<int32_t>{100});
        EXPECT_FALSE(rig.frames.last->started);
        EXPECT_TRUE(rig.stream.hasStream());
        if (c.systemAudio) {
            ASSERT_EQ(rig.audio->requests.size(), 1u);
            EXPECT_EQ(rig.audio->requests[0].sourceName, u"@DEFAULT_MONITOR@"_s);
        } else {
            EXPECT_TRUE(rig.audio->requests.empty());
        }
        const QStringList lines = rig.log.lines().filter(u"Stream configuration"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(c.outputTypes)) << lines[0];
        EXPECT_TRUE(lines[0].contains(u"sourceRect=10.00,20.00 100.50x50.50"_s)) << lines[0];
        EXPECT_TRUE(lines[0].contains(u"outputSize=201x101"_s)) << lines[0];
    }
}

TEST(RecordingCaptureStream, RoutesSamplesOnlyWhileCapturing)
{
    StreamRig rig;
    ASSERT_TRUE(rig.stream.setupStream(streamDisplay(), rig.geometry(), true, false, rig.content(), {}).has_value());
    ScriptedFrameStream* frames = rig.frames.last;
    ASSERT_TRUE(rig.stream.startCapture().has_value());
    frames->send(1);
    rig.audio->last->onBlock(AudioBlock{{0.f, 0.f}, 2, 48000, 2});
    EXPECT_EQ(rig.video, std::vector<int64_t>{1});
    // System audio to the meter and the writer, frames to the writer only.
    EXPECT_EQ(rig.written, std::vector<int64_t>{2});
    EXPECT_EQ(rig.metered, std::vector<int64_t>{2});

    rig.stream.applyFilter(AreaFrameFilter{{5}, {}, {}, {}});
    EXPECT_EQ(frames->filters.size(), 1u);

    // Handlers still held by a platform stream route nothing after teardown.
    auto frameHandler = frames->onFrame;
    auto blockHandler = rig.audio->last->onBlock;
    auto endHandler = frames->onEnd;
    const std::shared_ptr<bool> audioStopped = rig.audio->last->stopMark;
    rig.stream.teardownStream();
    EXPECT_TRUE(*audioStopped);
    EXPECT_FALSE(rig.stream.hasStream());
    frameHandler(ScreenFrame{QImage(4, 4, QImage::Format_RGB32), 3});
    blockHandler(AudioBlock{{0.f, 0.f}, 2, 48000, 4});
    endHandler({MediaDeviceError::Domain::x11, 1, u"broken"_s});
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.video, std::vector<int64_t>{1});
    EXPECT_EQ(rig.written, std::vector<int64_t>{2});
    EXPECT_TRUE(rig.stops.empty());
}

TEST(RecordingCaptureStream, AStreamEndingByItselfReachesTheGuiThreadOnce)
{
    StreamRig rig;
    ASSERT_TRUE(rig.stream.setupStream(streamDisplay(), rig.geometry(), true, false, rig.content(), {}).has_value());
    ASSERT_TRUE(rig.stream.startCapture().has_value());
    auto frameEnd = rig.frames.last->onEnd;
    auto audioEnd = rig.audio->last->onEnd;
    std::thread([&] {
        frameEnd({MediaDeviceError::Domain::x11, 1, u"the connection to the X display broke"_s});
        audioEnd({MediaDeviceError::Domain::pulseAudio, 6, u"Connection terminated"_s});
    }).join();
    EXPECT_TRUE(rig.stops.empty());  // not on the stream's thread
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.stops.empty(); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(rig.stops.size(), 1u);
    EXPECT_EQ(rig.stops[0].domainKind(), RecordingSystemError::Domain::x11);
    EXPECT_EQ(rig.stops[0].description(), u"the connection to the X display broke"_s);
    EXPECT_EQ(rig.log.lines().filter(u"Screen recording stream stopped unexpectedly: the connection to the X display broke"_s).size(), 1);
}

TEST(RecordingCaptureStream, FailuresLeaveNothingRunning)
{
    {
        StreamRig rig;
        rig.frames.openFailure = MediaDeviceError{MediaDeviceError::Domain::x11, 2, u"cannot open the X display"_s};
        const auto setup = rig.stream.setupStream(streamDisplay(), rig.geometry(), false, false, rig.content(), {});
        ASSERT_FALSE(setup.has_value());
        ASSERT_TRUE(setup.error().systemError());
        EXPECT_EQ(setup.error().systemError()->domainKind(), RecordingSystemError::Domain::x11);
        EXPECT_FALSE(rig.stream.hasStream());
    }
    {
        // System sound that cannot start leaves the picture to record alone, and says why.
        StreamRig rig;
        rig.audio->startFailure = MediaDeviceError{MediaDeviceError::Domain::pulseAudio, 5, u"No such entity"_s};
        ASSERT_TRUE(rig.stream.setupStream(streamDisplay(), rig.geometry(), true, false, rig.content(), {}).has_value());
        ASSERT_TRUE(rig.stream.systemAudioError());
        EXPECT_EQ(rig.stream.systemAudioError()->domainKind(), RecordingSystemError::Domain::pulseAudio);
        EXPECT_TRUE(rig.stream.startCapture().has_value());
        EXPECT_FALSE(rig.frames.last->stopped);
        EXPECT_EQ(rig.log.lines().filter(u"System audio unavailable: recording without it"_s).size(), 1);
    }
    {
        // System audio asked with no sound server capture built in: the picture alone.
        StreamRig rig;
        RecordingCaptureStream withoutAudio{{rig.frames, nullptr, rig.filter, rig.log.logger()}};
        const auto setup = withoutAudio.setupStream(streamDisplay(), rig.geometry(), true, false, rig.content(), {});
        ASSERT_TRUE(setup.has_value());
        EXPECT_TRUE(withoutAudio.hasStream());
        EXPECT_TRUE(withoutAudio.systemAudioError());
    }
}
