#include "Services/Cloud/CloudManagerState.h"

#include "CloudLogEntries.h"
#include "CloudKeychainFixture.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudSettings.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

using Item = CloudKeychainItem;

namespace {

const QString kBullets8 = u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"_s;
const QString kBullets4 = u"\u2022\u2022\u2022\u2022"_s;

struct StateFixture : CloudKeychainFixture {
    UserDefaults defaults {QString()};
    CloudManagerKeychain managerKeychain {store, log};
    int invalidations = 0;
    int passwordRemovals = 0;
    std::unique_ptr<CloudManagerState> state;

    bool hostedServiceAvailable = true;

    CloudManagerState& make()
    {
        state = std::make_unique<CloudManagerState>(defaults, managerKeychain, log,
            CloudManagerState::Hooks {[this] { ++invalidations; }, [this] { ++passwordRemovals; }}, hostedServiceAvailable);
        return *state;
    }
    std::expected<void, CloudError> save(const CloudConfiguration& config, const QString& access, const QString& secret,
        std::optional<QString> token = std::nullopt)
    {
        return awaitCompletion<std::expected<void, CloudError>>([&](auto done) {
            state->saveConfiguration(config, access, secret, token, done);
        }).value_or(std::unexpected(CloudError::invalidResponse()));
    }
    void clear()
    {
        bool cleared = false;
        state->clearConfiguration([&] { cleared = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return cleared; }));
    }
    QStringList entries(const QString& message) { return log.lines().filter(message); }
};

CloudConfiguration s3Config()
{
    CloudConfiguration config;
    config.providerType = CloudProviderType::awsS3;
    config.bucket = u"shots"_s;
    config.region = u"eu-west-1"_s;
    config.customDomain = u"cdn.example.com"_s;
    config.expireTime = CloudExpireTime::thirtyDays;
    return config;
}

} // namespace

TEST(CloudExpireTime, DisplayNamesAndTheLegacyMapping)
{
    const std::pair<CloudExpireTime, QString> names[] {{CloudExpireTime::oneDay, u"1 day"_s}, {CloudExpireTime::threeDays, u"3 days"_s},
        {CloudExpireTime::sevenDays, u"7 days"_s}, {CloudExpireTime::fourteenDays, u"14 days"_s},
        {CloudExpireTime::thirtyDays, u"30 days"_s}, {CloudExpireTime::sixtyDays, u"60 days"_s},
        {CloudExpireTime::ninetyDays, u"90 days"_s}, {CloudExpireTime::permanent, u"Permanent"_s}};
    for (const auto& [time, name] : names)
        EXPECT_EQ(displayName(time), name);

    const std::pair<QString, CloudExpireTime> legacy[] {{u"15m"_s, CloudExpireTime::oneDay}, {u"12h"_s, CloudExpireTime::oneDay},
        {u"5d"_s, CloudExpireTime::sevenDays}, {u"15d"_s, CloudExpireTime::fourteenDays}, {u"24d"_s, CloudExpireTime::thirtyDays},
        {u"14d"_s, CloudExpireTime::fourteenDays}, {u"60d"_s, CloudExpireTime::sixtyDays}, {u"90d"_s, CloudExpireTime::ninetyDays},
        {u"permanent"_s, CloudExpireTime::permanent}, {u"1D"_s, CloudExpireTime::sevenDays}, {u" 1d"_s, CloudExpireTime::sevenDays},
        {QString(), CloudExpireTime::sevenDays}};
    for (const auto& [raw, time] : legacy)
        EXPECT_EQ(cloudExpireTimeFromLegacyRaw(raw), time) << raw.toStdString();
    EXPECT_TRUE(isPermanent(CloudExpireTime::permanent));
    EXPECT_FALSE(isPermanent(CloudExpireTime::ninetyDays));
}

