#pragma once

#include "Platform/ScreenTopology.h"
#include "Platform/WindowList.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

enum class ScreenGrabErrorCode {
    displayUnavailable,  // the display server cannot be reached
    displayNotFound,     // no display with the asked id
    windowNotFound,      // the window does not exist or is not shown
    notAvailable,        // a window alone needs a compositing manager; none runs
    grabFailed,          // the server refused or the pixels could not be read
    windowsNotOffered,   // the display system lets programs capture no window alone (Wayland)
};

struct ScreenGrabError {
    ScreenGrabErrorCode code = ScreenGrabErrorCode::grabFailed;
    QString detail;  // the backend's own words, for the log

    QString description() const;
    bool operator==(const ScreenGrabError&) const = default;
};

struct GrabOptions {
    // Draw the pointer into the image.
    bool showCursor = false;
    // Our own windows to leave out. X11 leaves them out of the picture where a compositing manager
    // keeps each window's pixels, and otherwise hides them for the grab and shows them again
    // afterwards; windows of other programs are never touched. Windows that are not shown are
    // left alone.
    std::vector<uint32_t> hiddenWindows;
    // Also leave out every top-level window this process shows at the moment of the grab, as the
    // live window list names them (a window opened a moment ago too), where it meets the grabbed
    // pixels or `hiddenProcessArea`: a window of ours elsewhere cannot show in what is kept and
    // stays on screen throughout. Only the calling process's own id hides anything; another id is
    // logged and ignored.
    std::optional<int32_t> hiddenProcess;
    // The part of the grab the caller keeps, in root-window pixels; none: all of it. Only windows
    // of `hiddenProcess` that meet both this area and the grabbed pixels are hidden.
    std::optional<QRect> hiddenProcessArea;
    // Other programs' windows to leave out (the desktop's icons and widgets): asked of every window
    // shown at the moment of the grab, as the window list names it, desktop windows included. Only
    // where a compositing manager keeps each window's pixels can a picture be made without them:
    // the other windows' Composite pixmaps over the desktop's background picture. Without one they
    // stay in the picture; nothing is ever hidden for this. Called on the grabbing thread.
    std::function<bool(const WindowInfo&)> leavesOut;
    // After hiding, the time given to the compositor and to the windows beneath to repaint.
    std::chrono::milliseconds repaintWait{50};
};

// One display's pixels at the display's full pixel size, with the display as it was grabbed.
struct DisplayImage {
    DisplayInfo display;
    QImage image;
};

// Where the displays are; read afresh on every call.
class ScreenTopologySource {
public:
    virtual ~ScreenTopologySource() = default;
    virtual std::expected<ScreenTopology, ScreenGrabError> currentTopology() = 0;
};

// Pixels of the screen. Images are 32-bit BGRA in memory: QImage::Format_RGB32 (alpha byte
// 0xff) for the screen, and Format_ARGB32_Premultiplied for a window whose visual has alpha.
// Safe to call from any thread; calls are served one at a time.
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;

    // The area of the screen in root-window pixels, at exactly that size; pixels outside every
    // display are opaque black.
    virtual std::expected<QImage, ScreenGrabError> grabArea(const QRect& rootPixels, const GrabOptions& options) = 0;
    // Whole displays (all of them when `displayIds` is empty) from one grab, in the order asked
    // (screen-list order for all). An unknown id fails the call with displayNotFound.
    virtual std::expected<std::vector<DisplayImage>, ScreenGrabError> grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                                   const GrabOptions& options) = 0;
    // Whether grabWindow can answer now: one window alone, whatever covers it, needs a
    // compositing manager's window pixmaps.
    virtual bool canGrabWindowsAlone() = 0;
    // One shown window alone, with the window manager's frame, at its pixel size; fails with
    // notAvailable when no compositing manager runs, and windowsNotOffered where the display system
    // never offers it, so the caller can crop a screen grab instead.
    // `options.hiddenWindows` and `hiddenProcess` are not used: nothing else is in the image.
    virtual std::expected<QImage, ScreenGrabError> grabWindow(uint32_t windowId, const GrabOptions& options) = 0;
    // Gives back now what is kept for the next grab (its pages, its shared memory) instead of when
    // it has waited unused a while: for work that needs the memory and grabs nothing meanwhile.
    virtual void releaseKeptMemory() {}
};

// Whether this process may capture the screen. On X11 any client that can open the display may;
// the check is that the display opens and a 1x1 grab of the root window succeeds.
class ScreenCapturePermission {
public:
    virtual ~ScreenCapturePermission() = default;
    // Asks without any prompt.
    virtual bool preflight() = 0;
    // Asks for access, prompting where the system has a prompt; answers whether it is granted.
    virtual bool request() = 0;
};
