#include "Services/ScreenRecording/ScreenRecordingManager.h"

#include "Platform/AreaFrameStream.h"
#include "Platform/Core/Clock.h"
#include "Platform/Media/MediaSamples.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Audio/PulseAudioCaptureStream.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbAreaFrameStream.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/ScreenRecording/ScreenRecordingParts.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "support/CountingFileAccess.h"
#include "support/FullDiskMovieWriters.h"
#include "support/LiveCaptureManager.h"
#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <mutex>
#include <set>

#include <unistd.h>
#include <xcb/res.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEngineFps = 30;
constexpr double kEngineFramePeriod = 1.0 / kEngineFps;
// The counter window repaints twice a recorded frame, so each frame shows a new number.
constexpr std::chrono::nanoseconds kCounterPeriod(1'000'000'000 / (2 * kEngineFps));

struct EngineNoAfterCaptureActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

// The X clients of this process, by their resource bases.
std::set<uint32_t> ownXClients(xcb_connection_t* c)
{
    std::set<uint32_t> clients;
    xcb_res_client_id_spec_t all{XCB_NONE, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    auto* ids = xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &all), nullptr);
    if (!ids)
        return clients;
    for (auto it = xcb_res_query_client_ids_ids_iterator(ids); it.rem; xcb_res_client_id_value_next(&it))
        if (xcb_res_client_id_value_value_length(it.data) >= 1 && *xcb_res_client_id_value_value(it.data) == uint32_t(getpid()))
            clients.insert(it.data->spec.client);
    std::free(ids);
    return clients;
}

// The X11 frame streams, each remembering its counts when it stops (the engine drops the stream
// at its stop, the counts with it), and the X connection the last one opened.
class StatisticsKeepingFrameStreams final : public AreaFrameStreamFactory {
public:
    StatisticsKeepingFrameStreams() : m_x(xcb_connect(nullptr, nullptr)) {}
    ~StatisticsKeepingFrameStreams() override { xcb_disconnect(m_x); }

    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override
    {
        const std::set<uint32_t> before = ownXClients(m_x);
        auto opened = m_real.open(configuration);
        m_streamClients.clear();
        std::ranges::set_difference(ownXClients(m_x), before, std::inserter(m_streamClients, m_streamClients.end()));
        if (!opened)
            return std::unexpected(opened.error());
        return std::make_unique<Stream>(std::move(*opened), *this);
    }

    AreaFrameStreamStatistics lastStatistics() const
    {
        std::lock_guard lock(m_mutex);
        return m_last;
    }

    // Has the X server end the last stream's connection (as xkill does); false when there is none.
    bool breakStreamConnection()
    {
        if (m_streamClients.size() != 1)
            return false;
        xcb_kill_client(m_x, *m_streamClients.begin());
        return xcb_flush(m_x) > 0 && !xcb_connection_has_error(m_x);
    }

private:
    class Stream final : public AreaFrameStream {
    public:
        Stream(std::unique_ptr<AreaFrameStream> real, StatisticsKeepingFrameStreams& owner) : m_real(std::move(real)), m_owner(owner) {}
        ~Stream() override { stop(); }
        std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice) override
        {
            return m_real->start(std::move(onFrame), std::move(onEnd), std::move(onNotice));
        }
        void setFilter(AreaFrameFilter filter) override { m_real->setFilter(std::move(filter)); }
        void stop() override
        {
            m_real->stop();
            std::lock_guard lock(m_owner.m_mutex);
            m_owner.m_last = m_real->statistics();
        }
        AreaFrameStreamStatistics statistics() const override { return m_real->statistics(); }

    private:
        std::unique_ptr<AreaFrameStream> m_real;
        StatisticsKeepingFrameStreams& m_owner;
    };

    XcbAreaFrameStreamFactory m_real;
    xcb_connection_t* m_x;
    std::set<uint32_t> m_streamClients;
    mutable std::mutex m_mutex;
    AreaFrameStreamStatistics m_last;
};

// The engine over its real parts on the test's X display and private sound server, before a
// frame counter window and the rig's tones; the movie writers are the seam.
class RealEngine {
public:
    explicit RealEngine(std::shared_ptr<MovieWriterFactory> writers = ffmpegMovieWriters(),
                        RecordingAudioRig::Microphone microphone = RecordingAudioRig::Microphone::steady)
        : rig(counterWindowOptions(), microphone),
          capture(QString::fromLocal8Bit(qgetenv("DISPLAY"))),
          temp(preferences, access, defaults, home.paths(), log),
          icons(defaults),
          frames(std::make_shared<StatisticsKeepingFrameStreams>()),
          metadata({.applicationSupport = home.paths().applicationSupport(), .searchRoots = {home.path()}})
    {
        auto parts = std::make_unique<ScreenRecordingParts>(ScreenRecordingParts::Dependencies{
            .logger = log,
            .defaults = defaults,
            .clock = Clock::system(),
            .capture = *capture.manager,
            .files = access,
            .tempCaptures = temp,
            .desktopIcons = icons,
            .topology = capture.backend,
            .frames = frames,
            .sound = std::shared_ptr<AudioCaptureStreamFactory>(&pulseAudioCaptureStreams(), [](AudioCaptureStreamFactory*) {}),
            .microphoneSources = MicrophoneAudioCapturer::pulseAudioSources(),
            .writers = std::move(writers),
            .movieProbe = ffmpegMovieFileProbe(),
            .metadata = metadata,
            .ownProcessId = int32_t(QCoreApplication::applicationPid()),
            .monotonicNow = MediaClock::nowNanoseconds,
        });
        this->parts = parts.get();
        engine = std::make_unique<ScreenRecordingManager>(std::move(parts));
        engine->setOnInterruption([this](const RecordingInterruption& interruption) { interruptions.push_back(interruption.kind()); });
    }

