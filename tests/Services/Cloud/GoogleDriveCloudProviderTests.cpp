#include "Services/Cloud/GoogleDriveCloudProvider.h"
#include "support/FakeGoogleDrive.h"
#include "support/QtMessageCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCategory = u"dezavovuru.GoogleDriveCloudProvider"_s;
const QString kFolderKey = u"cloud.google.folderId.Uploads"_s;

std::expected<void, CloudError> validate(GoogleDriveCloudProvider& provider)
{
    return awaitDone([&](auto done) { provider.validate(done); });
}

std::expected<void, CloudError> deleteObject(GoogleDriveCloudProvider& provider, const QString& key)
{
    return awaitDone([&](auto done) { provider.deleteObject(key, done); });
}

QJsonObject jsonBody(const LoopbackHttpServer::Received& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

TEST(GoogleDriveCloudProvider, FolderIdCacheKeyKeepsOnlyLettersAndDigits)
{
    const struct {
        QString name, key;
    } cases[] = {
        {u"Vuro Dezavovuru"_s, u"cloud.google.folderId.Vuro%20Dezavovuru"_s},
        {u"a-b_c.d~e"_s, u"cloud.google.folderId.a%2Db%5Fc%2Ed%7Ee"_s},
        {u"Bilder/2025é"_s, u"cloud.google.folderId.Bilder%2F2025%C3%A9"_s},
        {QString(), u"cloud.google.folderId."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleDriveCloudProvider::folderIdCacheKey(c.name), c.key) << c.name;
}

// More than 60 s left: the token is reused; 60 s or less: renewed.
TEST(GoogleDriveCloudProvider, ReusesATokenWithMoreThanAMinuteLeft)
{
    for (const auto& [expiresIn, refreshes] : {std::pair {61, 1u}, std::pair {60, 2u}}) {
        GoogleDriveTestBed bed;
        bed.tokens.answer->expiresIn = expiresIn;
        auto provider = bed.provider();
        ASSERT_TRUE(validate(*provider).has_value());
        ASSERT_TRUE(validate(*provider).has_value());
        EXPECT_EQ(bed.tokens.calls.size(), refreshes) << expiresIn;
        EXPECT_EQ(bed.tokens.calls.front().refreshToken, u"refresh-1"_s);
        EXPECT_EQ(bed.tokens.calls.front().clientId, u"client-id"_s);
        EXPECT_EQ(bed.tokens.calls.front().clientSecret, u"client-secret"_s);
        ASSERT_EQ(bed.drive.received().size(), 2u);
        for (const auto& request : bed.drive.received())
            EXPECT_EQ(request.header("Authorization"), "Bearer access-1");
    }
}

TEST(GoogleDriveCloudProvider, WithoutARefreshTokenNothingIsSent)
{
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"shot.png"_s, "png");
    GoogleDriveTestBed bed;
    auto provider = bed.provider(QString());
    const std::expected<void, CloudError> outcomes[] = {
        validate(*provider),
        deleteObject(*provider, u"file-1"_s),
        bed.upload(*provider, file).outcome(),
    };
    for (const auto& outcome : outcomes)
        EXPECT_EQ(outcome, std::unexpected(CloudError::invalidCredentials()));
    EXPECT_TRUE(bed.tokens.calls.empty());
    EXPECT_TRUE(bed.drive.received().empty());
}

TEST(GoogleDriveCloudProvider, AFailedRenewalIsInvalidCredentials)
{
    GoogleDriveTestBed bed;
    bed.tokens.answer = std::unexpected(CloudError::networkError(u"offline"_s));
    auto provider = bed.provider();
    QtMessageCapture log(kCategory);
    EXPECT_EQ(validate(*provider), std::unexpected(CloudError::invalidCredentials()));
    EXPECT_TRUE(bed.drive.received().empty());
    EXPECT_TRUE(log.messages().contains(u"critical: Failed to refresh access token: Network error: offline"_s))
        << log.messages().join(u'\n').toStdString();
}

TEST(GoogleDriveCloudProvider, SavesARotatedRefreshTokenOnce)
{
    const struct {
        QString answered;
        QStringList saved;
    } cases[] = {
        {u"refresh-2"_s, {u"refresh-2"_s}},
        {u"refresh-1"_s, {}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        GoogleDriveTestBed bed;
        bed.tokens.answer->refreshToken = c.answered;
        auto provider = bed.provider();
        ASSERT_TRUE(validate(*provider).has_value());
        ASSERT_TRUE(validate(*provider).has_value());
        EXPECT_EQ(bed.savedRefreshTokens, c.saved) << c.answered;
    }
}

// The first upload finds no folder and creates it; the next one only checks the stored id.
TEST(GoogleDriveCloudProvider, CreatesTheFolderOnceThenChecksIt)
{
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"shot one.png"_s, "png bytes");
    GoogleDriveTestBed bed;
    QtMessageCapture log(kCategory);

    const auto first = bed.upload(*bed.provider(), file);
    ASSERT_TRUE(first.result.has_value()) << first.result.error().description();
    EXPECT_EQ(bed.drive.requestLines(),
        (QStringList {u"GET /drive/v3/files"_s, u"POST /drive/v3/files"_s, u"POST /upload/drive/v3/files"_s,
            u"POST /drive/v3/files/file-new/permissions"_s}));
    EXPECT_EQ(bed.defaults.string(kFolderKey), u"folder-created"_s);
    const auto& received = bed.drive.received();
    EXPECT_EQ(received[1].header("Content-Type"), "application/json");
    EXPECT_EQ(jsonBody(received[1]), (QJsonObject {{u"name"_s, u"Uploads"_s}, {u"mimeType"_s, u"application/vnd.google-apps.folder"_s}}));
    EXPECT_EQ(received[3].header("Content-Type"), "application/json");
    EXPECT_EQ(jsonBody(received[3]), (QJsonObject {{u"role"_s, u"reader"_s}, {u"type"_s, u"anyone"_s}}));
    EXPECT_EQ(first.result->key, u"file-new"_s);
    EXPECT_EQ(first.result->publicURL, bed.drive.endpoints().viewer.resolved(QUrl(u"/file/d/file-new/view"_s)));
    EXPECT_EQ(first.result->fileSize, 9);
    EXPECT_EQ(first.result->uploadedAt, bed.clock.now());

    const std::size_t before = received.size();
    const auto second = bed.upload(*bed.provider(), file);
    ASSERT_TRUE(second.result.has_value()) << second.result.error().description();
    EXPECT_EQ(bed.drive.requestLines().mid(qsizetype(before)),
        (QStringList {
            u"GET /drive/v3/files/folder-created"_s, u"POST /upload/drive/v3/files"_s, u"POST /drive/v3/files/file-new/permissions"_s}));
    EXPECT_EQ(queryItems(bed.drive.received()[before].path), (QMap<QString, QString> {{u"fields"_s, u"id,trashed"_s}}));

    const QStringList messages = log.messages();
    EXPECT_TRUE(messages.contains(u"info: Google Drive upload starting: <private>"_s));
    EXPECT_TRUE(messages.contains(u"info: Creating folder '<private>' in Google Drive"_s));
    for (const QString& message : messages)
        for (const QString& secret : {u"Uploads"_s, u"shot"_s, u"file-new"_s, u"folder-created"_s, u"access-1"_s})
            EXPECT_FALSE(message.contains(secret)) << message;
}

// A stored id that is gone or in the trash is replaced by what the search finds or creates.
TEST(GoogleDriveCloudProvider, LooksAgainForAMissingOrTrashedFolder)
{
    const struct {
        const char* name;
        std::optional<bool> storedTrashed; // none: the stored folder is gone (404)
        std::optional<QString> searchHit;
        QStringList lines;
        QString stored;
    } cases[] = {
        {"gone, found", std::nullopt, u"found"_s,
            {u"GET /drive/v3/files/old"_s, u"GET /drive/v3/files"_s, u"POST /upload/drive/v3/files"_s}, u"found"_s},
        {"trashed, found", true, u"found"_s, {u"GET /drive/v3/files/old"_s, u"GET /drive/v3/files"_s, u"POST /upload/drive/v3/files"_s},
            u"found"_s},
        {"gone, created", std::nullopt, std::nullopt,
            {u"GET /drive/v3/files/old"_s, u"GET /drive/v3/files"_s, u"POST /drive/v3/files"_s, u"POST /upload/drive/v3/files"_s},
            u"folder-created"_s},
        {"kept", false, u"found"_s, {u"GET /drive/v3/files/old"_s, u"POST /upload/drive/v3/files"_s}, u"old"_s},
    };
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"shot.png"_s, "png");
    for (const auto& c : cases) {
        GoogleDriveTestBed bed;
        bed.defaults.set(kFolderKey, u"old"_s);
        if (c.storedTrashed)
            bed.drive.folders.insert(u"old"_s, *c.storedTrashed);
        bed.drive.searchHit = c.searchHit;
        const auto upload = bed.upload(*bed.provider(), file);
        ASSERT_TRUE(upload.result.has_value()) << c.name;
        EXPECT_EQ(bed.drive.requestLines().mid(0, c.lines.size()), c.lines) << c.name;
        EXPECT_EQ(bed.defaults.string(kFolderKey), c.stored) << c.name;
        const auto& multipart = bed.drive.received()[std::size_t(c.lines.size() - 1)];
        EXPECT_TRUE(multipart.body.contains("\"parents\":[\"" + c.stored.toUtf8() + "\"]")) << c.name;
    }
}

