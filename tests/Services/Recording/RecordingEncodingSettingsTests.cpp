// EncodingCodec choice, bit rates and the video and audio formats of a recording.

#include "Services/Recording/RecordingEncodingSettings.h"

#include <gtest/gtest.h>

namespace {

using EncodingCodec = RecordingVideoCodec;

TEST(RecordingVideoEncodingSettings, ChoosesHevcOnlyForHighQualityMovies)
{
    const struct {
        VideoFormat format;
        VideoQuality quality;
        EncodingCodec codec;
    } cases[] = {
        {VideoFormat::mov, VideoQuality::high, EncodingCodec::hevc},   {VideoFormat::mov, VideoQuality::medium, EncodingCodec::h264},
        {VideoFormat::mov, VideoQuality::low, EncodingCodec::h264},    {VideoFormat::mp4, VideoQuality::high, EncodingCodec::h264},
        {VideoFormat::mp4, VideoQuality::medium, EncodingCodec::h264}, {VideoFormat::mp4, VideoQuality::low, EncodingCodec::h264},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingVideoEncodingSettings::preferredCodec(c.format, c.quality), c.codec)
            << toRaw(c.format).toString().toStdString() << " " << toRaw(c.quality).toString().toStdString();
}

TEST(RecordingVideoEncodingSettings, BitrateFromSizeRateAndQualityWithinItsRange)
{
    const struct {
        int width, height, fps;
        VideoQuality quality;
        EncodingCodec codec;
        int64_t bitrate;
    } cases[] = {
        {1920, 1080, 30, VideoQuality::high, EncodingCodec::h264, 12'441'600},
        {1920, 1080, 30, VideoQuality::high, EncodingCodec::hevc, 11'197'440},  // 0.9 of H.264's
        {1920, 1080, 60, VideoQuality::high, EncodingCodec::h264, 24'883'200},
        {3840, 2160, 60, VideoQuality::high, EncodingCodec::h264, 60'000'000},  // 99,532,800 clamped
        {3840, 2160, 60, VideoQuality::high, EncodingCodec::hevc, 60'000'000},  // 89,579,520 clamped
        {640, 480, 15, VideoQuality::low, EncodingCodec::h264, 1'000'000},      // 368,640 raised
        {1280, 720, 30, VideoQuality::medium, EncodingCodec::h264, 3'594'240},
        // Exactly at the bounds: 2,500,000 = 1250 × 1000 × 10 × 0.2; 20,000,000 = 2500 × 1000 × 100 × 0.08.
        {1250, 1000, 10, VideoQuality::high, EncodingCodec::h264, 2'500'000},
        {2500, 1000, 100, VideoQuality::low, EncodingCodec::h264, 20'000'000},
        // Just past them.
        {1251, 1000, 10, VideoQuality::high, EncodingCodec::h264, 2'502'000},
        {2501, 1000, 100, VideoQuality::low, EncodingCodec::h264, 20'000'000},
        // Halves round away from zero: 2650 × 4717 × 1 × 0.13 = 1,625,006.5.
        {2650, 4717, 1, VideoQuality::medium, EncodingCodec::h264, 1'625'007},
        {1001, 1001, 25, VideoQuality::medium, EncodingCodec::h264, 3'256'503},
        {1000, 1000, 1, VideoQuality::high, EncodingCodec::h264, 2'500'000},
        {0, 0, 30, VideoQuality::medium, EncodingCodec::h264, 1'600'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingVideoEncodingSettings::calculatedBitrate(c.width, c.height, c.fps, c.quality, c.codec), c.bitrate)
            << c.width << "x" << c.height << "@" << c.fps << " " << toRaw(c.codec).toString().toStdString();
}

TEST(RecordingVideoEncodingSettings, VideoSettingsCarryRateKeyIntervalAndProfileForH264Only)
{
    const struct {
        VideoQuality quality;
        EncodingCodec codec;
        int fps;
        std::optional<RecordingH264Profile> profile;
    } cases[] = {
        {VideoQuality::high, EncodingCodec::h264, 30, RecordingH264Profile::highAutoLevel},
        {VideoQuality::medium, EncodingCodec::h264, 60, RecordingH264Profile::mainAutoLevel},
        {VideoQuality::low, EncodingCodec::h264, 24, RecordingH264Profile::baselineAutoLevel},
        {VideoQuality::high, EncodingCodec::hevc, 60, std::nullopt},
    };
    for (const auto& c : cases) {
        const RecordingVideoSettings settings =
            RecordingVideoEncodingSettings::makeVideoSettings(1920, 1080, c.fps, c.quality, c.codec, 7'000'000);
        EXPECT_EQ(settings.codec, c.codec);
        EXPECT_EQ(settings.width, 1920);
        EXPECT_EQ(settings.height, 1080);
        EXPECT_EQ(settings.compression.averageBitRate, 7'000'000);
        EXPECT_EQ(settings.compression.expectedSourceFrameRate, c.fps);
        EXPECT_EQ(settings.compression.maxKeyFrameInterval, c.fps);
        EXPECT_EQ(settings.compression.profileLevel, c.profile) << toRaw(c.quality).toString().toStdString();
    }
}

TEST(RecordingAudioEncodingSettings, StereoAacAt48kHzAndTheMicrophoneCaptureFormat)
{
    const struct {
        RecordingAACSettings settings;
        int64_t bitrate;
    } cases[] = {
        {RecordingAudioEncodingSettings::makeSystemAudioSettings(), 128'000},
        {RecordingAudioEncodingSettings::makeMicrophoneAudioSettings(), 128'000},
        {RecordingAudioEncodingSettings::makeMixedAudioSettings(), 192'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.settings.formatID, 0x61616320u);
        EXPECT_EQ(c.settings.sampleRate, 48000);
        EXPECT_EQ(c.settings.channels, 2);
        EXPECT_EQ(c.settings.bitRate, c.bitrate);
        EXPECT_EQ(c.settings.channelLayout, RecordingAudioChannelLayout::stereo);
    }
    const RecordingLinearPCMSettings capture = RecordingAudioEncodingSettings::makeMicrophoneCaptureLPCMSettings();
    EXPECT_EQ(capture.formatID, 0x6C70636Du);
    EXPECT_EQ(capture.sampleRate, 48000);
    EXPECT_EQ(capture.bitDepth, 32);
    EXPECT_TRUE(capture.isFloat);
    EXPECT_FALSE(capture.isBigEndian);
    EXPECT_FALSE(capture.isNonInterleaved);
}

} // namespace
