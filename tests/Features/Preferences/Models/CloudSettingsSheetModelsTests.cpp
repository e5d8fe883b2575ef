// The states of the cloud pane's password gate, export sheet and import sheet over the real
// password service and credential archive: keys derived at the full iteration count on workers,
// archives written to and read from a temporary home.

#include "Features/Preferences/Models/CloudCredentialExportSheetModel.h"
#include "Features/Preferences/Models/CloudCredentialImportSheetModel.h"
#include "Features/Preferences/Models/CloudPasswordGateModel.h"
#include "Services/Cloud/CloudSettings.h"
#include "Shared/Localization/Texts/CloudPassword.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"

#include "CloudSheetsRig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Payload = CloudCredentialTransferPayload;

const QString kPassword = u"protect the bucket"_s;
const QString kPassphrase = u"correct horse battery"_s;
const QString kVerified = u"Cloud credential password verification completed"_s;

struct GateFixture : ::testing::Test, CloudSheetsRig {
    SheetCalls calls;

    std::unique_ptr<CloudPasswordGateModel> gate()
    {
        return std::make_unique<CloudPasswordGateModel>(
            passwords, L10n::CloudSettings::editCredentialsPasswordPrompt(),
            CloudPasswordGateModel::Callbacks {[this] { ++calls.verified; }, [this] { ++calls.reset; }, [this] { ++calls.cancelled; }});
    }

    // Types `password`, presses Verify and waits for the answer.
    void tryPassword(CloudPasswordGateModel& model, const QString& password)
    {
        const int before = calls.total();
        model.setPassword(password);
        model.verify();
        EXPECT_TRUE(model.isVerifying());
        EXPECT_FALSE(model.canVerify()) << "one check at a time";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isVerifying() || calls.total() > before; }, 30000));
    }
};

} // namespace

TEST_F(GateFixture, WrongPasswordsAreCountedInTheMessageAndTheRightOneVerifiesOnce)
{
    savePassword(kPassword);
    const auto model = gate();
    EXPECT_EQ(model->purposeDescription(), u"Enter your protection password to edit cloud credentials."_s);
    EXPECT_FALSE(model->canVerify()) << "empty field";
    model->verify();
    EXPECT_FALSE(model->isVerifying());
    EXPECT_FALSE(model->errorMessage());

    const struct {
        QString typed;
        int attempts;
    } wrong[] = {{u"protect the Bucket"_s, 1}, {u"x"_s, 2}, {kPassword + u' ', 3}};
    for (const auto& row : wrong) {
        tryPassword(*model, row.typed);
        EXPECT_EQ(model->attempts(), row.attempts) << row.typed;
        EXPECT_EQ(model->errorMessage(),
                  u"Incorrect password. Please try again. (%1 failed attempts)"_s.arg(row.attempts))
            << row.typed;
        EXPECT_TRUE(model->password().isEmpty()) << "emptied for the next try";
        EXPECT_EQ(calls.total(), 0);
    }

    tryPassword(*model, kPassword);
    EXPECT_EQ(calls.verified, 1);
    EXPECT_EQ(calls.total(), 1);
    EXPECT_TRUE(model->isFinished());
    EXPECT_EQ(model->errorMessage(), u"Incorrect password. Please try again. (3 failed attempts)"_s) << "stays until closed";
    model->verify();
    model->cancel();
    model->reset();
    EXPECT_EQ(calls.total(), 1) << "one outcome per presentation";

    const auto again = gate();
    EXPECT_EQ(again->attempts(), 0);
    EXPECT_FALSE(again->errorMessage());
    EXPECT_TRUE(again->password().isEmpty());
}

