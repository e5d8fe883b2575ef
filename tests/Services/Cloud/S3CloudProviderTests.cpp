#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Cloud/LifecycleXMLParser.h"
#include "Services/Cloud/R2CloudProvider.h"
#include "Services/Cloud/S3CloudProvider.h"
#include "Services/Network/NetworkURLSession.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "support/CloudAwait.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingMultipartUploader.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kProviderNow(QDate(2024, 1, 5), QTime(9, 30), QTimeZone::utc());  // 1704447000

// Runs each wait's call on the next turn of the event loop and keeps the waits asked for.
struct NextTurnScheduler final : DelayScheduler {
    struct Call final : ScheduledCall {
        void cancel() override { cancelled = true; }
        bool cancelled = false;
    };
    std::vector<std::chrono::milliseconds> waits;
    std::shared_ptr<ScheduledCall> after(std::chrono::milliseconds delay, std::function<void()> call, QObject* = nullptr) override
    {
        waits.push_back(delay);
        auto scheduled = std::make_shared<Call>();
        QTimer::singleShot(0, [scheduled, call = std::move(call)] {
            if (!scheduled->cancelled)
                call();
        });
        return scheduled;
    }
};

// A provider over a scripted loopback server, with a recording multipart uploader.
struct ScriptedS3 {
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    ManualClock clock{kProviderNow};
    NextTurnScheduler scheduler;
    std::shared_ptr<RecordingMultipartUploader::Log> multipart = std::make_shared<RecordingMultipartUploader::Log>();
    QTemporaryDir dir;

    CloudConfiguration config() const
    {
        CloudConfiguration config;
        config.bucket = u"dz-bucket"_s;
        config.region = u"eu-west-1"_s;
        config.endpoint = server.url(QString()).toString();
        return config;
    }
    S3CloudProvider provider(const CloudConfiguration& config)
    {
        return S3CloudProvider(config, u"AKID"_s, u"SECRET"_s, session, RecordingMultipartUploader::factory(multipart), clock, scheduler);
    }
    S3CloudProvider provider() { return provider(config()); }
    QString file(const QString& name, const QByteArray& contents) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }
};

QString bodyOf(const LoopbackHttpServer::Received& request)
{
    return QString::fromUtf8(request.body);
}

} // namespace

TEST(S3CloudProvider, ObjectKeysCarryTimeRandomPartAndTheName)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    const struct {
        QString fileName;
        QString pattern;
    } cases[] = {
        {u"Screen Shot 2024.PNG"_s, u"^didorazozavoru/1704447000-[0-9a-f]{8}-screen-shot-2024\\.PNG$"_s},
        {u"notes"_s, u"^didorazozavoru/1704447000-[0-9a-f]{8}-notes\\.$"_s},
        {u"Archive.Tar.GZ"_s, u"^didorazozavoru/1704447000-[0-9a-f]{8}-archive\\.tar\\.GZ$"_s},
    };
    for (const auto& c : cases) {
        const QString key = provider.reserveObjectKey(c.fileName, u"image/png"_s).value_or(QString());
        EXPECT_TRUE(QRegularExpression(c.pattern).match(key).hasMatch()) << c.fileName << " -> " << key;
    }
    EXPECT_NE(provider.reserveObjectKey(u"a.png"_s, {}), provider.reserveObjectKey(u"a.png"_s, {}));
}

TEST(S3CloudProvider, PublicLinks)
{
    ScriptedS3 s3;
    const QString key = u"didorazozavoru/1-abc-shot.png"_s;
    const struct {
        std::optional<QString> endpoint;
        QString region;
        std::optional<QString> customDomain;
        QString link;
    } cases[] = {
        {u"https://acc.r2.example"_s, u"auto"_s, u"cdn.example.com"_s, u"https://cdn.example.com/"_s + key},
        {u"https://acc.r2.example"_s, u"auto"_s, u"http://cdn.example.com/files"_s, u"http://cdn.example.com/files/"_s + key},
        {u"https://acc.r2.example"_s, u"auto"_s, u""_s, u"https://acc.r2.example/dz-bucket/"_s + key},
        {u"http://127.0.0.1:9000"_s, u"auto"_s, std::nullopt, u"http://127.0.0.1:9000/dz-bucket/"_s + key},
        {std::nullopt, u"eu-west-1"_s, std::nullopt, u"https://s3.eu-west-1.amazonaws.com/dz-bucket/"_s + key},
        {u""_s, u""_s, std::nullopt, u"https://s3.us-east-1.amazonaws.com/dz-bucket/"_s + key},
    };
    for (const auto& c : cases) {
        CloudConfiguration config = s3.config();
        config.endpoint = c.endpoint;
        config.region = c.region;
        config.customDomain = c.customDomain;
        EXPECT_EQ(s3.provider(config).generatePublicURL(key).toString(), c.link) << c.customDomain.value_or(u"(none)"_s);
    }
}

