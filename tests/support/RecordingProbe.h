#pragma once

#include <QByteArray>
#include <QImage>
#include <QIODevice>
#include <QList>
#include <QRect>
#include <QString>

#include <expected>
#include <optional>
#include <vector>

// What a recorded movie holds, read with the `ffprobe` and `ffmpeg` commands and a parser of its
// top-level atoms. Errors are texts saying what failed.
namespace RecordingProbe {

struct Stream {
    int index = -1;
    QString codecType;  // "video", "audio"
    QString codecName, codecTagString, profile;
    QString pixelFormat, colorSpace, colorTransfer, colorPrimaries;
    int width = 0, height = 0;
    int sampleRate = 0, channels = 0;
    std::optional<double> duration, startTime;
    std::optional<long long> frameCount;  // decoded frames (video) or audio frames, when counted
};

struct Media {
    QString formatName;
    std::optional<double> duration;
    QList<Stream> streams;

    QList<Stream> streamsOfType(QStringView codecType) const;
};

// ffprobe's streams and format of `path`; with `countFrames` the file is decoded to count frames.
std::expected<Media, QString> probe(const QString& path, bool countFrames = true);

struct Atom {
    QByteArray type;
    qint64 offset = 0;
    qint64 size = 0;
};

// The top-level atoms (boxes) of an MPEG-4 or QuickTime file: 32-bit sizes, a size of 1 followed
// by a 64-bit size, a size of 0 running to the end. A size that overruns the file or is smaller
// than its header is an error.
std::expected<QList<Atom>, QString> topLevelAtoms(QIODevice& device);
std::expected<QList<Atom>, QString> topLevelAtoms(const QString& path);
// Whether the file's "moov" comes before its first "mdat" (optimised for network use).
std::expected<bool, QString> moovBeforeMdat(const QString& path);

struct VideoFrame {
    double seconds = 0;  // presentation time
    QImage image;        // Format_RGB32
};

// Every decoded frame of the first video stream, cropped to `crop` (frame pixels; empty: whole
// frame), in presentation order. Crop to what is looked at: whole frames of a long file are big.
std::expected<QList<VideoFrame>, QString> decodeVideo(const QString& path, const QRect& crop = {});

struct Audio {
    double startSeconds = 0;  // presentation time of the first sample
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved

    long long frames() const { return channels ? (long long)(samples.size()) / channels : 0; }
    double durationSeconds() const { return sampleRate ? double(frames()) / sampleRate : 0; }
};

// The decoded samples of audio stream `audioIndex` (0 is the first audio stream).
std::expected<Audio, QString> decodeAudio(const QString& path, int audioIndex = 0);

// The first frame whose `area` (frame pixels, after any crop; empty: whole image) is white.
std::optional<qsizetype> firstWhiteFrame(const QList<VideoFrame>& frames, const QRect& area = {});
// The time of the first sample at or above `threshold` in magnitude, on any channel.
std::optional<double> firstLoudSample(const Audio& audio, float threshold = 0.4f);
// The frame counter read from `codeArea` of each frame; nothing where it cannot be read.
QList<std::optional<int>> counterSequence(const QList<VideoFrame>& frames, const QRect& codeArea);
// Peak amplitude of the `hz` component of the channels' mean over [fromSeconds, fromSeconds +
// seconds) of the audio's own time (Goertzel).
double toneAmplitude(const Audio& audio, double hz, double fromSeconds, double seconds);
// Audio onset minus flash (seconds): first loud sample time − first white frame time.
std::optional<double> flashToBeepSeconds(const QList<VideoFrame>& frames, const Audio& audio,
                                         const QRect& area = {});

}  // namespace RecordingProbe