TEST(CloudManagerState, LoadStateDerivesTheModeOnceAndReadsTheHostedExpiry)
{
    struct Case {
        std::optional<QString> storedMode;
        std::optional<bool> configured;
        CloudStorageMode mode;
    };
    const Case cases[] {{std::nullopt, std::nullopt, CloudStorageMode::vuroCloud}, {std::nullopt, true, CloudStorageMode::custom},
        {u"vuro_cloud"_s, true, CloudStorageMode::vuroCloud}, {u"custom"_s, false, CloudStorageMode::custom},
        {u"other"_s, false, CloudStorageMode::vuroCloud}};
    for (const Case& c : cases) {
        StateFixture f;
        if (c.storedMode)
            f.defaults.set(CloudSettings::storageModeKey, *c.storedMode);
        if (c.configured)
            f.defaults.set(CloudSettings::configuredKey, *c.configured);
        const CloudManagerState& state = f.make();
        EXPECT_EQ(state.storageMode(), c.mode) << c.storedMode.value_or(u"-"_s).toStdString();
        EXPECT_EQ(f.defaults.string(CloudSettings::storageModeKey), c.storedMode.value_or(toRaw(c.mode).toString()));
        EXPECT_EQ(state.isCustomStorageConfigured(), c.configured.value_or(false));
        EXPECT_EQ(state.cachedMaskedAccessKey(), c.configured.value_or(false) ? CloudMasking::storedSecurely() : kBullets8);
        EXPECT_EQ(state.vuroCloudExpireTime(), CloudExpireTime::sevenDays);
        EXPECT_FALSE(state.providerType().has_value());
    }

    const std::pair<QString, CloudExpireTime> hosted[] {{u"3d"_s, CloudExpireTime::threeDays}, {u"30d"_s, CloudExpireTime::thirtyDays},
        {u"90d"_s, CloudExpireTime::sevenDays}, {u"permanent"_s, CloudExpireTime::sevenDays}, {u"15d"_s, CloudExpireTime::sevenDays}};
    for (const auto& [raw, time] : hosted) {
        StateFixture f;
        f.defaults.set(CloudSettings::vuroCloudExpireTimeKey, raw);
        EXPECT_EQ(f.make().vuroCloudExpireTime(), time) << raw.toStdString();
    }
}

// A build without the hosted service's addresses starts on, and stays with, the own storage.
TEST(CloudManagerState, WithoutTheHostedServiceTheModeIsTheOwnStorage)
{
    struct Case {
        std::optional<QString> storedMode;
        QString storedAfter;
    };
    const Case cases[] {{std::nullopt, u"custom"_s}, {u"vuro_cloud"_s, u"vuro_cloud"_s}, {u"custom"_s, u"custom"_s},
        {u"other"_s, u"other"_s}};
    for (const Case& c : cases) {
        StateFixture f;
        f.hostedServiceAvailable = false;
        if (c.storedMode)
            f.defaults.set(CloudSettings::storageModeKey, *c.storedMode);
        CloudManagerState& state = f.make();
        EXPECT_EQ(state.storageMode(), CloudStorageMode::custom) << c.storedMode.value_or(u"-"_s).toStdString();
        EXPECT_FALSE(state.isConfigured());
        EXPECT_EQ(f.defaults.string(CloudSettings::storageModeKey), c.storedAfter);
        state.setStorageMode(CloudStorageMode::vuroCloud);
        EXPECT_EQ(state.storageMode(), CloudStorageMode::custom);
        EXPECT_EQ(f.defaults.string(CloudSettings::storageModeKey), c.storedAfter);
    }
}

TEST(CloudManagerState, AnUnknownProviderTypeLeavesTheFlagWithoutAConfiguration)
{
    StateFixture f;
    f.defaults.set(CloudSettings::configuredKey, true);
    f.defaults.set(CloudSettings::providerTypeKey, u"dropbox"_s);
    const CloudManagerState& state = f.make();
    EXPECT_TRUE(state.isCustomStorageConfigured());
    EXPECT_FALSE(state.providerType().has_value());
    EXPECT_FALSE(state.cachedConfiguration().has_value());
    EXPECT_EQ(state.cachedMaskedAccessKey(), CloudMasking::storedSecurely());
    EXPECT_EQ(entriesOf(f.log.lines(), u"WRN"_s, u"Cloud configuration could not be loaded because provider type is missing or invalid"_s).size(), 1);
}

