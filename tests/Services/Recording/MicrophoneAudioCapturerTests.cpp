// The microphone of a recording against a PulseAudio daemon of the test's own: a null sink
// playing 440 Hz whose monitor is remapped into a source "microphone", unplugged by unloading
// that module.

#include "Services/Recording/MicrophoneAudioCapturer.h"

#include "Platform/Audio/PulseAudioCaptureStream.h"
#include "Services/Recording/RecordingHealthMonitor.h"
#include "support/PrivatePulseAudio.h"
#include "support/PulseAudioTones.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <mutex>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The real streams, and what they were opened on.
class NotedStreams final : public AudioCaptureStreamFactory {
public:
    std::unique_ptr<AudioCaptureStream> open(const AudioCaptureRequest& request) override
    {
        std::lock_guard lock(m_lock);
        m_opened.append(request);
        return pulseAudioCaptureStreams().open(request);
    }
    QList<AudioCaptureRequest> opened() const
    {
        std::lock_guard lock(m_lock);
        return m_opened;
    }

private:
    mutable std::mutex m_lock;
    QList<AudioCaptureRequest> m_opened;
};

const QStringList kSpeakerAndMicrophoneFeed{u"module-null-sink sink_name=speaker"_s, u"module-null-sink sink_name=mic_feed"_s,
                                            u"module-sine sink=mic_feed frequency=440"_s};

std::optional<int> plugRemappedMicrophone(const QString& name = u"microphone"_s, const QString& description = u"Desk"_s)
{
    return PulseAudioModules::load(u"module-remap-source"_s,
                                   {u"master=mic_feed.monitor"_s, u"source_name="_s + name,
                                    u"source_properties=device.description="_s + description});
}

class MicrophoneAudioCapturerTest : public ::testing::Test {
protected:
    std::unique_ptr<MicrophoneAudioCapturer> capturer(const std::optional<QString>& stored)
    {
        auto made = std::make_unique<MicrophoneAudioCapturer>(
            stored, MicrophoneAudioCapturer::Dependencies{streams, MicrophoneAudioCapturer::pulseAudioSources(), log});
        made->setSampleHandler([this](const AudioBlock& block) { collector.add(AudioBlock(block)); });
        return made;
    }
    QStringList entries(const QString& message) { return log.lines().filter(message); }

    TestLogger log;
    NotedStreams streams;
    AudioBlockCollector collector;
};

} // namespace

TEST_F(MicrophoneAudioCapturerTest, RecordsTheChosenMicrophoneOrTheDefaultOne)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse(kSpeakerAndMicrophoneFeed);
    ASSERT_TRUE(pulse.isRunning());
    ASSERT_TRUE(plugRemappedMicrophone());
    ASSERT_TRUE(plugRemappedMicrophone(u"other_mic"_s, u"Other"_s));
    ASSERT_TRUE(PulseAudioModules::pactl({u"set-default-source"_s, u"microphone"_s}));

    const struct {
        std::optional<QString> stored;
        QString source;
        QString logged;
    } cases[] = {
        {std::nullopt, u"microphone"_s, u"{device=Desk, deviceID=system-default}"_s},
        {u"system-default"_s, u"microphone"_s, u"{device=Desk, deviceID=system-default}"_s},
        {u"other_mic"_s, u"other_mic"_s, u"{device=Other, deviceID=other_mic}"_s},
        {u"unplugged_mic"_s, u"microphone"_s, u"{device=Desk, deviceID=unplugged_mic}"_s},
    };
    for (const auto& c : cases) {
        const std::string what = c.stored.value_or(u"(none)"_s).toStdString();
        collector.clear();
        std::unique_ptr<MicrophoneAudioCapturer> microphone = capturer(c.stored);
        microphone->start();
        ASSERT_TRUE(collector.waitForFrames(24000)) << what;
        ASSERT_TRUE(microphone->drain(10s));
        const QList<AudioCaptureRequest> opened = streams.opened();
        EXPECT_EQ(opened.last().sourceName, c.source) << what;
        EXPECT_TRUE(opened.last().stayOnSource) << what;
        EXPECT_TRUE(entries(u"MicrophoneAudioCapturer: session started"_s).last().contains(c.logged))
            << what << ": " << entries(u"session started"_s).last().toStdString();
        std::vector<float> samples = firstChannel(collector.blocks());
        samples.erase(samples.begin(), samples.begin() + std::min<size_t>(samples.size(), 4800));
        EXPECT_NEAR(toneFrequency(samples, 48000), 440, 440 * 0.03) << what;
    }
}

