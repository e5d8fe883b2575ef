#include "Services/Cloud/CloudManagerKeychain.h"

#include "CloudKeychainFixture.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Call = MemoryKeychain::Call;
using Code = KeychainErrorCode;
using Item = CloudKeychainItem;

namespace {

struct KeychainManagerFixture : CloudKeychainFixture {
    CloudManagerKeychain manager {store, log};

    std::expected<void, CloudError> save(
        CloudProviderType provider, const QString& access, const QString& secret, std::optional<QString> refreshToken = std::nullopt)
    {
        return awaitCompletion<std::expected<void, CloudError>>([&](auto done) {
            manager.saveCredentials(provider, access, secret, refreshToken, done);
        }).value_or(std::unexpected(CloudError::invalidResponse()));
    }
    QString loadAccessKey()
    {
        return awaitCompletion<QString>([&](auto done) { manager.loadAccessKey(done); }).value_or(u"no answer"_s);
    }
    std::optional<QByteArray> at(Item item) const { return stored(current(item)); }
};

} // namespace

TEST(CloudManagerKeychain, AFailedSecretKeyWritePutsTheEarlierPairBack)
{
    for (bool earlier : {true, false}) {
        KeychainManagerFixture f;
        if (earlier) {
            f.keychain.items.insert(f.current(Item::accessKey), "old-access");
            f.keychain.items.insert(f.current(Item::secretKey), "old-secret");
        }
        f.fail(Call::write, f.current(Item::secretKey), Code::failed, true);
        const QString reason = earlier ? L10n::CloudOperation::secItemUpdateFailed(-2070) : L10n::CloudOperation::secItemAddFailed(-2070);
        EXPECT_EQ(f.save(CloudProviderType::awsS3, u"new-access"_s, u"new-secret"_s), std::unexpected(CloudError::keychainError(reason)));
        EXPECT_EQ(f.at(Item::accessKey), earlier ? std::optional(QByteArray("old-access")) : std::nullopt) << earlier;
        EXPECT_EQ(f.at(Item::secretKey), earlier ? std::optional(QByteArray("old-secret")) : std::nullopt) << earlier;
        const QStringList lines = f.log.lines();
        EXPECT_TRUE(lines.filter(u"old-"_s).isEmpty() && lines.filter(u"new-"_s).isEmpty()) << lines.join(u'\n');
    }
}

TEST(CloudManagerKeychain, ARefusedSnapshotLeavesTheNewValueAndSaysSo)
{
    KeychainManagerFixture f;
    f.keychain.items.insert(f.current(Item::accessKey), "old-access");
    f.fail(Call::read, f.current(Item::accessKey), Code::interactionNotAllowed, true);
    f.fail(Call::write, f.current(Item::secretKey), Code::failed, true);
    EXPECT_FALSE(f.save(CloudProviderType::cloudflareR2, u"new-access"_s, u"new-secret"_s).has_value());
    EXPECT_EQ(f.at(Item::accessKey), QByteArray("new-access"));
    EXPECT_EQ(f.at(Item::secretKey), std::nullopt);
    const QStringList warnings = f.log.lines().filter(u"[WRN][CLOUD]"_s);
    EXPECT_EQ(
        warnings.filter(u"Cloud keychain snapshot interaction not allowed {operation=saveConfiguration.snapshot.accessKey}"_s).size(), 1)
        << warnings.join(u'\n');
    EXPECT_EQ(warnings
                  .filter(u"Cloud keychain rollback skipped due unavailable snapshot "
                          u"{item=accessKey, operation=saveConfiguration.rollback.accessKey}"_s)
                  .size(),
        1)
        << warnings.join(u'\n');
}

TEST(CloudManagerKeychain, AGoogleDriveSaveWritesAndRollsBackTheRefreshTokenToo)
{
    KeychainManagerFixture f;
    EXPECT_EQ(f.save(CloudProviderType::googleDrive, u"id-1"_s, u"secret-1"_s, u"token-1"_s), (std::expected<void, CloudError>()));
    EXPECT_EQ(f.at(Item::googleClientId), QByteArray("id-1"));
    EXPECT_EQ(f.at(Item::googleClientSecret), QByteArray("secret-1"));
    EXPECT_EQ(f.at(Item::googleRefreshToken), QByteArray("token-1"));
    EXPECT_EQ(f.at(Item::accessKey), std::nullopt);

    f.fail(Call::write, f.current(Item::googleRefreshToken), Code::accessDenied, true);
    EXPECT_EQ(f.save(CloudProviderType::googleDrive, u"id-2"_s, u"secret-2"_s, u"token-2"_s),
        std::unexpected(CloudError::keychainError(L10n::CloudOperation::secItemUpdateFailed(-25293))));
    EXPECT_EQ(f.at(Item::googleClientId), QByteArray("id-1"));
    EXPECT_EQ(f.at(Item::googleClientSecret), QByteArray("secret-1"));
    EXPECT_EQ(f.at(Item::googleRefreshToken), QByteArray("token-1"));

    // A rollback write that fails is logged, and the other items are still restored.
    f.fail(Call::write, f.current(Item::googleClientSecret), Code::failed);
    EXPECT_FALSE(f.save(CloudProviderType::googleDrive, u"id-3"_s, u"secret-3"_s).has_value());
    EXPECT_EQ(f.at(Item::googleClientId), QByteArray("id-1"));
    EXPECT_EQ(f.at(Item::googleRefreshToken), QByteArray("token-1"));
    const QStringList failed = f.log.lines().filter(u"[ERR][CLOUD]"_s).filter(u"Cloud keychain rollback write failed: "_s);
    ASSERT_EQ(failed.size(), 1) << f.log.lines().join(u'\n');
    EXPECT_TRUE(failed[0].contains(u"item=googleClientSecret"_s) && failed[0].contains(u"operation=saveConfiguration.rollback.secretKey"_s))
        << failed[0];
}

