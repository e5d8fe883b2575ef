#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>

// Whether the live picture has stopped changing, from a 64 x 64 grey thumbnail of each observed
// frame compared with the one before. Make a new value for every wait for a settled picture.
// GUI thread.
struct ScrollingCaptureFrameStability {
    static constexpr int thumbnailSide = 64;
    // Mean difference per thumbnail pixel, in grey levels, above which the picture changed.
    static constexpr double changeThreshold = 0.5;
    // How long the picture must stay unchanged since its last change.
    static constexpr double settleSeconds = 0.1;

    using Thumbnail = std::array<uint8_t, thumbnailSide * thumbnailSide>;

    std::optional<Thumbnail> previousThumbnail;
    // Seconds on the observation clock: the last observation at which the picture changed.
    std::optional<double> lastChangeAt;

    // `at` in seconds of the caller's clock. True once the picture has been unchanged for
    // settleSeconds; false for the first observation and for an image without pixels (which
    // leaves the value as it was).
    bool observe(const QImage& image, double at);

    static std::optional<Thumbnail> thumbnail(const QImage& image);
};
