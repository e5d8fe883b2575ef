// Capture streams of a PulseAudio daemon of the test's own: system audio from the default
// output's monitor, a microphone that is unplugged while it records, and no server at all.

#include "Platform/Audio/PulseAudioCaptureStream.h"

#include "support/PrivatePulseAudio.h"
#include "support/PulseAudioTones.h"

#include <gtest/gtest.h>

#include <pulse/def.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCapturedQuarterSecondFrames = 12000;

std::expected<void, MediaDeviceError> startCollectingBlocks(AudioCaptureStream& stream, AudioBlockCollector& collector)
{
    return stream.start([&](AudioBlock&& block) { collector.add(std::move(block)); },
                        [&](const MediaDeviceError&) { collector.end(); });
}

// Checks what a stream playing a steady sine delivered: the format, the tone, and stamps that
// follow one another without going back.
void expectCapturedTone(const std::vector<AudioBlock>& blocks, double hertz)
{
    ASSERT_FALSE(blocks.empty());
    for (const AudioBlock& block : blocks) {
        EXPECT_EQ(block.channels, 2);
        EXPECT_EQ(block.sampleRate, 48000);
        EXPECT_GT(block.frameCount(), 0);
    }
    for (size_t i = 1; i < blocks.size(); ++i) {
        const int64_t previousEnd = blocks[i - 1].monotonicNs + int64_t(blocks[i - 1].frameCount()) * 1'000'000'000 / 48000;
        EXPECT_GE(blocks[i].monotonicNs, previousEnd) << "block " << i;
    }
    // Past the first blocks, which may hold the silence before the tone reached the source.
    std::vector<float> samples = firstChannel(blocks);
    samples.erase(samples.begin(), samples.begin() + std::min<size_t>(samples.size(), 4800));
    EXPECT_NEAR(toneFrequency(samples, 48000), hertz, hertz * 0.03);
    EXPECT_GT(rootMeanSquare(samples), 0.01);
}

} // namespace

TEST(PulseAudioCaptureStream, RecordsTheDefaultOutputsMonitorWithStampsOfTheMediaClock)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-sink sink_name=speaker"_s, u"module-sine sink=speaker frequency=1000"_s});
    ASSERT_TRUE(pulse.isRunning());
    ASSERT_TRUE(PulseAudioModules::pactl({u"set-default-sink"_s, u"speaker"_s}));

    std::unique_ptr<AudioCaptureStream> stream = pulseAudioCaptureStreams().open({u"@DEFAULT_MONITOR@"_s, false});
    AudioBlockCollector collector;
    const int64_t before = MediaClock::nowNanoseconds();
    ASSERT_TRUE(startCollectingBlocks(*stream, collector));
    ASSERT_TRUE(collector.waitForFrames(2 * kCapturedQuarterSecondFrames));
    stream->stop();
    const int64_t after = MediaClock::nowNanoseconds();

    const std::vector<AudioBlock> blocks = collector.blocks();
    expectCapturedTone(blocks, 1000);
    // Heard between the start (less the server's buffering) and the stop.
    EXPECT_GT(blocks.front().monotonicNs, before - 2'000'000'000);
    EXPECT_LT(blocks.back().monotonicNs, after);
    EXPECT_EQ(collector.ends(), 0) << "stop() is no end of the stream";
}

TEST(PulseAudioCaptureStream, AMicrophoneThatGoesAwayEndsItsStreamOnce)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-sink sink_name=speaker"_s, u"module-null-sink sink_name=mic_feed"_s,
                             u"module-sine sink=mic_feed frequency=440"_s});
    ASSERT_TRUE(pulse.isRunning());
    const std::optional<int> microphone =
        PulseAudioModules::load(u"module-remap-source"_s, {u"master=mic_feed.monitor"_s, u"source_name=microphone"_s});
    ASSERT_TRUE(microphone);

    std::unique_ptr<AudioCaptureStream> stream = pulseAudioCaptureStreams().open({u"microphone"_s, true});
    AudioBlockCollector collector;
    MediaDeviceError ending;
    ASSERT_TRUE(stream->start([&](AudioBlock&& block) { collector.add(std::move(block)); },
                              [&](const MediaDeviceError& error) {
                                  ending = error;
                                  collector.end();
                              }));
    ASSERT_TRUE(collector.waitForFrames(2 * kCapturedQuarterSecondFrames));
    expectCapturedTone(collector.blocks(), 440);

    ASSERT_TRUE(PulseAudioModules::unload(*microphone));
    ASSERT_TRUE(collector.waitForEnd());
    EXPECT_EQ(ending.domain, MediaDeviceError::Domain::pulseAudio);
    EXPECT_FALSE(ending.description.isEmpty());
    stream->stop();
    EXPECT_EQ(collector.ends(), 1);
}

TEST(PulseAudioCaptureStream, RefusalsAreStartErrorsWithTheServersCode)
{
    DZ_REQUIRE_PULSEAUDIO();
    const struct {
        const char* what;
        bool serverRuns;
        int code;
    } cases[] = {
        {"no server", false, PA_ERR_CONNECTIONREFUSED},
        {"no such source", true, PA_ERR_NOENTITY},
    };
    for (const auto& c : cases) {
        std::optional<PrivatePulseAudio> pulse;
        std::optional<AbsentPulseAudio> absent;
        if (c.serverRuns) {
            pulse.emplace(QStringList{u"module-null-sink sink_name=speaker"_s});
            ASSERT_TRUE(pulse->isRunning());
        } else {
            absent.emplace();
        }
        AudioBlockCollector collector;
        std::unique_ptr<AudioCaptureStream> stream = pulseAudioCaptureStreams().open({u"unplugged_mic"_s, true});
        const auto started = startCollectingBlocks(*stream, collector);
        ASSERT_FALSE(started) << c.what;
        EXPECT_EQ(started.error().domain, MediaDeviceError::Domain::pulseAudio) << c.what;
        EXPECT_EQ(started.error().code, c.code) << c.what << ": " << started.error().description.toStdString();
        EXPECT_FALSE(started.error().description.isEmpty()) << c.what;
        stream->stop();
        EXPECT_EQ(collector.ends(), 0) << c.what;
    }
}
