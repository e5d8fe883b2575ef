#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <expected>
#include <vector>

// How faithfully a recording of the rig's moving picture (FrameCounterWindow with the moving
// background, filling the screen) keeps its frames and pixels.
namespace RecordingQuality {

// Luma (BT.709 weights on full-range R'G'B', 0-255) of a Format_RGB32 image, row by row.
std::vector<float> luma(const QImage& image);

// Mean SSIM of two luma planes of `size`: 8x8 windows stepped by 4 pixels (as x264 and FFmpeg's
// ssim filter do), C1 = (0.01 x 255)^2, C2 = (0.03 x 255)^2. 1 for a plane smaller than a window.
double ssim(const std::vector<float>& a, const std::vector<float>& b, QSize size);

struct Request {
    QString path;
    QSize size;           // the screen the rig filled
    double fps = 30;      // the recording's frame rate
    double seconds = 10;  // how long it recorded
    int samples = 30;     // frames compared, spread over the file
    // The rig's tick shortly before the recording began: resolves the counter's 16 bits.
    int64_t ticksBefore = 0;
};

struct Report {
    long long sizeBytes = 0;
    long long frames = 0;
    long long expectedFrames = 0;  // seconds x fps
    long long lost = 0;            // expectedFrames - frames, at least 0
    long long ptsGaps = 0;         // frame intervals longer than 1.5 frame periods
    double largestGapSeconds = 0;
    int comparedFrames = 0;
    int unreadFrames = 0;  // sampled frames whose counter could not be read (torn), skipped
    double meanSsim = 0, minSsim = 0;
};

// Reads the file's video packet times with ffprobe and decodes the sampled frames with ffmpeg
// (YUV to RGB by the stream's own matrix and range), comparing each with the rig's picture of
// the tick its counter shows.
std::expected<Report, QString> measure(const Request& request);

}  // namespace RecordingQuality
