#include "Features/Preferences/Models/CloudTransferPayloadLoader.h"

#include "CloudCredentialFormRig.h"
#include "Services/Cloud/CloudUsageKeyringSource.h"
#include "support/Session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The test command's keyring lives in a scratch home, so the real item names are safe here.
namespace {

class CloudTransferPayloadDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_DBUS();
        rig = std::make_unique<CloudCredentialFormRig>(keychain);
        for (const CloudKeychainItemInfo& info : kCloudKeychainItems)
            rig->removeSecret(info.item);
    }

    void save(const CloudConfiguration& config, const QString& access, const QString& secret, std::optional<QString> token)
    {
        const auto saved = awaitCompletion<std::expected<void, CloudError>>(
            [&](auto done) { rig->state.saveConfiguration(config, access, secret, token, done); });
        ASSERT_TRUE(saved && saved->has_value());
    }
    std::expected<CloudCredentialTransferPayload, CloudError> load()
    {
        return awaitCompletion<std::expected<CloudCredentialTransferPayload, CloudError>>(
                   [&](auto done) { loadCloudTransferPayload(rig->services, rig->log, done); })
            .value_or(std::unexpected(CloudError::invalidResponse()));
    }

    SecretServiceKeychain keychain;
    std::unique_ptr<CloudCredentialFormRig> rig;
};

TEST_F(CloudTransferPayloadDBus, AGoogleDriveSetupExportsItsOwnClientPairAndToken)
{
    CloudConfiguration drive;
    drive.providerType = CloudProviderType::googleDrive;
    drive.bucket = u"Team Shots"_s;
    save(drive, u"client-id.apps"_s, u"client-secret"_s, u"refresh-token"_s);
    const auto payload = load();
    ASSERT_TRUE(payload) << payload.error().description().toStdString();
    EXPECT_EQ(payload->configuration.bucket, u"Team Shots"_s);
    EXPECT_EQ(payload->googleClientId, u"client-id.apps"_s);
    EXPECT_EQ(payload->googleClientSecret, u"client-secret"_s);
    EXPECT_EQ(payload->googleRefreshToken, u"refresh-token"_s);
}

TEST_F(CloudTransferPayloadDBus, AnS3SetupExportsItsPairAndALostKeyIsNotConfigured)
{
    EXPECT_EQ(load().error().code, CloudError::Code::notConfigured);

    CloudConfiguration s3;
    s3.providerType = CloudProviderType::awsS3;
    s3.bucket = u"shots"_s;
    save(s3, u"AKIDEXAMPLE"_s, u"s3-secret"_s, std::nullopt);
    const auto payload = load();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->accessKey, u"AKIDEXAMPLE"_s);
    EXPECT_EQ(payload->secretKey, u"s3-secret"_s);
    EXPECT_FALSE(payload->googleClientId);

    // The usage count reads the same pair.
    CloudUsageKeyringSource source(rig->state, rig->managerKeychain);
    bool read = false;
    source.reload([&] { read = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return read; }, 10000));
    EXPECT_EQ(source.loadAccessKey(), u"AKIDEXAMPLE"_s);

    rig->removeSecret(CloudKeychainItem::secretKey);
    const auto lost = load();
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.error().code, CloudError::Code::notConfigured);
}

} // namespace