    static FrameCounterWindow::Options counterWindowOptions()
    {
        FrameCounterWindow::Options options;
        options.period = kCounterPeriod;
        return options;
    }

    bool isReady() const { return rig.isReady(); }

    // A request for exactly the counter window, in the engine's bottom-left points.
    RecordingRequest request(VideoFormat format = VideoFormat::mp4) const
    {
        const QRect window = rig.window.rect();
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        RecordingRequest request;
        request.rect = QRectF(window.x(), screenHeight - window.y() - window.height(), window.width(), window.height());
        request.format = format;
        request.fps = kEngineFps;
        request.showCursor = false;
        request.saveDirectory = home.path() + u"/Videos"_s;
        request.fileName = u"take"_s;
        return request;
    }

    // Prepares and starts, `countdown` after the preparation began (as the session controller's
    // countdown does); the failure's description when either fails.
    std::optional<QString> start(const RecordingRequest& request, std::chrono::milliseconds countdown = {})
    {
        std::optional<std::expected<void, RecordingFailure>> prepared, started;
        QElapsedTimer since;
        since.start();
        engine->prepareRecording(request, [&](auto result) { prepared = std::move(result); });
        if (!QTest::qWaitFor([&] { return prepared.has_value(); }, 10000))
            return u"preparation did not answer"_s;
        if (!*prepared)
            return prepared->error().description();
        if (const qint64 left = countdown.count() - since.elapsed(); left > 0)
            QTest::qWait(int(left));
        // As the in-recording bar does: its meter shows when the sound comes in.
        parts->levelMeter().setMonitoring(true);
        engine->startRecording([&](auto result) { started = std::move(result); });
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 10000))
            return u"start did not answer"_s;
        if (!*started)
            return started->error().description();
        return std::nullopt;
    }

    // Waits until sound reaches the recording: the rig's sound server holds back the first second
    // or two of a new capture of its speaker.
    bool waitForSound()
    {
        return QTest::qWaitFor([&] { return parts->levelMeter().level() > 0; }, 10000);
    }

    // Waits until the engine's clock shows `seconds` recorded.
    bool recordFor(int seconds)
    {
        return QTest::qWaitFor([&] { return engine->elapsedSeconds() >= seconds; }, 10000 + seconds * 1000);
    }

    // Stops; the final file, or none.
    std::optional<QString> stop()
    {
        std::optional<std::optional<QString>> stopped;
        engine->stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
        if (!QTest::qWaitFor([&] { return stopped.has_value(); }, 30000))
            return std::nullopt;
        return *stopped;
    }

    // The frames the last recording dropped: at the frame stream's queue, and at the writer as
    // its stop logged them (the session's counters are cleared with it).
    int64_t droppedFrames()
    {
        int64_t writer = 0;
        const QStringList lines = log.lines().filter(u"Recording frame diagnostics"_s);
        if (!lines.isEmpty()) {
            for (const QString& key : {u"droppedBackpressure"_s, u"failedAppend"_s}) {
                const auto match = QRegularExpression(u"\"?%1\"?\\s*[:=]\\s*\"?(\\d+)"_s.arg(key)).match(lines.last());
                if (match.hasMatch())
                    writer += match.captured(1).toLongLong();
            }
        }
        return int64_t(frames->lastStatistics().dropped + frames->lastStatistics().missed) + writer;
    }

    RecordingRig rig;
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    EngineNoAfterCaptureActions preferences;
    CountingFileAccess access;
    LiveCaptureManager capture;
    TempCaptureManager temp;
    DesktopIconManager icons;
    std::shared_ptr<StatisticsKeepingFrameStreams> frames;
    RecordingMetadataStore metadata;
    ScreenRecordingParts* parts = nullptr;
    std::unique_ptr<ScreenRecordingManager> engine;
    std::vector<RecordingInterruption::Kind> interruptions;
};

}  // namespace