TEST_F(GateFixture, ServiceFailuresShowTheirTextAndLeaveTheCount)
{
    const QString service = kCloudKeychainService.toString();
    const QString account = cloudKeychainItemInfo(CloudKeychainItem::passwordHash).account.toString();
    const struct {
        const char* name;
        bool stored;
        std::optional<KeychainErrorCode> readError;
        QString message;
        bool flagAfter;
    } rows[] = {
        {"no password stored", false, std::nullopt, u"Protection password is not configured."_s, false},
        {"access refused", true, KeychainErrorCode::accessDenied, L10n::CloudPassword::keychainAccessDenied(), true},
        {"keyring locked", true, KeychainErrorCode::unavailable, L10n::CloudPassword::keychainInteractionUnavailable(), true},
        {"read failed", true, KeychainErrorCode::failed, L10n::CloudPassword::couldntReadSavedPassword(), true},
    };
    for (const auto& row : rows) {
        keychain.items.clear();
        keychain.failures.clear();
        defaults.set(CloudSettings::passwordEnabledKey, true);
        if (row.stored)
            savePassword(kPassword);
        if (row.readError)
            keychain.failures << MemoryKeychain::Failure {MemoryKeychain::Call::read, service, account, {*row.readError, {}}};
        const auto model = gate();
        tryPassword(*model, u"anything"_s);
        EXPECT_EQ(model->errorMessage(), row.message) << row.name;
        EXPECT_EQ(model->attempts(), 0) << row.name;
        EXPECT_TRUE(model->password().isEmpty()) << row.name;
        EXPECT_EQ(passwords.hasPasswordConfigured(), row.flagAfter) << row.name;
        EXPECT_EQ(calls.total(), 0) << row.name;
    }
}

TEST_F(GateFixture, ResetAndCancelReportThemselvesAndDropACheckInFlight)
{
    {
        const auto model = gate();
        model->reset();
        EXPECT_EQ(calls.reset, 1) << "no password needed";
        EXPECT_EQ(calls.total(), 1);
    }
    savePassword(kPassword);
    {
        const auto model = gate();
        model->setPassword(kPassword);
        model->verify();
        model->cancel();
        EXPECT_EQ(calls.cancelled, 1);
        settleAfterLog(kVerified);
        EXPECT_EQ(calls.verified, 0) << "a cancelled gate hears no answer";
        EXPECT_EQ(calls.total(), 2);
    }
    {
        auto model = gate();
        model->setPassword(kPassword);
        model->verify();
        model.reset();
        settleAfterLog(kVerified);
        EXPECT_EQ(calls.total(), 2) << "nor a gate that is gone";
    }
}

namespace {

struct SheetFixture : ::testing::Test, CloudSheetsRig {
    SheetCalls calls;
    QStringList proposedNames;
    std::optional<QString> panelAnswer;

    std::unique_ptr<CloudCredentialExportSheetModel> exportSheet(const Payload& payload = s3Payload())
    {
        return std::make_unique<CloudCredentialExportSheetModel>(
            archive, payload,
            [this](const QString& name) {
                proposedNames << name;
                return panelAnswer;
            },
            CloudCredentialExportSheetModel::Callbacks {[this](const QString& path) { calls.exported << path; },
                                                        [this] { ++calls.cancelled; }});
    }

    std::unique_ptr<CloudCredentialImportSheetModel> importSheet(const QString& path)
    {
        return std::make_unique<CloudCredentialImportSheetModel>(
            archive, path,
            CloudCredentialImportSheetModel::Callbacks {[this](const Payload& payload) { calls.imported << payload; },
                                                        [this] { ++calls.cancelled; }});
    }

    void exportWith(CloudCredentialExportSheetModel& sheet, const QString& passphrase, const QString& confirmation)
    {
        sheet.setPassphrase(passphrase);
        sheet.setConfirmPassphrase(confirmation);
        sheet.exportArchive();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.isExporting(); }, 30000));
    }

    void importWith(CloudCredentialImportSheetModel& sheet, const QString& passphrase)
    {
        sheet.setPassphrase(passphrase);
        sheet.importArchive();
        EXPECT_TRUE(sheet.isImporting());
        EXPECT_FALSE(sheet.canImport());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.isImporting(); }, 30000));
    }
};

QJsonObject envelopeAt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QString writeEnvelope(const TempHome& home, const QString& name, const QJsonObject& envelope)
{
    return home.writeFile(name, QJsonDocument(envelope).toJson());
}

} // namespace