TEST(GoogleDriveCloudProvider, SearchEscapesTheFolderName)
{
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"shot.png"_s, "png");
    GoogleDriveTestBed bed;
    bed.drive.searchHit = u"found"_s;
    const auto upload = bed.upload(*bed.provider(u"refresh-1"_s, u"It's a \\ folder+&=#"_s), file);
    ASSERT_TRUE(upload.result.has_value());
    const QByteArray path = bed.drive.received().front().path;
    EXPECT_TRUE(path.startsWith("/drive/v3/files?q=")) << path.toStdString();
    EXPECT_TRUE(path.endsWith("&fields=files%28id%29&pageSize=1")) << path.toStdString();
    EXPECT_EQ(queryItems(path).value(u"q"_s),
        u"name = 'It\\'s a \\\\ folder+&=#' and mimeType = 'application/vnd.google-apps.folder' and trashed = false"_s);
    EXPECT_EQ(bed.defaults.string(u"cloud.google.folderId.It%27s%20a%20%5C%20folder%2B%26%3D%23"_s), u"found"_s);
}

TEST(GoogleDriveCloudProvider, RefusedSharingFailsTheUpload)
{
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"shot.png"_s, "png");
    GoogleDriveTestBed bed;
    bed.drive.override = [](const LoopbackHttpServer::Received& request) -> std::optional<LoopbackHttpServer::Reply> {
        if (request.path.endsWith("/permissions"))
            return LoopbackHttpServer::Reply {403, "{\"error\":\"file-new is private\"}", {}, "application/json"};
        return std::nullopt;
    };
    QtMessageCapture log(kCategory);
    const auto upload = bed.upload(*bed.provider(), file);
    EXPECT_EQ(upload.outcome(), std::unexpected(CloudError::uploadFailed(403, u"Failed to share file on Google Drive"_s)));
    EXPECT_TRUE(log.messages().contains(u"critical: Failed to set public permissions: 403, <private>"_s))
        << log.messages().join(u'\n').toStdString();
}