namespace {

// The recorded frames of the counter window with the numbers read from them.
struct CounterFrames {
    QList<RecordingProbe::VideoFrame> frames;
    QList<std::optional<int>> counters;
};

std::expected<CounterFrames, QString> readCounterFrames(const QString& file)
{
    auto frames = RecordingProbe::decodeVideo(file, QRect(QPoint(0, 0), FrameCounterCode::kSize));
    if (!frames)
        return std::unexpected(frames.error());
    CounterFrames read{std::move(*frames), {}};
    read.counters = RecordingProbe::counterSequence(read.frames, QRect(QPoint(0, 0), FrameCounterCode::kSize));
    return read;
}

// What a sequence of frames says about frames missing between its readable neighbours: by their
// presentation times, and by the numbers they show (one number is half a frame, so a step of
// three numbers is still the next frame).
struct FrameGaps {
    int64_t missingByTime = 0;
    int64_t missingByCounter = 0;
    bool counterWentBack = false;
    int readable = 0;
    // The largest step of the counter between neighbouring readable frames, and where it ends.
    int largestCounterStep = 0;
    qsizetype largestStepAt = -1;
};

FrameGaps frameGaps(const CounterFrames& read, qsizetype skipStepEndingAt = -1)
{
    FrameGaps gaps;
    const double counterSeconds = std::chrono::duration<double>(kCounterPeriod).count();
    std::optional<qsizetype> previous;
    // Frames missing by time: the periods the steps cover against the steps taken. A grab the
    // scheduler woke late is stamped late and the next one on time, which evens out; a frame
    // lost leaves a period no frame took.
    double covered = 0;
    int64_t steps = 0;
    for (qsizetype i = 0; i < read.frames.size(); ++i) {
        if (i > 0 && i != skipStepEndingAt) {
            covered += read.frames[i].seconds - read.frames[i - 1].seconds;
            ++steps;
            gaps.missingByTime = std::max<int64_t>(0, std::llround(covered / kEngineFramePeriod) - steps);
        }
        if (!read.counters[i])
            continue;
        ++gaps.readable;
        if (previous) {
            const int step = *read.counters[i] - *read.counters[*previous];
            if (step < 0)
                gaps.counterWentBack = true;
            if (step > gaps.largestCounterStep) {
                gaps.largestCounterStep = step;
                gaps.largestStepAt = i;
            }
            if (i != skipStepEndingAt) {
                const double frames = step * counterSeconds / kEngineFramePeriod;
                const double expected = double(i - *previous);
                gaps.missingByCounter += std::max<int64_t>(0, int64_t(std::ceil(frames - expected - 0.5 - 1e-9)));
            }
        }
        previous = i;
    }
    return gaps;
}

// The tone's amplitude over the last second but a fifth: after the sound came in.
double lateToneAmplitude(const RecordingProbe::Audio& audio, double hz)
{
    return RecordingProbe::toneAmplitude(audio, hz, audio.startSeconds + audio.durationSeconds() - 1.2, 1.0);
}

// Where a track's tone begins against the first frame, and its longest hole after that: runs of
// 2.5 ms windows whose level is under a fifth of the tone's, up to the track's last 50 ms; also the
// longest of those the tone comes back after (a silence at the end is none of them).
struct ToneCoverage {
    double onsetAfterFirstFrame = 0;
    double longestHole = 0;
    double longestInnerHole = 0;  // with the tone after it again
};

std::optional<ToneCoverage> toneCoverage(const RecordingProbe::Audio& audio, double firstFrameSeconds)
{
    if (audio.sampleRate <= 0 || audio.channels <= 0)
        return std::nullopt;
    const long long window = audio.sampleRate / 400;
    const long long windows = (audio.frames() - audio.sampleRate / 20) / window;
    const double threshold = RecordingAudioRig::kToneAmplitude / std::sqrt(2.0) / 5;
    std::optional<long long> onset;
    long long hole = 0, longest = 0, longestInner = 0;
    for (long long w = 0; w < windows; ++w) {
        double sum = 0;
        for (long long f = w * window; f < (w + 1) * window; ++f)
            sum += double(audio.samples[size_t(f * audio.channels)]) * audio.samples[size_t(f * audio.channels)];
        const bool heard = std::sqrt(sum / double(window)) >= threshold;
        if (!onset) {
            if (heard)
                onset = w;
            continue;
        }
        if (heard && hole > 0)
            longestInner = std::max(longestInner, hole);
        hole = heard ? 0 : hole + 1;
        longest = std::max(longest, hole);
    }
    if (!onset)
        return std::nullopt;
    const double seconds = double(window) / audio.sampleRate;
    return ToneCoverage{audio.startSeconds + double(*onset) * seconds - firstFrameSeconds, double(longest) * seconds,
                        double(longestInner) * seconds};
}

// The largest step of a tone's phase (radians, 0 to pi) between 20 ms windows of the track where
// it is heard, each against the last heard before it: the phase at the track's own sample times
// stays put while the sound runs on without a break, and sound placed later or earlier than what
// came before it (across a hole or not) turns it.
std::optional<double> largestTonePhaseStep(const RecordingProbe::Audio& audio, double hz)
{
    if (audio.sampleRate <= 0 || audio.channels <= 0)
        return std::nullopt;
    const long long window = audio.sampleRate / 50;
    const long long windows = (audio.frames() - audio.sampleRate / 20) / window;
    const double threshold = RecordingAudioRig::kToneAmplitude / std::sqrt(2.0) / 5;
    std::optional<std::complex<double>> last;
    double largest = 0;
    for (long long w = 0; w < windows; ++w) {
        std::complex<double> sum;
        double energy = 0;
        for (long long f = w * window; f < (w + 1) * window; ++f) {
            const double x = audio.samples[size_t(f * audio.channels)];
            sum += x * std::polar(1.0, -2 * M_PI * hz * double(f) / audio.sampleRate);
            energy += x * x;
        }
        if (std::sqrt(energy / double(window)) < threshold)
            continue;
        if (last)
            largest = std::max(largest, std::abs(std::arg(sum / *last)));
        last = sum;
    }
    if (!last)
        return std::nullopt;
    return largest;
}

// The engine's tests need the X display, the sound server and FFmpeg.
class ScreenRecordingEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        DZ_REQUIRE_PULSEAUDIO();
        DZ_REQUIRE_FFMPEG();
    }

    enum class Sound { any, waitedFor };

    // Starts `request` on a ready engine; with Sound::waitedFor, returns once the sound reaches the
    // recording.
    static void start(RealEngine& real, const RecordingRequest& request, Sound sound = Sound::any)
    {
        ASSERT_TRUE(real.isReady());
        const auto failure = real.start(request);
        ASSERT_FALSE(failure) << failure->toStdString();
        if (sound == Sound::waitedFor) {
            ASSERT_TRUE(real.waitForSound());
        }
    }

    // Records `seconds` more and stops; the final file.
    static std::optional<QString> recordMoreAndStop(RealEngine& real, int seconds)
    {
        if (!real.recordFor(real.engine->elapsedSeconds() + seconds)) {
            ADD_FAILURE() << "the recording did not reach " << seconds << " more seconds";
            return std::nullopt;
        }
        return real.stop();
    }
};

}  // namespace

