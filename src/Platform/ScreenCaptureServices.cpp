#include "Platform/ScreenCaptureServices.h"

#include "Platform/PlatformServices.h"
#include "Platform/Wayland/SwayIpc.h"
#include "Platform/Wayland/SwayWindowList.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/Wayland/WaylandScreenCapture.h"
#include "Platform/WorkspaceDesktopMonitor.h"
#include "Platform/X11/XcbScreenCapture.h"

#include <memory>

ScreenCaptureServices ScreenCaptureServices::create(const QString& displayName)
{
    XcbScreenCapture::Options options;
    options.displayName = displayName;
    auto backend = std::make_shared<XcbScreenCapture>(options);
    return {backend, backend, backend, std::make_shared<XcbScreenCapturePermission>(displayName),
            WorkspaceDesktopMonitor::create(displayName)};
}

ScreenCaptureServices ScreenCaptureServices::createWayland()
{
    auto capture = std::make_shared<WaylandScreenCapture>();
    const QString sway = SwayIpc::sessionSocket();
    std::shared_ptr<WindowList> windows;
    if (!sway.isEmpty())
        windows = std::make_shared<SwayWindowList>(sway, capture);
    else
        windows = std::make_shared<NoWindowList>();
    ScreenCaptureServices services{capture, capture, std::move(windows), capture, std::make_shared<UnavailableWorkspaceDesktopMonitor>()};
    services.desktopShowsThroughOverlays = sway.isEmpty();
    return services;
}

const ScreenCaptureServices& ScreenCaptureServices::shared()
{
    return PlatformServices::shared().capture;
}