TEST(S3CloudProvider, KeysWithUrlCharactersStayOnePath)
{
    ScriptedS3 s3;
    const QString key = u"didorazozavoru/a b+c%d#e?f (1) é.png"_s;
    const QUrl link = s3.provider().generatePublicURL(key);
    EXPECT_FALSE(link.hasQuery());
    EXPECT_FALSE(link.hasFragment());
    EXPECT_EQ(link.path(QUrl::FullyDecoded), u"/dz-bucket/"_s + key);
    EXPECT_EQ(link.path(QUrl::FullyEncoded), u"/dz-bucket/didorazozavoru/a%20b%2Bc%25d%23e%3Ff%20%281%29%20%C3%A9.png"_s);
}

TEST(S3CloudProvider, UploadIsOneSignedStreamedPut)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    const QByteArray contents(4096, 'x');
    const QString path = s3.file(u"Shot.png"_s, contents);
    const struct {
        CloudExpireTime expireTime;
        std::optional<QByteArray> cacheControl;
    } cases[] = {{CloudExpireTime::permanent, std::nullopt}, {CloudExpireTime::oneDay, "public, max-age=86400"}};
    for (const auto& c : cases) {
        double lastProgress = 0;
        const auto result = awaitUpload([&](auto done) {
            provider.upload(path, u"image/png"_s, c.expireTime, CloudUploadDestination::reserved(u"didorazozavoru/k.png"_s),
                            [&](double f) { lastProgress = f; }, done);
        });
        ASSERT_TRUE(result.has_value()) << result.error().description();
        const auto& put = s3.server.received.back();
        EXPECT_EQ(put.method, "PUT");
        EXPECT_EQ(put.path, "/dz-bucket/didorazozavoru/k.png");
        EXPECT_EQ(put.body, contents);
        EXPECT_EQ(put.header("Content-Type"), "image/png");
        EXPECT_EQ(put.header("Content-Length"), "4096");
        EXPECT_EQ(put.header("Cache-Control"), c.cacheControl);
        EXPECT_EQ(put.header("x-amz-content-sha256"), "UNSIGNED-PAYLOAD");
        EXPECT_TRUE(put.header("Authorization").value_or("").contains("/eu-west-1/s3/aws4_request,"));
        EXPECT_EQ(put.header("Authorization").value_or("").contains("SignedHeaders=cache-control;"), c.cacheControl.has_value());
        EXPECT_EQ(result->key, u"didorazozavoru/k.png"_s);
        EXPECT_EQ(result->publicURL, s3.server.url(u"/dz-bucket/didorazozavoru/k.png"_s));
        EXPECT_EQ(result->fileSize, 4096);
        EXPECT_EQ(result->uploadedAt, kProviderNow);
        EXPECT_EQ(lastProgress, 1.0);
    }
    const auto fresh = awaitUpload([&](auto done) {
        provider.upload(path, u"image/png"_s, CloudExpireTime::sevenDays, CloudUploadDestination::newObject(), {}, done);
    });
    ASSERT_TRUE(fresh.has_value());
    EXPECT_TRUE(fresh->key.startsWith(u"didorazozavoru/1704447000-"_s) && fresh->key.endsWith(u"-shot.png"_s)) << fresh->key;
    EXPECT_EQ(s3.server.received.back().path, "/dz-bucket/" + fresh->key.toUtf8());
}

