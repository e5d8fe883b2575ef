#include "Services/Cloud/CloudProviderFactory.h"

#include "CloudLogEntries.h"
#include "CloudFactoryFixture.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/ManualDelayScheduler.h"

#include <QNetworkAccessManager>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

using Item = CloudKeychainItem;

TEST(CloudProviderFactory, BuildsTheProviderOfEachType)
{
    FactoryFixture f;
    const CloudProviderFactory& factory = f.make();
    for (const CloudProviderTypeInfo& info : kCloudProviderTypes) {
        CloudConfiguration config;
        config.providerType = info.type;
        config.bucket = u"shots"_s;
        EXPECT_EQ(factory.createProvider(config, u"a"_s, u"s"_s, std::nullopt)->providerType(), info.type) << info.raw.toString().toStdString();
    }
}

TEST(CloudProviderFactory, TheHostedProviderWithoutBaseURLsIsNotConfigured)
{
    FactoryFixture f;
    f.make();
    const auto active = f.active();
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->provider->providerType(), CloudProviderType::vuroCloud);
    EXPECT_EQ(active->expireTime, CloudExpireTime::sevenDays);
    EXPECT_EQ(active->logContext.map().size(), 2);
    EXPECT_EQ(active->logContext.map().value(u"provider"_s), u"vuro_cloud"_s);
    EXPECT_EQ(active->logContext.map().value(u"expireTime"_s), u"7d"_s);
    const auto validated = awaitDone([&](auto done) { active->provider->validate(done); });
    ASSERT_FALSE(validated.has_value());
    EXPECT_EQ(validated.error().code, CloudError::Code::notConfigured);
}

TEST(CloudProviderFactory, ACustomProviderUsesTheStoredCredentialsAndTheSavedExpiry)
{
    for (const auto& [type, access, secret] : {std::tuple {CloudProviderType::cloudflareR2, Item::accessKey, Item::secretKey},
             std::tuple {CloudProviderType::googleDrive, Item::googleClientId, Item::googleClientSecret}}) {
        FactoryFixture f;
        f.saveCustom(type);
        f.keychain.items.insert(f.current(access), "key");
        f.keychain.items.insert(f.current(secret), "secret");
        f.make();
        const auto active = f.active();
        ASSERT_TRUE(active.has_value()) << toRaw(type).toString().toStdString();
        EXPECT_EQ(active->provider->providerType(), type);
        EXPECT_EQ(active->expireTime, CloudExpireTime::sixtyDays);
        EXPECT_EQ(active->logContext.map().value(u"provider"_s), toRaw(type).toString());
        EXPECT_EQ(active->logContext.map().value(u"hasEndpoint"_s), u"false"_s);
        EXPECT_TRUE(f.state->isCustomStorageConfigured());
    }
}

TEST(CloudProviderFactory, VanishedCredentialsClearTheStaleConfiguration)
{
    FactoryFixture f;
    f.saveCustom(CloudProviderType::awsS3);
    f.make();
    EXPECT_FALSE(f.active().has_value());
    EXPECT_FALSE(f.state->isCustomStorageConfigured());
    EXPECT_FALSE(f.state->isConfigured());
    EXPECT_EQ(f.defaults.boolValue(CloudSettings::configuredKey), false);
    const QStringList lines = f.log.lines();
    EXPECT_EQ(entriesOf(lines, u"ERR"_s, u"Cloud configuration references missing credentials; clearing stale configuration "
                           u"{operation=createProvider}"_s)
                  .size(),
        1)
        << lines.join(u'\n');
    EXPECT_EQ(entriesOf(lines, u"WRN"_s, u"Cloud provider creation skipped; credentials unavailable"_s).size(), 1);

    EXPECT_FALSE(f.active().has_value());
    EXPECT_EQ(entriesOf(f.log.lines(), u"WRN"_s, u"Cloud provider creation skipped; configuration missing"_s).size(), 1);
}

TEST(CloudProviderFactory, OneMissingCredentialGivesNoProviderAndKeepsTheConfiguration)
{
    FactoryFixture f;
    f.saveCustom(CloudProviderType::awsS3);
    f.keychain.items.insert(f.current(Item::accessKey), "key");
    f.make();
    const auto provider = awaitCompletion<std::shared_ptr<CloudProvider>>([&](auto done) { f.factory->deletionProvider(false, done); });
    EXPECT_EQ(provider.value_or(nullptr), nullptr);
    EXPECT_TRUE(f.state->isCustomStorageConfigured());
    const auto hosted = awaitCompletion<std::shared_ptr<CloudProvider>>([&](auto done) { f.factory->deletionProvider(true, done); });
    ASSERT_TRUE(hosted && *hosted);
    EXPECT_EQ((*hosted)->providerType(), CloudProviderType::vuroCloud);
}