TEST_F(SheetFixture, ExportRefusesShortOrUnconfirmedPassphrasesWithoutAPanel)
{
    const struct {
        const char* name;
        QString passphrase;
        QString confirmation;
        QString message;
    } rows[] = {
        {"empty", u""_s, u""_s, u"Passphrase must be at least 12 characters."_s},
        {"11 characters", u"abcdefghijk"_s, u"abcdefghijk"_s, u"Passphrase must be at least 12 characters."_s},
        {"short and different: the length first", u"abc"_s, u"xyz"_s, u"Passphrase must be at least 12 characters."_s},
        {"11 and an emoji's halves", u"abcdefghij"_s + QString::fromUtf8("\xF0\x9F\x98\x80"), u""_s,
         u"Passphrase must be at least 12 characters."_s},
        {"different", u"abcdefghijkl"_s, u"abcdefghijkm"_s, u"Passphrases do not match."_s},
        {"case differs", u"abcdefghijkl"_s, u"ABCDEFGHIJKL"_s, u"Passphrases do not match."_s},
        {"confirmation has a trailing space", u"abcdefghijkl"_s, u"abcdefghijkl "_s, u"Passphrases do not match."_s},
    };
    for (const auto& row : rows) {
        const auto sheet = exportSheet();
        EXPECT_TRUE(sheet->canExport()) << "enabled with empty fields";
        exportWith(*sheet, row.passphrase, row.confirmation);
        EXPECT_EQ(sheet->errorMessage(), row.message) << row.name;
        EXPECT_EQ(sheet->passphrase(), row.passphrase) << row.name;
        EXPECT_EQ(sheet->confirmPassphrase(), row.confirmation) << row.name;
    }
    EXPECT_TRUE(proposedNames.isEmpty()) << "no save panel";
    EXPECT_EQ(calls.total(), 0);
}

TEST_F(SheetFixture, AcceptedPassphrasesOpenThePanelAndACancelledPanelChangesNothing)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString composed = u"caf\u00e9 au lait!"_s;
    const QString decomposed = u"cafe\u0301 au lait!"_s;
    const struct {
        const char* name;
        QString passphrase;
        QString confirmation;
    } rows[] = {
        {"12 characters", u"abcdefghijkl"_s, u"abcdefghijkl"_s},
        {"spaces count, nothing trimmed", u"  abcdefghij"_s, u"  abcdefghij"_s},
        {"an emoji is one character", u"abcdefghij "_s + emoji, u"abcdefghij "_s + emoji},
        {"canonically equivalent", composed, decomposed},
    };
    for (const auto& row : rows) {
        const auto sheet = exportSheet();
        sheet->exportArchive();
        ASSERT_TRUE(sheet->errorMessage()) << "a message from the earlier try";
        proposedNames.clear();
        exportWith(*sheet, row.passphrase, row.confirmation);
        EXPECT_EQ(proposedNames, QStringList {u"didorazozavoru-cloud-aws-s3-shots.vuroscreenshotcloud"_s}) << row.name;
        EXPECT_FALSE(sheet->errorMessage()) << row.name << ": cleared";
        EXPECT_EQ(sheet->passphrase(), row.passphrase) << row.name;
        sheet->exportArchive();
        EXPECT_EQ(proposedNames.size(), 2) << row.name << ": the panel opens again";
    }
    EXPECT_EQ(calls.total(), 0);
    EXPECT_TRUE(QDir(home.path()).entryList({u"*.vuroscreenshotcloud"_s}).isEmpty());
}