TEST(GoogleDriveCloudProvider, DeleteAcceptsGoneFiles)
{
    const struct {
        int status;
        std::expected<void, CloudError> outcome;
    } cases[] = {
        {204, {}},
        {404, {}},
        {500, std::unexpected(CloudError::uploadFailed(500, u"Failed to delete file from Google Drive"_s))},
    };
    for (const auto& c : cases) {
        GoogleDriveTestBed bed;
        bed.drive.override = [&](const LoopbackHttpServer::Received&) {
            return std::optional(LoopbackHttpServer::Reply {c.status, {}, {}, "text/plain"});
        };
        QtMessageCapture log(kCategory);
        EXPECT_EQ(deleteObject(*bed.provider(), u"a/b c?"_s), c.outcome) << c.status;
        EXPECT_EQ(bed.drive.requestLines(), QStringList {u"DELETE /drive/v3/files/a%2Fb%20c%3F"_s});
        EXPECT_TRUE(log.messages().contains(u"info: Google Drive deleting file: <private>"_s));
    }
}

TEST(GoogleDriveCloudProvider, ValidateListsOneFile)
{
    const struct {
        int status;
        QByteArray body;
        std::expected<void, CloudError> outcome;
    } cases[] = {
        {200, "{\"files\":[]}", {}},
        {401, "bad token", std::unexpected(CloudError::uploadFailed(401, u"Validation failed: bad token"_s))},
        {403, "\xff\xfe", std::unexpected(CloudError::uploadFailed(403, u"Validation failed: "_s))},
    };
    for (const auto& c : cases) {
        GoogleDriveTestBed bed;
        bed.drive.override = [&](const LoopbackHttpServer::Received&) {
            return std::optional(LoopbackHttpServer::Reply {c.status, c.body, {}, "text/plain"});
        };
        EXPECT_EQ(validate(*bed.provider()), c.outcome) << c.status;
        ASSERT_EQ(bed.drive.received().size(), 1u);
        EXPECT_EQ(bed.drive.received().front().method, "GET");
        EXPECT_EQ(bed.drive.received().front().path, "/drive/v3/files?pageSize=1");
    }
}

