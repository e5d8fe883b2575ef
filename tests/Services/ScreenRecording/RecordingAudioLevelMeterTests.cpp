// The recording's live sound level: the arithmetic of the scale and the smoothing, and the meter
// that measures blocks from the capture threads and publishes the level on the GUI thread.

#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <atomic>
#include <cmath>
#include <limits>

using namespace std::chrono_literals;
namespace Level = RecordingAudioLevel;

namespace {

AudioBlock levelMeterBlock(std::vector<float> samples, int channels = 2)
{
    AudioBlock block;
    block.samples = std::move(samples);
    block.channels = channels;
    return block;
}

// A block whose RMS is `rms`: every sample that value.
AudioBlock steadyLevelBlock(float rms)
{
    return levelMeterBlock(std::vector<float>(960, rms));
}

float settledMeterLevel(float rms)
{
    float smoothed = 0;
    for (int i = 0; i < 2000; ++i)
        smoothed = Level::smoothed(smoothed, rms);
    return Level::quantized(Level::level(smoothed));
}

} // namespace

TEST(RecordingAudioLevel, RMSPoolsEveryChannelAndSkipsWhatCannotBeMeasured)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        AudioBlock block;
        std::optional<float> rms;
    } cases[] = {
        {"stereo, channels pooled", levelMeterBlock({0.6f, 0.8f, -0.6f, -0.8f}), std::sqrt(0.5f)},
        {"mono", levelMeterBlock({0.5f, -0.5f, 0.5f}, 1), 0.5f},
        {"silence", levelMeterBlock({0, 0, 0, 0}), 0.0f},
        {"no samples", levelMeterBlock({}), std::nullopt},
        {"less than one frame", levelMeterBlock({0.5f}), std::nullopt},
        {"no channels", levelMeterBlock({0.5f, 0.5f}, 0), std::nullopt},
        {"a sample that is not a number", levelMeterBlock({0.5f, nan, 0.5f, 0.5f}), std::nullopt},
        {"an infinite sample", levelMeterBlock({0.5f, 0.5f, inf, 0.5f}), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> rms = Level::rms(c.block);
        ASSERT_EQ(rms.has_value(), c.rms.has_value()) << c.what;
        if (rms) {
            EXPECT_FLOAT_EQ(*rms, *c.rms) << c.what;
        }
    }
}

TEST(RecordingAudioLevel, SmoothingRisesFastAndFallsSlowly)
{
    const struct {
        float peak;
        float smoothed;
    } steps[] = {
        {0.5f, 0.25f}, {0.5f, 0.375f}, {0.5f, 0.4375f}, {0.5f, 0.46875f}, {0, 0.43125f}, {0, 0.39675f},
        {0.39675f, 0.39675f},  // holding uses the decay: nothing moves
    };
    float smoothed = 0;
    for (const auto& step : steps) {
        smoothed = Level::smoothed(smoothed, step.peak);
        EXPECT_FLOAT_EQ(smoothed, step.smoothed) << "peak " << step.peak;
    }
}

