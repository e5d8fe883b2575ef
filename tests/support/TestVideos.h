#pragma once

#include <QRgb>
#include <QSize>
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

// A video of `size`, red until `changeSeconds` and blue from then on, `frames` frames at 25 per
// second: MPEG-4, or an animated GIF when `path` ends in ".gif". False when ffmpeg failed.
bool writeColourChangeVideo(const QString& path, double changeSeconds, int frames, QSize size = QSize(64, 32));

// A frame-counter clip: H.264 (keyframe every 5 frames, 2 B-frames) of `frames` grey frames at
// `fps` per second, 64 × 48, frame n of luma 16 + 10 n (so at most 23 frames), with a 440 Hz
// tone (AAC, 48 kHz) of the same length when `withTone`. False when ffmpeg failed.
bool writeFrameCounterVideo(const QString& path, int frames = 20, int fps = 10, bool withTone = false);
// The frame number a pixel of a frame-counter clip shows (its grey level).
int frameCounterIndex(QRgb pixel);

// An MPEG-4 file of `seconds` of a 440 Hz tone and no video. False when ffmpeg failed.
bool writeAudioOnly(const QString& path, double seconds = 1.0);

// A stream value that `ffprobe` reports for `path` ("stream=nb_read_frames", "format=duration",
// "stream=width,height" …, counting frames when asked for nb_read_frames); empty on failure.
QString probe(const QString& path, const QString& entries);

}  // namespace TestVideos
