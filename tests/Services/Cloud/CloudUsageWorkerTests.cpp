#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Cloud/CloudUsageWorker.h"
#include "Platform/Core/Clock.h"
#include "Services/Network/CancellationToken.h"
#include "Services/Network/NetworkURLSession.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "support/CloudUsageStandIns.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestLogger.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kWorkerNow(QDate(2025, 3, 7), QTime(9, 30), QTimeZone::utc());

struct WorkerFixture {
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    TestLogger log;
    ManualClock clock{kWorkerNow};
    CloudUsageWorker worker{session, log, clock};

    std::expected<CloudUsageInfo, CloudError> measure(const CloudConfiguration& config)
    {
        std::optional<std::expected<CloudUsageInfo, CloudError>> result;
        worker.fetchUsage(config, u"AKIDEXAMPLE"_s, u"secret"_s, std::make_shared<CancellationToken>(),
                          [&](auto r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(std::unexpected(CloudError::invalidResponse()));
    }

    // The requests that were listings, and whether the last request read the lifecycle.
    std::vector<LoopbackHttpServer::Received> listings() const
    {
        std::vector<LoopbackHttpServer::Received> found;
        for (const auto& r : server.received)
            if (r.path.contains("list-type=2"))
                found.push_back(r);
        return found;
    }
    bool readLifecycle() const { return !server.received.empty() && server.received.back().path.endsWith("?lifecycle"); }
};

bool isLifecycle(const LoopbackHttpServer::Received& request)
{
    return request.path.endsWith("?lifecycle");
}

} // namespace

// Pages follow one another with the previous page's token, escaped whole, and the totals add up.
TEST(CloudUsageWorker, ListsEveryPageWithTheTokensEscaped)
{
    WorkerFixture f;
    const QString firstToken = u"1+page/two=="_s, secondToken = u"a+b/c=3"_s;
    f.server.script = [&](const LoopbackHttpServer::Received& request) -> LoopbackHttpServer::Reply {
        if (isLifecycle(request))
            return {200, CloudUsageXml::lifecycle({{u"didorazozavoru-auto-expire"_s, CloudUsageXml::expirationDays(7)}})};
        const QUrlQuery query(QUrl::fromEncoded("http://h" + request.path));
        const QString token = query.queryItemValue(u"continuation-token"_s, QUrl::FullyDecoded);
        if (token.isEmpty())
            return {200, CloudUsageXml::listing(std::vector<qint64>(1000, 1), firstToken)};
        if (token == firstToken)
            return {200, CloudUsageXml::listing(std::vector<qint64>(1000, 2), secondToken)};
        if (token == secondToken)
            return {200, CloudUsageXml::listing(std::vector<qint64>(500, 3))};
        return {400, "<Error><Code>InvalidArgument</Code></Error>"};
    };
    const auto usage = f.measure(loopbackStorage(f.server));
    ASSERT_TRUE(usage) << usage.error().description();
    EXPECT_EQ(usage->totalStorageBytes, 1000 * 1 + 1000 * 2 + 500 * 3);
    EXPECT_EQ(usage->objectCount, 2500);
    EXPECT_EQ(usage->lifecycleRuleDays, 7);
    EXPECT_EQ(usage->providerType, CloudProviderType::awsS3);
    EXPECT_EQ(usage->fetchedAt, kWorkerNow);

    const auto listings = f.listings();
    ASSERT_EQ(listings.size(), 3u);
    EXPECT_EQ(listings[0].path, "/dz-test?list-type=2&prefix=didorazozavoru/&max-keys=1000");
    EXPECT_TRUE(listings[1].path.endsWith("&continuation-token=1%2Bpage%2Ftwo%3D%3D")) << listings[1].path.constData();
    EXPECT_TRUE(listings[2].path.endsWith("&continuation-token=a%2Bb%2Fc%3D3")) << listings[2].path.constData();
    for (const auto& request : f.server.received) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QString()));
        EXPECT_TRUE(request.header("authorization").value_or("").startsWith("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20"));
        EXPECT_TRUE(request.body.isEmpty());
    }
    EXPECT_TRUE(f.readLifecycle());
}

