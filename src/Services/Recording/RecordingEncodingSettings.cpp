#include "Services/Recording/RecordingEncodingSettings.h"

#include <cmath>

QStringView toRaw(RecordingVideoCodec codec)
{
    return codec == RecordingVideoCodec::hevc ? QStringView(u"hevc") : QStringView(u"h264");
}

VideoQualityEncoding encodingOf(VideoQuality quality)
{
    switch (quality) {
    case VideoQuality::high:
        return {0.2, 2'500'000, 60'000'000, RecordingH264Profile::highAutoLevel};
    case VideoQuality::medium:
        return {0.13, 1'600'000, 35'000'000, RecordingH264Profile::mainAutoLevel};
    case VideoQuality::low:
        return {0.08, 1'000'000, 20'000'000, RecordingH264Profile::baselineAutoLevel};
    }
    return {0.13, 1'600'000, 35'000'000, RecordingH264Profile::mainAutoLevel};
}

int constantRateFactorOf(VideoQuality quality, RecordingVideoCodec codec)
{
    // x264 veryfast at 23 is the common screen recorders' default; x265 (ultrafast here) reaches
    // that picture two steps higher.
    const int h264 = quality == VideoQuality::high ? 23 : quality == VideoQuality::medium ? 26 : 29;
    return codec == RecordingVideoCodec::hevc ? h264 + 2 : h264;
}

RecordingVideoCodec RecordingVideoEncodingSettings::preferredCodec(VideoFormat format, VideoQuality quality)
{
    return format == VideoFormat::mov && quality == VideoQuality::high ? RecordingVideoCodec::hevc
                                                                       : RecordingVideoCodec::h264;
}

int64_t RecordingVideoEncodingSettings::calculatedBitrate(int width, int height, int fps, VideoQuality quality,
                                                          RecordingVideoCodec codec)
{
    const VideoQualityEncoding encoding = encodingOf(quality);
    double bitrate = double(width) * double(height) * double(fps) * encoding.bitsPerPixelPerFrame;
    if (codec == RecordingVideoCodec::hevc)
        bitrate *= 0.9;
    if (!(bitrate > double(encoding.minBitrate)))  // also NaN
        bitrate = double(encoding.minBitrate);
    else if (bitrate > double(encoding.maxBitrate))
        bitrate = double(encoding.maxBitrate);
    return int64_t(std::round(bitrate));
}

RecordingVideoSettings RecordingVideoEncodingSettings::makeVideoSettings(int width, int height, int fps,
                                                                         VideoQuality quality, RecordingVideoCodec codec,
                                                                         int64_t bitrate)
{
    RecordingVideoSettings settings;
    settings.codec = codec;
    settings.width = width;
    settings.height = height;
    settings.compression.averageBitRate = bitrate;
    settings.compression.constantRateFactor = constantRateFactorOf(quality, codec);
    settings.compression.expectedSourceFrameRate = fps;
    settings.compression.maxKeyFrameInterval = fps;
    if (codec == RecordingVideoCodec::h264)
        settings.compression.profileLevel = encodingOf(quality).h264ProfileLevel;
    return settings;
}

namespace {
RecordingAACSettings recordingStereoAACSettings(int64_t bitrate)
{
    RecordingAACSettings settings;
    settings.bitRate = bitrate;
    return settings;
}
}  // namespace

RecordingAACSettings RecordingAudioEncodingSettings::makeSystemAudioSettings()
{
    return recordingStereoAACSettings(128'000);
}

RecordingAACSettings RecordingAudioEncodingSettings::makeMicrophoneAudioSettings()
{
    return recordingStereoAACSettings(128'000);
}

RecordingAACSettings RecordingAudioEncodingSettings::makeMixedAudioSettings()
{
    return recordingStereoAACSettings(192'000);
}

RecordingLinearPCMSettings RecordingAudioEncodingSettings::makeMicrophoneCaptureLPCMSettings()
{
    return {};
}
