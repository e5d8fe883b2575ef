#pragma once

#include "Platform/AreaFrameStream.h"
#include "Platform/PortalScreenCastSession.h"
#include "Platform/ScreenTopology.h"

#include <QDBusConnection>

#include <expected>
#include <memory>

class Keychain;
class ScreenTopologySource;

// The display a cast stream shows: the one whose logical geometry (top-left points) is the
// stream's position and size; else, with one display, that one; else the one whose logical or
// root-pixel size is the stream's size, when only one has it. The text says why none is.
std::expected<DisplayInfo, QString> screenCastDisplayFor(const ScreenTopology& topology, const ScreenCastStream& stream);

// Frame streams on Wayland, through the ScreenCast portal and PipeWire. open() checks the
// configuration only; start() begins the portal's negotiation (PortalScreenCastSession, on the
// bus's thread, which must be the calling thread) and returns. Once the portal shares an output,
// a PipeWireFrameStream of that output's node delivers the frames. A failure after start()
// (cancelled by the user, no portal, the shared output not holding the area, PipeWire gone, the
// desktop ending the session) comes once through the EndHandler, with the portal's and the
// factory's failures on the bus's thread. The portal cannot leave windows out: a filter that
// excludes anything reports exclusionsUnavailable once.
class PortalAreaFrameStreamFactory final : public AreaFrameStreamFactory {
public:
    // `keychain` keeps the portal's grant between casts and must outlive the factory's streams.
    PortalAreaFrameStreamFactory(QDBusConnection bus, std::shared_ptr<ScreenTopologySource> topology, Keychain& keychain);

    std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError> open(const AreaFrameStreamConfiguration& configuration) override;

private:
    QDBusConnection m_bus;
    std::shared_ptr<ScreenTopologySource> m_topology;
    Keychain& m_keychain;
};
