#pragma once

#include "Platform/ScreenGrabber.h"
#include "Platform/Wayland/WaylandScreencopy.h"
#include "Platform/WindowList.h"

#include <QDBusConnection>
#include <QRect>
#include <QSize>
#include <QString>

#include <chrono>
#include <expected>
#include <memory>
#include <optional>
#include <vector>

// One output as Qt reports it on Wayland, in logical (compositor) coordinates.
struct WaylandOutput {
    QString name;
    QRect logical;
    bool primary = false;
    bool operator==(const WaylandOutput&) const = default;
};

// Root pixels on Wayland: each output at its own pixels (`pixelSizes`, in the outputs' order; an
// empty size counts as the logical size), its top-left corner at its logical place times the
// largest output scale, the origin at the top-left of all outputs. Outputs never overlap; between
// outputs of different scales lies a strip that no output covers.
std::vector<MonitorGeometry> waylandMonitors(const std::vector<WaylandOutput>& outputs, const std::vector<QSize>& pixelSizes);

// The outputs' pixel sizes when all are drawn at one `scale` (the portal's whole-desktop picture):
// each edge rounded on its own, so neighbouring outputs share their edge. A scale that is no number
// counts as 1.
std::vector<QSize> waylandUniformPixelSizes(const std::vector<WaylandOutput>& outputs, double scale);

// The displays over `pixelSizes` (as waylandMonitors): points are the compositor's logical units,
// and each display's scale is its pixels over its logical size, snapped to 1/120.
ScreenTopology waylandTopology(const std::vector<WaylandOutput>& outputs, const std::vector<QSize>& pixelSizes);

// The scale of a whole-desktop picture of `pictureSize` over outputs whose logical union is
// `logicalUnion`, snapped to 1/120 (the compositors' fractional steps); none when the picture does
// not have the desktop's shape.
std::optional<double> waylandPictureScale(QSize pictureSize, QSize logicalUnion);

// Each output's pixel size from its own picture where one matches it (by name, else by logical
// position), else from `known`.
std::vector<QSize> waylandPicturesSizes(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures,
                                        const std::vector<QSize>& known);

// The outputs' own pictures made one whole-desktop picture: each at its output's root pixels
// (waylandMonitors over `pixelSizes`), scaled only where its size is not its output's, black where
// no output is. A picture that matches no output is left out. Null when no picture matches.
QImage waylandDesktopPicture(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures,
                             const std::vector<QSize>& pixelSizes);

// The portal's whole-desktop picture, every output drawn at one `scale`, cut into each output's
// picture at that scale, in the outputs' order.
std::vector<WaylandOutputPicture> waylandPortalOutputPictures(const std::vector<WaylandOutput>& outputs, const QImage& picture, double scale);

// Screen capture on a Wayland desktop: the displays from Qt's screens, pixels straight from the
// compositor where it offers wlr-screencopy, else from the desktop portal's screenshot
// (org.freedesktop.portal.Screenshot, not interactive): one picture of the whole desktop, cut per
// display. With the compositor's pictures every output keeps its own scale and pixels; the portal's
// picture has one scale for all. The portal is asked from a thread of its own, so a grab may wait on
// any thread, the GUI thread included. No window list, no window alone, no pointer in the picture:
// neither way offers them. Our own windows asked to be hidden are unmapped on the GUI thread (Qt's
// windows live there) whatever thread grabs, and the grab waits until the compositor has taken them
// down; a GUI thread that does not answer within a second leaves them in (logged).
class WaylandScreenCapture final : public ScreenTopologySource,
                                   public ScreenGrabber,
                                   public WindowList,
                                   public ScreenCapturePermission {
public:
    struct Options {
        // The portal's bus; a connection of its own to the session bus when not connected.
        QDBusConnection bus{QString()};
        // A picture takes well under a second: one that has not come by then will not, and the
        // capture fails with that.
        std::chrono::milliseconds timeout{std::chrono::seconds(10)};
        // Whether the compositor's wlr-screencopy is tried before the portal.
        bool screencopy = true;
    };

    WaylandScreenCapture();
    explicit WaylandScreenCapture(Options options);
    ~WaylandScreenCapture() override;
    WaylandScreenCapture(const WaylandScreenCapture&) = delete;
    WaylandScreenCapture& operator=(const WaylandScreenCapture&) = delete;

    // Qt's screens are read on the GUI thread; other threads get the last answer.
    std::expected<ScreenTopology, ScreenGrabError> currentTopology() override;

    std::expected<QImage, ScreenGrabError> grabArea(const QRect& rootPixels, const GrabOptions& options) override;
    std::expected<std::vector<DisplayImage>, ScreenGrabError> grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                           const GrabOptions& options) override;
    bool canGrabWindowsAlone() override { return false; }
    std::expected<QImage, ScreenGrabError> grabWindow(uint32_t windowId, const GrabOptions& options) override;

    std::vector<WindowInfo> windows(const WindowListOptions&) override { return {}; }
    std::optional<uint32_t> activeWindow() override { return std::nullopt; }

    // Whether the compositor or the portal offers screenshots; asks nobody.
    bool preflight() override;
    bool request() override { return preflight(); }

    // The largest display scale now: from the last picture, else from the outputs' modes
    // (readWaylandOutputModes), else from the device pixel ratios Qt reports.
    double rootScale() const;

private:
    struct State;
    // The whole desktop, with the topology it was cut by.
    std::expected<std::pair<QImage, ScreenTopology>, ScreenGrabError> grabDesktop(const GrabOptions& options);
    // Whether wlr-screencopy is to be tried: allowed, and offered when last asked.
    bool useScreencopy();
    std::unique_ptr<State> d;
};