TEST(S3CloudProvider, UploadFailures)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    const QString path = s3.file(u"a.png"_s, "data");
    const struct {
        const char* name;
        int status;
        QByteArray body;
        QString message;
    } cases[] = {
        {"refused with the storage's message", 403,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>AccessDenied</Code><Message>Access &amp; more denied</Message>"
         "<RequestId>4442587FB7D0A2F9</RequestId></Error>",
         u"Access & more denied"_s},
        {"refused with a code alone", 403, "<Error><Code>AccessDenied</Code></Error>", u"AccessDenied"_s},
        {"refused with plain text", 400, "bad request", u"bad request"_s},
        {"refused, body not UTF-8", 403, "\xff\xfe\xfd", u"No response body"_s},
        {"server error after its retries", 500, "", u"No response body"_s},
    };
    for (const auto& c : cases) {
        s3.server.status = c.status;
        s3.server.reply = c.body;
        const auto result = awaitUpload([&](auto done) {
            provider.upload(path, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, done);
        });
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error().code, CloudError::Code::uploadFailed) << c.name;
        EXPECT_EQ(result.error().statusCode, c.status) << c.name;
        EXPECT_EQ(result.error().message, c.message) << c.name;
    }
}

// S3 asks for 500 and 503 (SlowDown) to be sent again with growing waits; other failures are
// answered at once. The last answer counts.
TEST(S3CloudProvider, InternalErrorsAndSlowDownAreSentAgainWithGrowingWaits)
{
    using std::chrono::milliseconds;
    const QByteArray slowDown = "<Error><Code>SlowDown</Code><Message>Please reduce your request rate.</Message></Error>";
    const QByteArray internal = "<Error><Code>InternalError</Code><Message>We encountered an internal error. Please try again."
                                "</Message></Error>";
    const struct {
        const char* name;
        QList<LoopbackHttpServer::Reply> replies;  // in turn; the last one repeats
        std::size_t requests;
        std::vector<milliseconds> waits;
        QString error;  // empty: success
    } cases[] = {
        {"slow down twice, then stored", {{503, slowDown}, {503, slowDown}, {200, {}}}, 3, {milliseconds(500), milliseconds(1000)}, {}},
        {"internal error throughout", {{500, internal}}, 4, {milliseconds(500), milliseconds(1000), milliseconds(2000)},
         u"Upload failed (HTTP 500): We encountered an internal error. Please try again."_s},
        {"not implemented is not sent again", {{501, {}}}, 1, {}, u"Upload failed (HTTP 501): No response body"_s},
        {"refused is not sent again", {{403, {}}}, 1, {}, u"Upload failed (HTTP 403): No response body"_s},
    };
    for (const auto& c : cases) {
        ScriptedS3 s3;
        S3CloudProvider provider = s3.provider();
        const QString path = s3.file(u"a.png"_s, "data");
        std::size_t turn = 0;
        s3.server.script = [&](const LoopbackHttpServer::Received&) {
            return c.replies[qsizetype(std::min<std::size_t>(turn++, std::size_t(c.replies.size()) - 1))];
        };
        const auto uploaded = awaitUpload([&](auto done) {
            provider.upload(path, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, done);
        });
        EXPECT_EQ(uploaded.has_value() ? QString() : uploaded.error().description(), c.error) << c.name;
        EXPECT_EQ(s3.server.received.size(), c.requests) << c.name;
        for (const auto& request : s3.server.received)
            EXPECT_EQ(request.body, "data") << c.name;
        EXPECT_EQ(s3.scheduler.waits, c.waits) << c.name;

        // The bucket's requests the same way: a delete here.
        s3.server.received.clear();
        s3.scheduler.waits.clear();
        turn = 0;
        const auto deleted = awaitDone([&](auto done) { provider.deleteObject(u"didorazozavoru/a.png"_s, done); });
        EXPECT_EQ(deleted.has_value(), c.error.isEmpty()) << c.name;
        EXPECT_EQ(s3.server.received.size(), c.requests) << c.name;
        EXPECT_EQ(s3.scheduler.waits, c.waits) << c.name;
    }
}

