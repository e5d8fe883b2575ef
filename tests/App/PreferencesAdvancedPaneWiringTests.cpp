// The Advanced pane's backup actions as the program builds them: the process's configuration
// service, its sync coordinator and the documents folder.

#include "App/AppCoordinator.h"
#include "App/LiveConfigurationService.h"
#include "App/Wiring/PreferencesPaneWiring.h"
#include "Platform/Core/AppPaths.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SyncStatus = VuroConfigurationSyncCoordinator::Status;

namespace {

// The pane over the program's wiring; the toasts are recorded and the panels answer `choice`.
struct WiredAdvancedPane {
    QList<AdvancedNotice> notices;
    std::optional<QString> choice;
    QStringList exportDirectories;
    QStringList exportNames;
    std::unique_ptr<PreferencesAdvancedSettingsModel> model;

    WiredAdvancedPane()
    {
        PreferencesAdvancedSettingsModel::Dependencies deps = PreferencesPaneWiring::advanced();
        deps.showNotice = [this](const AdvancedNotice& n) { notices << n; };
        deps.chooseImportFile = [this](const QString&) { return choice; };
        deps.chooseExportFile = [this](const QString&, const QString& directory, const QString& name) {
            exportDirectories << directory;
            exportNames << name;
            return choice;
        };
        model = std::make_unique<PreferencesAdvancedSettingsModel>(std::move(deps));
    }
};

} // namespace