TEST_F(SheetFixture, SummaryAndProposedNameFollowTheProviderAndBucket)
{
    const auto drive = [](const QString& bucket) {
        Payload payload = s3Payload(bucket);
        payload.configuration.providerType = CloudProviderType::googleDrive;
        return payload;
    };
    Payload r2 = s3Payload(u"a---b"_s);
    r2.configuration.providerType = CloudProviderType::cloudflareR2;
    const struct {
        Payload payload;
        QString summary;
        QString fileName;
    } rows[] = {
        {s3Payload(u"My Bucket!"_s), u"AWS S3 • Bucket: My Bucket!"_s, u"didorazozavoru-cloud-aws-s3-My-Bucket.vuroscreenshotcloud"_s},
        {drive(u""_s), u"Google Drive • Bucket: "_s, u"didorazozavoru-cloud-google-drive-bucket.vuroscreenshotcloud"_s},
        {r2, u"Cloudflare R2 • Bucket: a---b"_s, u"didorazozavoru-cloud-cloudflare-r2-a--b.vuroscreenshotcloud"_s},
        {s3Payload(u"<b>!?</b>"_s), u"AWS S3 • Bucket: <b>!?</b>"_s, u"didorazozavoru-cloud-aws-s3-b---b.vuroscreenshotcloud"_s},
        {s3Payload(u"%%%"_s), u"AWS S3 • Bucket: %%%"_s, u"didorazozavoru-cloud-aws-s3-bucket.vuroscreenshotcloud"_s},
    };
    for (const auto& row : rows) {
        const auto sheet = exportSheet(row.payload);
        EXPECT_EQ(sheet->archiveContentsSummary(), row.summary);
        EXPECT_EQ(sheet->suggestedFileName(), row.fileName);
    }
}

TEST_F(SheetFixture, ExportThenImportInAnotherHomeGivesThePayloadBack)
{
    Payload payload = s3Payload(u"round trip"_s);
    payload.configuration.endpoint = u"https://s3.example"_s;
    const auto sheet = exportSheet(payload);
    panelAnswer = archivePath();
    sheet->setPassphrase(kPassphrase);
    sheet->setConfirmPassphrase(kPassphrase);
    sheet->exportArchive();
    EXPECT_TRUE(sheet->isExporting()) << "the key is derived off the GUI thread";
    EXPECT_FALSE(sheet->canExport());
    sheet->exportArchive();
    EXPECT_EQ(proposedNames.size(), 1) << "one export at a time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.exported.isEmpty(); }, 30000));
    EXPECT_EQ(calls.exported, QStringList {archivePath()});
    EXPECT_EQ(calls.total(), 1);
    EXPECT_EQ(envelopeAt(archivePath()).value(u"iterations"_s).toInteger(), CloudCredentialArchive::iterations);
    EXPECT_FALSE(log.lines().join(u'\n').contains(kPassphrase)) << "the passphrase is never logged";

    const TempHome other;
    const QString moved = other.path() + u"/moved.vuroscreenshotcloud"_s;
    ASSERT_TRUE(QFile::copy(archivePath(), moved));
    const auto import = importSheet(moved);
    EXPECT_EQ(import->fileName(), u"moved.vuroscreenshotcloud"_s);
    EXPECT_FALSE(import->canImport()) << "empty field";
    import->importArchive();
    EXPECT_FALSE(import->isImporting());

    importWith(*import, u"short"_s);
    EXPECT_EQ(import->errorMessage(), u"Couldn't unlock the archive. Check the passphrase or choose a valid archive."_s)
        << "a short passphrase is tried";
    EXPECT_TRUE(import->passphrase().isEmpty());
    importWith(*import, kPassphrase + u'!');
    EXPECT_EQ(import->errorMessage(), L10n::CloudTransfer::unlockFailed());
    importWith(*import, kPassphrase);
    ASSERT_EQ(calls.imported.size(), 1);
    EXPECT_EQ(calls.imported.first(), payload);
    EXPECT_EQ(calls.total(), 2);
    EXPECT_FALSE(log.lines().join(u'\n').contains(payload.secretKey));
}

TEST_F(SheetFixture, ExportFailureKeepsTheFieldsAndShowsTheReason)
{
    panelAnswer = home.path() + u"/missing/folder/setup.vuroscreenshotcloud"_s;
    const auto sheet = exportSheet();
    exportWith(*sheet, kPassphrase, kPassphrase);
    ASSERT_TRUE(sheet->errorMessage());
    EXPECT_FALSE(sheet->errorMessage()->isEmpty());
    EXPECT_EQ(sheet->passphrase(), kPassphrase);
    EXPECT_EQ(sheet->confirmPassphrase(), kPassphrase);
    EXPECT_TRUE(sheet->canExport());
    EXPECT_EQ(calls.total(), 0);
}

