#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"

#include "Features/Preferences/Models/AdvancedPaneFixture.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using AdvancedModel = PreferencesAdvancedSettingsModel;
using Status = VuroConfigurationSyncCoordinator::Status;
using StatusKind = Status::Kind;
using Tint = AdvancedSyncBadge::Tint;
namespace Texts = L10n::PreferencesAdvanced;

namespace {

VuroConfigurationImportResult importResult(int applied, int errors, int warnings)
{
    VuroConfigurationImportResult result;
    result.appliedChangeCount = applied;
    for (int i = 0; i < errors; ++i)
        result.issues << VuroConfigurationIssue::error(u"bad %1"_s.arg(i));
    for (int i = 0; i < warnings; ++i)
        result.issues << VuroConfigurationIssue::warning(u"odd %1"_s.arg(i));
    return result;
}

Status status(StatusKind kind, QString message = {})
{
    Status s;
    s.kind = kind;
    s.date = QDateTime(QDate(2026, 3, 7), QTime(14, 5));
    s.message = std::move(message);
    return s;
}

} // namespace

TEST(PreferencesAdvancedSettingsModel, BadgeAndDescriptionFollowTheStatus)
{
    const QString time = AdvancedModel::configSyncTimeText(status(StatusKind::synced).date);
    const struct {
        Status status;
        QString label;
        QString symbol;
        Tint tint;
        bool progress;
        QString description;
    } cases[] = {
        {status(StatusKind::idle), Texts::configSyncBadgeSynced(), u"checkmark.circle.fill"_s, Tint::green, false,
         Texts::configSyncIdleDescription()},
        {status(StatusKind::scheduled), u"Queued"_s, u"clock.fill"_s, Tint::blue, false, Texts::configSyncQueuedDescription()},
        {status(StatusKind::syncing), u"Syncing"_s, QString(), Tint::blue, true, u"Writing current settings to config.toml."_s},
        {status(StatusKind::upToDate), u"Synced"_s, u"checkmark.circle.fill"_s, Tint::green, false,
         u"config.toml already matches current settings. Last checked at %1."_s.arg(time)},
        {status(StatusKind::synced), u"Synced"_s, u"checkmark.circle.fill"_s, Tint::green, false,
         u"config.toml updated from current settings at %1."_s.arg(time)},
        {status(StatusKind::conflict), u"Review Needed"_s, u"exclamationmark.triangle.fill"_s, Tint::orange, false,
         u"config.toml has external changes."_s},
        {status(StatusKind::needsPermission), u"Access Needed"_s, u"lock.fill"_s, Tint::orange, false,
         u"Grant config folder access first."_s},
        {status(StatusKind::failed, u"disk full"_s), u"Failed"_s, u"xmark.octagon.fill"_s, Tint::red, false, u"disk full"_s},
        {status(StatusKind::failed, u" \n\t"_s), u"Failed"_s, u"xmark.octagon.fill"_s, Tint::red, false, u"Could not open config.toml."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(AdvancedModel::badge(c.status), (AdvancedSyncBadge{c.label, c.symbol, c.tint, c.progress}));
        EXPECT_EQ(AdvancedModel::description(c.status), c.description);
    }
    EXPECT_FALSE(time.contains(u"2026"_s)) << "the time alone, no date";
}

TEST(PreferencesAdvancedSettingsModel, NoticesOfImportRestoreAndGrant)
{
    using S = AppToastStyle;
    const struct {
        VuroConfigurationImportResult result;
        AdvancedNotice import;
        AdvancedNotice restore;
    } cases[] = {
        {importResult(5, 0, 0), {u"Backup imported and config.toml replaced."_s, S::success}, {u"Defaults restored."_s, S::success}},
        {importResult(12, 0, 2), {u"Imported 12 config setting(s) with 2 warning(s)."_s, S::warning},
         {u"Imported 12 config setting(s) with 2 warning(s)."_s, S::warning}},
        {importResult(0, 1, 2), {u"Config import failed with 1 error(s). bad 0"_s, S::error},
         {u"Config import failed with 1 error(s). bad 0"_s, S::error}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.import.message.toStdString());
        EXPECT_EQ(AdvancedModel::importNotice(c.result), c.import);
        EXPECT_EQ(AdvancedModel::restoreNotice(c.result), c.restore);
    }
    EXPECT_EQ((AdvancedNotice{u"x"_s, S::success}).duration(), 2.4);
    EXPECT_EQ((AdvancedNotice{u"x"_s, S::warning}).duration(), 4.0);

    // Blank messages fall back, and without a fallback read "Done.".
    EXPECT_EQ(AdvancedModel::notice(u"  \n"_s, u"Config export failed."_s, S::error).message, u"Config export failed."_s);
    EXPECT_EQ(AdvancedModel::notice(QString(), std::nullopt, S::info).message, u"Done."_s);

    // The grant: an import's summary, a read failure's own message, else ready.
    VuroConfigurationAccessGrantResult grant;
    grant.autoImportResult.status = VuroConfigurationAutoImportStatus::skippedUnchanged;
    EXPECT_EQ(AdvancedModel::grantNotice(grant), (AdvancedNotice{u"config.toml is ready."_s, S::success}));
    grant.autoImportResult.status = VuroConfigurationAutoImportStatus::applied;
    grant.autoImportResult.importResult = importResult(3, 0, 1);
    EXPECT_EQ(AdvancedModel::grantNotice(grant), (AdvancedNotice{u"Imported 3 config setting(s) with 1 warning(s)."_s, S::warning}));
    grant.autoImportResult.importResult.reset();
    grant.autoImportResult.status = VuroConfigurationAutoImportStatus::failed;
    grant.autoImportResult.errorMessage = u"config.toml could not be read: <b>denied</b>"_s;
    EXPECT_EQ(AdvancedModel::grantNotice(grant), (AdvancedNotice{u"config.toml could not be read: <b>denied</b>"_s, S::error}));
    grant.autoImportResult.errorMessage.reset();
    EXPECT_EQ(AdvancedModel::grantNotice(grant), (AdvancedNotice{u"Could not open config.toml."_s, S::success}));
}

TEST(PreferencesAdvancedSettingsModel, ByteCountsAreThousandBased)
{
    const struct {
        qint64 bytes;
        QString text;
    } cases[] = {
        {1, u"1 byte"_s},          {999, u"999 bytes"_s},     {1000, u"1 KB"_s},       {12'345, u"12 KB"_s},
        {999'499, u"999 KB"_s},    {999'600, u"1 MB"_s},      {1'500'000, u"1.5 MB"_s}, {2'000'000, u"2 MB"_s},
        {2'250'000'000, u"2.25 GB"_s}, {1'500'000'000, u"1.5 GB"_s}, {3'000'000'000'000, u"3 TB"_s},
    };
    QLocale::setDefault(QLocale::c());
    for (const auto& c : cases)
        EXPECT_EQ(AdvancedModel::formatByteCount(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(AdvancedModel::logSizeText(std::nullopt), u"No logs"_s);
    EXPECT_EQ(AdvancedModel::logSizeText(0), u"No logs"_s);
}

TEST(PreferencesAdvancedSettingsModel, LogSizeCountsOnlyTheFolderOwnRegularFiles)
{
    AdvancedPaneFixture f;
    f->appear();
    EXPECT_EQ(f->logSizeText(), u"No logs"_s) << "no folder yet";

    QDir().mkpath(f.logDirectory + u"/archive"_s);
    EXPECT_EQ(AdvancedModel::logFolderBytes(f.logDirectory), 0) << "a subfolder's entry is no log";
    f.config.home.writeFile(u"logs/vuro_2026-03-06.txt"_s, QByteArray());
    f->updateLogSize();
    EXPECT_EQ(f->logSizeText(), u"No logs"_s) << "empty files only";

    f.config.home.writeFile(u"logs/vuro_2026-03-07.txt"_s, QByteArray(12'000, 'x'));
    f.config.home.writeFile(u"logs/archive/old.txt"_s, QByteArray(50'000, 'x'));
    const QString outside = f.config.home.writeFile(u"big.bin"_s, QByteArray(900'000, 'x'));
    ASSERT_TRUE(QFile::link(outside, f.logDirectory + u"/link.txt"_s));
    ASSERT_TRUE(QFile::link(f.logDirectory + u"/gone"_s, f.logDirectory + u"/dangling.txt"_s));
    EXPECT_EQ(AdvancedModel::logFolderBytes(f.logDirectory), 12'000);
    f->updateLogSize();
    EXPECT_EQ(f->logSizeText(), u"12 KB"_s);
}

TEST(PreferencesAdvancedSettingsModel, RetentionIsClampedAndEachChangeCleansAndRecounts)
{
    AdvancedPaneFixture f;
    EXPECT_EQ(f->retentionDays(), 3);
    EXPECT_EQ(f->retentionValueText(), u"3d"_s);
    f.config.home.writeFile(u"logs/vuro_2026-03-07.txt"_s, QByteArray(2'000, 'x'));
    const struct {
        int asked;
        int stored;
    } cases[] = {{7, 7}, {2, 2}, {0, 1}, {-5, 1}, {31, 30}, {400, 30}};
    int cleanups = 0;
    for (const auto& c : cases) {
        const int before = f->retentionDays();
        f->setRetentionDays(c.asked);
        EXPECT_EQ(f.config.defaults.integer(AdvancedModel::retentionDaysKey), c.stored) << c.asked;
        EXPECT_EQ(f->retentionValueText(), QString::number(c.stored) + u'd');
        EXPECT_EQ(f->retentionDescription(), L10n::PreferencesGeneral::logRetentionDescription(c.stored));
        if (before != c.stored)
            ++cleanups;
        EXPECT_EQ(f.cleanups, cleanups) << c.asked;
    }
    EXPECT_EQ(f->logSizeText(), u"2 KB"_s) << "recounted at the change";

    // The switches write their keys; both read true when absent.
    EXPECT_TRUE(f->urlSchemeEnabled());
    EXPECT_TRUE(f->diagnosticsEnabled());
    f->setUrlSchemeEnabled(false);
    f->setDiagnosticsEnabled(false);
    EXPECT_EQ(f.config.defaults.boolValue(AdvancedModel::urlSchemeEnabledKey), false);
    EXPECT_EQ(f.config.defaults.boolValue(AdvancedModel::diagnosticsEnabledKey), false);
}

TEST(PreferencesAdvancedSettingsModel, OpenFolderCreatesTheMissingFolderAndShowsIt)
{
    AdvancedPaneFixture f;
    ASSERT_FALSE(QFileInfo::exists(f.logDirectory));
    f->revealLogFolder();
    EXPECT_TRUE(QFileInfo(f.logDirectory).isDir());
    EXPECT_EQ(f.shownFolders, QStringList{f.logDirectory});
}

TEST(PreferencesAdvancedSettingsModel, AnEditedConfigIsKeptOnOpenExistingAndReplacedOnSyncAndOpen)
{
    AdvancedPaneFixture f;
    f->openConfigFile();
    ASSERT_EQ(f.openedFiles, QStringList{f.config.configFile()}) << "a first open writes and opens the file";
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"config.toml opened."_s, AppToastStyle::success}));

    const QByteArray edited = "# my own edit\nschema_version = 1\n"_ba;
    ConfigurationServiceFixture::write(f.config.configFile(), edited);
    f->openConfigFile();
    EXPECT_TRUE(f->isConfigSyncConfirmationPresented());
    EXPECT_EQ(f->pendingConfigSyncURL(), f.config.configFile());
    EXPECT_EQ(f->configSyncBadge().label, u"Review Needed"_s);
    f->openPendingConfigWithoutSync();
    EXPECT_EQ(ConfigurationServiceFixture::read(f.config.configFile()), edited) << "Open Existing leaves the edit";
    EXPECT_EQ(f.openedFiles.size(), 2);
    EXPECT_FALSE(f->pendingConfigSyncURL());

    // Cancel forgets the conflict and keeps the file.
    f->syncConfigNow();
    ASSERT_TRUE(f->isConfigSyncConfirmationPresented());
    f->cancelPendingConfigSync();
    EXPECT_FALSE(f->pendingConfigSyncURL());
    EXPECT_EQ(ConfigurationServiceFixture::read(f.config.configFile()), edited);
    EXPECT_EQ(f.openedFiles.size(), 2) << "Sync Now opens nothing";

    f->syncConfigNow();
    f->syncPendingConfigAndOpen();
    EXPECT_EQ(ConfigurationServiceFixture::read(f.config.configFile()), f.config.exported().toUtf8()) << "Sync & Open overwrites";
    EXPECT_EQ(f.openedFiles.size(), 3);

    // The system takes no file: the failure toast.
    f.opens = false;
    f->openConfigFile();
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"Could not open config.toml."_s, AppToastStyle::error}));
}

TEST(PreferencesAdvancedSettingsModel, ImportExportAndRestoreOverTheRealService)
{
    AdvancedPaneFixture f;
    f->importConfig();
    EXPECT_TRUE(f.notices.isEmpty()) << "a cancelled panel shows nothing";

    f->syncConfigNow();
    const QByteArray managed = ConfigurationServiceFixture::read(f.config.configFile());
    f.importChoice = f.config.home.writeFile(u"Downloads/bad.toml"_s, "schema_version = 3\n"_ba);
    f->importConfig();
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"Config import failed with 1 error(s). Unsupported schema_version 3. "
                                                 u"Dezavovuru V currently supports schema_version 1."_s,
                                                 AppToastStyle::error}));
    EXPECT_EQ(ConfigurationServiceFixture::read(f.config.configFile()), managed);

    f.importChoice = f.config.home.path() + u"/Downloads/missing.toml"_s;
    f->importConfig();
    EXPECT_EQ(f.notices.last().style, AppToastStyle::error);
    EXPECT_TRUE(f.notices.last().message.startsWith(u"config.toml could not be read"_s)) << f.notices.last().message;

    f.importChoice = f.config.home.writeFile(u"Downloads/good.toml"_s, "schema_version = 1\n"_ba);
    f->importConfig();
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"Backup imported and config.toml replaced."_s, AppToastStyle::success}));

    // Export elsewhere keeps no record; to the suggested file it renews the file's record.
    f.exportChoice = f.config.home.path() + u"/backup/config.toml"_s;
    QDir().mkpath(f.config.home.path() + u"/backup"_s);
    f->exportConfig();
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"Config backup exported."_s, AppToastStyle::success}));
    EXPECT_TRUE(QFileInfo::exists(*f.exportChoice));
    EXPECT_FALSE(f.config.defaults.hasStoredValue(VuroConfigurationService::fileBookmarkKey));
    f.exportChoice = f.config.configFile();
    f->exportConfig();
    EXPECT_TRUE(f.config.defaults.hasStoredValue(VuroConfigurationService::fileBookmarkKey));

    f->requestRestoreDefaults();
    EXPECT_TRUE(f->isRestoreConfirmationPresented());
    f->performRestoreDefaults();
    EXPECT_FALSE(f->isRestoreConfirmationPresented());
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"Defaults restored."_s, AppToastStyle::success}));
    EXPECT_EQ(f.config.cloudClears, 1);
}

