#pragma once

#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ShareableContent.h"

#include <QImage>
#include <QRectF>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class DiagnosticLogger;
class UserDefaults;
struct ScreenCaptureServices;

struct DisplaySnapshotRequest {
    // None: every display. An empty set leaves none.
    std::optional<std::set<uint32_t>> displayIDs = std::nullopt;
    bool showCursor = false;
    bool excludeDesktopIcons = false;
    bool excludeDesktopWidgets = false;
    bool excludeOwnApplication = false;
};

// Takes one whole image of every asked display (the frozen backdrops of a selection) and cuts an
// area across displays from such images. Synchronous and usable from any thread; the capture
// manager runs the availability check and the capturing flag around `captureDisplaySnapshots`.
class FrozenDisplaySnapshotCapture {
public:
    // Paints the windows grabbed at the start of a capture into one display's image; answers the
    // image unchanged when none of them is on that display.
    using ImmediateWindowPainter = std::function<QImage(uint32_t displayID, const QImage& image, const QRectF& screenFrame)>;

    struct Dependencies {
        std::shared_ptr<ScreenTopologySource> screens;  // the displays as the desktop lists them
        std::shared_ptr<ScreenGrabber> grabber;
        std::shared_ptr<WindowList> windows;
        // Required: the capture settings, and the log of the composites.
        UserDefaults* defaults = nullptr;
        DiagnosticLogger* logger = nullptr;
        // Our own process, whose windows `excludeOwnApplication` leaves out; none leaves nothing out.
        std::optional<int32_t> ownProcessId;
        // The shareable content (with desktop windows when asked); empty: queried from `screens`
        // and `windows` afresh.
        std::function<ShareableContentResult(bool includeDesktopWindows)> loadContent;
        // Grabs the windows that must show in the snapshots (Quick Look windows), first of all;
        // answers their painter, or an empty one when none was grabbed.
        std::function<ImmediateWindowPainter()> grabImmediateWindows;
        // The colour space of a display, when the display system publishes one.
        std::function<std::optional<QString>(const DisplayInfo&)> colorSpaceName;
    };

    explicit FrozenDisplaySnapshotCapture(Dependencies dependencies);
    // The screen-capture services and our own process id; the settings and the logger are left to the caller.
    static Dependencies defaultDependencies(const ScreenCaptureServices& services);

    // One snapshot per asked display, keyed by display id. Fails with noDisplayFound when no
    // display is left or one has no capturable display, else with the content's or the grab's
    // error; then no snapshot is returned.
    std::expected<FrozenSnapshots, CaptureError> captureDisplaySnapshotsCore(const DisplaySnapshotRequest& request) const;
    // The same with the content already loaded (with desktop windows when icons or widgets are
    // to be left out) and the immediate windows already grabbed, for callers that load the
    // content asynchronously.
    std::expected<FrozenSnapshots, CaptureError> captureDisplaySnapshotsCore(const DisplaySnapshotRequest& request,
                                                                             const ShareableContent& content,
                                                                             const ImmediateWindowPainter& painter) const;

    // The snapshots of `displayIDs`, cut to `rect` (bottom-left global points) as one image at
    // least at scale 1.
    std::expected<FrozenAreaCropResult, CaptureError> captureAreaComposite(const QRectF& rect, const std::set<uint32_t>& displayIDs,
                                                                           const DisplaySnapshotRequest& switches) const;

private:
    ShareableContentResult loadContent(bool includeDesktopWindows) const;

    Dependencies d;
};