// An area recorded to MP4 with the system's sound: H.264 4:2:0 tagged BT.709 with the index
// first, every grabbed frame in the file at its time (none lost beyond what the counts say were
// dropped), and one AAC track carrying the speaker's tone and nothing of the microphone's.
TEST_F(ScreenRecordingEngine, RecordsAnAreaToMp4WithSystemAudioAndNoLostFrame)
{
    RealEngine real;
    ASSERT_NO_FATAL_FAILURE(start(real, real.request(), Sound::waitedFor));
    const std::optional<QString> file = recordMoreAndStop(real, 2);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, real.request().saveDirectory + u"/take.mp4"_s);
    EXPECT_EQ(real.engine->state(), RecordingState::idle);

    const auto media = RecordingProbe::probe(*file);
    ASSERT_TRUE(media) << media.error().toStdString();
    ASSERT_EQ(media->streamsOfType(u"video").size(), 1);
    const RecordingProbe::Stream video = media->streamsOfType(u"video").first();
    EXPECT_EQ(video.codecName, u"h264"_s);
    EXPECT_EQ(video.pixelFormat, u"yuv420p"_s);
    EXPECT_EQ(video.colorSpace, u"bt709"_s);
    EXPECT_EQ(video.colorTransfer, u"bt709"_s);
    EXPECT_EQ(video.colorPrimaries, u"bt709"_s);
    EXPECT_EQ(QSize(video.width, video.height), FrameCounterCode::kSize);
    EXPECT_EQ(RecordingProbe::moovBeforeMdat(*file), true);

    const auto read = readCounterFrames(*file);
    ASSERT_TRUE(read) << read.error().toStdString();
    ASSERT_GE(read->frames.size(), 2);
    const int64_t dropped = real.droppedFrames();
    const FrameGaps gaps = frameGaps(*read);
    EXPECT_GE(gaps.readable, read->frames.size() * 9 / 10);
    EXPECT_FALSE(gaps.counterWentBack);
    EXPECT_LE(gaps.missingByTime, dropped);
    EXPECT_LE(gaps.missingByCounter, dropped);
    // Frame count and duration: fps × seconds, the seconds being what the window showed.
    const double span = read->frames.last().seconds - read->frames.first().seconds;
    EXPECT_GE(span, 2.0 - 2 * kEngineFramePeriod);
    EXPECT_NEAR(double(read->frames.size()), span * kEngineFps + 1, 1.0 + double(dropped));
    ASSERT_TRUE(video.duration);
    EXPECT_NEAR(*video.duration, span + kEngineFramePeriod, 2 * kEngineFramePeriod);
    std::optional<int> firstCounter, lastCounter;
    for (const auto& counter : read->counters) {
        if (counter) {
            firstCounter = firstCounter.value_or(*counter);
            lastCounter = *counter;
        }
    }
    ASSERT_TRUE(firstCounter && lastCounter);
    const auto firstPainted = real.rig.window.paintedAt(*firstCounter);
    const auto lastPainted = real.rig.window.paintedAt(*lastCounter);
    ASSERT_TRUE(firstPainted && lastPainted);
    EXPECT_NEAR(double(*lastPainted - *firstPainted) / 1e9, span, 2 * kEngineFramePeriod);

    ASSERT_EQ(media->streamsOfType(u"audio").size(), 1);
    const RecordingProbe::Stream audioStream = media->streamsOfType(u"audio").first();
    EXPECT_EQ(audioStream.codecName, u"aac"_s);
    EXPECT_EQ(audioStream.sampleRate, 48000);
    EXPECT_EQ(audioStream.channels, 2);
    const auto audio = RecordingProbe::decodeAudio(*file);
    ASSERT_TRUE(audio) << audio.error().toStdString();
    EXPECT_GT(lateToneAmplitude(*audio, RecordingAudioRig::kSpeakerHz), RecordingAudioRig::kToneAmplitude / 2);
    EXPECT_LT(lateToneAmplitude(*audio, RecordingAudioRig::kMicrophoneHz), RecordingAudioRig::kToneAmplitude / 10);
}

