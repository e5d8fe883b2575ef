#include "Services/Configuration/ConfigurationServiceFixture.h"

#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SyncStatus = VuroConfigurationSyncStatus;
using Fixture = ConfigurationServiceFixture;

namespace {

QString signature(const QByteArray& utf8)
{
    return VuroConfigurationAutoImporter::contentSignature(QString::fromUtf8(utf8));
}

void processEventsUntil(const std::function<bool()>& done)
{
    QTest::qWaitFor(done, 20000);
}

} // namespace

TEST(VuroConfigurationService, SyncDecisionTable)
{
    enum class File { missing, current, edited };
    enum class Applied { none, theFile, other };
    const struct {
        const char* name;
        File file;
        Applied applied;
        SyncStatus status;
        bool written;
        bool observed;
        bool recordsExport;
    } cases[] = {
        {"missing file is created", File::missing, Applied::none, SyncStatus::synced, true, false, true},
        {"file already current", File::current, Applied::none, SyncStatus::alreadyCurrent, false, true, true},
        {"current file, other record", File::current, Applied::other, SyncStatus::alreadyCurrent, false, true, true},
        {"unchanged since last write", File::edited, Applied::theFile, SyncStatus::synced, true, true, true},
        {"never recorded counts as edited", File::edited, Applied::none, SyncStatus::needsConfirmation, false, true, false},
        {"edited since last write", File::edited, Applied::other, SyncStatus::needsConfirmation, false, true, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString exported = f.exported();
        const QByteArray edited = "# my own edit\n[general]\n"_ba;
        if (c.file != File::missing) {
            QDir().mkpath(QFileInfo(f.configFile()).path());
            f.write(f.configFile(), c.file == File::current ? exported.toUtf8() : edited);
        }
        const QByteArray before = f.read(f.configFile());
        if (c.applied == Applied::theFile)
            f.defaults.set(VuroConfigurationService::lastAppliedSignatureKey, signature(before));
        if (c.applied == Applied::other)
            f.defaults.set(VuroConfigurationService::lastAppliedSignatureKey, signature("something else"));
        const std::optional<QString> recordBefore = f.lastApplied();

        const auto result = f->syncManagedConfigIfSafe();
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        EXPECT_EQ(result->fileURL, f.configFile()) << c.name;
        EXPECT_EQ(result->exportedSettingsSignature, VuroConfigurationAutoImporter::contentSignature(exported)) << c.name;
        EXPECT_EQ(result->observedFileSignature, c.observed ? std::optional(signature(before)) : std::nullopt) << c.name;
        EXPECT_EQ(f.read(f.configFile()), c.written || c.file == File::current ? exported.toUtf8() : before) << c.name;
        EXPECT_EQ(f.lastApplied(), c.recordsExport ? std::optional(VuroConfigurationAutoImporter::contentSignature(exported)) : recordBefore)
            << c.name;
    }
}

TEST(VuroConfigurationService, SecondSyncWithoutChangeIsAlreadyCurrentAndEditedFileIsNeverOverwritten)
{
    Fixture f;
    EXPECT_EQ(f->syncManagedConfigIfSafe()->status, SyncStatus::synced);
    EXPECT_EQ(f->syncManagedConfigIfSafe()->status, SyncStatus::alreadyCurrent);

    const QByteArray edited = "# edited by hand\n"_ba;
    f.write(f.configFile(), edited);
    for (int i = 0; i < 3; ++i) {
        const auto result = f->syncManagedConfigIfSafe();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, SyncStatus::needsConfirmation);
        EXPECT_EQ(result->observedFileSignature, signature(edited));
    }
    EXPECT_EQ(f.read(f.configFile()), edited);
}

