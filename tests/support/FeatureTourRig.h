#pragma once

#include "Features/Onboarding/VuroOnboardingModel.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/CaptureManagerFixture.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/SyntheticTopologies.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

// The feature tour's parts over real local ones: a capture manager over a fake permission (its
// probe a script that answers `probeGrants`) and `defaults`, the shortcut manager over a fake
// registrar, a logger of its own, and a recorded relaunch and dismissal.
struct FeatureTourRig {
    CaptureManagerFixture captureParts {SyntheticTopologies::single()};
    TestLogger& log = captureParts.log;
    std::shared_ptr<FakeScreenCapturePermission>& permission = captureParts.permission;
    UserDefaults& defaults;
    InstallHealth health;
    bool probeGrants = false;
    ScreenCaptureManager* capture = nullptr;
    FakeHotKeyRegistrar registrar;
    std::unique_ptr<KeyboardShortcutManager> shortcuts;
    std::optional<AppRelaunchError> relaunchError;
    int relaunches = 0;
    int dismissals = 0;
    bool hasTray = true;

    explicit FeatureTourRig(UserDefaults& store) : defaults(store) {}

    // The managers, made once the test has set the permission, health and probe answer.
    void make()
    {
        const QString probe = captureParts.dir.filePath(QStringLiteral("probe"));
        QFile script(probe);
        script.open(QIODevice::WriteOnly);
        script.write(probeGrants ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        capture = &captureParts.make([&](ScreenCaptureManager::Options& o) {
            o.defaults = &defaults;
            o.probeExecutable = probe;
            o.runsPermissionProbe = true;
            o.installHealth = [this] { return health; };
        });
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
            .hasTray = [this] { return hasTray; },
            .commandFor = [](GlobalShortcutKind kind) { return QStringLiteral("dezavovuru --action=") + toRaw(kind).toString(); },
        };
    }
};