TEST(S3CloudProvider, UploadWithoutAReadableFileFailsBeforeAnyRequest)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    for (const QString& path : {s3.dir.filePath(u"missing.png"_s), s3.dir.path()}) {
        const auto result = awaitUpload([&](auto done) {
            provider.upload(path, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, done);
        });
        ASSERT_FALSE(result.has_value()) << path;
        EXPECT_EQ(result.error().code, CloudError::Code::fileNotFound) << path;
    }
    EXPECT_TRUE(s3.server.received.empty());
}

TEST(S3CloudProvider, TransportFailureAndBadEndpoint)
{
    ScriptedS3 s3;
    const QString path = s3.file(u"a.png"_s, "data");
    S3CloudProvider unreachable = s3.provider();
    s3.server.close();
    const auto failed = awaitUpload([&](auto done) {
        unreachable.upload(path, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, done);
    });
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, CloudError::Code::networkError);

    CloudConfiguration bad = s3.config();
    bad.endpoint = u"not a url"_s;
    S3CloudProvider provider = s3.provider(bad);
    const auto unsigned_ = awaitUpload([&](auto done) {
        provider.upload(path, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, done);
    });
    ASSERT_FALSE(unsigned_.has_value());
    EXPECT_EQ(unsigned_.error().code, CloudError::Code::signingFailed);
    const auto notValidated = awaitDone([&](auto done) { provider.validate(done); });
    ASSERT_FALSE(notValidated.has_value());
    EXPECT_EQ(notValidated.error().code, CloudError::Code::signingFailed);
}

TEST(S3CloudProvider, OnlyFilesOverFiftyMebibytesGoToTheMultipartUploader)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    ASSERT_EQ(s3.multipart->built.size(), 1u);
    EXPECT_EQ(s3.multipart->built[0].region, u"eu-west-1"_s);
    EXPECT_EQ(s3.multipart->built[0].bucket, u"dz-bucket"_s);
    EXPECT_EQ(s3.multipart->built[0].endpoint, s3.server.url(QString()));
    EXPECT_EQ(s3.multipart->built[0].partSize, 10'485'760);

    const QString path = s3.dir.filePath(u"big.mov"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(S3CloudProvider::singleRequestLimit + 1));
    file.close();
    const auto result = awaitUpload([&](auto done) {
        provider.upload(path, u"video/quicktime"_s, CloudExpireTime::threeDays, CloudUploadDestination::overwrite(u"k.mov"_s), {},
                        done);
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->publicURL, QUrl(u"https://multipart.invalid/k.mov"_s));
    ASSERT_EQ(s3.multipart->calls.size(), 1u);
    EXPECT_EQ(s3.multipart->calls[0].filePath, path);
    EXPECT_EQ(s3.multipart->calls[0].key, u"k.mov"_s);
    EXPECT_EQ(s3.multipart->calls[0].contentType, u"video/quicktime"_s);
    EXPECT_EQ(s3.multipart->calls[0].expireTime, CloudExpireTime::threeDays);
    EXPECT_TRUE(s3.server.received.empty());
}

TEST(S3CloudProvider, ValidateAndDeleteStatuses)
{
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    const struct {
        int status;
        std::optional<CloudError> validate;
        std::optional<CloudError> remove;
    } cases[] = {
        {200, std::nullopt, std::nullopt},
        {204, std::nullopt, std::nullopt},
        {301, CloudError::uploadFailed(301, u"Bucket validation failed"_s), CloudError::uploadFailed(301, u"Delete failed: denied"_s)},
        {403, CloudError::invalidCredentials(), CloudError::uploadFailed(403, u"Delete failed: denied"_s)},
        {404, CloudError::uploadFailed(404, u"Bucket validation failed"_s), std::nullopt},
        {500, CloudError::uploadFailed(500, u"Bucket validation failed"_s), CloudError::uploadFailed(500, u"Delete failed: denied"_s)},
    };
    s3.server.reply = "denied";
    for (const auto& c : cases) {
        s3.server.status = c.status;
        const auto validated = awaitDone([&](auto done) { provider.validate(done); });
        EXPECT_EQ(s3.server.received.back().method, "HEAD");
        EXPECT_EQ(s3.server.received.back().path, "/dz-bucket");
        EXPECT_EQ(validated.has_value() ? QString() : validated.error().description(),
                  c.validate ? c.validate->description() : QString())
            << c.status;
        const auto removed = awaitDone([&](auto done) { provider.deleteObject(u"didorazozavoru/a b.png"_s, done); });
        EXPECT_EQ(s3.server.received.back().method, "DELETE");
        EXPECT_EQ(s3.server.received.back().path, "/dz-bucket/didorazozavoru/a%20b.png");
        EXPECT_EQ(s3.server.received.back().header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QByteArrayView()));
        EXPECT_EQ(removed.has_value() ? QString() : removed.error().description(), c.remove ? c.remove->description() : QString())
            << c.status;
    }
}

