#pragma once

// The one set-up of the movie video encoders (H.264 through libx264, HEVC through libx265).
// FFmpeg's headers: include from Platform sources only.
#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/MovieContainer.h"
#include "Platform/Media/MovieWriter.h"

#include <cstdint>
#include <optional>

// The encoders' clock: 90 kHz, as MPEG video has it.
inline constexpr AVRational kMovieVideoEncoderTimeBase{1, 90000};

// One video encoder's settings: the rate by an average bit rate or by a constant rate factor,
// the latter optionally held under a peak rate.
struct MovieVideoEncoderSetup {
    MovieVideoCodec codec = MovieVideoCodec::h264;
    int width = 0;   // pixels; an odd side is encoded at the next even size
    int height = 0;
    AVRational frameRate{30, 1};                   // expected rate; whole seconds of it between key frames
    int64_t averageBitrate = 0;                    // bits per second, when above 0 and no rate factor is set
    std::optional<int> constantRateFactor;         // "crf" (0 … 51)
    std::optional<MovieH264Profile> h264Profile;   // H.264 only
    int64_t maximumBitrate = 0;                    // with a rate factor: the peak, over a two-second buffer
    int threads = 0;                               // the encoder's threads; 0: its own choice (x264: 1.5 a core)
    // Frames come as they are shown and go at once (a recording): x264's threads share each
    // frame in slices instead of each coding a frame of its own. Frame threads hold pictures of
    // their own and a lookahead thread's frames ahead of them: at 4K about 190 MiB more, for a
    // stream some 1.5 % smaller at the same quality and more CPU time.
    bool realTime = false;
};

// The threads a real-time software encoder is given: one for each 1080p at 30 fps of pixel rate,
// within 1 … `cores`. x264 at veryfast codes that pixel rate at about twice real time on one
// core; threads beyond what the rate needs only add CPU time and their hand-overs (its own 1.5 a
// core, about a quarter more at 1080p), and a frame thread the memory of its pictures.
int movieRealTimeEncoderThreads(int width, int height, int framesPerSecond, int cores);

// Fills the encoder's context for avcodec_open2: the even size, yuv420p, the 90 kHz time base,
// the frame rate and the key-frame interval (one second of frames), the bit rate or the peak rate, the threads,
// BT.709 tags (primaries, transfer, matrix; limited range) and a global header where `muxer` wants one; and
// its options: preset (veryfast for H.264, ultrafast for HEVC), profile, crf. `options` stays the
// caller's to free.
void setUpMovieVideoEncoder(const FFmpegApi& api, AVCodecContext& encoder, AVDictionary*& options, const AVOutputFormat& muxer,
                            const MovieVideoEncoderSetup& setup);

// The muxer of a container ("mov", "mp4") and the "movflags" its header is written with (the
// index before the media data for MPEG-4, the colour atom for both).
const char* movieMuxerName(MovieContainer container);
const char* movieMuxerFlags(MovieContainer container);
// The "movflags" of a movie written while it is recorded: the index without samples up front
// (written with the first fragment, when the tracks' start offsets are known), then a fragment
// ("moof" and its "mdat") at each key frame and at least every kMovieFragmentMicroseconds, so the
// file plays up to its last fragment however writing ends.
const char* movieFragmentedMuxerFlags();
inline constexpr int64_t kMovieFragmentMicroseconds = 250'000;