// System sound and the microphone: one mixed AAC track with both tones in the saved file, and in
// the metadata store a copy with a track of each, the speaker's first.
TEST_F(ScreenRecordingEngine, MixesSystemAudioAndMicrophoneAndStoresBothTracks)
{
    RealEngine real;
    RecordingRequest request = real.request();
    request.captureMicrophone = true;
    ASSERT_NO_FATAL_FAILURE(start(real, request, Sound::waitedFor));
    const std::optional<QString> file = recordMoreAndStop(real, 2);
    ASSERT_TRUE(file);

    const auto media = RecordingProbe::probe(*file, false);
    ASSERT_TRUE(media) << media.error().toStdString();
    ASSERT_EQ(media->streamsOfType(u"audio").size(), 1);
    EXPECT_EQ(media->streamsOfType(u"audio").first().codecName, u"aac"_s);
    const auto mixed = RecordingProbe::decodeAudio(*file);
    ASSERT_TRUE(mixed) << mixed.error().toStdString();
    EXPECT_GT(lateToneAmplitude(*mixed, RecordingAudioRig::kSpeakerHz), RecordingAudioRig::kToneAmplitude / 4);
    EXPECT_GT(lateToneAmplitude(*mixed, RecordingAudioRig::kMicrophoneHz), RecordingAudioRig::kToneAmplitude / 4);

    const std::optional<RecordingMetadata> saved = real.metadata.load(*file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->audioSourceTrackRoles, (std::vector{RecordingAudioSourceTrackRole::systemAudio, RecordingAudioSourceTrackRole::microphone}));
    ASSERT_EQ(saved->audioSourceTracks.size(), 2u);
    const std::optional<QString> source = saved->audioSourceURL;
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->startsWith(real.metadata.location(RecordingMetadataStoreLayout::unified)->audioSourcesURL + u'/'))
        << source->toStdString();
    const auto copy = RecordingProbe::probe(*source, false);
    ASSERT_TRUE(copy) << copy.error().toStdString();
    ASSERT_EQ(copy->streamsOfType(u"audio").size(), 2);
    struct Track {
        int index;
        double present, absent;
    };
    for (const Track& track : {Track{0, RecordingAudioRig::kSpeakerHz, RecordingAudioRig::kMicrophoneHz},
                               Track{1, RecordingAudioRig::kMicrophoneHz, RecordingAudioRig::kSpeakerHz}}) {
        SCOPED_TRACE(track.index);
        const auto audio = RecordingProbe::decodeAudio(*source, track.index);
        ASSERT_TRUE(audio) << audio.error().toStdString();
        EXPECT_GT(lateToneAmplitude(*audio, track.present), RecordingAudioRig::kToneAmplitude / 2);
        EXPECT_LT(lateToneAmplitude(*audio, track.absent), RecordingAudioRig::kToneAmplitude / 10);
    }
    // Nothing of the pass is left beside the saved file.
    EXPECT_EQ(QDir(request.saveDirectory).entryList(QDir::Files | QDir::Hidden), QStringList{u"take.mp4"_s});
}