TEST(VuroConfigurationService, ConfirmedOverwriteChecksTheSignatureTheUserSaw)
{
    Fixture f;
    QDir().mkpath(QFileInfo(f.configFile()).path());
    f.write(f.configFile(), "# edited\n");
    const auto seen = f->syncManagedConfigIfSafe();
    ASSERT_EQ(seen->status, SyncStatus::needsConfirmation);

    // Edited again after the user looked: refused, file kept.
    f.write(f.configFile(), "# edited again\n");
    auto refused = f->syncManagedConfigToCurrentSettingsIfUnchanged(std::nullopt, seen->observedFileSignature);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, VuroConfigurationSyncError::Code::fileChangedSinceConfirmation);
    EXPECT_EQ(refused.error().description(), u"config.toml changed. Review it and try again."_s);
    EXPECT_EQ(f.read(f.configFile()), "# edited again\n"_ba);

    // Gone meanwhile: refused too.
    QFile::remove(f.configFile());
    refused = f->syncManagedConfigToCurrentSettingsIfUnchanged(std::nullopt, seen->observedFileSignature);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, VuroConfigurationSyncError::Code::fileChangedSinceConfirmation);
    EXPECT_FALSE(QFileInfo::exists(f.configFile()));

    // As the user saw it: written and recorded.
    f.write(f.configFile(), "# edited\n");
    const auto written = f->syncManagedConfigToCurrentSettingsIfUnchanged(std::nullopt, seen->observedFileSignature);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, f.configFile());
    EXPECT_EQ(f.read(f.configFile()), f.exported().toUtf8());
    EXPECT_EQ(f.lastApplied(), VuroConfigurationAutoImporter::contentSignature(f.exported()));

    // Without a signature it writes whatever the file holds.
    f.write(f.configFile(), "# anything\n");
    ASSERT_TRUE(f->syncManagedConfigToCurrentSettingsIfUnchanged(std::nullopt, std::nullopt));
    EXPECT_EQ(f.read(f.configFile()), f.exported().toUtf8());
}

TEST(VuroConfigurationService, SymlinkedConfigStaysALinkAfterASync)
{
    Fixture f;
    QTemporaryDir dotfiles;
    const QString target = dotfiles.filePath(u"config.toml"_s);
    f.write(target, "# old program output\n");
    QDir().mkpath(QFileInfo(f.configFile()).path());
    ASSERT_TRUE(QFile::link(target, f.configFile()));
    f.defaults.set(VuroConfigurationService::lastAppliedSignatureKey, signature("# old program output\n"));

    const auto result = f->syncManagedConfigIfSafe();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, SyncStatus::synced);
    EXPECT_TRUE(QFileInfo(f.configFile()).isSymLink());
    EXPECT_EQ(QFileInfo(f.configFile()).symLinkTarget(), target);
    EXPECT_EQ(f.read(target), f.exported().toUtf8());
}

TEST(VuroConfigurationService, InvalidUtf8IsAClearErrorAndTheFileIsKept)
{
    Fixture f;
    const QByteArray bytes = "schema_version = 1\n# caf\xe9\n"_ba;
    QDir().mkpath(QFileInfo(f.configFile()).path());
    f.write(f.configFile(), bytes);
    f.defaults.set(VuroConfigurationService::lastAppliedSignatureKey, signature("x"));

    const auto result = f->syncManagedConfigIfSafe();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, VuroConfigurationSyncError::Code::fileUnreadable);
    EXPECT_EQ(result.error().description(), u"config.toml could not be read: it is not valid UTF-8 text."_s);
    EXPECT_EQ(f.read(f.configFile()), bytes);
    EXPECT_EQ(f.lastApplied(), signature("x"));
}

TEST(VuroConfigurationService, SandboxWithoutGrantNeedsPermissionAndTouchesNothing)
{
    Fixture f(true);
    EXPECT_EQ(f->suggestedConfigURL(), f.home.path() + u"/.config/vuro-screenshot/config.toml"_s);
    EXPECT_TRUE(f->needsUserSelectedConfigAccess());
    const auto result = f->syncManagedConfigIfSafe();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, SyncStatus::permissionRequired);
    EXPECT_EQ(result->fileURL, f->suggestedConfigURL());
    EXPECT_EQ(result->observedFileSignature, std::nullopt);
    EXPECT_EQ(result->exportedSettingsSignature, std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(f->suggestedConfigURL()).path()));
    EXPECT_EQ(f.lastApplied(), std::nullopt);

    // With an explicit file the work is attempted.
    const QString explicitFile = f.home.path() + u"/elsewhere/config.toml"_s;
    EXPECT_EQ(f->syncManagedConfigIfSafe(explicitFile)->status, SyncStatus::synced);
    EXPECT_TRUE(QFileInfo::exists(explicitFile));

    // A folder grant answers the need.
    QDir().mkpath(f->suggestedConfigDirectoryURL());
    ASSERT_TRUE(f->rememberConfigDirectoryAccess(f->suggestedConfigDirectoryURL()));
    EXPECT_FALSE(f->needsUserSelectedConfigAccess());
    EXPECT_EQ(f->syncManagedConfigIfSafe()->status, SyncStatus::synced);
}