// An empty prefix is one listing; a 404 counts as one too, and the lifecycle read still runs.
TEST(CloudUsageWorker, EmptyAndMissingPrefixesMeasureNothing)
{
    for (const int status : {200, 404}) {
        WorkerFixture f;
        f.server.script = [&](const LoopbackHttpServer::Received& request) -> LoopbackHttpServer::Reply {
            if (isLifecycle(request))
                return {404, "<Error><Code>NoSuchLifecycleConfiguration</Code></Error>"};
            return {status, status == 200 ? CloudUsageXml::listing({}) : "<Error><Code>NoSuchKey</Code></Error>"};
        };
        const auto usage = f.measure(loopbackStorage(f.server));
        ASSERT_TRUE(usage) << status;
        EXPECT_EQ(usage->totalStorageBytes, 0) << status;
        EXPECT_EQ(usage->objectCount, 0) << status;
        EXPECT_EQ(usage->lifecycleRuleDays, std::nullopt) << status;
        EXPECT_EQ(f.listings().size(), 1u) << status;
        EXPECT_TRUE(f.readLifecycle()) << status;
    }
}

// A refused listing is uploadFailed with the status and the text for the user, logged once.
TEST(CloudUsageWorker, RefusedListingsExplainThemselves)
{
    const struct {
        int status;
        QByteArray body;
        CloudProviderType type;
        QString message;
    } cases[] = {
        {403, "", CloudProviderType::awsS3, L10n::CloudUsage::missingBucketListPermission()},
        {400, "<Error><Code>AccessDenied</Code></Error>", CloudProviderType::awsS3, L10n::CloudUsage::missingBucketListPermission()},
        {400, "<Error><Code>SignatureDoesNotMatch</Code></Error>", CloudProviderType::cloudflareR2, L10n::CloudUsage::unauthorizedR2()},
        {400, "<Error><Code>SignatureDoesNotMatch</Code></Error>", CloudProviderType::awsS3, L10n::CloudUsage::unauthorizedGeneric()},
        {401, "", CloudProviderType::awsS3, L10n::CloudUsage::unauthorizedGeneric()},
        {500, "Internal Trouble", CloudProviderType::awsS3, u"ListObjectsV2 failed: Internal Trouble"_s},
        {500, "\xff\xfe", CloudProviderType::awsS3, u"ListObjectsV2 failed: "_s},
    };
    for (const auto& c : cases) {
        WorkerFixture f;
        f.server.status = c.status;
        f.server.reply = c.body;
        const auto usage = f.measure(loopbackStorage(f.server, c.type));
        ASSERT_FALSE(usage) << c.status << c.body.constData();
        EXPECT_EQ(usage.error().code, CloudError::Code::uploadFailed);
        EXPECT_EQ(usage.error().statusCode, c.status);
        EXPECT_EQ(usage.error().message, c.message) << c.body.constData();
        EXPECT_EQ(f.server.received.size(), 1u) << "no lifecycle read after a refusal";
        const QStringList logged = f.log.lines().filter(u"Cloud usage ListObjects request failed"_s);
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains(u"[ERR][CLOUD]"_s));
        EXPECT_TRUE(logged[0].contains(u"{provider=%1, responseBytes=%2, status=%3}"_s.arg(toRaw(c.type)).arg(c.body.size()).arg(c.status)))
            << logged[0];
    }
}