TEST_F(MicrophoneAudioCapturerTest, StartsOnceAndStopsOnlyWhatRuns)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse(kSpeakerAndMicrophoneFeed);
    ASSERT_TRUE(pulse.isRunning());
    ASSERT_TRUE(plugRemappedMicrophone());

    std::unique_ptr<MicrophoneAudioCapturer> microphone = capturer(std::nullopt);
    microphone->stop();  // before any start: nothing
    microphone->start();
    microphone->start();
    ASSERT_TRUE(microphone->drain(10s));
    EXPECT_EQ(streams.opened().size(), 1) << "the second start does nothing";
    EXPECT_EQ(entries(u"MicrophoneAudioCapturer: session started"_s).size(), 1);
    ASSERT_TRUE(collector.waitForFrames(4800));

    microphone->stop();
    microphone->stop();
    ASSERT_TRUE(microphone->drain(10s));
    const size_t stoppedAt = collector.blocks().size();
    microphone->start();
    ASSERT_TRUE(microphone->drain(10s));
    EXPECT_EQ(streams.opened().size(), 2) << "a start after a stop sets up again";
    ASSERT_TRUE(collector.waitForFrames(int(stoppedAt) + 4800));
}

TEST_F(MicrophoneAudioCapturerTest, UnpluggingTheMicrophoneInterruptsTheRecordingOnce)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse(kSpeakerAndMicrophoneFeed);
    ASSERT_TRUE(pulse.isRunning());
    const std::optional<int> plugged = plugRemappedMicrophone();
    ASSERT_TRUE(plugged);

    bool recording = true;
    RecordingHealthMonitor monitor({.logger = log,
                                    .isRecordingOrPaused = [&] { return recording; },
                                    .elapsedSeconds = [] { return 3; },
                                    .outputFilePath = [] { return QString(); },
                                    .setOnWriterFailure = [](RecordingHealthMonitor::WriterFailureHook) {},
                                    .currentWriterFailure = [] { return std::optional<RecordingHealthMonitor::WriterFailure>(); }});
    std::vector<RecordingInterruption::Kind> reported;
    monitor.setOnInterruption([&](RecordingInterruption i) { reported.push_back(i.kind()); });

    std::unique_ptr<MicrophoneAudioCapturer> microphone = capturer(u"microphone"_s);
    const std::function<void()> observer = monitor.microphoneDisconnectionObserver();
    microphone->setDisconnectionHandler([&] {
        collector.end();
        observer();
    });
    microphone->start();
    ASSERT_TRUE(collector.waitForFrames(4800));
    monitor.arm(true);

    ASSERT_TRUE(PulseAudioModules::unload(*plugged));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.empty(); }, 20000));
    EXPECT_EQ(reported, std::vector<RecordingInterruption::Kind>{RecordingInterruption::Kind::deviceFailure});
    EXPECT_EQ(collector.ends(), 1);
    EXPECT_EQ(entries(u"Recording interrupted"_s).size(), 1);
    EXPECT_TRUE(entries(u"Recording interrupted"_s).front().contains(u"reason=microphone disconnected"_s));

    // The stream is gone: stopping it is quiet and opens nothing.
    microphone->stop();
    ASSERT_TRUE(microphone->drain(10s));
    EXPECT_EQ(streams.opened().size(), 1);
    EXPECT_EQ(collector.ends(), 1);
}

