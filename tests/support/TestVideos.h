#pragma once

#include <QRgb>
#include <QSize>
#include <QString>

#include <QImage>

#include <optional>
#include <vector>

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

// A longer frame-counter clip for the editor: H.264 of `frames` frames at `fps` per second and
// `size`, frame n showing n in binary as ten blocks across its middle row (bit 0 leftmost, white
// for 1); with `toneFrequencies` one AAC sound track per frequency (container track ids 2, 3 …);
// with `rotationDegrees` the display rotation. False when ffmpeg failed.
bool writeBinaryCounterVideo(const QString& path, int frames, int fps, QSize size,
                             std::vector<int> toneFrequencies = {}, std::optional<int> rotationDegrees = std::nullopt);
// The frame number a binary-counter frame shows (its blocks read along its middle row; a
// picture turned a quarter reads along its middle column).
int binaryCounterIndex(const QImage& frame);
// The same read along the middle column (`column`) or row, from its far end when `reversed`.
int binaryCounterIndex(const QImage& frame, bool column, bool reversed);

// A lossless H.264 clip of `frames` frames at `fps` per second and `size`: a still background of
// more colours than a GIF palette holds (red across, green down, a blue ripple) with a white
// 12 × 12 square whose top-left corner is at (8 + 2 n, 8) in frame n. False when ffmpeg failed.
bool writeMovingSquareVideo(const QString& path, int frames, int fps, QSize size);

// An MPEG-4 file of `seconds` of a 440 Hz tone and no video. False when ffmpeg failed.
bool writeAudioOnly(const QString& path, double seconds = 1.0);

// A stream value that `ffprobe` reports for `path` ("stream=nb_read_frames", "format=duration",
// "stream=width,height" …, counting frames when asked for nb_read_frames); empty on failure.
QString probe(const QString& path, const QString& entries);

// The mean level in dB (ffmpeg's volumedetect; about -91 for silence) of sound stream
// `audioStream` (counting sound streams from 0) of `path`, after `filter` when one is given (an
// ffmpeg filter chain such as "bandpass=f=1000"). None when ffmpeg failed or the stream is missing.
std::optional<double> meanVolumeDb(const QString& path, int audioStream, const QString& filter = {});

}  // namespace TestVideos
