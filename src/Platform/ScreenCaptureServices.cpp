#include "Platform/ScreenCaptureServices.h"

#include "Platform/PlatformServices.h"
#include "Platform/WorkspaceDesktopMonitor.h"
#include "Platform/XcbScreenCapture.h"

#include <memory>

ScreenCaptureServices ScreenCaptureServices::create(const QString& displayName)
{
    XcbScreenCapture::Options options;
    options.displayName = displayName;
    auto backend = std::make_shared<XcbScreenCapture>(options);
    return {backend, backend, backend, std::make_shared<XcbScreenCapturePermission>(displayName),
            WorkspaceDesktopMonitor::create(displayName)};
}

const ScreenCaptureServices& ScreenCaptureServices::shared()
{
    return PlatformServices::shared().capture;
}
