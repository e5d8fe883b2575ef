#pragma once

#include <QImage>
#include <QRectF>

#include <cstdint>

// A preview window grabbed from its display's image when a capture started, painted back into
// display images that would otherwise miss it.
struct ImmediateQuickLookCapture {
    uint32_t windowID = 0;
    uint32_t displayID = 0;
    // Bottom-left global points: the window frame clipped to its display's frame.
    QRectF frame;
    // Not masked.
    QImage image;
    // Pixels per point of `image`, at least 1.
    double scaleFactor = 1.0;
};
