#pragma once

#include "Platform/Media/MovieContainer.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <vector>

// The tracks of a QuickTime or MPEG-4 movie, by kind.
struct MovieTracks {
    int videoTracks = 0;
    // The container's track ids of the audio tracks, in the order the file lists them.
    std::vector<int> audioTrackIDs;
};

// The step a mix-down stopped at.
enum class MovieMixdownStage {
    notInstalled,       // a video library or one of its functions is missing (detail: which)
    openInput,          // the input is not a regular file or cannot be read as a movie
    missingVideoTrack,  // audio to mix but no video
    videoOutput,        // the video track cannot be read as stored
    audioOutput,        // an audio track has no decoder, or it does not open
    writerStart,        // the output file cannot be created or its header written
    videoInput,         // the output refuses the copied video track
    audioInput,         // the AAC encoder cannot be opened, or the output refuses its track
    appendVideo,        // the output refuses a video packet
    appendAudio,        // the encoder or the output refuses mixed audio
    readFailed,         // reading or decoding the input failed part-way (a damaged or cut file)
    cancelled,          // the caller's flag was raised
    finishFailed,       // the output's index could not be written or the file not closed
};

struct MovieMixdownError {
    MovieMixdownStage stage = MovieMixdownStage::readFailed;
    int code = 0;    // AVERROR value, 0 when FFmpeg gave none
    QString detail;  // FFmpeg's or the system's own words; for notInstalled, the library

    bool operator==(const MovieMixdownError&) const = default;
};

struct MovieMixdownRequest {
    QString inputPath;
    QString outputPath;  // created or truncated; removing it after a failure is the caller's part
    MovieContainer container = MovieContainer::quickTimeMovie;
    // Every audio track is scaled by this before the tracks are summed.
    float audioInputVolume = 1.0f;
    // The mixed track: AAC with these values (channels 1 or 2).
    int sampleRate = 48000;
    int channels = 2;
    int64_t bitRate = 192000;
    // Checked between packets; when it turns true the pass ends with `cancelled`.
    const std::atomic<bool>* cancelled = nullptr;
    // The share of the input read so far (0 to 1), on the working thread, at most once a percent.
    std::function<void(double)> progress;
};

// Rewrites a movie so that it holds its first video track, copied packet for packet (never
// decoded), and one AAC track that mixes all its audio tracks on their common timeline.
//
// Inputs are regular local files only, opened with the QuickTime demuxer and the file protocol, so
// a file that is really a playlist cannot make FFmpeg read elsewhere. One loop reads the input and
// feeds the output, so the first failure ends the whole pass at once. Both calls block on the disk
// and the codecs: call them off the GUI thread. Any thread; no shared state besides the libraries.
namespace MovieAudioMixdown {

std::expected<MovieTracks, MovieMixdownError> tracks(const QString& path);

// Writes the mix of `request.inputPath` to `request.outputPath`. With no audio track the output
// holds the video alone.
std::expected<void, MovieMixdownError> write(const MovieMixdownRequest& request);

}  // namespace MovieAudioMixdown
