#pragma once

#include <QString>

#include <optional>

// What the history records of a video file: its duration and the size of its first video track.
struct VideoFileMetadata {
    std::optional<double> duration;  // seconds; present only when finite and above 0
    std::optional<int> width;        // pixels of the encoded frames; absent without a video track
    std::optional<int> height;

    // Reads an MP4 or QuickTime file's movie header and its first video track's sample
    // description (the encoded frame size, before any rotation of the track). A file of another
    // container, or one that cannot be read, gives nothing.
    static VideoFileMetadata read(const QString& path);
};
