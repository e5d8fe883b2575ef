#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Cloud/VuroCloudProvider.h"
#include "HostedCloudFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using UploadAnswer = Answer<std::expected<CloudUploadResult, CloudError>>;
using DoneAnswer = Answer<std::expected<void, CloudError>>;

constexpr qint64 kExpiresAt = 1'800'000'000;

QByteArray uploadReply(const QByteArray& id, qint64 size = 5)
{
    return "{\"id\":\"" + id + "\",\"url\":\"https://share.example/s/" + id + "\",\"size\":" + QByteArray::number(size) +
           ",\"expiresAt\":" + QByteArray::number(kExpiresAt) + "}";
}

struct HostedProvider : HostedCloudFixture {
    QTemporaryDir folder;
    VuroCloudProvider provider{server.url({}), QUrl(u"https://share.example"_s), session, identity, log};
    std::mutex progressLock;
    std::vector<double> fractions;

    QString file(const QString& name, const QByteArray& contents = "shot!")
    {
        QFile f(QDir(folder.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
        return f.fileName();
    }

    std::expected<CloudUploadResult, CloudError> upload(const QString& path, const CloudUploadDestination& destination,
                                                        CloudExpireTime expiry = CloudExpireTime::sevenDays)
    {
        UploadAnswer answer;
        provider.upload(path, u"image/png"_s, expiry, destination, [this](double f) {
            std::lock_guard lock(progressLock);
            fractions.push_back(f);
        }, answer.callback());
        return answer.wait();
    }
};

} // namespace

TEST(VuroCloudProvider, UploadStreamsTheFileWithItsNameAndHostedDayCount)
{
    const struct {
        QString name;
        CloudExpireTime expiry;
        QByteArray query;
        int days;
    } cases[] = {
        {u"a b&c.png"_s, CloudExpireTime::sevenDays, "filename=a%20b%26c.png&expireDays=7", 7},
        {u"été.png"_s, CloudExpireTime::oneDay, "filename=%C3%A9t%C3%A9.png&expireDays=1", 1},
        {u"x.png"_s, CloudExpireTime::sixtyDays, "filename=x.png&expireDays=7", 7},
        {u"x.png"_s, CloudExpireTime::ninetyDays, "filename=x.png&expireDays=7", 7},
        {u"x.png"_s, CloudExpireTime::permanent, "filename=x.png&expireDays=7", 7},
    };
    for (const auto& c : cases) {
        HostedProvider cloud;
        cloud.service = [](const auto&) { return HostedCloudFixture::json(200, uploadReply("srv.png", 4096)); };
        const auto result = cloud.upload(cloud.file(c.name), CloudUploadDestination::newObject(), c.expiry);
        ASSERT_TRUE(result.has_value()) << result.error().description();
        EXPECT_EQ(result->key, u"srv.png"_s);
        EXPECT_EQ(result->publicURL, QUrl(u"https://share.example/s/srv.png"_s));
        EXPECT_EQ(result->fileSize, 4096);
        EXPECT_EQ(result->uploadedAt.toSecsSinceEpoch(), kExpiresAt - c.days * 86400);

        ASSERT_EQ(cloud.requestLines(), QStringList({u"POST /v1/devices"_s, QString::fromUtf8("POST /v1/uploads?" + c.query)}));
        const auto& sent = cloud.server.received[1];
        EXPECT_EQ(sent.header("authorization"), "Bearer tok-1");
        EXPECT_EQ(sent.header("content-type"), "image/png");
        EXPECT_EQ(sent.header("content-length"), "5");
        EXPECT_EQ(sent.body, "shot!");
        ASSERT_FALSE(cloud.fractions.empty());
        EXPECT_EQ(cloud.fractions.back(), 1.0);
    }
}

TEST(VuroCloudProvider, OverwritesThatCannotHappenEndAsNewUploads)
{
    using Received = LoopbackHttpServer::Received;
    const QString post = u"POST /v1/uploads?filename=x.png&expireDays=7"_s;
    const struct {
        const char* name;
        bool registered;  // a device token exists before the upload
        CloudUploadDestination destination;
        std::function<LoopbackHttpServer::Reply(const Received&)> service;
        QStringList requests;  // after any first registration
        QString unavailableStatus;  // of the logged overwrite fallback; empty: none logged
    } cases[] = {
        {"reserved id taken, its target gone", true, CloudUploadDestination::reserved(u"Res_rved-123.png"_s),
         [](const Received& request) {
             if (request.method == "POST" && request.path.contains("&id="))
                 return HostedCloudFixture::json(409, {});
             if (request.method == "PUT")
                 return HostedCloudFixture::json(404, {});
             return HostedCloudFixture::json(201, uploadReply("fresh.png"));
         },
         {post + u"&id=Res_rved-123.png"_s, u"PUT /v1/uploads/Res_rved-123.png?filename=x.png&expireDays=7"_s, post}, u"404"_s},
        {"overwrite without a device token", false, CloudUploadDestination::overwrite(u"old.png"_s),
         [](const Received&) { return HostedCloudFixture::json(200, uploadReply("fresh.png")); }, {u"POST /v1/devices"_s, post}, {}},
        {"overwrite refused with 401, not renewed; the new upload renews once", true, CloudUploadDestination::overwrite(u"old.png"_s),
         [](const Received& request) {
             if (request.header("authorization") == "Bearer tok-1")
                 return HostedCloudFixture::json(401, {});
             return HostedCloudFixture::json(200, uploadReply("fresh.png"));
         },
         {u"PUT /v1/uploads/old.png?filename=x.png&expireDays=7"_s, post, u"POST /v1/devices"_s, post}, u"401"_s},
    };
    for (const auto& c : cases) {
        HostedProvider cloud;
        QStringList expected = c.requests;
        if (c.registered) {
            EXPECT_EQ(cloud.token(), u"tok-1"_s);
            expected.prepend(u"POST /v1/devices"_s);
        }
        cloud.service = c.service;
        const auto result = cloud.upload(cloud.file(u"x.png"_s), c.destination);
        ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().description();
        EXPECT_EQ(result->key, u"fresh.png"_s) << c.name;
        EXPECT_EQ(cloud.requestLines(), expected) << c.name;
        for (const Received& request : cloud.server.received)
            if (!HostedCloudFixture::isRegistration(request))
                EXPECT_EQ(request.body, "shot!") << c.name;
        const QStringList entries = cloud.log.lines().filter(u"Vuro Cloud overwrite target unavailable; uploading as new object"_s);
        EXPECT_EQ(entries.size(), c.unavailableStatus.isEmpty() ? 0 : 1) << c.name;
        if (!entries.isEmpty())
            EXPECT_TRUE(entries[0].contains(c.unavailableStatus)) << entries[0];
    }
}

TEST(VuroCloudProvider, ASecondRejectionFailsAfterOneRenewal)
{
    HostedProvider cloud;
    cloud.service = [](const auto&) { return HostedCloudFixture::json(401, R"({"error":{"code":"bad_token","message":"who are you"}})"); };
    const auto result = cloud.upload(cloud.file(u"x.png"_s), CloudUploadDestination::newObject());
    EXPECT_EQ(result, std::unexpected(CloudError::uploadFailed(401, u"who are you"_s)));
    EXPECT_EQ(cloud.registrations, 2);
    EXPECT_EQ(cloud.server.received.size(), 4u);
}

TEST(VuroCloudProvider, UsageIsReadWithTheTokenAndOnlyA401Renews)
{
    HostedProvider cloud;
    cloud.service = [](const auto&) {
        return HostedCloudFixture::json(200, R"({"objectCount":1,"totalBytes":2,"quotaBytes":3,"maxUploadBytes":4,)"
                                             R"("uploadsToday":5,"dailyUploadLimit":6})");
    };
    Answer<std::expected<VuroCloudUsage, CloudError>> usage;
    cloud.provider.fetchUsage(usage.callback());
    EXPECT_EQ(usage.wait(), (VuroCloudUsage{1, 2, 3, 4, 5, 6, std::nullopt}));
    EXPECT_EQ(cloud.server.received.back().header("authorization"), "Bearer tok-1");

    cloud.service = [](const auto&) { return HostedCloudFixture::json(403, {}); };
    DoneAnswer validated;
    cloud.provider.validate(validated.callback());
    EXPECT_EQ(validated.wait(), std::unexpected(CloudError::uploadFailed(403, u"forbidden"_s)));

    cloud.service = [](const auto&) { return HostedCloudFixture::json(200, R"({"objectCount":1})"); };
    Answer<std::expected<VuroCloudUsage, CloudError>> partial;
    cloud.provider.fetchUsage(partial.callback());
    EXPECT_EQ(partial.wait(), std::unexpected(CloudError::invalidResponse()));
    EXPECT_EQ(cloud.requestLines(), QStringList({u"POST /v1/devices"_s, u"GET /v1/usage"_s, u"GET /v1/usage"_s, u"GET /v1/usage"_s}));
}

TEST(VuroCloudProvider, DeletingAKeyTheServiceNoLongerHasSucceeds)
{
    const struct {
        int status;
        std::expected<void, CloudError> expected;
    } cases[] = {
        {204, {}},
        {404, {}},
        {500, std::unexpected(CloudError::uploadFailed(500, u"internal server error"_s))},
    };
    for (const auto& c : cases) {
        HostedProvider cloud;
        cloud.keychain.storeToken("stored");
        cloud.service = [&](const auto&) { return HostedCloudFixture::json(c.status, {}); };
        DoneAnswer deleted;
        cloud.provider.deleteObject(u"gone.png"_s, deleted.callback());
        EXPECT_EQ(deleted.wait(), c.expected) << c.status;
        ASSERT_EQ(cloud.requestLines(), QStringList({u"DELETE /v1/uploads/gone.png"_s}));
        EXPECT_EQ(cloud.server.received[0].header("authorization"), "Bearer stored");
    }
}

TEST(VuroCloudProvider, DeletingWithoutADeviceTokenFailsAndSendsNothing)
{
    HostedProvider cloud;
    DoneAnswer deleted;
    cloud.provider.deleteObject(u"kept.png"_s, deleted.callback());
    EXPECT_EQ(deleted.wait(), std::unexpected(CloudError::invalidCredentials()));
    EXPECT_TRUE(cloud.server.received.empty());
    EXPECT_EQ(cloud.log.lines().filter(u"Vuro Cloud delete skipped; no device token on this computer"_s).filter(u"WRN"_s).size(), 1);
}

TEST(VuroCloudProvider, AnUploadReplyWithoutItsExpiryIsInvalidAfterFullProgress)
{
    HostedProvider cloud;
    cloud.service = [](const auto&) { return HostedCloudFixture::json(200, R"({"id":"a.png","url":"https://share.example/s/a.png","size":5})"); };
    EXPECT_EQ(cloud.upload(cloud.file(u"x.png"_s), CloudUploadDestination::newObject()), std::unexpected(CloudError::invalidResponse()));
    ASSERT_FALSE(cloud.fractions.empty());
    EXPECT_EQ(cloud.fractions.back(), 1.0);
}

TEST(VuroCloudProvider, ReservedIdsAreFreshAndLinksAreComputed)
{
    HostedProvider cloud;
    static const QRegularExpression shape(u"^[A-Za-z0-9_-]{12}\\.(jpg|mov)$"_s);
    const std::optional<QString> first = cloud.provider.reserveObjectKey(u"a.jpg"_s, u"image/jpeg"_s);
    const std::optional<QString> second = cloud.provider.reserveObjectKey(u"a.jpg"_s, u"image/jpeg"_s);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(shape.match(*first).hasMatch()) << *first;
    EXPECT_TRUE(shape.match(cloud.provider.reserveObjectKey(u"a.mov"_s, u"video/quicktime"_s).value_or(QString())).hasMatch());
    for (const QString& type : {u"text/plain"_s, u"IMAGE/PNG"_s, u"image/png; q=1"_s, QString()})
        EXPECT_EQ(cloud.provider.reserveObjectKey(u"a"_s, type), std::nullopt) << type;
    EXPECT_EQ(cloud.provider.generatePublicURL(u"Ab-_9.png"_s), QUrl(u"https://share.example/s/Ab-_9.png"_s));
    EXPECT_EQ(cloud.provider.generatePublicURL(u"Ab-_9.png"_s), cloud.provider.generatePublicURL(u"Ab-_9.png"_s));
    EXPECT_TRUE(cloud.server.received.empty());
}

TEST(VuroCloudProvider, ExpiryRequestsSucceedOnALaterTurnWithoutARequest)
{
    HostedProvider cloud;
    DoneAnswer set, removed;
    cloud.provider.setExpiration(7, set.callback());
    cloud.provider.removeExpiration(removed.callback());
    EXPECT_FALSE(set.arrived() || removed.arrived());
    EXPECT_TRUE(set.wait().has_value());
    EXPECT_TRUE(removed.wait().has_value());
    EXPECT_TRUE(cloud.server.received.empty());
}

TEST(VuroCloudProvider, FailuresBeforeAnyRequest)
{
    HostedProvider cloud;
    VuroCloudProvider unconfigured(std::nullopt, std::nullopt, cloud.session, cloud.identity, cloud.log);
    const QString file = cloud.file(u"x.png"_s);
    UploadAnswer upload;
    unconfigured.upload(file, u"image/png"_s, CloudExpireTime::oneDay, CloudUploadDestination::newObject(), {}, upload.callback());
    EXPECT_EQ(upload.wait(), std::unexpected(CloudError::notConfigured()));
    DoneAnswer deleted, validated;
    unconfigured.deleteObject(u"a.png"_s, deleted.callback());
    unconfigured.validate(validated.callback());
    EXPECT_EQ(deleted.wait(), std::unexpected(CloudError::notConfigured()));
    EXPECT_EQ(validated.wait(), std::unexpected(CloudError::notConfigured()));
    EXPECT_EQ(unconfigured.generatePublicURL(u"a.png"_s), QUrl());

    const QString missing = QDir(cloud.folder.path()).filePath(u"gone/missing.png"_s);
    EXPECT_EQ(cloud.upload(missing, CloudUploadDestination::newObject()), std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(missing))));
    EXPECT_TRUE(cloud.server.received.empty());
}

TEST(VuroCloudProvider, AConnectionClosedWithoutAnAnswerIsANetworkError)
{
    HostedProvider cloud;
    cloud.keychain.storeToken("stored");
    QTcpServer dropper;
    ASSERT_TRUE(dropper.listen(QHostAddress::LocalHost));
    QObject::connect(&dropper, &QTcpServer::newConnection, &dropper, [&dropper] {
        while (QTcpSocket* socket = dropper.nextPendingConnection()) {
            socket->close();
            socket->deleteLater();
        }
    });
    VuroCloudProvider provider(QUrl(u"http://127.0.0.1:%1"_s.arg(dropper.serverPort())), std::nullopt, cloud.session, cloud.identity,
                               cloud.log);
    Answer<std::expected<VuroCloudUsage, CloudError>> usage;
    provider.fetchUsage(usage.callback());
    const auto result = usage.wait();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, CloudError::Code::networkError);
}