// A pause of two seconds: the file is that much shorter than the time recorded, and across the
// pause the next frame follows at once, showing the screen after the pause (frames of the pause
// are absent, not frozen), with no frame lost on either side.
TEST_F(ScreenRecordingEngine, APauseLeavesNoGapAndLosesNoFrame)
{
    RealEngine real;
    ASSERT_NO_FATAL_FAILURE(start(real, real.request()));
    ASSERT_TRUE(real.recordFor(1));
    const int64_t pausedAt = MediaClock::nowNanoseconds();
    real.engine->pauseRecording();
    ASSERT_EQ(real.engine->state(), RecordingState::paused);
    // Two seconds by the counter window: 2 × its rate of numbers.
    ASSERT_TRUE(real.rig.window.waitForCounter(real.rig.window.lastCounter() + 4 * kEngineFps));
    real.engine->resumeRecording();
    const int64_t pauseNs = MediaClock::nowNanoseconds() - pausedAt;
    ASSERT_TRUE(real.recordFor(2));
    const std::optional<QString> file = real.stop();
    ASSERT_TRUE(file);

    const auto read = readCounterFrames(*file);
    ASSERT_TRUE(read) << read.error().toStdString();
    const int64_t dropped = real.droppedFrames();
    const FrameGaps all = frameGaps(*read);
    ASSERT_GT(all.largestStepAt, 0);
    // The pause is the one big step of the counter: about as long as the pause.
    const double counterSeconds = std::chrono::duration<double>(kCounterPeriod).count();
    EXPECT_NEAR(all.largestCounterStep * counterSeconds, double(pauseNs) / 1e9, 3 * kEngineFramePeriod);
    // In the file it is one frame.
    const qsizetype after = all.largestStepAt;
    EXPECT_NEAR(read->frames[after].seconds - read->frames[after - 1].seconds, kEngineFramePeriod, kEngineFramePeriod / 2);
    // No frame lost elsewhere; nothing frozen (a frozen frame repeats its number).
    const FrameGaps rest = frameGaps(*read, after);
    EXPECT_FALSE(rest.counterWentBack);
    EXPECT_LE(rest.missingByTime, dropped);
    EXPECT_LE(rest.missingByCounter, dropped);
    for (qsizetype i = 1; i < read->counters.size(); ++i) {
        if (read->counters[i] && read->counters[i - 1]) {
            EXPECT_NE(*read->counters[i], *read->counters[i - 1]) << "frame " << i;
        }
    }
    // Duration = recorded − paused: the window's time from the first to the last frame shown,
    // less the pause, within a frame or two.
    const auto firstPainted = real.rig.window.paintedAt(*read->counters.first());
    const auto lastPainted = real.rig.window.paintedAt(*read->counters.last());
    ASSERT_TRUE(firstPainted && lastPainted);
    const double recordedLessPaused = double(*lastPainted - *firstPainted - pauseNs) / 1e9;
    EXPECT_NEAR(read->frames.last().seconds - read->frames.first().seconds, recordedLessPaused, 2 * kEngineFramePeriod);

    // The pointer track leaves the pause out too: its samples at the pause and at the resume
    // share a time, about a second in, and it is no longer than the time recorded.
    const std::optional<RecordingMetadata> metadata = real.metadata.load(*file);
    ASSERT_TRUE(metadata);
    const std::vector<RecordedMouseSample>& track = metadata->mouseSamples;
    ASSERT_GE(track.size(), 2u);
    bool pauseSeen = false;
    for (size_t i = 1; i < track.size(); ++i) {
        ASSERT_GE(track[i].time, track[i - 1].time) << i;
        pauseSeen = pauseSeen || (track[i].time - track[i - 1].time < 0.001 && track[i].time > 0.8);
    }
    EXPECT_TRUE(pauseSeen);
    EXPECT_LT(track.back().time, double(MediaClock::nowNanoseconds() - pausedAt - pauseNs) / 1e9 + 1.5);
}

// A flash on the screen and a beep on the speaker at the same moment play within a frame of
// each other in the file, as far apart as the rig had them.
TEST_F(ScreenRecordingEngine, AFlashAndABeepPlayWithinAFrame)
{
    RealEngine real;
    // The flash shows in the first frame grabbed after it, up to a frame late: at 60 frames a
    // second that leaves half of the 30 fps frame the check allows to the sound's own error.
    RecordingRequest request = real.request();
    request.fps = 60;
    ASSERT_NO_FATAL_FAILURE(start(real, request, Sound::waitedFor));
    ASSERT_TRUE(real.recordFor(real.engine->elapsedSeconds() + 1));
    const std::optional<FlashMoments> moments = real.rig.flash();
    ASSERT_TRUE(moments);
    const std::optional<QString> file = recordMoreAndStop(real, 1);
    ASSERT_TRUE(file);

    const auto frames = RecordingProbe::decodeVideo(*file, QRect(QPoint(0, 0), FrameCounterCode::kSize));
    ASSERT_TRUE(frames) << frames.error().toStdString();
    const auto audio = RecordingProbe::decodeAudio(*file);
    ASSERT_TRUE(audio) << audio.error().toStdString();
    const std::optional<double> apart = RecordingProbe::flashToBeepSeconds(*frames, *audio);
    ASSERT_TRUE(apart);
    EXPECT_NEAR(*apart, moments->beepAfterFlashSeconds(), kEngineFramePeriod);
}

// Interruptions while recording, each reported once through the handler; the stop after it
// keeps what was written: the microphone unplugged (device failure), a disk that fills up
// under the writer (low storage), the frame stream's X connection ended by the server (device
// failure: X has no "stop sharing").
TEST_F(ScreenRecordingEngine, ReportsAnInterruptionOnce)
{
    enum class Cause { microphoneUnplugged, diskFull, streamConnectionBroken };
    struct Case {
        const char* name;
        Cause cause;
        RecordingInterruption::Kind expected;
    };
    for (const Case& c : {Case{"microphone unplugged", Cause::microphoneUnplugged, RecordingInterruption::Kind::deviceFailure},
                          Case{"disk full", Cause::diskFull, RecordingInterruption::Kind::insufficientStorage},
                          Case{"stream connection broken", Cause::streamConnectionBroken, RecordingInterruption::Kind::deviceFailure}}) {
        SCOPED_TRACE(c.name);
        const bool fullDisk = c.cause == Cause::diskFull;
        RealEngine real(fullDisk ? std::shared_ptr<MovieWriterFactory>(fullDiskMovieWriters(64 * 1024))
                                 : std::shared_ptr<MovieWriterFactory>(ffmpegMovieWriters()));
        RecordingRequest request = real.request();
        request.captureMicrophone = c.cause == Cause::microphoneUnplugged;
        ASSERT_NO_FATAL_FAILURE(start(real, request));
        if (c.cause == Cause::microphoneUnplugged) {
            ASSERT_TRUE(real.recordFor(1));
            ASSERT_TRUE(real.rig.audio.unloadMicrophone());
        } else if (c.cause == Cause::streamConnectionBroken) {
            ASSERT_TRUE(real.recordFor(1));
            ASSERT_TRUE(real.frames->breakStreamConnection());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !real.interruptions.empty(); }, 10000));
        ASSERT_TRUE(real.recordFor(real.engine->elapsedSeconds() + 1));
        const std::optional<QString> file = real.stop();
        EXPECT_EQ(real.engine->state(), RecordingState::idle);
        EXPECT_EQ(real.interruptions, std::vector{c.expected});
        if (c.cause == Cause::streamConnectionBroken) {
            ASSERT_TRUE(file);
            const auto media = RecordingProbe::probe(*file, false);
            ASSERT_TRUE(media) << media.error().toStdString();
            EXPECT_EQ(media->streamsOfType(u"video").size(), 1);
        }
    }
}

