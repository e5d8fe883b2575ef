#pragma once

#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"
#include "Platform/Core/Clock.h"
#include "Services/Configuration/ConfigurationServiceFixture.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"

#include <QTimeZone>

#include <memory>

// The pane over a real configuration service and sync coordinator in a temporary home; the
// dialogs answer what the test set and every toast, opened file and shown folder is recorded.
struct AdvancedPaneFixture {
    ConfigurationServiceFixture config;
    ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc())};
    QObject context;
    VuroConfigurationSyncCoordinator coordinator;
    QString logDirectory = config.home.path() + QStringLiteral("/logs");
    std::optional<QString> importChoice;
    std::optional<QString> exportChoice;
    PreferencesAdvancedSettingsModel::GrantOutcome grantOutcome = std::optional<VuroConfigurationAccessGrantResult>{};
    bool opens = true;
    QList<AdvancedNotice> notices;
    QStringList openedFiles;
    QStringList shownFolders;
    int cleanups = 0;
    std::unique_ptr<PreferencesAdvancedSettingsModel> model;

    explicit AdvancedPaneFixture(bool sandboxed = false)
        : config(sandboxed),
          coordinator({.defaults = config.defaults,
                       .operations = VuroConfigurationSyncCoordinator::operations(*config.service, &context),
                       .isAreaSelectionPresenting = [] { return false; },
                       .logger = config.logger,
                       .clock = clock})
    {
        model = std::make_unique<PreferencesAdvancedSettingsModel>(PreferencesAdvancedSettingsModel::Dependencies{
            .defaults = config.defaults,
            .service = *config.service,
            .coordinator = coordinator,
            .logger = config.logger,
            .clock = clock,
            .logDirectory = logDirectory,
            .backupExportDirectory = config.home.path() + QStringLiteral("/Documents"),
            .showNotice = [this](const AdvancedNotice& n) { notices << n; },
            .chooseImportFile = [this](const QString&) { return importChoice; },
            .chooseExportFile = [this](const QString&, const QString&, const QString&) { return exportChoice; },
            .grantConfigAccess = [this] { return grantOutcome; },
            .openFile = [this](const QString& path) {
                openedFiles << path;
                return opens;
            },
            .showFolder = [this](const QString& folder) { shownFolders << folder; },
            .performLogCleanup = [this] { ++cleanups; },
        });
    }

    PreferencesAdvancedSettingsModel* operator->() { return model.get(); }
};
