#include "CloudKeychainFixture.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Call = MemoryKeychain::Call;
using Code = KeychainErrorCode;

namespace {

const CloudKeychainItem kAccessItem = CloudKeychainItem::accessKey;
const QString kAccessAt = u"com.vuro.dadevoviza.cloud:com.vuro.dadevoviza.cloud.accessKey:dp"_s;
const QString kLegacyAccessAt = u"com.didorazozavoru.cloud:com.didorazozavoru.cloud.accessKey:legacy"_s;

QString describe(const QStringList& lines)
{
    return lines.join(u'\n');
}

} // namespace

TEST(CloudKeychainStore, AnItemStoredNowhereIsNotFoundAndLogsNothing)
{
    CloudKeychainFixture f;
    for (const CloudKeychainItemInfo& info : kCloudKeychainItems)
        EXPECT_EQ(f.read(info.item), CloudKeychainReadOutcome::notFound()) << info.diagnosticName.toString().toStdString();
    EXPECT_TRUE(f.log.lines().isEmpty()) << describe(f.log.lines());
}

TEST(CloudKeychainStore, TheCurrentLocationSettlesEveryReadButNotFound)
{
    const struct {
        const char* name;
        std::optional<QByteArray> stored;
        std::optional<KeychainErrorCode> refusal;
        CloudKeychainReadOutcome expected;
    } cases[] = {
        {"text", QByteArray("s3cr3t-\xc3\xa9"), {}, CloudKeychainReadOutcome::found(u"s3cr3t-é"_s)},
        {"empty", QByteArray(""), {}, CloudKeychainReadOutcome::found(QString())},
        {"not UTF-8", QByteArray("\xff\xfe"), {}, CloudKeychainReadOutcome::failure(-26275)},
        {"locked", {}, Code::interactionNotAllowed, CloudKeychainReadOutcome::interactionNotAllowed()},
        {"refused by the user", {}, Code::accessDenied, CloudKeychainReadOutcome::authenticationRequired(-25293)},
        {"failed", {}, Code::failed, CloudKeychainReadOutcome::failure(-2070, KeychainError {Code::failed, u"refused"_s}.description())},
        {"no Secret Service", {}, Code::unavailable,
            CloudKeychainReadOutcome::failure(-25291, KeychainError {Code::unavailable, u"refused"_s}.description())},
    };
    for (const auto& c : cases) {
        CloudKeychainFixture f;
        if (c.stored)
            f.keychain.items.insert(f.current(kAccessItem), *c.stored);
        if (c.refusal)
            f.fail(Call::read, f.current(kAccessItem), *c.refusal);
        f.keychain.items.insert(f.legacy(kAccessItem), "legacy-copy");
        EXPECT_EQ(f.read(kAccessItem), c.expected) << c.name;
        // The legacy copy was not looked at: nothing moved.
        EXPECT_EQ(f.stored(f.legacy(kAccessItem)), QByteArray("legacy-copy")) << c.name;
        EXPECT_TRUE(f.log.lines().isEmpty()) << c.name << ": " << describe(f.log.lines());
    }
}

TEST(CloudKeychainStore, ALegacyCopyIsMovedToTheCurrentLocation)
{
    for (CloudKeychainItem item : {CloudKeychainItem::accessKey, CloudKeychainItem::secretKey}) {
        CloudKeychainFixture f;
        f.keychain.items.insert(f.legacy(item), "old-s3cr3t");
        EXPECT_EQ(f.read(item, u"loadAccessKey"_s), CloudKeychainReadOutcome::found(u"old-s3cr3t"_s));
        EXPECT_EQ(f.stored(f.current(item)), QByteArray("old-s3cr3t"));
        EXPECT_EQ(f.stored(f.legacy(item)), std::nullopt);
        const QStringList lines = f.log.lines();
        EXPECT_EQ(lines.filter(u"[INF][CLOUD]"_s)
                      .filter(u"Legacy keychain item migrated {item=%1, operation=loadAccessKey}"_s.arg(
                          cloudKeychainItemInfo(item).diagnosticName))
                      .size(),
            1)
            << describe(lines);
        EXPECT_TRUE(lines.filter(u"s3cr3t"_s).isEmpty()) << describe(lines);

        EXPECT_EQ(f.read(item), CloudKeychainReadOutcome::found(u"old-s3cr3t"_s));
        EXPECT_EQ(f.log.lines().size(), lines.size()) << "the second read found the current copy";
    }
}

TEST(CloudKeychainStore, ARefusedLegacyReadIsTheOutcome)
{
    CloudKeychainFixture f;
    f.keychain.items.insert(f.legacy(kAccessItem), "old");
    f.fail(Call::read, f.legacy(kAccessItem), Code::interactionNotAllowed);
    EXPECT_EQ(f.read(kAccessItem), CloudKeychainReadOutcome::interactionNotAllowed());
    EXPECT_EQ(f.stored(f.current(kAccessItem)), std::nullopt);
}

TEST(CloudKeychainStore, AFailedMigrationStillAnswersTheValueAndKeepsTheCopyForTheNextRead)
{
    CloudKeychainFixture f;
    f.keychain.items.insert(f.legacy(kAccessItem), "old-s3cr3t");
    f.fail(Call::write, f.current(kAccessItem), Code::failed, true);
    EXPECT_EQ(f.read(kAccessItem, u"snapshot"_s), CloudKeychainReadOutcome::found(u"old-s3cr3t"_s));
    EXPECT_EQ(f.stored(f.current(kAccessItem)), std::nullopt);
    EXPECT_EQ(f.stored(f.legacy(kAccessItem)), QByteArray("old-s3cr3t"));
    const QStringList failed = f.log.lines().filter(u"[ERR][CLOUD]"_s).filter(u"Legacy keychain item migration failed: "_s);
    ASSERT_EQ(failed.size(), 1) << describe(f.log.lines());
    EXPECT_TRUE(failed[0].contains(u"item=accessKey"_s) && failed[0].contains(u"operation=snapshot"_s)) << failed[0];
    EXPECT_FALSE(failed[0].contains(u"s3cr3t"_s));

    EXPECT_EQ(f.read(kAccessItem), CloudKeychainReadOutcome::found(u"old-s3cr3t"_s));
    EXPECT_EQ(f.stored(f.current(kAccessItem)), QByteArray("old-s3cr3t"));
    EXPECT_EQ(f.stored(f.legacy(kAccessItem)), std::nullopt);
}

