#pragma once

#include "Services/Capture/WindowCaptureTarget.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

// Which windows can be picked, and as what.
namespace WindowCaptureSelectionPolicy {

// Panels, docks and notification centres of the desktop: by application identity (lower-cased,
// exact) or by an owner name that mentions a dock, control center or notification center.
bool isSystemOwned(const std::optional<QString>& bundleIdentifier, const QString& ownerName);

// Window layers the desktop itself owns on X11: panels and docks, notifications.
bool isSystemLayer(int windowLayer);

// The kind a window is picked as, none when it cannot be picked. Frames are bottom-left global
// points. A layer-0 window is normal; a window of another layer is a popover only when it hangs
// from the top of its display's visible frame (at most 8 points below it), is larger than 32
// points both ways and belongs neither to the desktop nor to this program. Transparent windows
// are never picked.
std::optional<WindowCaptureTargetKind> targetKind(int windowLayer, const QRectF& frame, const std::optional<QRectF>& visibleFrame,
                                                  double alpha, bool isOwnApplication, bool isSystemOwned);

// The pixel rectangle (top-down) of `frame` inside an image of `imagePixelWidth` x
// `imagePixelHeight` pixels covering `displayFrame` (both bottom-left global points), clipped to
// the image and expanded to whole pixels; none when nothing of the frame is on the display.
std::optional<QRectF> displaySnapshotCropRect(const QRectF& frame, const QRectF& displayFrame, int imagePixelWidth,
                                              int imagePixelHeight);

// The image with its corners cut to a circular outline (transparent outside); the radius is in
// points at `scaleFactor` above 1, else taken as pixels, and at most half the smaller side.
// None for an empty image.
std::optional<QImage> alphaMaskedMenuBarPopoverImage(const QImage& image, double cornerRadiusInPoints, double scaleFactor);

// A retained popover image stands in for the popover only once the real one has closed.
bool shouldShowRetainedMenuBarPopover(bool isWindowStillOnScreen);

} // namespace WindowCaptureSelectionPolicy
