#pragma once

#include <QImage>
#include <QSizeF>

#include <optional>

// Brings a commit image to the session's pixel size: the logical size (points) times the larger
// of the source scale and the minimum output scale, each side rounded half away from zero and at
// least 1. An image of that size is returned unchanged; a smaller source is scaled up smoothly
// (in its own pixel format) when the minimum output scale is above the source scale. Anything that
// does not end at exactly the target size gives none, so a frame of the wrong size is never
// committed. Pure; any thread.
struct ScrollingCaptureCommitFrameNormalizer {
    static std::optional<QImage> normalize(const QImage& image, QSizeF logicalSize, double sourceScaleFactor,
                                           double minimumOutputScaleFactor);
};
