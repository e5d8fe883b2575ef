#include "Services/Configuration/ConfigurationServiceFixture.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Status = VuroConfigurationAutoImportStatus;
using Fixture = ConfigurationServiceFixture;

TEST(VuroConfigurationAutoImporter, LaunchStatuses)
{
    enum class Setup { missing, sandboxedWithoutGrant, invalidUtf8, recordedText, editedText };
    const struct {
        const char* name;
        Setup setup;
        Status status;
        bool hasImport;
        bool hasErrorMessage;
        bool storesSignature;
    } cases[] = {
        {"no file", Setup::missing, Status::skippedMissingFile, false, false, false},
        {"sandboxed without a grant", Setup::sandboxedWithoutGrant, Status::skippedPermissionRequired, false, false, false},
        {"not UTF-8", Setup::invalidUtf8, Status::failed, false, true, false},
        {"the text last applied", Setup::recordedText, Status::skippedUnchanged, false, false, false},
        {"edited while closed", Setup::editedText, Status::applied, true, false, true},
    };
    for (const auto& c : cases) {
        Fixture f(c.setup == Setup::sandboxedWithoutGrant);
        const QByteArray text = "# edited while the program was closed\nschema_version = 1\n"_ba;
        if (c.setup == Setup::sandboxedWithoutGrant)
            f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, text);
        if (c.setup == Setup::invalidUtf8)
            f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, "bad = \"\xff\xfe\"\n"_ba);
        if (c.setup == Setup::recordedText || c.setup == Setup::editedText)
            f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, text);
        if (c.setup == Setup::recordedText)
            VuroConfigurationAutoImporter::markCurrentFileApplied(QString::fromUtf8(text), f.defaults);
        const std::optional<QString> before = f.lastApplied();

        const VuroConfigurationAutoImportResult result = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.fileURL, f->resolvedConfigFileURL()) << c.name;
        EXPECT_EQ(result.importResult.has_value(), c.hasImport) << c.name;
        EXPECT_EQ(result.errorMessage.has_value(), c.hasErrorMessage) << c.name;
        EXPECT_EQ(f.lastApplied(), c.storesSignature ? std::optional(VuroConfigurationAutoImporter::contentSignature(QString::fromUtf8(text))) : before)
            << c.name;
        if (!c.hasImport) {
            EXPECT_EQ(result.appliedChangeCount(), 0) << c.name;
            EXPECT_EQ(result.warningCount(), 0) << c.name;
            EXPECT_EQ(result.errorCount(), 0) << c.name;
        }
        EXPECT_FALSE(result.importFailedWithErrors()) << c.name;
    }
}

TEST(VuroConfigurationAutoImporter, UnreadableFileIsReportedAndKept)
{
    Fixture f;
    const QByteArray bytes = "[general]\nname = \"caf\xe9\"\n"_ba;
    const QString file = f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, bytes);
    const auto result = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f);
    EXPECT_EQ(result.status, Status::failed);
    EXPECT_EQ(result.errorMessage, u"config.toml could not be read: it is not valid UTF-8 text."_s);
    EXPECT_EQ(f.read(file), bytes);
    EXPECT_EQ(f.lastApplied(), std::nullopt);
}

TEST(VuroConfigurationAutoImporter, FirstLaunchWritesTheFileAndTheNextOneFindsItUnchanged)
{
    Fixture f;
    EXPECT_EQ(VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f).status, Status::skippedMissingFile);
    EXPECT_FALSE(QFileInfo::exists(f.configFile()));  // the import creates nothing
    ASSERT_EQ(f->syncManagedConfigIfSafe()->status, VuroConfigurationSyncStatus::synced);

    f.rebuild();
    EXPECT_EQ(VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f).status, Status::skippedUnchanged);

    // A comment line is a new text: applied once, then unchanged again.
    QByteArray edited = f.read(f.configFile());
    edited.prepend("# a note of mine\n");
    f.write(f.configFile(), edited);
    f.rebuild();
    const auto applied = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f);
    EXPECT_EQ(applied.status, Status::applied);
    ASSERT_TRUE(applied.importResult);
    EXPECT_FALSE(applied.importResult->hasErrors());
    f.rebuild();
    EXPECT_EQ(VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f).status, Status::skippedUnchanged);
    // The applied text is recorded, so the sync after that launch may bring it in step.
    EXPECT_EQ(f->syncManagedConfigIfSafe()->status, VuroConfigurationSyncStatus::synced);
    EXPECT_EQ(f.read(f.configFile()), f.exported().toUtf8());
}

