#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Services/Network/NetworkURLSession.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "support/CloudUsageStandIns.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestLogger.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2025, 3, 7), QTime(9, 30), QTimeZone::utc());
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

struct ServiceFixture {
    UserDefaults defaults{QString()};
    TestLogger log;
    ManualClock clock{kNow};
    FakeUsageConfiguration configuration;
    HeldHostedUsage hosted;
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession network{manager};
    std::unique_ptr<CloudUsageService> service;

    ServiceFixture() { configuration.config = loopbackStorage(server); }

    CloudUsageService& start(URLSessionProtocol* session = nullptr)
    {
        service = std::make_unique<CloudUsageService>(defaults, log, clock, configuration, hosted,
                                                      session ? *session : network);
        return *service;
    }

    // A cached measurement of the configured storage, `age` seconds old.
    CloudUsageInfo storeCached(qint64 age, qint64 bytes = 100, CloudProviderType type = CloudProviderType::awsS3)
    {
        CloudConfiguration config = *configuration.config;
        config.providerType = type;
        const CloudUsageInfo info{type, bytes, 1, std::nullopt, kNow.addSecs(-age)};
        defaults.set(CloudUsageCache::defaultsKey,
                     *CloudUsageCacheEntry{1, CloudUsageCache::makeConfigFingerprint(config), info}.toJson());
        return info;
    }

    // Answers listings with `sizes` on one page and the lifecycle read with `lifecycleStatus`.
    void answerListing(const std::vector<qint64>& sizes, int lifecycleStatus = 500)
    {
        server.script = [=](const LoopbackHttpServer::Received& request) -> LoopbackHttpServer::Reply {
            if (request.path.endsWith("?lifecycle"))
                return {lifecycleStatus, "<Error/>"};
            return {200, CloudUsageXml::listing(sizes)};
        };
    }

    int listings() const
    {
        return int(std::count_if(server.received.begin(), server.received.end(),
                                 [](const auto& r) { return r.path.contains("list-type=2"); }));
    }

    void fetch(bool force)
    {
        bool done = false;
        service->fetchUsage(force, [&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    }
};

} // namespace

TEST(CloudUsageService, MeasuresNothingWithoutASetUp)
{
    CloudConfiguration drive;
    drive.providerType = CloudProviderType::googleDrive;
    const struct {
        const char* name;
        std::optional<CloudConfiguration> config;
        QString accessKey;
        std::optional<QString> error;
        QString logged;
    } cases[] = {
        {"no configuration", std::nullopt, u"AK"_s, L10n::CloudUsage::notConfigured(),
         u"Cloud usage fetch skipped; configuration missing"_s},
        {"Google Drive", drive, u"AK"_s, std::nullopt, QString()},
        {"blank access key", CloudConfiguration{}, u" \t\n"_s, L10n::CloudUsage::notConfigured(),
         u"Cloud usage fetch skipped; credentials unavailable {hasEndpoint=false, provider=aws_s3}"_s},
    };
    for (const auto& c : cases) {
        ServiceFixture f;
        f.storeCached(0);
        f.configuration.config = c.config;
        f.configuration.accessKey = c.accessKey;
        CloudUsageService& service = f.start();
        int loadingChanges = 0;
        QObject::connect(&service, &CloudUsageService::isLoadingChanged, [&] { ++loadingChanges; });
        f.fetch(true);
        EXPECT_EQ(service.usageInfo(), std::nullopt) << c.name;
        EXPECT_EQ(service.error(), c.error) << c.name;
        EXPECT_EQ(loadingChanges, 0) << c.name;
        EXPECT_TRUE(f.server.received.empty()) << c.name;
        const QStringList lines = f.log.lines();
        if (c.logged.isEmpty())
            EXPECT_TRUE(lines.isEmpty()) << c.name << ": " << lines.join(u'\n');
        else
            EXPECT_EQ(lines.filter(u"[WRN][CLOUD]"_s).filter(c.logged).size(), 1) << c.name << ": " << lines.join(u'\n');
    }
}

TEST(CloudUsageService, ServesAFreshCacheUnlessForced)
{
    ServiceFixture f;
    const CloudUsageInfo cached = f.storeCached(600);
    f.answerListing({10, 20});
    CloudUsageService& service = f.start();
    EXPECT_EQ(service.usageInfo(), std::nullopt) << "nothing shown before asked";

    f.fetch(false);
    EXPECT_EQ(service.usageInfo(), cached);
    EXPECT_EQ(f.listings(), 0);
    EXPECT_EQ(f.log.lines().filter(u"Cloud usage served from fresh cache"_s).size(), 1);

    std::vector<std::optional<CloudUsageInfo>> shown;
    QObject::connect(&service, &CloudUsageService::usageInfoChanged, [&] { shown.push_back(service.usageInfo()); });
    service.invalidateCache();
    f.storeCached(600);
    f.fetch(true);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], cached) << "the cached numbers first";
    const CloudUsageInfo measured{CloudProviderType::awsS3, 30, 2, std::nullopt, kNow};
    EXPECT_EQ(shown[2], measured);
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(service.error(), std::nullopt);
    EXPECT_EQ(f.listings(), 1);
    EXPECT_EQ(CloudUsageCacheEntry::fromJson(*f.defaults.data(CloudUsageCache::defaultsKey))->info, measured);
    const QStringList lines = f.log.lines();
    EXPECT_EQ(lines.filter(u"Cloud usage fetch started {forceRefresh=true, hasEndpoint=true, provider=aws_s3}"_s).size(), 1);
    EXPECT_EQ(lines.filter(u"Cloud usage fetch completed {lifecycleDays=none, objectCount=2, provider=aws_s3, storageBytes=30}"_s).size(), 1)
        << lines.join(u'\n');
}