// A backup the importer refuses: the toast and the sync status say so with its first issue, in
// place of the "Synced" of the sync before; the next sync's own status replaces it.
TEST(PreferencesAdvancedPaneWiring, AFailedImportShowsTheFailureAndItsFirstIssue)
{
    QFile::remove(AppPaths::shared().configurationFile());
    (void)liveConfigurationSyncCoordinator().syncNow(VuroConfigurationSyncCoordinator::Reason::manual);
    WiredAdvancedPane pane;
    ASSERT_EQ(pane.model->configSyncBadge().label, u"Synced"_s);

    QTemporaryDir dir;
    const QString backup = dir.filePath(u"bad.toml"_s);
    QFile file(backup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("schema_version = 3\n[capture.dadevoviza]\nformat = 7\n");
    file.close();
    pane.choice = backup;
    pane.model->importConfig();

    ASSERT_EQ(pane.notices.size(), 1);
    const AdvancedNotice& shown = pane.notices.first();
    EXPECT_EQ(shown.style, AppToastStyle::error);
    EXPECT_TRUE(shown.message.startsWith(u"Config import failed with "_s)) << shown.message.toStdString();
    EXPECT_TRUE(shown.message.contains(u"schema_version"_s)) << "the first issue: " << shown.message.toStdString();
    EXPECT_EQ(pane.model->configSyncBadge().label, u"Failed"_s);
    EXPECT_EQ(pane.model->configSyncStatusDescription(), shown.message);

    // A backup that cannot be read at all: its reason.
    pane.choice = dir.filePath(u"missing.toml"_s);
    pane.model->importConfig();
    EXPECT_EQ(pane.model->configSyncBadge().label, u"Failed"_s);
    EXPECT_EQ(pane.model->configSyncStatusDescription(), pane.notices.last().message);
    EXPECT_TRUE(pane.notices.last().message.startsWith(u"config.toml could not be read"_s)) << pane.notices.last().message.toStdString();

    pane.model->syncConfigNow();
    EXPECT_NE(pane.model->configSyncBadge().label, u"Failed"_s);
}

// config.toml refused at launch: the status shows the failure and its first issue through the
// sync's conflict, a queued and a skipped sync, until the file imports or the program writes it.
TEST(PreferencesAdvancedPaneWiring, ALaunchImportFailureStaysUntilTheFileImportsOrIsWritten)
{
    const QString config = AppPaths::shared().configurationFile();
    VuroConfigurationSyncCoordinator& coordinator = liveConfigurationSyncCoordinator();
    const auto writeConfig = [&](const QByteArray& text) {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    enum class Ending { imports, isWritten };
    for (const Ending ending : {Ending::imports, Ending::isWritten}) {
        SCOPED_TRACE(ending == Ending::imports ? "the file imports" : "the file is written");
        QFile::remove(config);
        ASSERT_TRUE(coordinator.syncNow(VuroConfigurationSyncCoordinator::Reason::manual).has_value());
        const QString written = liveConfigurationService().exportTOML();
        writeConfig("schema_version = 3\n[capture.dadevoviza]\nformat = 7\n");

        const VuroConfigurationAutoImportResult imported = LiveAppCoordinatorServices().importConfiguration();
        ASSERT_EQ(imported.status, VuroConfigurationAutoImportStatus::failed);
        const QString toast = *AppCoordinator::configurationImportFailureMessage(imported);
        WiredAdvancedPane pane;
        const auto expectFailed = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(pane.model->configSyncBadge().label, u"Failed"_s);
            EXPECT_EQ(pane.model->configSyncStatusDescription(), toast);
        };
        expectFailed("after the import");
        const auto synced = coordinator.syncNow(VuroConfigurationSyncCoordinator::Reason::appLaunch);
        ASSERT_TRUE(synced.has_value());
        ASSERT_EQ(synced->status, VuroConfigurationSyncStatus::needsConfirmation);
        expectFailed("after the launch sync");
        coordinator.start();
        coordinator.scheduleSync(VuroConfigurationSyncCoordinator::Reason::defaultsChanged);
        expectFailed("with a sync queued");
        coordinator.cancelPendingSync();
        expectFailed("with nothing pending");
        coordinator.stop();

        if (ending == Ending::imports) {
            writeConfig(written.toUtf8() + "\n# corrected by hand\n");
            EXPECT_EQ(LiveAppCoordinatorServices().importConfiguration().status, VuroConfigurationAutoImportStatus::applied);
            EXPECT_EQ(pane.model->configSyncBadge().label, u"Synced"_s);
        } else {
            ASSERT_TRUE(coordinator.syncCurrentSettingsAfterConfirmation(synced->fileURL, synced->observedFileSignature).has_value());
            EXPECT_EQ(pane.model->configSyncBadge().label, u"Synced"_s);
        }
    }
    QFile::remove(config);
}

// Export proposes a dated name in the documents folder, never the live config.toml.
TEST(PreferencesAdvancedPaneWiring, ExportProposesADatedBackupInDocuments)
{
    WiredAdvancedPane pane;
    pane.model->exportConfig();
    ASSERT_EQ(pane.exportNames.size(), 1);
    EXPECT_TRUE(pane.notices.isEmpty()) << "a cancelled panel shows nothing";
    EXPECT_EQ(pane.exportDirectories.first(), QDir::cleanPath(AppPaths::shared().home() + u"/Documents"_s));
    const QRegularExpression dated(u"^vuro-screenshot-config-(\\d{8}-\\d{6})\\.toml$"_s);
    const QRegularExpressionMatch match = dated.match(pane.exportNames.first());
    ASSERT_TRUE(match.hasMatch()) << pane.exportNames.first().toStdString();
    const QDateTime stamp = QDateTime::fromString(match.captured(1), u"yyyyMMdd-HHmmss"_s);
    EXPECT_TRUE(stamp.isValid());
    EXPECT_LE(std::abs(stamp.daysTo(QDateTime::currentDateTime())), 1);

    // The proposed file is written where the user confirms it.
    QDir().mkpath(pane.exportDirectories.first());
    pane.choice = pane.exportDirectories.first() + u'/' + pane.exportNames.first();
    pane.model->exportConfig();
    EXPECT_EQ(pane.notices.last(), (AdvancedNotice{u"Config backup exported."_s, AppToastStyle::success}));
    EXPECT_TRUE(QFile::exists(*pane.choice));
    QFile::remove(*pane.choice);
}