// The program registers every declared default at start-up: the saved set-up and the mode still
// read as absent where nothing was stored, never as the built-in values.
TEST(CloudManagerState, RegisteredDefaultsDoNotStandInForTheSavedSetUp)
{
    StateFixture f;
    f.defaults.registerDefaults(CloudSettingKeys::all);
    f.defaults.set(u"cloud.configured"_s, true);
    const CloudManagerState& state = f.make();
    EXPECT_EQ(state.storageMode(), CloudStorageMode::custom);
    EXPECT_TRUE(f.defaults.hasStoredValue(u"cloud.storageMode"_s));
    EXPECT_EQ(f.defaults.string(u"cloud.storageMode"_s), u"custom"_s);
    EXPECT_FALSE(state.providerType().has_value());
    EXPECT_FALSE(state.cachedConfiguration().has_value());

    f.defaults.set(u"cloud.providerType"_s, u"aws_s3"_s);
    f.defaults.set(u"cloud.bucket"_s, u"shots"_s);
    f.state->refreshCloudSummaryForDisplay();
    ASSERT_TRUE(state.cachedConfiguration().has_value());
    EXPECT_EQ(state.cachedConfiguration()->region, QString());
    EXPECT_EQ(state.cachedConfiguration()->expireTime, CloudExpireTime::sevenDays);
}

TEST(CloudManagerState, AStoredLegacyExpiryIsMapped)
{
    for (const auto& [raw, time] : {std::pair {std::optional<QString>(), CloudExpireTime::sevenDays},
             std::pair {std::optional(u"15d"_s), CloudExpireTime::fourteenDays}, std::pair {std::optional(u"2h"_s), CloudExpireTime::oneDay}}) {
        StateFixture f;
        f.defaults.set(CloudSettings::configuredKey, true);
        f.defaults.set(CloudSettings::providerTypeKey, u"aws_s3"_s);
        if (raw)
            f.defaults.set(CloudSettings::expireTimeKey, *raw);
        const CloudManagerState& state = f.make();
        ASSERT_TRUE(state.cachedConfiguration().has_value());
        EXPECT_EQ(state.cachedConfiguration()->expireTime, time);
    }
}

TEST(CloudMasking, AccessKeysAndEndpoints)
{
    EXPECT_EQ(CloudMasking::accessKeySummary(u"ABCDEFGH"_s), CloudMasking::storedSecurely());
    EXPECT_EQ(CloudMasking::accessKeySummary(u"AKIAABCDEFGHIJKLWXYZ"_s), u"AKIA"_s + kBullets4 + u"WXYZ"_s);
    EXPECT_EQ(CloudMasking::accessKeySummary(u"ABCDEFGHI"_s), u"ABCD"_s + kBullets4 + u"FGHI"_s);

    const std::pair<std::optional<QString>, QString> endpoints[] {
        {std::nullopt, kBullets8},
        {QString(), kBullets8},
        {u"https://localhost:9000/path"_s, u"https://localhost"_s},
        {u"https://abcdefgh.r2.example.com"_s, u"https://"_s + kBullets8 + u".r2.example.com"_s},
        {u"http://abcdefghijkl.r2.example.com:8443/x?y=1"_s, u"http://abcd"_s + kBullets4 + u"ijkl.r2.example.com"_s},
        {u"//abcdefghijkl.example.com"_s, u"https://abcd"_s + kBullets4 + u"ijkl.example.com"_s},
        {u"s3.example.com"_s, u"s3.examp"_s + kBullets4 + u".com"_s},
        {u"s3.example.c"_s, kBullets8},
    };
    for (const auto& [endpoint, masked] : endpoints)
        EXPECT_EQ(CloudMasking::maskedEndpoint(endpoint), masked) << endpoint.value_or(u"none"_s).toStdString();
}

