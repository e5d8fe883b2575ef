#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "Platform/Media/FFmpegLibraryNames.h"

#include <QByteArray>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

enum class VideoFrameErrorCode {
    openFailed,     // the file is missing, unreadable or not a media container
    noVideoStream,  // the container holds no video
    decodeFailed,   // no decoder, or no frame could be decoded
    convertFailed,  // the frame could not be turned into an image
    noDuration,     // the container records no length
    notInstalled,   // a video library or one of its functions is missing
};

struct VideoFrameError {
    VideoFrameErrorCode code = VideoFrameErrorCode::decodeFailed;
    QString detail;  // the decoder's own words; for notInstalled, the library

    QString description() const;
    bool operator==(const VideoFrameError&) const = default;
};

// What one read of a video file gives: its length and its first frame, each on its own, so a file
// whose length is unknown can still show a frame and the other way round.
struct VideoFrameRead {
    std::expected<double, VideoFrameError> durationSeconds = std::unexpected(VideoFrameError{});
    // Upright: the stream's display matrix (rotation, mirroring) and its sample aspect ratio are
    // applied. Format_RGB32 (the frame's own pixels; video has no alpha).
    std::expected<QImage, VideoFrameError> firstFrame = std::unexpected(VideoFrameError{});
};

// What a video file's header and index tell, without a frame decoded.
struct VideoFileFacts {
    double durationSeconds = 0;  // the container's length
    // The first video stream's picture as shown: its sample aspect ratio applied (as readFirstFrame
    // does) and its sides swapped by a quarter-turn display matrix. None without a video stream.
    std::optional<QSize> displaySize;
    // Bits per second of the first video stream: its own bit rate when the file records one, else
    // its packets' total size over its duration from the index. None when unknown.
    std::optional<qint64> videoBitRate;
    std::vector<int> audioTrackIDs;  // container track ids of the sound streams, in stream order
};

// One decoded frame of a VideoFrameStream, kept until it is dropped (the decoder's own buffer,
// not a copy). Move-only; may outlive the reads that follow it, not the stream.
class DecodedVideoFrame {
public:
    struct Data;
    explicit DecodedVideoFrame(std::unique_ptr<Data> data);
    DecodedVideoFrame(DecodedVideoFrame&&) noexcept;
    DecodedVideoFrame& operator=(DecodedVideoFrame&&) noexcept;
    ~DecodedVideoFrame();

    // Presentation time in seconds on the stream's clock (not made relative to the first frame).
    double seconds() const;
    const Data& data() const { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};

// The frames of one video file in presentation order, on the thread that reads it (one at a time).
class VideoFrameStream {
public:
    virtual ~VideoFrameStream() = default;

    // The container's length, or noDuration.
    virtual std::expected<double, VideoFrameError> durationSeconds() const = 0;
    // The coded picture size of the first video stream (its display matrix not applied).
    virtual QSize naturalSize() const = 0;
    // The next decoded frame, none after the last one.
    virtual std::expected<std::optional<DecodedVideoFrame>, VideoFrameError> nextFrame() = 0;
    // `frame` stretched over the whole of `target` (bicubic). `target` is Format_RGBX8888 and
    // keeps its size; false when the frame's pixel format cannot be converted.
    virtual bool render(const DecodedVideoFrame& frame, QImage& target) = 0;
};

// Reads frames and facts of video files. Any thread; a reader keeps no state
// besides the libraries it loads once, so one instance may serve any number of reads at once.
class VideoFrameReader {
public:
    virtual ~VideoFrameReader() = default;

    // Only QuickTime/MP4 containers on the local file system are opened (the videos we record and
    // recognise by extension); nothing in a file can make the reader open another file or address.
    // The frame is decoded no larger than `maxPixelSize` (never enlarged; its aspect ratio kept).
    virtual VideoFrameRead readFirstFrame(const QString& path, QSize maxPixelSize) const = 0;
    // The first frame shown at or after `seconds` from the start (the last frame when the video
    // is shorter), under the same guard and bound as readFirstFrame.
    virtual std::expected<QImage, VideoFrameError> readFrame(const QString& path, double seconds, QSize maxPixelSize) const = 0;
    // The file's facts from its header and index (quick: no frame is decoded when the header
    // gives the picture size and the length, as in the files we record), under the same guard as
    // readFirstFrame: openFailed or notInstalled when it cannot be read, noDuration when the
    // container records no length. A file without video has facts too (no display size).
    virtual std::expected<VideoFileFacts, VideoFrameError> readFacts(const QString& path) const = 0;
    // One frame for each of `times` (seconds from the start; ascending reads fastest), from one
    // open of the file and one decoder, under the same guard and bound as readFirstFrame. With
    // `toleranceSeconds` 0 the frame shown at the time; otherwise the first frame decoded on the
    // way whose time lies within the tolerance either side, else the frame shown at the time. A
    // time past the end gives the last frame. An entry is none when its frame could not be
    // decoded or converted, and for every time left when `cancelled` (asked between frames, on
    // the reading thread) answers true. The error is the file's: openFailed, noVideoStream,
    // decodeFailed (no decoder) or notInstalled.
    virtual std::expected<std::vector<std::optional<QImage>>, VideoFrameError>
    readFrames(const QString& path, std::span<const double> times, double toleranceSeconds, QSize maxPixelSize,
               std::function<bool()> cancelled = {}) const = 0;
    // Every frame of the file's first video stream, under the same guard as readFirstFrame.
    // openFailed, noVideoStream, decodeFailed (no decoder) or notInstalled when it cannot start.
    virtual std::expected<std::unique_ptr<VideoFrameStream>, VideoFrameError> openFrames(const QString& path) const = 0;

    // The reader over FFmpeg (libavformat, libavcodec, libswscale, libavutil of
    // FFmpegLibraryNames::builtAgainst()); lives as long as the process. The libraries are loaded
    // on the first read, not at start; when one of them or a function in it is missing, every read
    // answers notInstalled.
    static const VideoFrameReader& ffmpeg();
    // The same over other libraries, loaded on its first read. Loaded libraries stay loaded.
    static std::unique_ptr<VideoFrameReader> ffmpeg(FFmpegLibraryNames libraries);
};