TEST(CloudUsageWorker, CountsOnlySizesThatAreIntegers)
{
    const QByteArray page = "<ListBucketResult><Contents><Size>abc</Size></Contents><Contents><Size></Size></Contents>"
                            "<Contents><Size> 12\n</Size></Contents><Contents><Size>+3</Size></Contents>"
                            "<Contents><Size>9223372036854775808</Size></Contents><Contents><Size>1.5</Size></Contents>"
                            "<NextContinuationToken>  </NextContinuationToken></ListBucketResult>";
    const CloudUsageWorker::ListingPage parsed = CloudUsageWorker::parseListObjectsV2(page);
    EXPECT_EQ(parsed.totalSize, 15);
    EXPECT_EQ(parsed.objectCount, 2);
    EXPECT_EQ(parsed.nextContinuationToken, std::nullopt);

    // A document broken midway keeps what came before the fault.
    const CloudUsageWorker::ListingPage broken =
        CloudUsageWorker::parseListObjectsV2("<ListBucketResult><Contents><Size>5</Size></Contents><Contents><Size>7</Si");
    EXPECT_EQ(broken.totalSize, 5);
    EXPECT_EQ(broken.objectCount, 1);
}

TEST(CloudUsageWorker, NormalisesTheEndpoint)
{
    const struct {
        CloudProviderType type;
        QString region;
        std::optional<QString> endpoint;
        CloudUsageWorker::RequestContext context;
    } cases[] = {
        {CloudProviderType::awsS3, u"  "_s, std::nullopt, {u"https://s3.us-east-1.amazonaws.com"_s, u"us-east-1"_s}},
        {CloudProviderType::awsS3, u" eu-west-2\n"_s, u" "_s, {u"https://s3.eu-west-2.amazonaws.com"_s, u"eu-west-2"_s}},
        {CloudProviderType::awsS3, u"us-east-1"_s, u"minio.example:9000//"_s, {u"https://minio.example:9000"_s, u"us-east-1"_s}},
        {CloudProviderType::awsS3, u"us-east-1"_s, u"HTTP://Minio.Example/"_s, {u"HTTP://Minio.Example"_s, u"us-east-1"_s}},
        {CloudProviderType::cloudflareR2, u"weur"_s, u" https://acct.r2.cloudflarestorage.com "_s,
         {u"https://acct.r2.cloudflarestorage.com"_s, u"auto"_s}},
    };
    for (const auto& c : cases) {
        CloudConfiguration config;
        config.providerType = c.type;
        config.region = c.region;
        config.endpoint = c.endpoint;
        const auto context = CloudUsageWorker::makeRequestContext(config);
        EXPECT_EQ(context.endpoint, c.context.endpoint) << c.endpoint.value_or(u"none"_s);
        EXPECT_EQ(context.region, c.context.region) << c.region;
    }

    // A scheme in capitals is kept and reached, with one slash before the bucket.
    WorkerFixture f;
    f.server.script = [](const LoopbackHttpServer::Received&) { return LoopbackHttpServer::Reply{200, CloudUsageXml::listing({4})}; };
    CloudConfiguration config = loopbackStorage(f.server);
    config.endpoint = u"HTTP://127.0.0.1:%1//"_s.arg(f.server.port());
    ASSERT_TRUE(f.measure(config));
    EXPECT_TRUE(f.server.received.front().path.startsWith("/dz-test?list-type=2"));
}