// Short recordings one after another, each prepared as the countdown begins and started when it
// ends: in every one both the speaker's and the microphone's tone are there from the first
// frame and run without a hole.
TEST_F(ScreenRecordingEngine, SoundRunsFromTheFirstFrameWithoutHoles)
{
    RealEngine real;
    ASSERT_TRUE(real.isReady());
    constexpr int kTakes = 5;
    for (int take = 0; take < kTakes; ++take) {
        SCOPED_TRACE(take);
        RecordingRequest request = real.request();
        request.captureMicrophone = true;
        request.fileName = u"take-%1"_s.arg(take);
        // The session controller prepares during its countdown of three seconds.
        const auto failure = real.start(request, std::chrono::seconds(3));
        ASSERT_FALSE(failure) << failure->toStdString();
        const std::optional<QString> file = recordMoreAndStop(real, 1);
        ASSERT_TRUE(file);
        const std::optional<RecordingMetadata> saved = real.metadata.load(*file);
        ASSERT_TRUE(saved && saved->audioSourceURL);
        const auto copy = RecordingProbe::probe(*saved->audioSourceURL, false);
        ASSERT_TRUE(copy) << copy.error().toStdString();
        ASSERT_EQ(copy->streamsOfType(u"video").size(), 1);
        const double firstFrame = copy->streamsOfType(u"video").first().startTime.value_or(0);
        for (int track : {0, 1}) {
            SCOPED_TRACE(track == 0 ? "speaker" : "microphone");
            const auto audio = RecordingProbe::decodeAudio(*saved->audioSourceURL, track);
            ASSERT_TRUE(audio) << audio.error().toStdString();
            const std::optional<ToneCoverage> coverage = toneCoverage(*audio, firstFrame);
            ASSERT_TRUE(coverage);
            EXPECT_LE(coverage->onsetAfterFirstFrame, 0.05);
            EXPECT_LE(coverage->longestHole, 0.025);
        }
    }
}

// A microphone that hands over two seconds at a time (the last two when it connects, during the
// countdown): its tone begins with the first frame and runs, burst after burst, without a hole
// and without a turn of its phase; every track, the mixed one of the saved file and each of the
// source copy, ends with the picture.
TEST_F(ScreenRecordingEngine, AMicrophoneThatDeliversInBurstsStartsAndEndsWithThePicture)
{
    RealEngine real(ffmpegMovieWriters(), RecordingAudioRig::Microphone::bursts);
    ASSERT_TRUE(real.isReady());
    RecordingRequest request = real.request();
    request.captureMicrophone = true;
    const auto failure = real.start(request, std::chrono::seconds(3));
    ASSERT_FALSE(failure) << failure->toStdString();
    const std::optional<QString> file = recordMoreAndStop(real, 7);
    ASSERT_TRUE(file);
    const std::optional<RecordingMetadata> saved = real.metadata.load(*file);
    ASSERT_TRUE(saved && saved->audioSourceURL);
    for (const QString& path : {*file, *saved->audioSourceURL}) {
        SCOPED_TRACE(path.toStdString());
        const auto media = RecordingProbe::probe(path, false);
        ASSERT_TRUE(media) << media.error().toStdString();
        ASSERT_EQ(media->streamsOfType(u"video").size(), 1);
        const RecordingProbe::Stream video = media->streamsOfType(u"video").first();
        ASSERT_TRUE(video.duration && video.startTime);
        EXPECT_GT(*video.duration, 3.5);
        for (const RecordingProbe::Stream& audio : media->streamsOfType(u"audio")) {
            ASSERT_TRUE(audio.duration && audio.startTime);
            EXPECT_NEAR(*audio.startTime + *audio.duration, *video.startTime + *video.duration, 0.1) << "audio stream " << audio.index;
        }
    }
    const auto copy = RecordingProbe::probe(*saved->audioSourceURL, false);
    ASSERT_TRUE(copy && copy->streamsOfType(u"audio").size() == 2);
    const double firstFrame = copy->streamsOfType(u"video").first().startTime.value_or(0);
    const auto microphone = RecordingProbe::decodeAudio(*saved->audioSourceURL, 1);
    ASSERT_TRUE(microphone) << microphone.error().toStdString();
    EXPECT_GT(microphone->durationSeconds(), 6.5);
    const std::optional<ToneCoverage> coverage = toneCoverage(*microphone, firstFrame);
    ASSERT_TRUE(coverage);
    EXPECT_LE(coverage->onsetAfterFirstFrame, 0.05);
    EXPECT_LT(coverage->longestInnerHole, 0.01) << "a window of silence inside the tone";
    // The stop may come before the source has handed over the last piece of a burst.
    EXPECT_LE(coverage->longestHole, 0.2);
    const std::optional<double> phaseStep = largestTonePhaseStep(*microphone, RecordingAudioRig::kMicrophoneHz);
    ASSERT_TRUE(phaseStep);
    EXPECT_LT(*phaseStep, 0.2) << "sound placed off its neighbours";
}