TEST_F(MicrophoneAudioCapturerTest, SetUpFailuresAreLoggedAndALaterStartTriesAgain)
{
    DZ_REQUIRE_PULSEAUDIO();
    {
        AbsentPulseAudio absent;
        std::unique_ptr<MicrophoneAudioCapturer> microphone = capturer(std::nullopt);
        microphone->start();
        ASSERT_TRUE(microphone->drain(10s));
        const QStringList failed = entries(u"MicrophoneAudioCapturer: failed to create device input: "_s);
        ASSERT_EQ(failed.size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(failed.front().contains(u"The sound server is not available"_s)) << failed.front().toStdString();
        EXPECT_TRUE(streams.opened().isEmpty());
    }

    PrivatePulseAudio pulse(kSpeakerAndMicrophoneFeed);
    ASSERT_TRUE(pulse.isRunning());
    std::unique_ptr<MicrophoneAudioCapturer> microphone = capturer(u"microphone"_s);
    microphone->start();
    ASSERT_TRUE(microphone->drain(10s));
    EXPECT_EQ(entries(u"MicrophoneAudioCapturer: no default audio device found"_s).size(), 1)
        << "only the sinks' monitors: no microphone";
    EXPECT_TRUE(streams.opened().isEmpty());
    microphone->stop();  // not running: nothing

    ASSERT_TRUE(plugRemappedMicrophone());
    microphone->start();
    ASSERT_TRUE(collector.waitForFrames(4800));
    EXPECT_EQ(entries(u"MicrophoneAudioCapturer: session started"_s).size(), 1);
}

namespace {

// Streams the test drives by hand: what start() answers, and the handlers it was given.
class ScriptedMicrophoneStreams final : public AudioCaptureStreamFactory {
public:
    struct Stream final : AudioCaptureStream {
        explicit Stream(ScriptedMicrophoneStreams& owner) : owner(owner) {}
        std::expected<void, MediaDeviceError> start(BlockHandler block, EndHandler end) override
        {
            if (owner.refusal)
                return std::unexpected(*owner.refusal);
            std::lock_guard lock(owner.lock);
            owner.onBlock = std::move(block);
            owner.onEnd = std::move(end);
            return {};
        }
        void stop() override
        {
            std::lock_guard lock(owner.lock);
            owner.onBlock = {};
            owner.onEnd = {};
        }
        ScriptedMicrophoneStreams& owner;
    };

    std::unique_ptr<AudioCaptureStream> open(const AudioCaptureRequest&) override { return std::make_unique<Stream>(*this); }

    // From a thread of its own, as the sound server's.
    void deliver(AudioBlock block)
    {
        std::thread([&] {
            std::lock_guard guard(lock);
            if (onBlock)
                onBlock(std::move(block));
        }).join();
    }
    void end()
    {
        std::thread([&] {
            std::lock_guard guard(lock);
            if (onEnd)
                onEnd(MediaDeviceError{MediaDeviceError::Domain::pulseAudio, 14, u"Killed"_s});
        }).join();
    }

    std::optional<MediaDeviceError> refusal;
    std::mutex lock;
    AudioCaptureStream::BlockHandler onBlock;
    AudioCaptureStream::EndHandler onEnd;
};

AudioBlock microphoneBlock(size_t samples)
{
    AudioBlock block;
    block.samples.assign(samples, 0.25f);
    block.monotonicNs = 42;
    return block;
}

} // namespace

TEST(MicrophoneAudioCapturer, HandsOnValidBlocksUnchangedAndItsEndOnce)
{
    TestLogger log;
    ScriptedMicrophoneStreams streams;
    const AudioSourceSnapshot server{{AudioSource{u"mic"_s, u"Mic"_s, false}}, u"mic"_s};
    MicrophoneAudioCapturer microphone(std::nullopt, {streams, [&] { return std::optional(server); }, log});
    std::vector<AudioBlock> handed;
    int ends = 0;
    microphone.setSampleHandler([&](const AudioBlock& block) { handed.push_back(block); });
    microphone.setDisconnectionHandler([&] { ++ends; });
    microphone.start();
    ASSERT_TRUE(microphone.drain(10s));

    streams.deliver(microphoneBlock(0));  // no frame: not a valid block
    streams.deliver(microphoneBlock(1));  // half a stereo frame
    streams.deliver(microphoneBlock(960));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.front().samples.size(), 960u);
    EXPECT_EQ(handed.front().monotonicNs, 42);

    microphone.setSampleHandler({});
    streams.deliver(microphoneBlock(960));
    EXPECT_EQ(handed.size(), 1u) << "an empty handler drops what arrives";

    streams.end();
    EXPECT_EQ(ends, 1);
}

TEST(MicrophoneAudioCapturer, AStreamTheServerRefusesIsLoggedWithItsError)
{
    TestLogger log;
    ScriptedMicrophoneStreams streams;
    streams.refusal = MediaDeviceError{MediaDeviceError::Domain::pulseAudio, 5, u"No such entity"_s};
    const AudioSourceSnapshot server{{AudioSource{u"mic"_s, u""_s, false}}, u""_s};
    MicrophoneAudioCapturer microphone(u"mic"_s, {streams, [&] { return std::optional(server); }, log});
    microphone.start();
    ASSERT_TRUE(microphone.drain(10s));
    const QStringList failed = log.lines().filter(u"MicrophoneAudioCapturer: failed to create device input: No such entity"_s);
    ASSERT_EQ(failed.size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(failed.front().contains(u"code=5"_s)) << failed.front().toStdString();
    EXPECT_TRUE(failed.front().contains(u"domain=pulseAudio"_s)) << failed.front().toStdString();

    streams.refusal.reset();
    microphone.start();
    ASSERT_TRUE(microphone.drain(10s));
    const QStringList started = log.lines().filter(u"MicrophoneAudioCapturer: session started"_s);
    ASSERT_EQ(started.size(), 1) << "the failed set-up left the capturer stopped";
    EXPECT_TRUE(started.front().contains(u"{device=mic, deviceID=mic}"_s)) << "a source without a description shows its name";
}
