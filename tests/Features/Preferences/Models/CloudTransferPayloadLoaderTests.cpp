#include "Features/Preferences/Models/CloudTransferPayloadLoader.h"

#include "support/CloudAwait.h"
#include "support/TestLogger.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A saved setup and its stored secrets, answered on a later turn as the keyring does.
struct StoredSetup final : CloudCredentialFormServices {
    std::optional<CloudConfiguration> config;
    StoredCredentials stored;
    std::optional<CloudProviderType> askedFor;

    std::optional<CloudConfiguration> loadConfiguration() override { return config; }
    void loadCredentials(CloudProviderType provider, std::function<void(StoredCredentials)> done) override
    {
        askedFor = provider;
        QTimer::singleShot(0, [this, done] { done(stored); });
    }
    bool hasPasswordConfigured() const override { return false; }
    void validateCredentials(const CloudConfiguration&, const QString&, const QString&, const std::optional<QString>&, Completion) override {}
    void applyLifecycleRule(const CloudConfiguration&, const QString&, const QString&, Completion) override {}
    void saveConfiguration(const CloudConfiguration&, const QString&, const QString&, const std::optional<QString>&, Completion) override {}
    void savePassword(const QString&, Completion) override {}
    void refreshUsage() override {}
    void authorizeGoogle(const QString&, const QString&, TokensCompletion) override {}
    void fetchGoogleEmail(const QString&, EmailCompletion) override {}
};

using Result = std::expected<CloudCredentialTransferPayload, CloudError>;

Result load(const std::shared_ptr<StoredSetup>& setup, TestLogger& log)
{
    return awaitCompletion<Result>([&](auto done) { loadCloudTransferPayload(setup, log, done); })
        .value_or(std::unexpected(CloudError::invalidResponse()));
}

TEST(CloudTransferPayloadLoader, GoogleDriveCarriesItsOwnClientPairAndToken)
{
    TestLogger log;
    auto setup = std::make_shared<StoredSetup>();
    setup->config = CloudConfiguration {};
    setup->config->providerType = CloudProviderType::googleDrive;
    setup->stored = {u"client-id"_s, u"client-secret"_s, u"refresh"_s};
    const Result payload = load(setup, log);
    ASSERT_TRUE(payload);
    EXPECT_EQ(setup->askedFor, CloudProviderType::googleDrive);
    EXPECT_EQ(payload->googleClientId, u"client-id"_s);
    EXPECT_EQ(payload->googleClientSecret, u"client-secret"_s);
    EXPECT_EQ(payload->googleRefreshToken, u"refresh"_s);
}

TEST(CloudTransferPayloadLoader, NoSetupOrAMissingKeyIsNotConfigured)
{
    TestLogger log;
    auto none = std::make_shared<StoredSetup>();
    const Result missing = load(none, log);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, CloudError::Code::notConfigured);

    auto half = std::make_shared<StoredSetup>();
    half->config = CloudConfiguration {};
    half->stored = {u"AKID"_s, QString(), std::nullopt};
    EXPECT_FALSE(load(half, log));

    auto s3 = std::make_shared<StoredSetup>();
    s3->config = CloudConfiguration {};
    s3->stored = {u"AKID"_s, u"secret"_s, std::nullopt};
    const Result whole = load(s3, log);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->accessKey, u"AKID"_s);
    EXPECT_FALSE(whole->googleClientId);
}

} // namespace