// A second call while a measurement runs joins it: one listing, and both return once it has
// published.
TEST(CloudUsageService, JoinsTheMeasurementInFlight)
{
    ServiceFixture f;
    f.answerListing({5, 6, 7}, 404);
    CloudUsageService& service = f.start();
    std::vector<std::optional<CloudUsageInfo>> seenWhenDone;
    service.fetchUsage(true, [&] { seenWhenDone.push_back(service.usageInfo()); });
    EXPECT_TRUE(service.isLoading());
    service.fetchUsage(true, [&] { seenWhenDone.push_back(service.usageInfo()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seenWhenDone.size() == 2; }, 20000));
    const CloudUsageInfo measured{CloudProviderType::awsS3, 18, 3, std::nullopt, kNow};
    EXPECT_EQ(seenWhenDone[0], measured);
    EXPECT_EQ(seenWhenDone[1], measured);
    EXPECT_EQ(f.listings(), 1);
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(f.log.lines().filter(u"Cloud usage fetch joined in-flight request"_s).size(), 1);
}

TEST(CloudUsageService, ShowsWhyAMeasurementFailed)
{
    for (const bool cached : {true, false}) {
        ServiceFixture f;
        const std::optional<CloudUsageInfo> old = cached ? std::optional(f.storeCached(3600)) : std::nullopt;
        f.server.status = 403;
        f.server.reply = "<Error><Code>AccessDenied</Code></Error>";
        CloudUsageService& service = f.start();
        f.fetch(true);
        EXPECT_EQ(service.usageInfo(), old);
        EXPECT_EQ(service.error(), cached ? L10n::CloudUsage::couldntRefreshShowingCached()
                                          : L10n::CloudUsage::missingBucketListPermission());
        EXPECT_FALSE(service.isLoading());
        const QStringList failed = f.log.lines().filter(u"Cloud usage fetch failed: "_s);
        ASSERT_EQ(failed.size(), 1);
        EXPECT_TRUE(failed[0].contains(u"[ERR][CLOUD]"_s) && failed[0].contains(u"code=0, domain=CloudError, hasEndpoint=true"_s))
            << failed[0];
    }

    // A transport failure shows the transport's own text.
    ServiceFixture f;
    f.server.close();
    CloudUsageService& service = f.start();
    f.fetch(true);
    ASSERT_TRUE(service.error());
    EXPECT_TRUE(service.error()->startsWith(u"The network request failed"_s)) << *service.error();
}

// An invalidated measurement publishes nothing, even when its answer still arrives, and leaves the
// next measurement's state alone.
TEST(CloudUsageService, InvalidationSilencesTheMeasurementInFlight)
{
    ServiceFixture f;
    HeldSession held;
    CloudUsageService& service = f.start(&held);
    bool firstDone = false, secondDone = false;
    service.fetchUsage(true, [&] { firstDone = true; });
    ASSERT_EQ(held.pending.size(), 1u);
    EXPECT_TRUE(service.isLoading());

    service.invalidateCache();
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(service.usageInfo(), std::nullopt);
    EXPECT_FALSE(f.defaults.hasStoredValue(CloudUsageCache::defaultsKey));

    service.fetchUsage(true, [&] { secondDone = true; });
    ASSERT_EQ(held.pending.size(), 2u);
    EXPECT_TRUE(service.isLoading());

    held.answer(0, 200, CloudUsageXml::listing({1000}));  // the first listing, already on its way
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.pending.size() == 2; }, 20000));
    EXPECT_TRUE(held.pending[1].request.request.url().toString().endsWith(u"?lifecycle"_s));
    held.answer(1, 404);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 20000));
    EXPECT_EQ(service.usageInfo(), std::nullopt);
    EXPECT_TRUE(service.isLoading()) << "the second measurement still runs";
    EXPECT_FALSE(f.defaults.hasStoredValue(CloudUsageCache::defaultsKey));
    EXPECT_EQ(f.log.lines().filter(u"Cloud usage fetch cancelled {hasEndpoint=true, provider=aws_s3}"_s).size(), 1);

    held.answer(0, 200, CloudUsageXml::listing({7}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.pending.size() == 1; }, 20000));
    held.answer(0, 404);
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondDone; }, 20000));
    EXPECT_EQ(service.usageInfo(), (CloudUsageInfo{CloudProviderType::awsS3, 7, 1, std::nullopt, kNow}));
    EXPECT_FALSE(service.isLoading());
    EXPECT_EQ(f.log.lines().filter(u"Cloud usage fetch completed"_s).size(), 1);
}