TEST_F(SheetFixture, ImportFailuresShowTheArchiveErrorAndEmptyTheField)
{
    writeArchive(archivePath(), s3Payload(), kPassphrase);
    const QJsonObject envelope = envelopeAt(archivePath());
    const auto changed = [&](const QString& key, const QJsonValue& value) {
        QJsonObject copy = envelope;
        copy.insert(key, value);
        return copy;
    };
    QByteArray ciphertext = QByteArray::fromBase64(envelope.value(u"ciphertext"_s).toString().toLatin1());
    ciphertext[0] = char(ciphertext[0] ^ 1);
    const struct {
        const char* name;
        QString path;
        QString message;
    } rows[] = {
        {"altered data", writeEnvelope(home, u"altered.vuroscreenshotcloud"_s,
                                       changed(u"ciphertext"_s, QString::fromLatin1(ciphertext.toBase64()))),
         L10n::CloudTransfer::unlockFailed()},
        {"not an archive", home.writeFile(u"notes.vuroscreenshotcloud"_s, "just some notes"), L10n::CloudTransfer::invalidArchive()},
        {"schema 2", writeEnvelope(home, u"later.vuroscreenshotcloud"_s, changed(u"schemaVersion"_s, 2)),
         u"This archive uses unsupported schema version 2."_s},
        {"another cipher", writeEnvelope(home, u"cipher.vuroscreenshotcloud"_s, changed(u"algorithm"_s, u"ChaChaPoly"_s)),
         L10n::CloudTransfer::unsupportedArchiveFormat()},
        // Derived, 2^31 rounds would keep the worker busy for a quarter of an hour.
        {"2^31 rounds", writeEnvelope(home, u"huge.vuroscreenshotcloud"_s, changed(u"iterations"_s, 2147483648LL)),
         L10n::CloudTransfer::unsupportedArchiveFormat()},
    };
    for (const auto& row : rows) {
        const auto sheet = importSheet(row.path);
        importWith(*sheet, kPassphrase);
        EXPECT_EQ(sheet->errorMessage(), row.message) << row.name;
        EXPECT_TRUE(sheet->passphrase().isEmpty()) << row.name;
    }
    const auto missing = importSheet(home.path() + u"/gone.vuroscreenshotcloud"_s);
    importWith(*missing, kPassphrase);
    ASSERT_TRUE(missing->errorMessage());
    EXPECT_FALSE(missing->errorMessage()->isEmpty()) << "the file system's reason";
    EXPECT_EQ(calls.total(), 0);
}

TEST_F(SheetFixture, CancelOrCloseDuringTheWorkDropsItsAnswer)
{
    writeArchive(archivePath(), s3Payload(), kPassphrase);
    {
        const auto sheet = importSheet(archivePath());
        sheet->setPassphrase(kPassphrase);
        sheet->importArchive();
        sheet->cancel();
        EXPECT_EQ(calls.cancelled, 1);
        settleAfterLog(u"Cloud credential archive imported"_s);
        EXPECT_TRUE(calls.imported.isEmpty());
    }
    {
        auto sheet = importSheet(archivePath());
        sheet->setPassphrase(kPassphrase);
        sheet->importArchive();
        sheet.reset();
        settleAfterLog(u"Cloud credential archive imported"_s);
        EXPECT_TRUE(calls.imported.isEmpty());
    }
    {
        panelAnswer = archivePath(u"cancelled.vuroscreenshotcloud"_s);
        const auto sheet = exportSheet();
        sheet->setPassphrase(kPassphrase);
        sheet->setConfirmPassphrase(kPassphrase);
        sheet->exportArchive();
        sheet->cancel();
        sheet->cancel();
        settleAfterLog(u"Cloud credential archive exported"_s);
        EXPECT_TRUE(calls.exported.isEmpty());
    }
    EXPECT_EQ(calls.total(), 2);
}
