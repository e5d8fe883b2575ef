#pragma once

#include "Platform/ScreenGrabber.h"
#include "Platform/ScreenTopology.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

class UserDefaults;

// CaptureSettingKeys::includeWindowShadow: whether a captured single window keeps its drop
// shadow. True when absent or not a Boolean; read at every use.
bool includeWindowShadow(const UserDefaults& defaults);

namespace WindowShadowPreference {
constexpr bool ignoreShadowsSingleWindow(bool includeWindowShadow) { return !includeWindowShadow; }
} // namespace WindowShadowPreference

// What one capture of a display shows: the display, and which windows are left out. X11 grabs
// the root window, so leaving out a window of ours means hiding it for the grab; the desktop's
// icons and widgets are left out only where a compositing manager lets the picture be composed
// without them (see GrabOptions::leavesOut), and are never hidden.
struct DisplayCaptureFilter {
    DisplayInfo display;
    // The process whose windows are left out (ours): every window it shows when the grab
    // happens, so one opened after the shareable content was read is left out too.
    std::optional<int32_t> excludedApplication;
    // Pixels per point the capture service delivers for this display.
    std::optional<double> pointPixelScale;
    // The desktop windows (DesktopIconManager::isDesktopIconWindow) and the widget hosts' windows
    // (isWidgetWindow) shown at grab time.
    bool excludesDesktopIcons = false;
    bool excludesDesktopWidgets = false;
};

// How one display is captured: at `width` x `height` pixels, 32-bit BGRA (QImage::Format_RGB32).
struct DisplaySnapshotConfiguration {
    int width = 1;
    int height = 1;
    bool showsCursor = false;
    bool ignoreShadowsSingleWindow = false;
    // None keeps the display's default colour space.
    std::optional<QString> colorSpaceName;
};

// The filter for a whole display. With `excludeOwnApplication` and a known process id of our own
// (`ownProcessId`) that process's windows are left out, whichever it shows at grab time.
// `excludeDesktopIcons` and `excludeDesktopWidgets` leave the desktop's icons and widgets out
// where the grabber can (on X11 under a compositing manager); elsewhere they stay in the picture.
DisplayCaptureFilter buildFilter(const DisplayInfo& display, std::optional<int32_t> ownProcessId, bool excludeDesktopIcons,
                                 bool excludeDesktopWidgets, bool excludeOwnApplication);

// The configuration that captures the whole `screen` at `scaleFactor` (finite, above 0).
DisplaySnapshotConfiguration makeDisplaySnapshotConfiguration(const DisplayInfo& screen, double scaleFactor, bool showsCursor,
                                                              const UserDefaults& defaults,
                                                              std::optional<QString> colorSpaceName = std::nullopt);

struct DisplayCaptureRequest {
    DisplayCaptureFilter filter;
    DisplaySnapshotConfiguration configuration;
    // The part of the image the caller keeps, in pixels of the configured image (top-left); none:
    // all of it. Our windows that meet none of the kept parts stay on screen during the grab.
    std::optional<QRectF> keptPixels;
};

// One image per request, in order, from one grab of the screen, each at its configured pixel
// size and tagged with its colour space. The grabber's error is passed through unchanged; any
// thread.
std::expected<std::vector<QImage>, ScreenGrabError> captureImages(ScreenGrabber& grabber,
                                                                  const std::vector<DisplayCaptureRequest>& requests);
std::expected<QImage, ScreenGrabError> captureImage(ScreenGrabber& grabber, const DisplayCaptureFilter& filter,
                                                    const DisplaySnapshotConfiguration& configuration,
                                                    std::optional<QRectF> keptPixels = std::nullopt);