TEST(CloudUsageService, EstimatesTheMonthlyCost)
{
    const struct {
        CloudProviderType type;
        std::optional<qint64> bytes;
        QString cost;
    } cases[] = {
        {CloudProviderType::awsS3, std::nullopt, u"—"_s},
        {CloudProviderType::awsS3, 0, L10n::CloudUsage::freeTier()},
        {CloudProviderType::awsS3, 5 * kGiB, L10n::CloudUsage::freeTier()},
        {CloudProviderType::awsS3, 5 * kGiB + 1, u"< $0.01"_s},
        {CloudProviderType::awsS3, 15 * kGiB, u"$0.23"_s},
        {CloudProviderType::cloudflareR2, 10 * kGiB, L10n::CloudUsage::freeTier()},
        {CloudProviderType::cloudflareR2, 20 * kGiB, u"$0.15"_s},
    };
    for (const auto& c : cases) {
        ServiceFixture f;
        f.configuration.config->providerType = c.type;
        if (c.bytes)
            f.storeCached(0, *c.bytes, c.type);
        CloudUsageService& service = f.start();
        service.hydrateCachedUsageIfAvailable();
        EXPECT_EQ(service.usageInfo().has_value(), c.bytes.has_value());
        EXPECT_EQ(service.estimatedMonthlyCost(), c.cost) << toRaw(c.type).toString() << " " << c.bytes.value_or(-1);
    }
}

// Hydration shows a cached usage of any age and says whether it was fresh; it never measures.
TEST(CloudUsageService, HydratesFromTheCache)
{
    for (const qint64 age : {600, 601}) {
        ServiceFixture f;
        const CloudUsageInfo cached = f.storeCached(age);
        CloudUsageService& service = f.start();
        service.hydrateCachedUsageIfAvailable();
        EXPECT_EQ(service.usageInfo(), cached);
        EXPECT_TRUE(f.server.received.empty());
        const QString hydrated = age <= 600 ? u"true"_s : u"false"_s;
        EXPECT_EQ(f.log.lines().filter(u"Cloud usage cache hydration checked {hasEndpoint=true, hydrated=%1"_s.arg(hydrated)).size(), 1);
    }
}

TEST(CloudUsageService, ReadsTheHostedUsageOnceAtATime)
{
    ServiceFixture f;
    CloudUsageService& service = f.start();
    bool firstDone = false, secondDone = false;
    service.fetchVuroCloudUsage([&] { firstDone = true; });
    service.fetchVuroCloudUsage([&] { secondDone = true; });
    EXPECT_TRUE(service.isLoadingVuroCloudUsage());
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondDone; }, 20000));
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(f.hosted.requests, 1);

    const VuroCloudUsage record{3, 4096, 1 << 30, 100 << 20, 2, 50, std::nullopt};
    f.hosted.answer(record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 20000));
    EXPECT_EQ(service.vuroCloudUsage(), record);
    EXPECT_EQ(service.vuroCloudUsageFetchedAt(), kNow);
    EXPECT_FALSE(service.isLoadingVuroCloudUsage());

    // A failure keeps the last record and its date and says why; the next success clears that.
    f.clock.advance(60'000);
    bool done = false;
    service.fetchVuroCloudUsage([&] { done = true; });
    f.hosted.answer(std::unexpected(CloudError::rateLimited()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_EQ(service.vuroCloudUsage(), record);
    EXPECT_EQ(service.vuroCloudUsageFetchedAt(), kNow);
    EXPECT_EQ(service.vuroCloudUsageError(), CloudError::rateLimited().description());
    EXPECT_EQ(f.log.lines().filter(u"Vuro Cloud usage fetch failed: "_s + CloudError::rateLimited().description()).size(), 1);

    done = false;
    service.fetchVuroCloudUsage([&] { done = true; });
    f.hosted.answer(record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_EQ(service.vuroCloudUsageError(), std::nullopt);
    EXPECT_EQ(service.vuroCloudUsageFetchedAt(), kNow.addSecs(60));
}
