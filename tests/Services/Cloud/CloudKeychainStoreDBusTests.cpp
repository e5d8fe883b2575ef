#include "Platform/Desktop/Keychain.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "support/CloudAwait.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// The test command's keyring lives in a scratch home, so the real service names are safe here.
namespace {

const QString kService = kCloudKeychainService.toString();
const QString kAccessAccount = cloudKeychainItemInfo(CloudKeychainItem::accessKey).account.toString();
const QString kLegacyService = kCloudKeychainLegacyService.toString();
const QString kLegacyAccessAccount = cloudKeychainItemInfo(CloudKeychainItem::accessKey).legacyAccounts.front().toString();

CloudKeychainReadOutcome readAccessKey(CloudKeychainStore& store)
{
    return awaitCompletion<CloudKeychainReadOutcome>([&](auto done) {
        store.read(CloudKeychainItem::accessKey, u"test"_s, done);
    }).value_or(CloudKeychainReadOutcome::failure(0, u"no answer"_s));
}

QList<CloudKeychainDeleteIssue> removeAccessKey(CloudKeychainStore& store)
{
    return awaitCompletion<QList<CloudKeychainDeleteIssue>>([&](auto done) {
        store.remove(CloudKeychainItem::accessKey, done);
    }).value_or(QList<CloudKeychainDeleteIssue> {{u"no answer"_s, 0}});
}

} // namespace

// The attributes QtKeychain gives its items, so a secret can be stored by hand:
//   secret-tool store --label=... xdg:schema org.qt.keychain user <account> server <service> type plaintext
TEST(CloudKeychainStoreDBus, AnItemStoredWithSecretToolIsRead)
{
    DZ_REQUIRE_DBUS();
    const QString secretTool = QStandardPaths::findExecutable(u"secret-tool"_s);
    DZ_REQUIRE_SESSION_PART(secretTool.isEmpty(), "secret-tool is missing (libsecret-tools)", "needs secret-tool");
    SecretServiceKeychain keychain;
    TestLogger log;
    CloudKeychainStore store(keychain, log);
    ASSERT_TRUE(removeAccessKey(store).isEmpty());

    QProcess tool;
    tool.start(secretTool,
        {u"store"_s, u"--label=Dezavovuru V access key"_s, u"xdg:schema"_s, u"org.qt.keychain"_s, u"user"_s, kAccessAccount, u"server"_s,
            kService, u"type"_s, u"plaintext"_s});
    ASSERT_TRUE(tool.waitForStarted());
    tool.write("AKIA-by-hand-\xc3\xa9");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    EXPECT_EQ(readAccessKey(store), CloudKeychainReadOutcome::found(u"AKIA-by-hand-é"_s));
    EXPECT_TRUE(removeAccessKey(store).isEmpty());
    EXPECT_EQ(readAccessKey(store), CloudKeychainReadOutcome::notFound());
}

TEST(CloudKeychainStoreDBus, ALegacyItemMovesToTheCurrentService)
{
    DZ_REQUIRE_DBUS();
    SecretServiceKeychain keychain;
    SyncKeychain sync(keychain);
    TestLogger log;
    CloudKeychainStore store(keychain, log);
    ASSERT_TRUE(removeAccessKey(store).isEmpty());
    ASSERT_TRUE(sync.write(kLegacyService, kLegacyAccessAccount, "AKIA-old").has_value());

    EXPECT_EQ(readAccessKey(store), CloudKeychainReadOutcome::found(u"AKIA-old"_s));
    EXPECT_EQ(sync.read(kService, kAccessAccount), Keychain::DataResult(QByteArray("AKIA-old")));
    EXPECT_EQ(sync.read(kLegacyService, kLegacyAccessAccount).error().code, KeychainErrorCode::itemNotFound);
    EXPECT_EQ(log.lines().filter(u"Legacy keychain item migrated"_s).size(), 1);
    EXPECT_TRUE(removeAccessKey(store).isEmpty());
}