TEST(CloudManagerState, ASavedConfigurationLoadsBackAsSaved)
{
    StateFixture f;
    CloudManagerState& state = f.make();
    ASSERT_EQ(f.save(s3Config(), u"AKIAABCDEFGHIJKLWXYZ"_s, u"secret-1"_s), (std::expected<void, CloudError>()));
    EXPECT_TRUE(state.isCustomStorageConfigured());
    EXPECT_EQ(state.providerType(), CloudProviderType::awsS3);
    EXPECT_EQ(state.cachedConfiguration(), s3Config());
    EXPECT_EQ(state.cachedMaskedAccessKey(), u"AKIA"_s + kBullets4 + u"WXYZ"_s);
    EXPECT_EQ(f.defaults.string(CloudSettings::endpointKey), QString());
    EXPECT_EQ(f.stored(f.current(Item::accessKey)), QByteArray("AKIAABCDEFGHIJKLWXYZ"));
    EXPECT_EQ(f.stored(f.current(Item::secretKey)), QByteArray("secret-1"));
    EXPECT_EQ(f.invalidations, 1);
    EXPECT_EQ(entriesOf(f.log.lines(), u"INF"_s, u"Cloud configuration saved {"_s).size(), 1);
    EXPECT_TRUE(f.log.lines().filter(u"secret-1"_s).isEmpty());

    StateFixture reread;
    reread.defaults.set(CloudSettings::configuredKey, true);
    for (const QString& key : f.defaults.storedKeys())
        reread.defaults.set(key, f.defaults.value(key));
    EXPECT_EQ(reread.make().cachedConfiguration(), s3Config());
    EXPECT_EQ(reread.state->cachedMaskedAccessKey(), CloudMasking::storedSecurely());
}

TEST(CloudManagerState, GoogleDriveIsSavedWithoutRegionEndpointOrDomainAndPermanent)
{
    StateFixture f;
    CloudManagerState& state = f.make();
    CloudConfiguration config = s3Config();
    config.providerType = CloudProviderType::googleDrive;
    config.endpoint = u"https://x.example.com"_s;
    config.expireTime = CloudExpireTime::sevenDays;
    ASSERT_TRUE(f.save(config, u"client-id"_s, u"client-secret"_s, u"refresh"_s).has_value());
    CloudConfiguration expected = config;
    expected.region.clear();
    expected.endpoint.reset();
    expected.customDomain.reset();
    expected.expireTime = CloudExpireTime::permanent;
    EXPECT_EQ(state.cachedConfiguration(), expected);
    EXPECT_EQ(f.defaults.string(CloudSettings::regionKey), QString());
    EXPECT_EQ(f.defaults.string(CloudSettings::customDomainKey), QString());
    EXPECT_EQ(f.defaults.string(CloudSettings::expireTimeKey), u"permanent"_s);
    EXPECT_EQ(state.loadConfiguration(), expected);
    EXPECT_EQ(f.stored(f.current(Item::googleClientId)), QByteArray("client-id"));
    EXPECT_EQ(f.stored(f.current(Item::googleRefreshToken)), QByteArray("refresh"));
    EXPECT_EQ(state.cachedMaskedAccessKey(), u"clie"_s + kBullets4 + u"t-id"_s);
}

TEST(CloudManagerState, AFailedKeychainWriteRollsBackAndChangesNoDefault)
{
    StateFixture f;
    f.keychain.items.insert(f.current(Item::accessKey), "old-access");
    CloudManagerState& state = f.make();
    const QStringList keysBefore = f.defaults.storedKeys();
    f.fail(MemoryKeychain::Call::write, f.current(Item::secretKey), KeychainErrorCode::failed, true);
    int changes = 0;
    QObject::connect(&state, &CloudManagerState::isCustomStorageConfiguredChanged, [&] { ++changes; });
    QObject::connect(&state, &CloudManagerState::cachedConfigurationChanged, [&] { ++changes; });
    const auto saved = f.save(s3Config(), u"new-access"_s, u"new-secret"_s);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().code, CloudError::Code::keychainError);
    EXPECT_EQ(f.stored(f.current(Item::accessKey)), QByteArray("old-access"));
    EXPECT_EQ(f.defaults.storedKeys(), keysBefore);
    EXPECT_FALSE(state.isCustomStorageConfigured());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.invalidations, 0);
    EXPECT_EQ(entriesOf(f.log.lines(), u"ERR"_s, u"Cloud credential save failed; rollback attempted: "_s).size(), 1) << f.log.lines().join(u'\n');
}

