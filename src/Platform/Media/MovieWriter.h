#pragma once

#include "Platform/Media/MediaSamples.h"
#include "Platform/Media/MovieContainer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

enum class MovieVideoCodec { h264, hevc };
enum class MovieH264Profile { high, main, baseline };

// The one video track. Pictures are converted to 4:2:0 YUV with BT.709 coefficients (limited
// range) and tagged BT.709 (primaries, transfer, matrix). An odd width or height is encoded at the
// next even size, the last column or row repeated; the track header then holds the asked size and
// the pixel shape keeps its proportions, so players show the area as it was.
struct MovieVideoTrackSettings {
    MovieVideoCodec codec = MovieVideoCodec::h264;
    int width = 0;   // pixels
    int height = 0;  // pixels
    int framesPerSecond = 30;       // expected rate; also the key-frame interval, in frames
    int64_t averageBitrate = 0;     // bits per second; not used with a rate factor
    std::optional<MovieH264Profile> h264Profile;  // H.264 only
    // Constant quality instead of an average rate: the software encoders' "crf" (0 … 51), a
    // hardware encoder's constant quantizer, with the peak bit rate below (0: none) held over a
    // two-second buffer by the software encoders.
    std::optional<int> constantRateFactor;
    int64_t maximumBitrate = 0;
};

// One AAC track of planar float samples; blocks of any rate and channel count are resampled to it.
struct MovieAudioTrackSettings {
    int sampleRate = 48000;
    int channels = 2;
    int64_t bitrate = 128000;
};

// The FFmpeg encoders the writer asks for, by name. The hardware encoder of the codec is tried
// first, on `hardwareDevice` (empty: the first VA-API render node there is); when there is none,
// or it does not open, the software encoder takes the track. An empty hardware name skips it.
struct MovieEncoderNames {
    QByteArray h264 = "libx264";
    QByteArray hevc = "libx265";
    QByteArray aac = "aac";
    QByteArray h264Hardware = "h264_vaapi";
    QByteArray hevcHardware = "hevc_vaapi";
    QString hardwareDevice;
};

// A movie file being written: tracks are added, then writing starts and samples are appended
// with presentation times in nanoseconds on the caller's timeline; startSession() fixes the time
// that becomes the movie's zero.
//
// Thread: every call may come from any thread. Encoding and muxing run on the writer's own
// thread; appends only queue (a bounded queue per track: a second of frames as far as 192 MiB of
// converted frames hold them, at least 8) and never wait for the encoder, a picture converted to
// the encoder's format first, on the appending thread. A frame or block whose time does not come after the previous one of its
// track is dropped, so the file stays well-formed. A failure of the encoder or of the file
// makes the status failed; error() tells it (domain ffmpeg with the AVERROR code: a full disk
// is AVERROR(ENOSPC), a full quota AVERROR(EDQUOT)). Nothing the writer does deletes its file.
//
// The file is fragmented MP4 (or QuickTime) while it is written: the index up front, then a
// fragment at each key frame and at least twice a second, so a failed write, a kill or a power
// cut leaves a file that plays up to its last whole fragment. The muxer holds no track's packets
// more than a second for another track that has none. finish() then rewrites it as a plain file
// (MPEG-4 with its index first) where the volume has room for a copy; otherwise, or when the
// copy fails, the fragmented file stays.
class MovieWriter {
public:
    // The order of the raw values is the one the log shows (0 unknown … 4 cancelled).
    enum class Status { unknown, writing, completed, failed, cancelled };

    virtual ~MovieWriter() = default;

    // Before startWriting(). Opens the encoder for the track; a missing encoder or one that does
    // not open refuses the track and leaves the writer as it was.
    virtual std::expected<void, MediaDeviceError> addVideoTrack(const MovieVideoTrackSettings& settings) = 0;
    // After addVideoTrack(): the encoder that took the track, for the log ("libx264", "h264_vaapi
    // on /dev/dri/renderD128"), with why the hardware one was passed over where it was.
    virtual QString videoEncoder() const { return {}; }
    // Before startWriting(); the index of the audio track, counting from 0 in the order added.
    virtual std::expected<int, MediaDeviceError> addAudioTrack(const MovieAudioTrackSettings& settings) = 0;