TEST(CloudManagerKeychain, ReadsGiveNoSecretWhenTheKeychainRefusesAndLogTheOperation)
{
    {
        KeychainManagerFixture f;
        EXPECT_EQ(f.loadAccessKey(), QString());
        EXPECT_TRUE(f.log.lines().isEmpty()) << f.log.lines().join(u'\n');
    }
    const struct {
        KeychainErrorCode code;
        QString level;
        QString logged;
    } cases[] = {
        {Code::interactionNotAllowed, u"[WRN][CLOUD]"_s, u"Cloud keychain interaction not allowed {operation=loadAccessKey}"_s},
        {Code::accessDenied, u"[WRN][CLOUD]"_s, u"Cloud keychain read requires authentication {operation=loadAccessKey, status=-25293}"_s},
        {Code::failed, u"[ERR][CLOUD]"_s, u"Cloud keychain read failed {operation=loadAccessKey, status=-2070}"_s},
    };
    for (const auto& c : cases) {
        KeychainManagerFixture f;
        f.keychain.items.insert(f.current(Item::accessKey), "stored");
        f.fail(Call::read, f.current(Item::accessKey), c.code);
        EXPECT_EQ(f.loadAccessKey(), QString());
        const QStringList lines = f.log.lines();
        EXPECT_EQ(lines.filter(c.level).filter(c.logged).size(), 1) << c.logged.toStdString() << "\n" << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.size(), 1) << lines.join(u'\n');
    }
    KeychainManagerFixture f;
    f.keychain.items.insert(f.current(Item::googleRefreshToken), "");
    EXPECT_EQ(awaitCompletion<std::optional<QString>>([&](auto done) { f.manager.loadGoogleRefreshToken(done); }),
        std::optional<QString>(QString()));
}

TEST(CloudManagerKeychain, ADeletionWithoutAContextLogsItsIssuesAsClearConfiguration)
{
    KeychainManagerFixture f;
    f.keychain.items.insert(f.current(Item::accessKey), "stored");
    f.fail(Call::remove, f.current(Item::accessKey), Code::accessDenied);
    awaitCompletion<int>([&](auto done) { f.manager.deleteFromKeychain(Item::accessKey, std::nullopt, [done] { done(0); }); });
    const QStringList failed = f.log.lines().filter(u"[ERR][CLOUD]"_s).filter(u"Cloud keychain delete failed"_s);
    ASSERT_EQ(failed.size(), 1) << f.log.lines().join(u'\n');
    EXPECT_TRUE(failed[0].contains(u"{item=accessKey, location=com.vuro.dadevoviza.cloud:com.vuro.dadevoviza.cloud.accessKey:dp, "
                                   u"operation=clearConfiguration, status=-25293}"_s))
        << failed[0];
}

TEST(CloudManagerKeychain, TheConfigurationContextTellsNoTexts)
{
    CloudConfiguration config;
    config.providerType = CloudProviderType::cloudflareR2;
    config.bucket = u"my-bucket"_s;
    config.endpoint = u"https://account.r2.cloudflarestorage.com"_s;
    config.customDomain = u""_s;
    config.expireTime = CloudExpireTime::thirtyDays;
    EXPECT_EQ(CloudManagerKeychain::cloudContext(config, {{u"provider"_s, u"given"_s}, {u"step"_s, u"save"_s}}).map(),
        (QMap<QString, QString> {{u"provider"_s, u"cloudflare_r2"_s}, {u"expireTime"_s, u"30d"_s}, {u"hasEndpoint"_s, u"true"_s},
            {u"hasCustomDomain"_s, u"false"_s}, {u"step"_s, u"save"_s}}));
    config.endpoint.reset();
    config.customDomain = u" "_s;
    const auto context = CloudManagerKeychain::cloudContext(config).map();
    EXPECT_EQ(context.value(u"hasEndpoint"_s), u"false"_s);
    EXPECT_EQ(context.value(u"hasCustomDomain"_s), u"true"_s);
}
