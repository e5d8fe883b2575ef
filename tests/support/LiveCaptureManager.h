#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "support/TestLogger.h"

#include <memory>

// A capture manager on the X server `display` through `backend`: the permission taken as granted
// without a probe, screens not watched.
inline std::unique_ptr<ScreenCaptureManager> makeLiveCaptureManager(const QString& display, double scale,
                                                                    std::shared_ptr<XcbScreenCapture>& backend,
                                                                    UserDefaults& defaults, DiagnosticLogger& logger)
{
    XcbScreenCapture::Options options;
    options.displayName = display;
    options.scaleFactor = scale;
    backend = std::make_shared<XcbScreenCapture>(options);
    ScreenCaptureManager::Options o;
    o.services = {backend, backend, backend, std::make_shared<XcbScreenCapturePermission>(display)};
    o.defaults = &defaults;
    o.logger = &logger;
    o.observeScreens = false;
    o.readsPermissionAtCreation = false;
    o.runsPermissionProbe = false;
    return std::make_unique<ScreenCaptureManager>(std::move(o));
}

// The same with settings and a logger of its own.
struct LiveCaptureManager {
    std::shared_ptr<XcbScreenCapture> backend;
    UserDefaults defaults{QString()};
    TestLogger log;
    std::unique_ptr<ScreenCaptureManager> manager;

    explicit LiveCaptureManager(const QString& display, double scale = 1.0)
        : manager(makeLiveCaptureManager(display, scale, backend, defaults, log.logger()))
    {
    }
};
