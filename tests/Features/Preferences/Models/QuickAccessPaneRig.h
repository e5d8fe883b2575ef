#pragma once

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// The quick access pane's real services over a settings file in a temporary folder: the manager
// (headless panel) and the three stores. `before` stores settings before any of them reads.
struct QuickAccessPaneRig {
    QTemporaryDir dir;
    TestLogger log;
    UserDefaults defaults;
    QuickAccessCardParts parts;
    std::unique_ptr<QuickAccessManager> manager;
    QuickAccessTrackpadSwipeModeStore trackpad;
    QuickAccessActionConfigurationStore actions;
    QuickAccessSwipeActionStore swipes;

    explicit QuickAccessPaneRig(const std::function<void(UserDefaults&)>& before = {})
        : defaults(prepared(dir.filePath(QStringLiteral("defaults.json")), before)),
          parts(log, defaults),
          manager(std::make_unique<QuickAccessManager>(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
                                                       parts.dependencies(log))),
          trackpad(defaults),
          actions(defaults),
          swipes(defaults)
    {
    }

private:
    static QString prepared(const QString& file, const std::function<void(UserDefaults&)>& before)
    {
        if (before) {
            UserDefaults writer(file);
            before(writer);
        }
        return file;
    }
};
