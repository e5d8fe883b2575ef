#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudUsageCache.h"
#include "Services/Cloud/VuroCloudUsage.h"
#include "support/TestLogger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kCacheNow(QDate(2025, 3, 7), QTime(9, 30), QTimeZone::utc());

CloudConfiguration s3(const QString& bucket, const QString& region, std::optional<QString> endpoint = std::nullopt)
{
    CloudConfiguration config;
    config.bucket = bucket;
    config.region = region;
    config.endpoint = std::move(endpoint);
    return config;
}

CloudUsageCacheEntry entryFetchedAt(const QDateTime& at, const QString& fingerprint = u"aws_s3|shots|us-east-1|"_s)
{
    return {1, fingerprint, {CloudProviderType::awsS3, 2048, 3, 14, at}};
}

struct CacheFixture {
    UserDefaults defaults{QString()};
    TestLogger log;
    ManualClock clock{kCacheNow};
    CloudUsageCache cache{defaults, log, clock};

    void storeRaw(const QByteArray& data) { defaults.set(CloudUsageCache::defaultsKey, data); }
    bool stored() const { return defaults.hasStoredValue(CloudUsageCache::defaultsKey); }
};

} // namespace

TEST(CloudUsageCache, DropsWhatItCannotUseAtStartUp)
{
    CloudUsageCacheEntry future = entryFetchedAt(kCacheNow);
    future.schemaVersion = 2;
    const struct {
        QByteArray stored;
        QString level;
        QString message;
        QString detail;
    } cases[] = {
        {*future.toJson(), u"[WRN][CLOUD]"_s, u"Cloud usage cache discarded due schema mismatch"_s, u"{schemaVersion=2}"_s},
        {"\x13\x37garbage", u"[ERR][CLOUD]"_s, u"Cloud usage cache decode failed at startup: "_s, u"dataBytes=9"_s},
    };
    for (const auto& c : cases) {
        CacheFixture f;
        f.storeRaw(c.stored);
        f.cache.loadIntoMemoryIfPossible();
        EXPECT_FALSE(f.cache.memoryEntry());
        EXPECT_FALSE(f.stored());
        const QStringList logged = f.log.lines().filter(c.message);
        ASSERT_EQ(logged.size(), 1) << c.message;
        EXPECT_TRUE(logged[0].contains(c.level) && logged[0].contains(c.detail)) << logged[0];
    }
    {
        // A readable entry of schema 1 is kept whatever its fingerprint and age.
        CacheFixture f;
        const CloudUsageCacheEntry old = entryFetchedAt(kCacheNow.addDays(-30), u"cloudflare_r2|other|auto|"_s);
        f.storeRaw(*old.toJson());
        f.cache.loadIntoMemoryIfPossible();
        EXPECT_EQ(f.cache.memoryEntry(), old);
    }
}

