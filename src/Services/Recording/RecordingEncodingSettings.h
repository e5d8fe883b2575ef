#pragma once

#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QStringView>

#include <cstdint>
#include <optional>

enum class RecordingVideoCodec { hevc, h264 };
enum class RecordingH264Profile { highAutoLevel, mainAutoLevel, baselineAutoLevel };

// The codec's name as logged ("hevc", "h264").
QStringView toRaw(RecordingVideoCodec codec);

// How a quality preset spends bits.
struct VideoQualityEncoding {
    double bitsPerPixelPerFrame;
    int64_t minBitrate;  // bits per second
    int64_t maxBitrate;  // bits per second
    RecordingH264Profile h264ProfileLevel;
};
VideoQualityEncoding encodingOf(VideoQuality quality);
// The constant rate factor a quality is encoded at (x264's and x265's scale, lower is better);
// its bit rate is then the peak.
int constantRateFactorOf(VideoQuality quality, RecordingVideoCodec codec);

// BT.709 primaries, transfer function and matrix: the one colour description recordings carry.
struct RecordingVideoColorProperties {
    bool operator==(const RecordingVideoColorProperties&) const = default;
};

struct RecordingVideoCompressionProperties {
    int64_t averageBitRate = 0;      // bits per second; the peak under the rate factor
    std::optional<int> constantRateFactor;
    int expectedSourceFrameRate = 0;
    int maxKeyFrameInterval = 0;     // frames
    std::optional<RecordingH264Profile> profileLevel;  // H.264 only
    bool operator==(const RecordingVideoCompressionProperties&) const = default;
};

// The video track a recording is encoded to.
struct RecordingVideoSettings {
    RecordingVideoCodec codec = RecordingVideoCodec::h264;
    int width = 0;   // pixels
    int height = 0;  // pixels
    RecordingVideoCompressionProperties compression;
    RecordingVideoColorProperties color;
    bool operator==(const RecordingVideoSettings&) const = default;
};

struct RecordingVideoEncodingSettings {
    RecordingVideoEncodingSettings() = delete;

    // HEVC for QuickTime movies at high quality, H.264 otherwise.
    static RecordingVideoCodec preferredCodec(VideoFormat format, VideoQuality quality);
    // width × height × fps × the quality's bits per pixel (× 0.9 for HEVC), clamped to the
    // quality's range and rounded half away from zero.
    static int64_t calculatedBitrate(int width, int height, int fps, VideoQuality quality, RecordingVideoCodec codec);
    // Encoded at the quality's constant rate factor under `bitrate` as the peak.
    static RecordingVideoSettings makeVideoSettings(int width, int height, int fps, VideoQuality quality,
                                                    RecordingVideoCodec codec, int64_t bitrate);
};

enum class RecordingAudioChannelLayout { stereo };

// An AAC track of the recording's file.
struct RecordingAACSettings {
    static constexpr uint32_t formatID = 0x61616320;  // 'aac '
    int sampleRate = 48000;
    int channels = 2;
    int64_t bitRate = 0;
    RecordingAudioChannelLayout channelLayout = RecordingAudioChannelLayout::stereo;
    bool operator==(const RecordingAACSettings&) const = default;
};

// The sample format asked of the microphone: 32-bit float, little-endian, interleaved, 48 kHz;
// the channel count is the device's.
struct RecordingLinearPCMSettings {
    static constexpr uint32_t formatID = 0x6C70636D;  // 'lpcm'
    int sampleRate = 48000;
    int bitDepth = 32;
    bool isFloat = true;
    bool isBigEndian = false;
    bool isNonInterleaved = false;
    bool operator==(const RecordingLinearPCMSettings&) const = default;
};

struct RecordingAudioEncodingSettings {
    RecordingAudioEncodingSettings() = delete;

    static RecordingAACSettings makeSystemAudioSettings();      // 128 kbit/s
    static RecordingAACSettings makeMicrophoneAudioSettings();  // 128 kbit/s
    static RecordingAACSettings makeMixedAudioSettings();       // 192 kbit/s, the mixed-down track
    static RecordingLinearPCMSettings makeMicrophoneCaptureLPCMSettings();
};
