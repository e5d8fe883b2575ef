#pragma once

#include "Platform/ScreenGrabber.h"
#include "Platform/WaylandScreencopy.h"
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

// Root pixels on Wayland: the logical desktop, its origin at the top-left of all outputs, times
// one scale for every output (the scale the portal draws its whole-desktop picture at). Each
// edge is rounded on its own, so neighbouring outputs share their edge.
std::vector<MonitorGeometry> waylandMonitors(const std::vector<WaylandOutput>& outputs, double rootScale);

// The scale of a whole-desktop picture of `pictureSize` over outputs whose logical union is
// `logicalUnion`, snapped to 1/120 (the compositors' fractional steps); none when the picture does
// not have the desktop's shape.
std::optional<double> waylandPictureScale(QSize pictureSize, QSize logicalUnion);

// The outputs' own pictures made one whole-desktop picture at `rootScale`: each at its output's
// root pixels (waylandMonitors), scaled where its pixels are fewer or more, black where no output
// is. A picture is matched to its output by name, else by logical position; one that matches none
// is left out. Null when no picture matches.
QImage waylandDesktopPicture(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures,
                             double rootScale);

// The root scale for the outputs' own pictures: the largest of picture width over logical width,
// snapped to 1/120; none when no picture matches an output.
std::optional<double> waylandPicturesScale(const std::vector<WaylandOutput>& outputs, const std::vector<WaylandOutputPicture>& pictures);

// Screen capture on a Wayland desktop: the displays from Qt's screens, pixels straight from the
// compositor where it offers wlr-screencopy, else from the desktop portal's screenshot
// (org.freedesktop.portal.Screenshot, not interactive): one picture of the whole desktop, cut per
// display. The portal is asked from a thread of its own, so a grab may wait on any thread, the GUI
// thread included. No window list, no window alone, no pointer in the picture: neither way offers
// them. Our own windows asked to be hidden are hidden only when the grab is made on the GUI thread
// (Qt's windows live there).
class WaylandScreenCapture final : public ScreenTopologySource,
                                   public ScreenGrabber,
                                   public WindowList,
                                   public ScreenCapturePermission {
public:
    struct Options {
        // The portal's bus; a connection of its own to the session bus when not connected.
        QDBusConnection bus{QString()};
        std::chrono::milliseconds timeout{std::chrono::seconds(30)};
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

    // The root scale now: the last picture's, else the largest output scale from the outputs'
    // modes (readWaylandOutputModes), else the largest device pixel ratio Qt reports.
    double rootScale() const;

private:
    struct State;
    // The whole desktop, with the topology it was cut by.
    std::expected<std::pair<QImage, ScreenTopology>, ScreenGrabError> grabDesktop(const GrabOptions& options);
    // Whether wlr-screencopy is to be tried: allowed, and offered when last asked.
    bool useScreencopy();
    std::unique_ptr<State> d;
};