TEST(CloudUsageWorker, ReadsTheDaysOfTheAutoExpireRule)
{
    using CloudUsageXml::expirationDays;
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> rules;
        std::optional<qint64> days;
    } cases[] = {
        {"other and ours", {{u"archive"_s, expirationDays(3)}, {u"didorazozavoru-auto-expire"_s, expirationDays(14)}}, 14},
        {"ours before another", {{u"didorazozavoru-auto-expire"_s, expirationDays(14)}, {u"archive"_s, expirationDays(3)}}, 14},
        {"only another", {{u"archive"_s, expirationDays(3)}}, std::nullopt},
        {"ours by date", {{u"didorazozavoru-auto-expire"_s, u"<Expiration><Date>2030-01-01T00:00:00Z</Date></Expiration>"_s}},
         std::nullopt},
        {"legacy id", {{u"vuroscreenshot-auto-expire"_s, expirationDays(30)}}, 30},
        {"id in another case", {{u"DidoRazozavoru-Auto-Expire"_s, expirationDays(5)}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudUsageWorker::parseAutoExpireDays(CloudUsageXml::lifecycle(c.rules)), c.days) << c.name;
    EXPECT_EQ(CloudUsageWorker::parseAutoExpireDays("not xml"), std::nullopt);
}

// A cancelled measurement aborts its request and ends cancelled.
TEST(CloudUsageWorker, CancellationEndsTheMeasurement)
{
    WorkerFixture f;
    auto token = std::make_shared<CancellationToken>();
    std::optional<std::expected<CloudUsageInfo, CloudError>> result;
    f.worker.fetchUsage(loopbackStorage(f.server), u"AKIDEXAMPLE"_s, u"secret"_s, token, [&](auto r) { result = std::move(r); });
    token->cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error().code, CloudError::Code::networkError);
    EXPECT_TRUE(result->error().cancelled);
}

// Against a real S3-compatible server: objects under the prefix are counted, others not, over
// more than one page.
TEST(CloudUsageWorker, MeasuresARealBucket)
{
    const QByteArray url = qgetenv("DZ_S3RVER_URL");
    if (url.isEmpty()) {
        if (qEnvironmentVariableIntValue("DZ_REQUIRE_SESSION") == 1)
            FAIL() << "DZ_S3RVER_URL is not set";
        GTEST_SKIP() << "DZ_S3RVER_URL is not set";
    }
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    TestLogger log;
    ManualClock clock(kWorkerNow);
    CloudUsageWorker worker(session, log, clock);

    // A bucket of this test's own, so other tests' uploads do not count.
    const QString bucket = u"dz-usage-%1"_s.arg(QDateTime::currentMSecsSinceEpoch());
    int outstanding = 0, failures = 0;
    const auto put = [&](const QString& path, const QByteArray& body) {
        URLRequest request;
        request.request.setUrl(QUrl(QString::fromUtf8(url) + u'/' + bucket + path));
        request.method = "PUT";
        request.body = body;
        auto signedRequest = AWSV4Signer::sign(request, u"S3RVER"_s, u"S3RVER"_s, u"us-east-1"_s, u"s3"_s,
                                               AWSV4Signer::sha256Hex(QByteArrayView(body)));
        ASSERT_TRUE(signedRequest);
        ++outstanding;
        session.data(*signedRequest, [&](URLSessionProtocol::Result r) {
            --outstanding;
            failures += !r || r->statusCode != 200;
        });
    };
    put(QString(), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return outstanding == 0; }, 20000));
    ASSERT_EQ(failures, 0) << "bucket not created";
    const int objects = CloudUsageWorker::pageSize + 1;
    for (int i = 0; i < objects; ++i)
        put(u"/didorazozavoru/%1.png"_s.arg(i), QByteArray(1 + i % 3, 'x'));
    put(u"/elsewhere/outside.png"_s, QByteArray(100, 'y'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outstanding == 0; }, 60000));
    ASSERT_EQ(failures, 0);

    CloudConfiguration config;
    config.bucket = bucket;
    config.region = u"us-east-1"_s;
    config.endpoint = QString::fromUtf8(url);
    std::optional<std::expected<CloudUsageInfo, CloudError>> result;
    worker.fetchUsage(config, u"S3RVER"_s, u"S3RVER"_s, std::make_shared<CancellationToken>(), [&](auto r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));
    ASSERT_TRUE(*result) << result->error().description();
    qint64 bytes = 0;
    for (int i = 0; i < objects; ++i)
        bytes += 1 + i % 3;
    EXPECT_EQ((*result)->objectCount, objects);
    EXPECT_EQ((*result)->totalStorageBytes, bytes);
}