TEST(GoogleDriveCloudProvider, ExpiryAndReservationSendNothing)
{
    GoogleDriveTestBed bed;
    auto provider = bed.provider();
    QtMessageCapture log(kCategory);
    EXPECT_TRUE(awaitDone([&](auto done) { provider->setExpiration(7, done); }).has_value());
    EXPECT_TRUE(awaitDone([&](auto done) { provider->removeExpiration(done); }).has_value());
    EXPECT_EQ(log.messages(),
        (QStringList {u"info: Google Drive setExpiration called (7 days). Custom lifecycle rules are unsupported, skipping."_s,
            u"info: Google Drive removeExpiration called. Custom lifecycle rules are unsupported, skipping."_s}));
    EXPECT_EQ(provider->reserveObjectKey(u"shot.png"_s, u"image/png"_s), std::nullopt);
    EXPECT_EQ(provider->providerType(), CloudProviderType::googleDrive);
    EXPECT_EQ(provider->generatePublicURL(u"a/b c#"_s).toString(QUrl::FullyEncoded),
        bed.drive.endpoints().viewer.toString() + u"/file/d/a%2Fb%20c%23/view"_s);
    EXPECT_TRUE(bed.tokens.calls.empty());
    EXPECT_TRUE(bed.drive.received().empty());
}

TEST(GoogleDriveCloudProvider, FailuresOfTheWayAreReported)
{
    QTemporaryDir dir;
    {
        GoogleDriveTestBed bed;
        bed.drive.server().close();
        const auto outcome = validate(*bed.provider());
        ASSERT_FALSE(outcome.has_value());
        EXPECT_EQ(outcome.error().code, CloudError::Code::networkError);
    }
    {
        GoogleDriveTestBed bed;
        bed.drive.searchHit = u"found"_s;
        const QString missing = dir.filePath(u"gone.png"_s);
        EXPECT_EQ(bed.upload(*bed.provider(), missing).outcome(), std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(missing))));
        EXPECT_EQ(bed.drive.requestLines(), QStringList {u"GET /drive/v3/files"_s});
    }
    {
        GoogleDriveTestBed bed;
        bed.drive.override = [](const LoopbackHttpServer::Received&) {
            return std::optional(LoopbackHttpServer::Reply {500, "down", {}, "text/plain"});
        };
        const QString file = writeTestFile(dir.path(), u"shot.png"_s, "png");
        EXPECT_EQ(bed.upload(*bed.provider(), file).outcome(), std::unexpected(CloudError::invalidResponse()));
    }
}