namespace {

const QByteArray kForeignA = "<Rule>\n  <ID>logs-é</ID>\n  <Filter><Prefix>logs/</Prefix></Filter>\n  <Status>Enabled</Status>\n"
                             "  <Expiration><Days>3</Days></Expiration>\n</Rule>";
const QByteArray kForeignB = "<Rule><Status>Disabled</Status><ID>tmp</ID><Filter/><AbortIncompleteMultipartUpload>"
                             "<DaysAfterInitiation>1</DaysAfterInitiation></AbortIncompleteMultipartUpload></Rule>";
const QByteArray kOurs = LifecycleRules::programRule(14);
const QByteArray kLegacy = "<Rule><ID>vuroscreenshot-auto-expire</ID><Filter><Prefix>didorazozavoru/</Prefix></Filter>"
                           "<Status>Enabled</Status><Expiration><Days>1</Days></Expiration></Rule>";

QByteArray document(const QList<QByteArray>& rules)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LifecycleConfiguration xmlns=\"http://s3.amazonaws.com/doc/2006-03-01/\">" +
           rules.join('\n') + "</LifecycleConfiguration>";
}

struct LifecycleCase {
    const char* name;
    int getStatus;
    QByteArray getBody;
    int writeStatus = 200;
    // What the provider sends after the GET: "PUT" with `sent`, "DELETE", or nothing.
    QByteArray writeMethod;
    QList<QByteArray> sent;
    QString error;  // the failure's description; empty for success
};

// Answers the GET with the case's reply and any later request with its write status.
void script(LoopbackHttpServer& server, const LifecycleCase& c)
{
    server.received.clear();
    server.script = [&c](const LoopbackHttpServer::Received& request) {
        if (request.method == "GET")
            return LoopbackHttpServer::Reply{c.getStatus, c.getBody, {}};
        return LoopbackHttpServer::Reply{c.writeStatus, "<Error>no</Error>", {}};
    };
}

void expectWrites(const LoopbackHttpServer& server, const LifecycleCase& c, const VoidResult& result)
{
    EXPECT_EQ(result.has_value() ? QString() : result.error().description(), c.error) << c.name;
    ASSERT_GE(server.received.size(), 1u) << c.name;
    EXPECT_EQ(server.received[0].method, "GET") << c.name;
    EXPECT_EQ(server.received[0].path, "/dz-bucket?lifecycle") << c.name;
    ASSERT_EQ(server.received.size(), c.writeMethod.isEmpty() ? 1u : 2u) << c.name;
    if (c.writeMethod.isEmpty())
        return;
    const auto& write = server.received[1];
    EXPECT_EQ(write.method, c.writeMethod) << c.name;
    EXPECT_EQ(write.path, "/dz-bucket?lifecycle") << c.name;
    if (c.writeMethod == "PUT") {
        EXPECT_EQ(bodyOf(write), QString::fromUtf8(LifecycleRules::configuration(c.sent))) << c.name;
        EXPECT_EQ(write.header("Content-Type"), "application/xml") << c.name;
        EXPECT_EQ(write.header("Content-MD5"), md5Base64(write.body)) << c.name;
        EXPECT_EQ(write.header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QByteArrayView(write.body))) << c.name;
        EXPECT_TRUE(write.header("Authorization").value_or("").contains("content-md5;")) << c.name;
    }
}

} // namespace

