#pragma once

#include "Platform/AreaFrameStream.h"
#include "Platform/Wayland/PortalScreenCastSession.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/ScreenTopology.h"

#include <QDBusConnection>

#include <expected>
#include <memory>
#include <vector>

class Keychain;
class ScreenGrabber;
class ScreenTopologySource;

// The displays a cast stream may show. One: the stream's, the one whose logical geometry
// (top-left points) is the stream's position and size, the only display, or the only one whose
// logical or root-pixel size is the stream's size. Several, the one at the stream's position
// first, when the portal does not tell them apart: xdg-desktop-portal-wlr reports every output
// at (0,0) with its pixel size, so a position of (0,0) decides only where no other display has
// the size. Then their pictures must (screenCastPictureMatch). The text says why there is none.
std::expected<std::vector<DisplayInfo>, QString> screenCastDisplaysFor(const ScreenTopology& topology, const ScreenCastStream& stream);

// Which of `displays` (pictures of the candidate displays, any size) the cast shows, from the
// cast's pictures of about the same time (`cast`, any number, one size): the display whose
// picture is nearest in colour to one of them once scaled to their size, when it is clearly
// nearer than every other (at most half the next one's distance, and near in itself). The text
// says why none is.
std::expected<size_t, QString> screenCastPictureMatch(const std::vector<QImage>& cast, const std::vector<QImage>& displays);

// Which of `displays` a cast shows whose portal did not say: the one its pictures match; where
// they do not tell, the only one that holds the recorded area (`areaPixels`, root pixels), the
// display a user shares to record it. The text says why there is none.
std::expected<size_t, QString> screenCastSharedDisplay(const std::vector<QImage>& cast, const std::vector<DisplayImage>& displays,
                                                       const QRect& areaPixels);

// Frame streams on Wayland, through the ScreenCast portal and PipeWire. open() checks the
// configuration only; start() begins the portal's negotiation (PortalScreenCastSession, on the
// bus's thread, which must be the calling thread) and returns. Once the portal shares an output,
// a PipeWireFrameStream of that output's node delivers the frames, once that output is known to
// hold the area (notice sourceGranted, on the bus's or an own thread). A failure after start()
// (cancelled by the user, no portal, the shared output not holding the area, PipeWire gone, the
// desktop ending the session) comes once through the EndHandler, with the portal's and the
// factory's failures on the bus's thread. The portal cannot leave windows out: a filter that
// excludes anything reports exclusionsUnavailable once.
class PortalAreaFrameStreamFactory final : public AreaFrameStreamFactory {
public:
    // `keychain` keeps the portal's grant between casts and must outlive the factory's streams.
    // `grabber` takes the pictures that tell apart displays the portal does not.
    PortalAreaFrameStreamFactory(QDBusConnection bus, std::shared_ptr<ScreenTopologySource> topology,
                                 std::shared_ptr<ScreenGrabber> grabber, Keychain& keychain);

    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override;

private:
    QDBusConnection m_bus;
    std::shared_ptr<ScreenTopologySource> m_topology;
    std::shared_ptr<ScreenGrabber> m_grabber;
    Keychain& m_keychain;
};
