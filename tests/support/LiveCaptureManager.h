#pragma once

#include "Platform/UserDefaults.h"
#include "Platform/XcbScreenCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "support/TestLogger.h"

#include <memory>

// A capture manager on the X server `display` through a backend of its own: the permission taken
// as granted without a probe, screens not watched, settings and a logger of its own.
struct LiveCaptureManager {
    std::shared_ptr<XcbScreenCapture> backend;
    UserDefaults defaults{QString()};
    TestLogger log;
    std::unique_ptr<ScreenCaptureManager> manager;

    explicit LiveCaptureManager(const QString& display, double scale = 1.0)
    {
        XcbScreenCapture::Options options;
        options.displayName = display;
        options.scaleFactor = scale;
        backend = std::make_shared<XcbScreenCapture>(options);
        ScreenCaptureManager::Options o;
        o.services = {backend, backend, backend, std::make_shared<XcbScreenCapturePermission>(display)};
        o.defaults = &defaults;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.readsPermissionAtCreation = false;
        o.runsPermissionProbe = false;
        manager = std::make_unique<ScreenCaptureManager>(std::move(o));
    }
};
