#pragma once

#include "Platform/Media/FFmpegLibraryNames.h"
#include "Platform/Media/MovieContainer.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One stretch of the source kept in the output, in source seconds (from the start of the file),
// played at `rate` (above 1 faster, below 1 slower). Consecutive spans follow each other in the
// output without gaps.
struct TranscodeSpan {
    double sourceStart = 0;
    double sourceDuration = 0;
    double rate = 1;

    double outputDuration() const { return rate > 0 ? sourceDuration / rate : 0; }
    bool operator==(const TranscodeSpan&) const = default;
};

// One sound track of the output, made from one sound track of the input.
struct TranscodeAudioTrack {
    int sourceTrack = 0;  // index among the input's sound streams, from 0 in stream order
    double volume = 1;    // linear gain, 0 to 2
    bool operator==(const TranscodeAudioTrack&) const = default;
};

// What one transcode writes.
struct TranscodeRequest {
    QString inputPath;   // a QuickTime/MP4 file, opened under VideoFrameReader's guard
    QString outputPath;  // created or replaced (written in place: callers pass a temporary)
    MovieContainer container = MovieContainer::mpeg4;

    // The kept source time and its speeds, in output order; empty keeps nothing.
    std::vector<TranscodeSpan> spans;

    // The output picture; an odd side is encoded at the next even size. None: the source's upright
    // size.
    std::optional<QSize> outputSize;
    // Without a video stage: where the upright source picture goes inside the output (the rest is
    // black). None: the whole output.
    std::optional<QRect> contentRect;
    // Seconds between output frames; output frame n is shown at n × frameDuration.
    double frameDuration = 1.0 / 30;

    // The picture of the output frame shown at `outputSeconds`, made from the newest source frame
    // shown at or before the source time that output time maps back to. `source` is upright
    // (display matrix applied), Format_RGB32 at the source's display size; the result must have
    // the output size (any QImage format). An error message stops the transcode (stageFailed).
    // None: source frames are scaled to the content rectangle and, when nothing changes their
    // size or orientation, go to the encoder without leaving YUV. Called on one thread, in frame
    // order.
    using VideoStage = std::function<std::expected<QImage, QString>(const QImage& source, double outputSeconds)>;
    VideoStage videoStage;
    // Whether the stage would hand back the frame shown at `outputSeconds` unchanged. When it says
    // so and the upright source has the output's size, the frame skips the stage (and the RGB
    // round trip) as frames without a stage do. None: every frame goes through the stage. Called
    // on the stage's thread, in frame order.
    std::function<bool(double outputSeconds)> stagePassesThrough;

    // Output sound tracks in order; empty writes no sound. Each is stereo AAC at 48 kHz.
    // Spans at a rate other than 1 keep the pitch of their sound (atempo).
    std::vector<TranscodeAudioTrack> audioTracks;

    int constantRateFactor = 18;  // libx264, yuv420p

    // The share of the output written, 0 to 1, on a pipeline thread; never a final 1 of its own.
    std::function<void(float)> progress;
    // Raised by the caller to stop early (cancelled); the partial output is left for the caller.
    std::shared_ptr<const std::atomic<bool>> cancelled;
};

struct TranscodeError {
    enum class Kind {
        invalidRequest,  // no span, a rate or frame duration at or below 0, a size that cannot be encoded
        notInstalled,    // a video library, function, filter or encoder is missing; detail names it
        openFailed,      // the input is missing, not a regular file or not a QuickTime/MP4 movie
        noVideoStream,
        missingAudioTrack,  // a requested sound track is not in the input
        decodeFailed,
        stageFailed,     // the video stage's message
        encodeFailed,
        writeFailed,     // the output could not be created or written; code is the AVERROR
        cancelled,
    };
    Kind kind = Kind::encodeFailed;
    QString detail;  // the library's own words or the stage's message
    int code = 0;    // AVERROR, when there is one

    QString description() const;
    bool operator==(const TranscodeError&) const = default;
};

struct TranscodeResult {
    int videoFrames = 0;
    int audioTracks = 0;
    double durationSeconds = 0;  // of the output
};

// Decodes, composes and encodes on bounded queues between threads of its own; the call blocks
// until the output is complete or the transcode failed. Any thread but the GUI thread.
class TranscodePipeline {
public:
    virtual ~TranscodePipeline() = default;
    virtual std::expected<TranscodeResult, TranscodeError> transcode(const TranscodeRequest& request) const = 0;

    // The pipeline over FFmpeg (the libraries of FFmpegLibraryNames::builtAgainst(), loaded on the
    // first transcode); lives as long as the process.
    static const TranscodePipeline& ffmpeg();
    static std::unique_ptr<TranscodePipeline> ffmpeg(FFmpegLibraryNames libraries);
};