TEST(VuroConfigurationService, GrantsResolveFileBeforeFolderAndForgetUnreadableRecords)
{
    QStringList started;
    SandboxFileAccessPlatform platform;
    platform.startAccessing = [&started](const QString& path) {
        started << path;
        return true;
    };
    Fixture f(true, platform);
    const QString folder = f.home.path() + u"/conf"_s;
    QDir().mkpath(folder);
    ASSERT_TRUE(f->rememberConfigDirectoryAccess(folder));
    EXPECT_EQ(f->resolvedConfigFileURL(), folder + u"/config.toml"_s);
    ScopedAccess access = f->beginAccessingConfigFile();
    EXPECT_EQ(access.url(), folder + u"/config.toml"_s);
    EXPECT_EQ(access.accessURL(), folder);
    access.stop();

    const QString file = f.home.path() + u"/dotfiles/vuro.toml"_s;
    f.home.writeFile(u"dotfiles/vuro.toml"_s, "# mine\n");
    ASSERT_TRUE(f->rememberConfigFileAccess(file));
    EXPECT_EQ(f->resolvedConfigFileURL(), file);
    EXPECT_EQ(f->beginAccessingConfigFile().accessURL(), file);

    // The file is gone: its record is removed at the first resolution, the folder's answers.
    QFile::remove(file);
    EXPECT_EQ(f->resolvedConfigFileURL(), folder + u"/config.toml"_s);
    EXPECT_FALSE(f.defaults.hasStoredValue(VuroConfigurationService::fileBookmarkKey));
    f.defaults.set(VuroConfigurationService::directoryBookmarkKey, "not a record"_ba);
    EXPECT_EQ(f->resolvedConfigFileURL(), f->suggestedConfigURL());
    EXPECT_FALSE(f.defaults.hasStoredValue(VuroConfigurationService::directoryBookmarkKey));
}

TEST(VuroConfigurationService, EnsureAndExportRecordOnlyTheSuggestedFile)
{
    Fixture f;
    // An existing file is left untouched and nothing is recorded.
    f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, "# keep me\n");
    EXPECT_EQ(f->ensureConfigExists(f.configFile()).value(), f.configFile());
    EXPECT_EQ(f.read(f.configFile()), "# keep me\n"_ba);
    EXPECT_EQ(f.lastApplied(), std::nullopt);

    // An export elsewhere records nothing; one to the suggested file records its text.
    const QString elsewhere = f.home.path() + u"/backup/config.toml"_s;
    ASSERT_TRUE(f->exportTo(elsewhere));
    EXPECT_EQ(f.read(elsewhere), f.exported().toUtf8());
    EXPECT_EQ(f.lastApplied(), std::nullopt);
    ASSERT_TRUE(f->exportTo(f.configFile()));
    EXPECT_EQ(f.lastApplied(), VuroConfigurationAutoImporter::contentSignature(f.exported()));

    // A missing suggested file is created and recorded.
    Fixture g;
    EXPECT_TRUE(g->ensureConfigExists(g.configFile()));
    EXPECT_EQ(g.read(g.configFile()), g.exported().toUtf8());
    EXPECT_EQ(g.lastApplied(), VuroConfigurationAutoImporter::contentSignature(g.exported()));
}