// With no sound server the switched-on speaker and microphone are left out: the recording starts
// and its file has the picture and no sound track.
TEST_F(ScreenRecordingEngine, WithoutASoundServerRecordsThePictureAlone)
{
    RealEngine real;
    ASSERT_TRUE(real.isReady());
    const AbsentPulseAudio absent;
    RecordingRequest request = real.request();
    request.captureMicrophone = true;
    ASSERT_NO_FATAL_FAILURE(start(real, request));
    const std::optional<QString> file = recordMoreAndStop(real, 1);
    ASSERT_TRUE(file);
    const auto media = RecordingProbe::probe(*file, false);
    ASSERT_TRUE(media) << media.error().toStdString();
    EXPECT_EQ(media->streamsOfType(u"video").size(), 1);
    EXPECT_TRUE(media->streamsOfType(u"audio").isEmpty());
}

// QuickTime at high quality is HEVC tagged "hvc1"; without the HEVC encoder the same recording
// is H.264.
TEST_F(ScreenRecordingEngine, RecordsHevcMovAndFallsBackToH264)
{
    struct Case {
        const char* name;
        QByteArray hevcEncoder;
        QString codec, tag;
    };
    for (const Case& c : {Case{"libx265", "libx265", u"hevc"_s, u"hvc1"_s},
                          Case{"no HEVC encoder", "dz-no-such-hevc-encoder", u"h264"_s, u"avc1"_s}}) {
        SCOPED_TRACE(c.name);
        MovieEncoderNames names;
        names.hevc = c.hevcEncoder;
        RealEngine real(std::shared_ptr<MovieWriterFactory>(ffmpegMovieWriters(names)));
        RecordingRequest request = real.request(VideoFormat::mov);
        request.quality = VideoQuality::high;
        request.captureSystemAudio = false;
        ASSERT_NO_FATAL_FAILURE(start(real, request));
        ASSERT_TRUE(real.recordFor(1));
        const std::optional<QString> file = real.stop();
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->endsWith(u"/take.mov"_s)) << file->toStdString();
        const auto media = RecordingProbe::probe(*file);
        ASSERT_TRUE(media) << media.error().toStdString();
        ASSERT_EQ(media->streamsOfType(u"video").size(), 1);
        const RecordingProbe::Stream video = media->streamsOfType(u"video").first();
        EXPECT_EQ(video.codecName, c.codec);
        EXPECT_EQ(video.codecTagString, c.tag);
        EXPECT_EQ(video.colorPrimaries, u"bt709"_s);
        EXPECT_TRUE(media->streamsOfType(u"audio").isEmpty());
        ASSERT_TRUE(video.frameCount);
        EXPECT_GE(*video.frameCount, kEngineFps - 1);
    }
}

// A cancelled recording leaves no file: not the one being written in the processing folder, nor
// one in the save folder, and the processing folder goes too.
TEST_F(ScreenRecordingEngine, CancelLeavesNoFile)
{
    RealEngine real;
    RecordingRequest request = real.request();
    const auto plan = real.temp.makeRecordingSavePlan(request.saveDirectory);
    ASSERT_TRUE(plan);
    request.processingDirectory = plan->processingDirectory;
    ASSERT_NO_FATAL_FAILURE(start(real, request));
    ASSERT_TRUE(real.recordFor(1));
    ASSERT_TRUE(real.engine->outputURL());
    const QString writing = *real.engine->outputURL();
    EXPECT_EQ(QFileInfo(writing).absolutePath(), QFileInfo(plan->processingDirectory).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(writing).isFile());

    bool cancelled = false;
    real.engine->cancelRecording([&] { cancelled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled; }, 10000));
    EXPECT_EQ(real.engine->state(), RecordingState::idle);
    EXPECT_FALSE(QFileInfo::exists(writing));
    EXPECT_FALSE(QFileInfo::exists(plan->processingDirectory));
    EXPECT_EQ(QDir(request.saveDirectory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFileInfo::exists(real.metadata.location(RecordingMetadataStoreLayout::unified)->indexURL));
}
