#pragma once

#include "Services/Capture/WindowCaptureTarget.h"

#include <QImage>

// An open popover grabbed from its display's image when a capture started, before an overlay
// could take the focus and close it.
struct ImmediateMenuBarPopoverCapture {
    // Kind menuBarPopover; the full window frame in bottom-left global points.
    WindowCaptureTarget target;
    // The popover's pixels, the corners outside its rounded outline transparent.
    QImage image;
    // Pixels per point of `image`, at least 1.
    double scaleFactor = 1.0;
};
