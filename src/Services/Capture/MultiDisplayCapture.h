#pragma once

#include "Services/Capture/CaptureError.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ScalePromotion.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <vector>

class DiagnosticLogger;
class ScreenGrabber;
class UserDefaults;
struct ShareableContent;

// The steps of a capture of whole displays, one file per display. Nothing here keeps state.

// One display to capture: the screen as the desktop lists it, at index `order` of that list
// (counted over every screen, targeted or not), and the capture service's display of that id.
struct DisplayCaptureTarget {
    uint32_t displayID = 0;
    int order = 0;
    DisplayInfo screen;
    QRectF screenFrame;
    std::optional<DisplayInfo> display;
};

// How one display is captured.
struct DisplayCapturePlan {
    uint32_t displayID = 0;
    int order = 0;
    QRectF screenFrame;
    DisplayCaptureFilter filter;
    DisplaySnapshotConfiguration configuration;
    double captureScale = 1.0;
    double outputScale = 1.0;  // the smallest scale the saved image may have
};

// One captured display.
struct DisplayCapturePayload {
    uint32_t displayID = 0;
    int order = 0;
    QImage image;
    double scaleFactor = 1.0;  // pixels per point of `image`
};

// The outcome of one display's capture.
struct DisplayPayloadResult {
    uint32_t displayID = 0;
    std::expected<DisplayCapturePayload, CaptureError> payload;
};

// The screens (in list order) that have a display id, are targeted (every one without a target
// set) and have a display in the content.
std::vector<DisplayCaptureTarget> makeDisplayCaptureTargets(const ScreenTopology& screens, const ShareableContent& content,
                                                            const std::optional<std::set<uint32_t>>& targetDisplayIDs);

DisplayCapturePlan makeDisplayCapturePlan(const DisplayCaptureTarget& target, const CaptureSwitches& switches,
                                          std::optional<int32_t> ownProcessId, const UserDefaults& defaults,
                                          std::optional<QString> colorSpaceName = std::nullopt);

// Captures the plan's display, paints the immediate windows of that display into it and promotes
// an image with fewer pixels per point than the output scale. Any thread.
DisplayPayloadResult captureDisplayPayload(ScreenGrabber& grabber, const DisplayCapturePlan& plan,
                                           const ImmediateWindowPainter& quickLookCaptures);

// Successes in display order before failures.
bool displayPayloadResultOrder(const DisplayPayloadResult& lhs, const DisplayPayloadResult& rhs);

// The promotion with the minimum raised to at least 1.
PromotedImage promoteDadevovizaImageIfNeeded(const QImage& image, QSizeF logicalSize, double sourceScaleFactor,
                                             double minimumOutputScaleFactor, const std::optional<QString>& colorSpaceName);

// The file name of one display: the base name alone for a single file, else with "_Display-"
// and the 1-based index of the display's screen.
QString displayFileName(const QString& baseName, int order, bool several);