    // Creates the file and writes the header: status writing, or failed with error().
    virtual void startWriting() = 0;
    // Samples at `presentationNs` are written at time 0 of the movie; earlier ones are dropped.
    virtual void startSession(int64_t presentationNs) = 0;

    virtual Status status() const = 0;
    virtual std::optional<MediaDeviceError> error() const = 0;

    // False while the track's queue is full (or the writer does not take samples).
    virtual bool isReadyForVideo() const = 0;
    virtual bool isReadyForAudio(int track) const = 0;
    // False when the writer does not take samples (not writing, inputs finished, queue full).
    // `image` in any QImage format; Format_RGB32 is converted without a copy. The image is
    // converted to the encoder's format within the call and not kept.
    virtual bool appendVideo(const QImage& image, int64_t presentationNs) = 0;
    // The block's own stamp is ignored: `presentationNs` is the time of its first sample.
    virtual bool appendAudio(int track, AudioBlock&& block, int64_t presentationNs) = 0;

    // Called once, on the writer's own thread, when encoding or writing fails after writing
    // started (the status is failed by then); not for a failure of startWriting() itself. An
    // empty hook removes it; setting it waits for a call under way to return. The hook must not
    // set it again.
    virtual void setOnFailure(std::function<void()> failed) { (void)failed; }

    // No sample is taken any more; what is queued is still written.
    virtual void markInputsFinished() = 0;
    // Writes what is queued, flushes the encoders, writes the last fragment and rewrites the file
    // as a plain one where there is room: status completed, or failed (the fragments written
    // still play). Blocks until done; call it off the GUI thread. Does nothing unless writing.
    virtual void finish() = 0;
    // Stops at once: the queue is dropped and the file closed as it is (status cancelled).
    virtual void cancel() = 0;
};

// Creates writers. The file is not touched before MovieWriter::startWriting().
class MovieWriterFactory {
public:
    virtual ~MovieWriterFactory() = default;
    virtual std::expected<std::unique_ptr<MovieWriter>, MediaDeviceError> create(const QString& path,
                                                                                MovieContainer container) = 0;
};

// Asked before each write to a movie file, with the file offset and the byte count: 0 lets it
// through, an errno value fails it as the file system would (ENOSPC: the disk is full). Also
// asked (offset 0) for the bytes the plain copy at the end needs.
using MovieWriteCheck = std::function<int(int64_t offset, int64_t bytes)>;

// Writers over FFmpeg (FFmpegLibrary::process()); when a library or function is missing, create()
// fails with domain other and "Video support is not installed: <library>". The file is created
// (mode 0644, replacing one of the name) when writing starts and written with write(2).
std::unique_ptr<MovieWriterFactory> ffmpegMovieWriters(MovieEncoderNames encoders = {}, MovieWriteCheck check = {});

// What the file of a finished recording holds, as far as it could be read.
struct MovieFileFacts {
    std::optional<double> nominalFrameRate;         // frames per second of the first video track
    std::optional<double> minFrameDurationSeconds;  // the shortest frame of that track
    std::optional<int> audioTrackCount;
    // A video track whose codec this program can decode.
    bool hasDecodableVideo = false;
    // The movie's length from its header; none when the header gives none.
    std::optional<double> durationSeconds;
};

// Reads MovieFileFacts from a movie file (index only, no decoding). Any thread; blocks on the file.
class MovieFileProbe {
public:
    virtual ~MovieFileProbe() = default;
    // None when the file cannot be opened as a movie. Only regular files are opened.
    virtual std::optional<MovieFileFacts> probe(const QString& path) const = 0;
    // Whether the file opens as a movie and its first video track decodes to a picture.
    virtual bool decodesVideoFrame(const QString& path) const = 0;
};

// The probe over FFmpeg; lives as long as the process.
const MovieFileProbe& ffmpegMovieFileProbe();
