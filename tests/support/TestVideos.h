#pragma once

#include <QString>

#include <optional>

// Short videos made with the `ffmpeg` command for tests that read real files.
namespace TestVideos {

// Whether the `ffmpeg` command can be run.
bool available();

// An MPEG-4 video of `width` × `height` (even sizes), its left half red and its right half blue,
// `frames` frames at 25 per second. With `rotationDegrees` the stream records that display
// rotation ("rotate" metadata turned into the display matrix). False when ffmpeg failed.
bool writeSplitColourVideo(const QString& path, int width, int height, int frames = 25,
                           std::optional<int> rotationDegrees = std::nullopt);

}  // namespace TestVideos
