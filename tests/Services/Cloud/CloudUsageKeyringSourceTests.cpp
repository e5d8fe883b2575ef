#include "Services/Cloud/CloudUsageKeyringSource.h"

#include "CloudKeychainFixture.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SourceFixture : CloudKeychainFixture {
    QTemporaryDir folder;
    UserDefaults defaults {folder.filePath(u"defaults.json"_s)};
    CloudManagerKeychain managerKeychain {store, log};
    CloudManagerState state {defaults, managerKeychain, log, CloudManagerState::Hooks {}, true};

    void save(const QString& access, const QString& secret)
    {
        CloudConfiguration config;
        config.providerType = CloudProviderType::cloudflareR2;
        config.bucket = u"shots"_s;
        const auto saved = awaitCompletion<std::expected<void, CloudError>>(
            [&](auto done) { state.saveConfiguration(config, access, secret, std::nullopt, done); });
        ASSERT_TRUE(saved && saved->has_value());
    }
    void reload(CloudUsageKeyringSource& source)
    {
        bool done = false;
        source.reload([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    }
};

TEST(CloudUsageKeyringSource, ReadsThePairOfTheSavedSetupAndFollowsItsChanges)
{
    SourceFixture f;
    CloudUsageKeyringSource source(f.state, f.managerKeychain);
    f.reload(source);
    EXPECT_FALSE(source.loadConfiguration());
    EXPECT_TRUE(source.loadAccessKey().isEmpty());

    f.save(u"AKIDFIRST"_s, u"first-secret"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.loadAccessKey() == u"AKIDFIRST"_s; }, 10000));
    EXPECT_EQ(source.loadSecretKey(), u"first-secret"_s);
    ASSERT_TRUE(source.loadConfiguration());
    EXPECT_EQ(source.loadConfiguration()->bucket, u"shots"_s);

    // Written behind the state's back: only a reload sees it.
    f.store.upsert(CloudKeychainItem::accessKey, u"AKIDSECOND"_s, [](auto) {});
    f.reload(source);
    EXPECT_EQ(source.loadAccessKey(), u"AKIDSECOND"_s);
}

TEST(CloudUsageKeyringSource, AnUnreadableKeyringGivesNoPair)
{
    SourceFixture f;
    f.save(u"AKIDFIRST"_s, u"first-secret"_s);
    f.keychain.unavailable = true;
    CloudUsageKeyringSource source(f.state, f.managerKeychain);
    f.reload(source);
    EXPECT_TRUE(source.loadAccessKey().isEmpty());
    EXPECT_TRUE(source.loadSecretKey().isEmpty());
}

} // namespace