TEST(VuroConfigurationAutoImporter, AFileWithErrorsFailsAtEveryLaunchAndChangesNothing)
{
    const struct {
        const char* name;
        QByteArray text;
        QString firstIssue;
    } cases[] = {
        {"a typo", "schema_version = 1\n[general\n"_ba, u"Invalid TOML at line 2: [general"_s},
        {"an unsupported schema", "schema_version = 2\n"_ba, u"Unsupported schema_version 2. Dezavovuru V currently supports schema_version 1."_s},
        {"a value of the wrong kind", "schema_version = \"1\"\n"_ba, u"schema_version must be an integer"_s},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.defaults.set(VuroConfigurationService::lastAppliedSignatureKey, u"earlier"_s);
        const QString file = f.home.writeFile(u".config/vuro-screenshot/config.toml"_s, c.text);
        const QStringList keysBefore = f.defaults.storedKeys();
        for (int launch = 0; launch < 2; ++launch) {
            f.rebuild();
            const auto result = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(*f);
            EXPECT_EQ(result.status, Status::failed) << c.name;
            ASSERT_TRUE(result.importResult) << c.name;
            EXPECT_TRUE(result.importFailedWithErrors()) << c.name;
            EXPECT_EQ(result.firstIssueMessage(), c.firstIssue) << c.name;
            EXPECT_EQ(result.appliedChangeCount(), 0) << c.name;
            EXPECT_EQ(result.errorMessage, std::nullopt) << c.name;
        }
        EXPECT_EQ(f.read(file), c.text) << c.name;
        EXPECT_EQ(f.lastApplied(), u"earlier"_s) << c.name;
        EXPECT_EQ(f.defaults.storedKeys(), keysBefore) << c.name;
        // The sync that follows such a launch leaves the file to the user.
        EXPECT_EQ(f->syncManagedConfigIfSafe()->status, VuroConfigurationSyncStatus::needsConfirmation) << c.name;
        EXPECT_EQ(f.read(file), c.text) << c.name;
    }
}

TEST(VuroConfigurationAutoImporter, ContentSignature)
{
    EXPECT_EQ(VuroConfigurationAutoImporter::contentSignature(QString()),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(VuroConfigurationAutoImporter::contentSignature(u"abc"_s),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
    EXPECT_NE(VuroConfigurationAutoImporter::contentSignature(u"a = 1"_s), VuroConfigurationAutoImporter::contentSignature(u"a = 1\n"_s));
    // UTF-8 bytes, not UTF-16.
    EXPECT_EQ(VuroConfigurationAutoImporter::contentSignature(u"é"_s),
              QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Sha256).toHex()));
}

TEST(VuroConfigurationAutoImporter, MarkingTheSameTextTwiceWritesOnce)
{
    Fixture f;
    int writes = 0;
    QObject::connect(&f.defaults, &UserDefaults::changed, [&writes](const QString& key) {
        if (key == VuroConfigurationService::lastAppliedSignatureKey)
            ++writes;
    });
    VuroConfigurationAutoImporter::markCurrentFileApplied(u"x = 1\n"_s, f.defaults);
    VuroConfigurationAutoImporter::markCurrentFileApplied(u"x = 1\n"_s, f.defaults);
    EXPECT_EQ(writes, 1);
}