TEST(CloudUsageCache, FingerprintsTheStorageNotItsPresentation)
{
    CloudConfiguration r2 = s3(u"shots"_s, u"weur"_s, u""_s);
    r2.providerType = CloudProviderType::cloudflareR2;
    CloudConfiguration withDomain = s3(u"shots"_s, u"us-east-1"_s);
    withDomain.customDomain = u"cdn.example"_s;
    withDomain.expireTime = CloudExpireTime::thirtyDays;
    const struct {
        CloudConfiguration config;
        QString fingerprint;
    } cases[] = {
        {s3(u" Shots "_s, u" "_s), u"aws_s3|shots|us-east-1|"_s},
        {s3(u"shots"_s, u"US-EAST-1"_s), u"aws_s3|shots|us-east-1|"_s},
        {withDomain, u"aws_s3|shots|us-east-1|"_s},
        {s3(u"shots"_s, u"eu-west-2"_s, u"  HTTPS://Minio.Example/ "_s), u"aws_s3|shots|eu-west-2|https://minio.example/"_s},
        {r2, u"cloudflare_r2|shots|auto|"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudUsageCache::makeConfigFingerprint(c.config), c.fingerprint);
}

TEST(CloudUsageCache, IsFreshForTenMinutes)
{
    CacheFixture f;
    const struct {
        qint64 ageSeconds;
        bool fresh;
    } cases[] = {{0, true}, {600, true}, {601, false}, {-3600, true}, {86400, false}};
    for (const auto& c : cases) {
        f.cache.store(entryFetchedAt(kCacheNow.addSecs(-c.ageSeconds)));
        const auto found = f.cache.entry(u"aws_s3|shots|us-east-1|"_s);
        ASSERT_TRUE(found) << c.ageSeconds;
        EXPECT_EQ(f.cache.isFresh(found->info), c.fresh) << c.ageSeconds;
    }
}

// Another configuration's entry is not shown, and stays until a measurement replaces it.
TEST(CloudUsageCache, KeepsOneSlot)
{
    CacheFixture f;
    const CloudUsageCacheEntry theirs = entryFetchedAt(kCacheNow, u"aws_s3|theirs|us-east-1|"_s);
    f.storeRaw(*theirs.toJson());
    f.cache.loadIntoMemoryIfPossible();
    EXPECT_FALSE(f.cache.entry(u"aws_s3|shots|us-east-1|"_s));
    EXPECT_TRUE(f.stored());
    EXPECT_EQ(f.cache.memoryEntry(), theirs);
    EXPECT_EQ(f.cache.entry(u"aws_s3|theirs|us-east-1|"_s), theirs);

    f.cache.store(entryFetchedAt(kCacheNow));
    EXPECT_FALSE(f.cache.entry(u"aws_s3|theirs|us-east-1|"_s));
    f.cache.clear();
    EXPECT_FALSE(f.stored());
    EXPECT_FALSE(f.cache.memoryEntry());
    EXPECT_TRUE(f.log.lines().isEmpty()) << f.log.lines().join(u'\n');
}

// The stored JSON: the keys of the record, the date as seconds since 2001, no days key without a
// rule; read back equal.
TEST(CloudUsageCache, StoresTheEntryAsJson)
{
    CacheFixture f;
    CloudUsageCacheEntry entry = entryFetchedAt(QDateTime(QDate(2001, 1, 1), QTime(0, 1, 40, 500), QTimeZone::utc()));
    entry.info.lifecycleRuleDays.reset();
    f.cache.store(entry);
    const QJsonObject stored = QJsonDocument::fromJson(*f.defaults.data(CloudUsageCache::defaultsKey)).object();
    EXPECT_EQ(stored.value(u"schemaVersion"_s), 1);
    EXPECT_EQ(stored.value(u"configFingerprint"_s), u"aws_s3|shots|us-east-1|"_s);
    const QJsonObject info = stored.value(u"info"_s).toObject();
    EXPECT_EQ(info.keys(), (QStringList{u"fetchedAt"_s, u"objectCount"_s, u"providerType"_s, u"totalStorageBytes"_s}));
    EXPECT_EQ(info.value(u"fetchedAt"_s).toDouble(), 100.5);
    EXPECT_EQ(info.value(u"providerType"_s), u"aws_s3"_s);

    CacheFixture reader;
    reader.storeRaw(*f.defaults.data(CloudUsageCache::defaultsKey));
    EXPECT_EQ(reader.cache.entry(u"aws_s3|shots|us-east-1|"_s), entry);

    // A record missing a key, or with one of the wrong kind, is unreadable, removed and logged.
    for (const QByteArray& broken :
         {QByteArray(R"({"schemaVersion":1,"configFingerprint":"x","info":{"providerType":"aws_s3","objectCount":1,"fetchedAt":1}})"),
          QByteArray(R"({"schemaVersion":1,"configFingerprint":"x","info":{"providerType":"s3","totalStorageBytes":1,"objectCount":1,"fetchedAt":1}})"),
          QByteArray(R"({"schemaVersion":"1","configFingerprint":"x","info":{"providerType":"aws_s3","totalStorageBytes":1,"objectCount":1,"fetchedAt":1}})")}) {
        CacheFixture g;
        g.storeRaw(broken);
        EXPECT_FALSE(g.cache.entry(u"x"_s)) << broken.constData();
        EXPECT_FALSE(g.stored());
        EXPECT_EQ(g.log.lines().filter(u"Cloud usage cache decode failed: "_s).size(), 1);
    }
}

TEST(CloudUsageInfo, FormatsStorageInDecimalUnits)
{
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    const struct {
        qint64 bytes;
        QString text;
    } cases[] = {{0, u"0 bytes"_s}, {999, u"999 bytes"_s}, {1'500'000, u"1.5 MB"_s}, {2'340'000'000, u"2.3 GB"_s}};
    for (const auto& c : cases)
        EXPECT_EQ((CloudUsageInfo{CloudProviderType::awsS3, c.bytes, 0, {}, kCacheNow}.formattedStorage()), c.text);
    QLocale::setDefault(previous);
}

TEST(VuroCloudUsage, DecodesTheUsageReply)
{
    const QByteArray full = R"({"objectCount":3,"totalBytes":4096,"quotaBytes":1073741824,"maxUploadBytes":104857600,)"
                            R"("uploadsToday":2,"dailyUploadLimit":50,"freeQuotaBytes":536870912,"plan":"free"})";
    const VuroCloudUsage expected{3, 4096, 1073741824, 104857600, 2, 50, 536870912};
    EXPECT_EQ(VuroCloudUsage::fromJson(full), expected);

    VuroCloudUsage withoutFree = expected;
    withoutFree.freeQuotaBytes.reset();
    const QByteArray base = R"({"objectCount":3,"totalBytes":4096,"quotaBytes":1073741824,"maxUploadBytes":104857600,"uploadsToday":2)";
    const struct {
        QByteArray json;
        std::optional<VuroCloudUsage> usage;
    } cases[] = {
        {base + R"(,"dailyUploadLimit":50})", withoutFree},
        {base + R"(,"dailyUploadLimit":50,"freeQuotaBytes":null})", withoutFree},
        {base + "}", std::nullopt},
        {base + R"(,"dailyUploadLimit":"50"})", std::nullopt},
        {base + R"(,"dailyUploadLimit":50.5})", std::nullopt},
        {base + R"(,"dailyUploadLimit":50,"freeQuotaBytes":"lots"})", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroCloudUsage::fromJson(c.json), c.usage) << c.json.constData();
}