TEST(CloudManagerState, ClearingRemovesKeysAndItemsButKeepsTheMode)
{
    StateFixture f;
    f.defaults.set(CloudSettings::storageModeKey, u"custom"_s);
    f.defaults.set(CloudSettings::passwordSkippedKey, true);
    f.defaults.set(CloudSettings::vuroCloudExpireTimeKey, u"3d"_s);
    CloudManagerState& state = f.make();
    ASSERT_TRUE(f.save(s3Config(), u"access"_s, u"secret"_s).has_value());
    f.keychain.items.insert(f.legacy(Item::accessKey), "legacy-access");
    f.keychain.items.insert(f.current(Item::googleRefreshToken), "token");
    f.invalidations = 0;

    f.clear();
    EXPECT_TRUE(f.keychain.items.isEmpty()) << f.keychain.items.size();
    EXPECT_EQ(f.defaults.boolValue(CloudSettings::configuredKey), false);
    for (const QString& key : {CloudSettings::providerTypeKey, CloudSettings::bucketKey, CloudSettings::regionKey, CloudSettings::endpointKey,
             CloudSettings::customDomainKey, CloudSettings::expireTimeKey, CloudSettings::passwordSkippedKey})
        EXPECT_FALSE(f.defaults.hasStoredValue(key)) << key.toStdString();
    EXPECT_EQ(f.defaults.string(CloudSettings::storageModeKey), u"custom"_s);
    EXPECT_EQ(f.defaults.string(CloudSettings::vuroCloudExpireTimeKey), u"3d"_s);
    EXPECT_EQ(state.storageMode(), CloudStorageMode::custom);
    EXPECT_FALSE(state.isCustomStorageConfigured());
    EXPECT_FALSE(state.isConfigured());
    EXPECT_FALSE(state.providerType().has_value());
    EXPECT_FALSE(state.cachedConfiguration().has_value());
    EXPECT_EQ(state.cachedMaskedAccessKey(), kBullets8);
    EXPECT_EQ(f.invalidations, 1);
    EXPECT_EQ(f.passwordRemovals, 1);
    EXPECT_EQ(entriesOf(f.log.lines(), u"INF"_s, u"Cloud configuration cleared"_s).size(), 1);
}

TEST(CloudManagerState, SettersIgnoreTheCurrentValueAndUnofferedHostedExpiries)
{
    StateFixture f;
    CloudManagerState& state = f.make();
    state.setStorageMode(CloudStorageMode::vuroCloud);
    EXPECT_TRUE(f.entries(u"Cloud storage mode changed"_s).isEmpty());
    state.setStorageMode(CloudStorageMode::custom);
    EXPECT_EQ(f.defaults.string(CloudSettings::storageModeKey), u"custom"_s);
    EXPECT_EQ(entriesOf(f.log.lines(), u"INF"_s, u"Cloud storage mode changed {storageMode=custom}"_s).size(), 1);

    for (CloudExpireTime refused : {CloudExpireTime::sixtyDays, CloudExpireTime::ninetyDays, CloudExpireTime::permanent})
        state.setVuroCloudExpireTime(refused);
    EXPECT_EQ(state.vuroCloudExpireTime(), CloudExpireTime::sevenDays);
    EXPECT_FALSE(f.defaults.hasStoredValue(CloudSettings::vuroCloudExpireTimeKey));
    state.setVuroCloudExpireTime(CloudExpireTime::fourteenDays);
    EXPECT_EQ(state.vuroCloudExpireTime(), CloudExpireTime::fourteenDays);
    EXPECT_EQ(f.defaults.string(CloudSettings::vuroCloudExpireTimeKey), u"14d"_s);
}