TEST(VuroConfigurationService, BackupImportMakesTheBackupTheManagedFileAsWritten)
{
    Fixture f;
    const QByteArray backup = "# my backup, comments kept\nschema_version = 1\n"_ba;
    const QString backupFile = f.home.writeFile(u"Downloads/backup.toml"_s, backup);
    const auto imported = f->importBackupReplacingManagedConfig(backupFile);
    ASSERT_TRUE(imported);
    EXPECT_FALSE(imported->hasErrors());
    EXPECT_EQ(f.read(f.configFile()), backup);
    EXPECT_EQ(f.lastApplied(), signature(backup));
    // The backup differs from the export of the settings: the next sync rewrites it unasked.
    EXPECT_EQ(f->syncManagedConfigIfSafe()->status, SyncStatus::synced);
    EXPECT_EQ(f.read(f.configFile()), f.exported().toUtf8());

    const auto unreadable = f->importBackupReplacingManagedConfig(f.home.path() + u"/missing.toml"_s);
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().code, VuroConfigurationSyncError::Code::fileUnreadable);
}

TEST(VuroConfigurationService, BackupWithAnErrorChangesNeitherTheFileNorTheSettings)
{
    Fixture f;
    ASSERT_EQ(f->syncManagedConfigIfSafe()->status, SyncStatus::synced);
    const QByteArray managed = f.read(f.configFile());
    const std::optional<QString> record = f.lastApplied();
    const QString backupFile = f.home.writeFile(u"Downloads/backup.toml"_s, "schema_version = 3\n"_ba);

    const auto imported = f->importBackupReplacingManagedConfig(backupFile);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->appliedChangeCount, 0);
    ASSERT_EQ(imported->issues.size(), 1);
    EXPECT_EQ(imported->issues[0].message, u"Unsupported schema_version 3. Dezavovuru V currently supports schema_version 1."_s);
    EXPECT_EQ(f.read(f.configFile()), managed);
    EXPECT_EQ(f.lastApplied(), record);
}

TEST(VuroConfigurationService, RestoringDefaultsWritesTheDefaultDocumentAndForgetsTheCloud)
{
    Fixture f;
    f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, "# mine\n"_ba);
    const auto restored = f->restoreDefaultsReplacingManagedConfig();
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->hasErrors());
    const QByteArray defaults = VuroConfigurationDefaultDocument::toml(u"1.20.0"_s).toUtf8();
    EXPECT_EQ(f.read(f.configFile()), defaults);
    EXPECT_EQ(f.lastApplied(), signature(defaults));
    EXPECT_EQ(f.cloudClears, 1);
}

TEST(VuroConfigurationService, BackgroundSyncOvertakenByANewerOperationKeepsTheNewerRecord)
{
    Fixture f;
    const QByteArray backup = "# newer operation\n"_ba;
    const QString backupFile = f.home.writeFile(u"backup.toml"_s, backup);

    std::optional<VuroConfigurationService::Result<VuroConfigurationSyncResult>> background;
    QObject context;
    f->syncManagedConfigIfSafeInBackground([&background](auto result) { background = std::move(result); }, &context);
    EXPECT_FALSE(background.has_value());  // answers on a later turn
    ASSERT_TRUE(f->importBackupReplacingManagedConfig(backupFile));
    processEventsUntil([&] { return background.has_value(); });
    ASSERT_TRUE(background.has_value());
    ASSERT_TRUE(*background);
    EXPECT_EQ((*background)->status, SyncStatus::synced);
    EXPECT_EQ(f.lastApplied(), signature(backup));
    EXPECT_EQ(f.read(f.configFile()), backup);
}

TEST(VuroConfigurationService, FileStepsRunOnTheNamedQueue)
{
    EXPECT_EQ(VuroConfigurationService::managedConfigFileQueue().label(), u"com.vuro.dadevoviza.configuration.managed-file"_s);
}

TEST(VuroConfigurationService, SuggestedFileInsideFlatpakIsInTheAccountsHome)
{
    const struct {
        bool sandboxed;
        QString expected;
    } cases[] = {
        {false, u"/xdg/config/vuro-screenshot/config.toml"_s},
        {true, u"/home/ana/.config/vuro-screenshot/config.toml"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroConfigurationService::suggestedConfigFile(u"/xdg/config/vuro-screenshot/config.toml"_s, c.sandboxed, u"/home/ana"_s),
                  c.expected);
}