TEST(RecordingAudioLevel, SteadySoundsSettleOnTheirLevel)
{
    const struct {
        float rms;
        float level;
    } cases[] = {
        {1.0f, 1},   {0.5f, 1},         {0.1f, 0.65625f}, {0.05f, 0.53125f}, {0.01f, 0.1875f},
        {0.005f, 0.0625f},
        {0.0035f, 0},  // about -49.1 dB: above the floor, under the knee
        {0.003f, 0},   // under the floor
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(settledMeterLevel(c.rms), c.level) << "rms " << c.rms;
}

TEST(RecordingAudioLevel, ScaleEndsAndSteps)
{
    const auto fromDB = [](float db) { return std::pow(10.0f, db / 20); };
    const struct {
        float db;
        float level;
    } scale[] = {
        {-3, 1}, {-6, 1}, {-27, 0.502841f},
        {-48, 0.005682f},  // just above the knee at -48.24 dB
        {-48.5f, 0}, {-140, 0},
    };
    for (const auto& c : scale)
        EXPECT_NEAR(Level::level(fromDB(c.db)), c.level, 1e-4) << c.db << " dB";
    EXPECT_FLOAT_EQ(Level::level(0), 0);

    const struct {
        float level;
        float quantized;
    } steps[] = {{0, 0}, {1.0f / 64, 1.0f / 32}, {1.0f / 64 - 0.001f, 0}, {0.5f, 0.5f}, {0.98f, 0.96875f}, {0.99f, 1}, {1, 1}};
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(Level::quantized(s.level), s.quantized) << s.level;
}

namespace {

// A meter on a clock the test moves, and the levels it published.
class RecordingAudioLevelMeterTest : public ::testing::Test {
protected:
    // Hands one block to the meter, `advance` after the one before, and waits until its level
    // has reached the GUI thread.
    void feed(float rms, AudioLevelSource source, std::chrono::milliseconds advance = 20ms)
    {
        now += std::chrono::nanoseconds(advance).count();
        meter.ingest(steadyLevelBlock(rms), source);
        settle();
    }
    void settle()
    {
        ASSERT_TRUE(meter.drain(10s));
        QCoreApplication::processEvents();
    }
    float settleOn(float rms, AudioLevelSource source)
    {
        for (int i = 0; i < 200; ++i)
            feed(rms, source);
        return meter.level();
    }

    std::atomic<int64_t> now{1'000'000'000'000};
    RecordingAudioLevelMeter meter{[this] { return now.load(); }};
    QSignalSpy published{&meter, &RecordingAudioLevelMeter::levelChanged};
};

} // namespace

TEST_F(RecordingAudioLevelMeterTest, TheLouderSourceSetsTheLevel)
{
    meter.setMonitoring(true);
    EXPECT_FLOAT_EQ(settleOn(0.1f, AudioLevelSource::microphone), 0.65625f);
    EXPECT_FLOAT_EQ(settleOn(0.5f, AudioLevelSource::system), 1);
    feed(0.5f, AudioLevelSource::microphone);
    EXPECT_FLOAT_EQ(meter.level(), 1) << "the quieter microphone does not pull the level down";
    // System audio goes quiet: the microphone's 0.5 is now the louder.
    EXPECT_FLOAT_EQ(settleOn(0.0f, AudioLevelSource::system), 1);
    EXPECT_FLOAT_EQ(settleOn(0.01f, AudioLevelSource::microphone), 0.1875f);
}

TEST_F(RecordingAudioLevelMeterTest, FrozenItHoldsItsLevelUntilUnfrozenOrReset)
{
    meter.setMonitoring(true);
    const float held = settleOn(0.1f, AudioLevelSource::microphone);
    meter.freeze();
    EXPECT_FLOAT_EQ(settleOn(0.5f, AudioLevelSource::microphone), held);
    EXPECT_FLOAT_EQ(settleOn(0.0f, AudioLevelSource::system), held);
    meter.unfreeze();
    EXPECT_FLOAT_EQ(settleOn(0.5f, AudioLevelSource::microphone), 1);

    meter.freeze();
    meter.reset();
    settle();
    EXPECT_FLOAT_EQ(meter.level(), 0);
    feed(0.5f, AudioLevelSource::microphone);
    EXPECT_GT(meter.level(), 0) << "reset unfreezes";
}

TEST_F(RecordingAudioLevelMeterTest, MeasuresOnlyWhileMonitoring)
{
    feed(0.5f, AudioLevelSource::microphone);
    EXPECT_FLOAT_EQ(meter.level(), 0);
    EXPECT_EQ(published.size(), 0);

    meter.setMonitoring(true);
    EXPECT_FLOAT_EQ(settleOn(0.5f, AudioLevelSource::microphone), 1);
    meter.setMonitoring(true);  // no change: no reset
    settle();
    EXPECT_FLOAT_EQ(meter.level(), 1);
    meter.setMonitoring(false);
    settle();
    EXPECT_FLOAT_EQ(meter.level(), 0) << "switching off resets";
    feed(0.5f, AudioLevelSource::microphone);
    EXPECT_FLOAT_EQ(meter.level(), 0);

    meter.setMonitoring(true);
    feed(0.5f, AudioLevelSource::microphone);
    EXPECT_FLOAT_EQ(meter.level(), Level::quantized(Level::level(0.25f))) << "the smoothing started again from 0";
}

TEST_F(RecordingAudioLevelMeterTest, PublishesAtMostSixtyTimesASecondAndOnlyChanges)
{
    meter.setMonitoring(true);
    feed(0.5f, AudioLevelSource::microphone);  // smoothed 0.25
    const float first = meter.level();
    EXPECT_FLOAT_EQ(first, Level::quantized(Level::level(0.25f)));
    // 10 ms later: 0.375 is measured but not shown.
    feed(0.5f, AudioLevelSource::microphone, 10ms);
    EXPECT_FLOAT_EQ(meter.level(), first);
    // The next one, a full interval after the last shown: 0.4375.
    feed(0.5f, AudioLevelSource::microphone, 7ms);
    EXPECT_FLOAT_EQ(meter.level(), Level::quantized(Level::level(0.4375f)));
    ASSERT_EQ(published.size(), 2);

    // Settled at 1: more of the same sends nothing to the GUI thread.
    settleOn(0.5f, AudioLevelSource::microphone);
    const qsizetype settled = published.size();
    for (int i = 0; i < 20; ++i)
        feed(0.5f, AudioLevelSource::microphone);
    EXPECT_EQ(published.size(), settled);
    EXPECT_FLOAT_EQ(meter.level(), 1);
}
