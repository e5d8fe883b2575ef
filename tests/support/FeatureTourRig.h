#pragma once

#include "Features/Onboarding/VuroOnboardingModel.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// The feature tour's parts over real local ones: a capture manager over a fake permission (its
// probe a script that answers `probeGrants`), the shortcut manager over a fake registrar, a
// logger of its own, and a recorded relaunch and dismissal.
struct FeatureTourRig {
    QTemporaryDir dir;
    TestLogger log;
    std::shared_ptr<FakeScreenGrabber> grabber = std::make_shared<FakeScreenGrabber>(SyntheticTopologies::single());
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    std::shared_ptr<FakeScreenCapturePermission> permission = std::make_shared<FakeScreenCapturePermission>();
    UserDefaults& defaults;
    InstallHealth health;
    bool probeGrants = false;
    ManualClock clock {QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    std::unique_ptr<ScreenCaptureManager> capture;
    FakeHotKeyRegistrar registrar;
    std::unique_ptr<KeyboardShortcutManager> shortcuts;
    std::optional<AppRelaunchError> relaunchError;
    int relaunches = 0;
    int dismissals = 0;

    explicit FeatureTourRig(UserDefaults& store) : defaults(store) {}

    // The managers, made once the test has set the permission, health and probe answer.
    void make()
    {
        const QString probe = dir.filePath(QStringLiteral("probe"));
        QFile script(probe);
        script.open(QIODevice::WriteOnly);
        script.write(probeGrants ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        ScreenCaptureManager::Options o;
        o.services = {grabber, grabber, windows, permission};
        o.defaults = &defaults;
        o.clock = &clock;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.readsPermissionAtCreation = false;
        o.probeExecutable = probe;
        o.settleInterval = std::chrono::milliseconds(1);
        o.installHealth = [this] { return health; };
        o.runInBackground = [](std::function<void()> work) { work(); };
        o.runCaptureInBackground = [](std::function<void()> work) { work(); };
        o.openScreenRecordingPreferences = [] {};
        o.ownProcessId = 4242;
        capture = std::make_unique<ScreenCaptureManager>(std::move(o));
        shortcuts = std::make_unique<KeyboardShortcutManager>(defaults, registrar, log.logger());
    }

    // Evaluates the permission as the tour does and waits for the answer.
    bool check()
    {
        bool done = false;
        capture->checkPermission(false, [&] { done = true; });
        return QTest::qWaitFor([&] { return done; }, 10000);
    }

    VuroOnboardingModel::Dependencies dependencies()
    {
        return {
            .defaults = defaults,
            .capture = *capture,
            .shortcuts = *shortcuts,
            .logger = log.logger(),
            .relaunch = [this]() -> std::expected<void, AppRelaunchError> {
                ++relaunches;
                if (relaunchError)
                    return std::unexpected(*relaunchError);
                return {};
            },
            .onDismiss = [this] { ++dismissals; },
        };
    }
};