TEST(CloudKeychainStore, AWriteGoesToTheCurrentLocationAndRemovesTheLegacyCopy)
{
    for (bool existing : {true, false}) {
        CloudKeychainFixture f;
        if (existing)
            f.keychain.items.insert(f.current(kAccessItem), "before");
        f.keychain.items.insert(f.legacy(kAccessItem), "older");
        EXPECT_EQ(f.upsert(kAccessItem, u"AKIA-é"_s), kAccessAt);
        EXPECT_EQ(f.stored(f.current(kAccessItem)), QByteArray("AKIA-\xc3\xa9"));
        EXPECT_EQ(f.stored(f.legacy(kAccessItem)), std::nullopt);
        EXPECT_TRUE(f.log.lines().isEmpty()) << describe(f.log.lines());
    }
    CloudKeychainFixture f;
    EXPECT_EQ(f.upsert(CloudKeychainItem::vuroCloudDeviceToken, u"tok"_s),
        u"com.vuro.dadevoviza.cloud:com.vuro.dadevoviza.cloud.vuroCloud.deviceToken:dp"_s);
}

TEST(CloudKeychainStore, AFailedWriteIsAKeychainErrorNamingTheStepAndStatus)
{
    const struct {
        const char* name;
        bool existing;
        Call call;
        KeychainErrorCode code;
        QString reason;
    } cases[] = {
        {"locked", true, Call::read, Code::interactionNotAllowed, L10n::CloudOperation::secItemUpdateFailed(-25308)},
        {"update refused", true, Call::write, Code::failed, L10n::CloudOperation::secItemUpdateFailed(-2070)},
        {"add refused", false, Call::write, Code::accessDenied, L10n::CloudOperation::secItemAddFailed(-25293)},
    };
    for (const auto& c : cases) {
        CloudKeychainFixture f;
        if (c.existing)
            f.keychain.items.insert(f.current(kAccessItem), "before");
        f.keychain.items.insert(f.legacy(kAccessItem), "older");
        f.fail(c.call, f.current(kAccessItem), c.code);
        EXPECT_EQ(f.upsert(kAccessItem, u"new"_s), std::unexpected(CloudError::keychainError(c.reason))) << c.name;
        EXPECT_EQ(f.stored(f.current(kAccessItem)), c.existing ? std::optional(QByteArray("before")) : std::nullopt) << c.name;
        EXPECT_EQ(f.stored(f.legacy(kAccessItem)), QByteArray("older")) << c.name;
    }
}

TEST(CloudKeychainStore, AFailedCleanupIsLoggedAndTheWriteStillSucceeds)
{
    CloudKeychainFixture f;
    f.keychain.items.insert(f.legacy(kAccessItem), "older");
    f.fail(Call::remove, f.legacy(kAccessItem), Code::accessDenied);
    EXPECT_EQ(f.upsert(kAccessItem, u"new"_s), kAccessAt);
    const QStringList failed = f.log.lines().filter(u"[ERR][CLOUD]"_s).filter(u"Legacy keychain cleanup failed"_s);
    ASSERT_EQ(failed.size(), 1) << describe(f.log.lines());
    EXPECT_TRUE(failed[0].contains(u"{item=accessKey, location=%1, status=-25293}"_s.arg(kLegacyAccessAt))) << failed[0];
}

TEST(CloudKeychainStore, AValueThatIsNotUnicodeIsNeverWritten)
{
    CloudKeychainFixture f;
    EXPECT_EQ(f.upsert(kAccessItem, QString(QChar(0xD800))),
        std::unexpected(CloudError::keychainError(L10n::CloudOperation::failedToEncodeKeychainValue())));
    EXPECT_TRUE(f.keychain.items.isEmpty());
}

TEST(CloudKeychainStore, RemoveDeletesEveryLocationAndAnswersTheFailures)
{
    CloudKeychainFixture f;
    EXPECT_TRUE(f.remove(kAccessItem).isEmpty()) << "never stored";
    f.keychain.items.insert(f.current(kAccessItem), "a");
    f.keychain.items.insert(f.legacy(kAccessItem), "b");
    EXPECT_TRUE(f.remove(kAccessItem).isEmpty());
    EXPECT_TRUE(f.keychain.items.isEmpty());
    EXPECT_TRUE(f.log.lines().isEmpty()) << describe(f.log.lines());

    f.fail(Call::remove, f.current(kAccessItem), Code::accessDenied);
    f.fail(Call::remove, f.legacy(kAccessItem), Code::failed);
    EXPECT_EQ(f.remove(kAccessItem), (QList<CloudKeychainDeleteIssue> {{kAccessAt, -25293}, {kLegacyAccessAt, -2070}}));
    const QStringList issues = f.log.lines().filter(u"[ERR][CLOUD]"_s).filter(u"Cloud keychain delete issue collected"_s);
    ASSERT_EQ(issues.size(), 2) << describe(f.log.lines());
    EXPECT_TRUE(issues[0].contains(u"{location=%1, status=-25293}"_s.arg(kAccessAt))) << issues[0];
}