TEST(S3CloudProviderLifecycle, SetExpirationKeepsForeignRulesAndNeverWritesAfterAFailedRead)
{
    const LifecycleCase cases[] = {
        {"no configuration", 404, "", 200, "PUT", {LifecycleRules::programRule(7)}, {}},
        {"ours between two foreign rules", 200, document({kForeignA, kOurs, kForeignB}), 200, "PUT",
         {kForeignA, kForeignB, LifecycleRules::programRule(7)}, {}},
        {"the earlier id is replaced, not kept beside", 200, document({kLegacy, kForeignA, kOurs}), 200, "PUT",
         {kForeignA, LifecycleRules::programRule(7)}, {}},
        {"GET not implemented", 501, "<Error><Code>NotImplemented</Code><Message>A header you provided implies functionality that is "
         "not implemented</Message></Error>", 200, {}, {},
         u"Upload failed (HTTP 501): Failed to get lifecycle config: A header you provided implies functionality that is not "
         "implemented"_s},
        {"GET denied", 403, "<Error>AccessDenied</Error>", 200, {}, {},
         u"Upload failed (HTTP 403): Failed to get lifecycle config: <Error>AccessDenied</Error>"_s},
        {"PUT denied", 404, "", 403, "PUT", {LifecycleRules::programRule(7)},
         u"Upload failed (HTTP 403): Failed to set lifecycle config: <Error>no</Error>"_s},
        {"PUT refused", 404, "", 400, "PUT", {LifecycleRules::programRule(7)},
         u"Upload failed (HTTP 400): Failed to set lifecycle config: <Error>no</Error>"_s},
    };
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    for (const auto& c : cases) {
        script(s3.server, c);
        const auto result = awaitDone([&](auto done) { provider.setExpiration(7, done); });
        expectWrites(s3.server, c, result);
    }
}

TEST(S3CloudProviderLifecycle, RemoveExpirationTouchesOnlyWhatIsOurs)
{
    const LifecycleCase cases[] = {
        {"foreign rules only", 200, document({kForeignA, kForeignB}), 200, {}, {}, {}},
        {"ours and the earlier id between foreign rules", 200, document({kForeignA, kOurs, kLegacy, kForeignB}), 200, "PUT",
         {kForeignA, kForeignB}, {}},
        {"ours only", 200, document({kOurs}), 204, "DELETE", {}, {}},
        {"no configuration", 404, "", 404, "DELETE", {}, {}},
        {"GET denied", 403, "", 200, {}, {}, u"Upload failed (HTTP 403): Failed to get lifecycle config: "_s},
        {"DELETE denied", 200, document({kOurs}), 403, "DELETE", {},
         u"Upload failed (HTTP 403): Failed to delete lifecycle config: <Error>no</Error>"_s},
    };
    ScriptedS3 s3;
    S3CloudProvider provider = s3.provider();
    for (const auto& c : cases) {
        script(s3.server, c);
        const auto result = awaitDone([&](auto done) { provider.removeExpiration(done); });
        expectWrites(s3.server, c, result);
    }
}

TEST(R2CloudProvider, SignsForRegionAutoWhateverTheConfigurationSays)
{
    ScriptedS3 s3;
    CloudConfiguration config = s3.config();
    config.providerType = CloudProviderType::cloudflareR2;
    config.region = u"eu-west-1"_s;
    R2CloudProvider provider(config, u"AKID"_s, u"SECRET"_s, s3.session, RecordingMultipartUploader::factory(s3.multipart), s3.clock, s3.scheduler);
    EXPECT_EQ(provider.providerType(), CloudProviderType::cloudflareR2);
    ASSERT_EQ(s3.multipart->built.size(), 1u);
    EXPECT_EQ(s3.multipart->built[0].region, u"auto"_s);
    EXPECT_TRUE(provider.reserveObjectKey(u"a.exe"_s, u"application/x-msdownload"_s).has_value());

    s3.server.status = 204;
    const auto validated = awaitDone([&](auto done) { provider.validate(done); });
    EXPECT_TRUE(validated.has_value());
    const QByteArray authorization = s3.server.received.back().header("Authorization").value_or("");
    EXPECT_TRUE(authorization.contains("/auto/s3/aws4_request,")) << authorization.toStdString();

    s3.server.status = 403;
    const auto refused = awaitDone([&](auto done) { provider.validate(done); });
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, CloudError::Code::invalidCredentials);
}
