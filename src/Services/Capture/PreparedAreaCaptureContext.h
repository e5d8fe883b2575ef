#pragma once

#include "Services/Capture/CaptureError.h"
#include "Services/Capture/OneShotCapture.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>

class DiagnosticLogger;
class ScreenGrabber;
class UserDefaults;
struct ShareableContent;

// The switches every capture of the screen takes.
struct CaptureSwitches {
    bool showCursor = false;
    bool excludeDesktopIcons = false;
    bool excludeDesktopWidgets = false;
    bool excludeOwnApplication = false;
};

// Paints the windows grabbed at the start of a capture (Quick Look windows) into one display's
// image; answers the image unchanged when none of them is on that display.
using ImmediateWindowPainter = std::function<QImage(uint32_t displayID, const QImage& image, const QRectF& screenFrame)>;

// Everything one area capture needs, resolved once and reusable for every frame of the area.
// Global rectangles are bottom-left points; "top-left" rectangles are display-local with y down.
struct PreparedAreaCaptureContext {
    DisplayCaptureFilter contentFilter;
    // One frame of the whole display at the display's scale.
    DisplaySnapshotConfiguration configuration;
    // The area in pixels of the full display image, top-left, as expected at preparation.
    QRectF pixelCropRect;
    // The area in display-local points, top-left, grown to whole pixels.
    QRectF sourceRect;
    int outputWidth = 1;
    int outputHeight = 1;
    // The display's capture scale, pixels per point.
    double scaleFactor = 1.0;
    QRectF screenFrame;
    // The area's size in points, grown to whole pixels.
    QSizeF logicalCropSize;
    // The scale the result must reach, at least `scaleFactor`.
    double minimumOutputScaleFactor = 1.0;
    // The pixel size the full display image is expected to have.
    QSizeF assumedFullPixelSize;
    uint32_t displayID = 0;
    // The windows grabbed when the preparation began; empty when none.
    ImmediateWindowPainter quickLookCaptures;
};

struct PreparedAreaCaptureResult {
    QImage image;
    double scaleFactor = 1.0;  // pixels per point of `image`
};

// A continuous stream of the area alone: the display system crops and scales to the output size.
struct AreaStreamConfiguration {
    int width = 1;
    int height = 1;
    bool showsCursor = false;
    QRectF sourceRect;  // display-local points, top-left
    int queueDepth = 2;
    double minimumFrameInterval = 1.0;  // seconds
    bool ignoreShadowsSingleWindow = false;
    std::optional<QString> colorSpaceName;
};

// What the preparation reads: the screens as the desktop lists them, the shareable content, our
// own process (for `excludeOwnApplication`) and the settings.
struct AreaPreparationInputs {
    const ScreenTopology& screens;
    const ShareableContent& content;
    std::optional<int32_t> ownProcessId;
    const UserDefaults& defaults;
    ImmediateWindowPainter quickLookCaptures;
    std::function<std::optional<QString>(const DisplayInfo&)> colorSpaceName;
};

// The display holding the largest part of `rect` (the first on a tie; the main display when the
// area overlaps none), its filter, a one-frame configuration and the crop geometry. Fails with
// noDisplayFound without a display, and with captureFailed ("The selected area is outside the
// display bounds") when nothing of the area lies on it. Logs the prepared geometry at debug level.
std::expected<PreparedAreaCaptureContext, CaptureError> makePreparedAreaCaptureContext(
    const QRectF& rect, const CaptureSwitches& switches, double minimumOutputScaleFactor, const AreaPreparationInputs& inputs,
    DiagnosticLogger& logger);

struct ReconciledPixelCrop {
    QRectF pixelCrop;
    double actualScale = 1.0;
};

// The crop rebuilt from the pixels that actually arrived (`W` x `H` for `screenFrame`).
ReconciledPixelCrop reconciledPixelCrop(int fullImagePixelWidth, int fullImagePixelHeight, const QRectF& screenFrame,
                                        const QRectF& logicalSourceRect, const QSizeF& logicalCropSize, double fallbackScale);

// One frame of the display, cut to the area and promoted to the minimum output scale; none when
// the crop is empty or cannot be cut. The grab's error is passed through. Any thread.
std::expected<std::optional<PreparedAreaCaptureResult>, ScreenGrabError> capturePreparedArea(
    ScreenGrabber& grabber, const PreparedAreaCaptureContext& context, DiagnosticLogger& logger);

// The stream of the area alone at `outputWidth` x `outputHeight`.
AreaStreamConfiguration makeAreaStreamConfiguration(const PreparedAreaCaptureContext& context, int maximumFrameRate,
                                                    bool showsCursor, const UserDefaults& defaults);