TEST(PreferencesAdvancedSettingsModel, WithoutFolderAccessEveryBackupActionStops)
{
    AdvancedPaneFixture f(true);
    f.coordinator.setStatus(status(StatusKind::synced));
    f->appear();
    EXPECT_TRUE(f->needsConfigAccess());
    EXPECT_FALSE(f->canUseBackupActions());
    EXPECT_EQ(f->disabledBackupActionHelp(), u"Grant config folder access first."_s);
    EXPECT_EQ(f->configSyncBadge().label, u"Access Needed"_s) << "whatever the coordinator last published";
    EXPECT_EQ(f->configSyncStatusDescription(), u"Grant config folder access first."_s);
    EXPECT_TRUE(f->configAccessWarningDescription().contains(f.config->suggestedConfigDirectoryURL()));

    f.importChoice = f.config.home.writeFile(u"b.toml"_s, "schema_version = 1\n"_ba);
    f->importConfig();
    f->exportConfig();
    f->requestRestoreDefaults();
    EXPECT_EQ(f.notices.size(), 3);
    for (const AdvancedNotice& n : std::as_const(f.notices))
        EXPECT_EQ(n, (AdvancedNotice{u"Grant config folder access first."_s, AppToastStyle::warning}));
    EXPECT_FALSE(f->isRestoreConfirmationPresented());
    f->syncConfigNow();
    f->openConfigFile();
    EXPECT_EQ(f.notices.size(), 3) << "Sync Now and Open stop silently";
    EXPECT_TRUE(f.openedFiles.isEmpty());

    // A cancelled grant shows nothing; a failed one its description.
    f->grantConfigAccess();
    EXPECT_EQ(f.notices.size(), 3);
    VuroConfigurationAccessGrantError wrongFolder;
    wrongFolder.expectedPath = f.config->suggestedConfigDirectoryURL();
    f.grantOutcome = std::unexpected(wrongFolder);
    f->grantConfigAccess();
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{wrongFolder.description(), AppToastStyle::error}));

    // The grant takes effect: the row goes, and the ready notice shows.
    QDir().mkpath(f.config->suggestedConfigDirectoryURL());
    ASSERT_TRUE(f.config->rememberConfigDirectoryAccess(f.config->suggestedConfigDirectoryURL()));
    VuroConfigurationAccessGrantResult granted;
    granted.autoImportResult.status = VuroConfigurationAutoImportStatus::skippedUnchanged;
    f.grantOutcome = std::optional(granted);
    f->grantConfigAccess();
    EXPECT_FALSE(f->needsConfigAccess());
    EXPECT_EQ(f.notices.last(), (AdvancedNotice{u"config.toml is ready."_s, AppToastStyle::success}));
    EXPECT_EQ(f->configSyncBadge().label, u"Synced"_s);
}

TEST(PreferencesAdvancedSettingsModel, ASyncFailureIsLoggedAndShownByTheBadgeNotAToast)
{
    AdvancedPaneFixture f;
    // A folder where the file should be: neither readable nor writable as config.toml.
    ASSERT_TRUE(QDir().mkpath(f.config.configFile()));
    f->syncConfigNow();
    f->openConfigFile();
    EXPECT_TRUE(f.notices.isEmpty());
    EXPECT_TRUE(f.openedFiles.isEmpty());
    EXPECT_EQ(f->configSyncBadge().label, u"Failed"_s);
    EXPECT_FALSE(f->configSyncStatusDescription().trimmed().isEmpty());
    const QStringList lines = f.config.logger.lines();
    EXPECT_EQ(lines.filter(u"Manual config.toml sync failed: "_s).size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"Open config.toml sync failed: "_s).size(), 1);
}
