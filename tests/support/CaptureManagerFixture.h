#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/TestLogger.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A capture manager over fakes with the permission granted; content queries and grabs run at
// once on the calling thread, their results still arrive through the event loop.
struct CaptureManagerFixture {
    QTemporaryDir dir;
    // What the manager logs, and only that.
    TestLogger log;
    std::shared_ptr<FakeScreenGrabber> grabber;
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    std::shared_ptr<FakeScreenCapturePermission> permission = std::make_shared<FakeScreenCapturePermission>();
    UserDefaults defaults{QString()};
    ManualClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0, 5))};
    std::unique_ptr<ScreenCaptureManager> manager;

    explicit CaptureManagerFixture(ScreenTopology topology) : grabber(std::make_shared<FakeScreenGrabber>(std::move(topology))) {}

    // `adjust` changes the options before the manager is made.
    ScreenCaptureManager& make(const std::function<void(ScreenCaptureManager::Options&)>& adjust = {})
    {
        ScreenCaptureManager::Options o;
        o.services = {grabber, grabber, windows, permission};
        o.defaults = &defaults;
        o.clock = &clock;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.readsPermissionAtCreation = false;
        o.runsPermissionProbe = false;
        o.settleInterval = std::chrono::milliseconds(1);
        o.runInBackground = [](std::function<void()> work) { work(); };
        o.runCaptureInBackground = [](std::function<void()> work) { work(); };
        o.openScreenRecordingPreferences = [] {};
        o.ownProcessId = 4242;
        if (adjust)
            adjust(o);
        manager = std::make_unique<ScreenCaptureManager>(std::move(o));
        QCoreApplication::processEvents();
        return *manager;
    }

    QString folder() const { return dir.filePath(QStringLiteral("shots")); }
};

// Runs the event loop until the value is there.
template <class T>
T awaitValue(std::optional<T>& value, int timeoutMs = 10000)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return value.has_value(); }, timeoutMs));
    return value ? *std::move(value) : T{};
}

// A picture whose every pixel tells where it is: red the column, green the row, blue their high
// bits.
inline QImage positionPattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4 | (y >> 8)) & 0xff);
    }
    return image;
}
