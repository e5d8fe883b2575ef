#include "Services/Cloud/GoogleDriveTransfer.h"
#include "support/FakeGoogleDrive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
using Received = LoopbackHttpServer::Received;
using Reply = LoopbackHttpServer::Reply;

std::vector<const Received*> requestsTo(const FakeGoogleDrive& drive, const QByteArray& pathStart)
{
    std::vector<const Received*> found;
    for (const Received& request : drive.received())
        if (request.path.startsWith(pathStart))
            found.push_back(&request);
    return found;
}

QJsonObject metadataOf(const Received& start)
{
    return QJsonDocument::fromJson(start.body).object();
}

// The metadata part of a multipart body.
QJsonObject multipartMetadata(const QByteArray& body)
{
    const qsizetype begin = body.indexOf("\r\n\r\n") + 4;
    return QJsonDocument::fromJson(body.mid(begin, body.indexOf("\r\n", begin) - begin)).object();
}

} // namespace

TEST(GoogleDriveTransfer, MultipartBodyLayout)
{
    const QJsonObject metadata {{u"name"_s, u"a.png"_s}, {u"parents"_s, QJsonArray {u"f1"_s}}};
    const QByteArray head = "--Boundary-X\r\n"
                            "Content-Type: application/json; charset=UTF-8\r\n\r\n"
                            "{\"name\":\"a.png\",\"parents\":[\"f1\"]}\r\n"
                            "--Boundary-X\r\n"
                            "Content-Type: image/png\r\n\r\n";
    const struct {
        QByteArray file;
        QByteArray body;
    } cases[] = {
        {{}, head + "\r\n--Boundary-X--\r\n"},
        {QByteArray("\x00\r\n--x", 6), head + QByteArray("\x00\r\n--x", 6) + "\r\n--Boundary-X--\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleDriveTransfer::createMultipartBody(u"Boundary-X"_s, metadata, c.file, u"image/png"_s), c.body);
}

TEST(GoogleDriveTransfer, TrustsOnlySessionURLsOnTheUploadHost)
{
    const QUrl google(u"https://www.googleapis.com"_s), local(u"http://127.0.0.1:8080"_s);
    const struct {
        QString url;
        QUrl origin;
        bool trusted;
    } cases[] = {
        {u"https://www.googleapis.com/upload/drive/v3/files?upload_id=x"_s, google, true},
        {u"https://WWW.GoogleApis.com/upload"_s, google, true},
        {u"http://www.googleapis.com/upload"_s, google, false},
        {u"https://www.googleapis.com.example.net/upload"_s, google, false},
        {u"https://uploads.example.net/upload"_s, google, false},
        {u"/upload/drive/v3/files"_s, google, false},
        {u"http://127.0.0.1:8080/upload"_s, local, true},
        {u"http://127.0.0.1:8081/upload"_s, local, false},
        {u"http://localhost:8080/upload"_s, local, false},
        {u"ftp://127.0.0.1:8080/upload"_s, local, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleDriveTransfer::isTrustedSessionURL(QUrl(c.url), c.origin), c.trusted) << c.url;
}

// Up to 5 MiB one multipart request, one byte more a resumable session in 1 MiB chunks.
TEST(GoogleDriveTransfer, SizeChoosesTheTransfer)
{
    QTemporaryDir dir;
    GoogleDriveTestBed bed;
    bed.drive.searchHit = u"folder-1"_s;

    const QByteArray small = patternBytes(5 * kMiB);
    const auto multipart = bed.upload(*bed.provider(), writeTestFile(dir.path(), u"small.png"_s, small));
    ASSERT_TRUE(multipart.result.has_value()) << multipart.result.error().description();
    EXPECT_EQ(multipart.progress, (std::vector<double> {0.1, 1.0}));
    const auto sent = requestsTo(bed.drive, "/upload/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->path, "/upload/drive/v3/files?uploadType=multipart");
    const QByteArray contentType = sent[0]->header("Content-Type").value_or(QByteArray());
    ASSERT_TRUE(contentType.startsWith("multipart/related; boundary=Boundary-")) << contentType.toStdString();
    const QString boundary = QString::fromLatin1(contentType.mid(contentType.indexOf('=') + 1));
    EXPECT_TRUE(QRegularExpression(u"^Boundary-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s).match(boundary).hasMatch())
        << boundary;
    EXPECT_EQ(sent[0]->body,
        GoogleDriveTransfer::createMultipartBody(
            boundary, {{u"name"_s, u"small.png"_s}, {u"parents"_s, QJsonArray {u"folder-1"_s}}}, small, u"image/png"_s));
    EXPECT_EQ(multipart.result->fileSize, 5 * kMiB);

    const qint64 size = 5 * kMiB + 1;
    const QByteArray large = patternBytes(size);
    bed.drive.server().received.clear();
    const auto resumable = bed.upload(*bed.provider(), writeTestFile(dir.path(), u"large.mp4"_s, large));
    ASSERT_TRUE(resumable.result.has_value()) << resumable.result.error().description();
    EXPECT_EQ(resumable.result->key, u"file-new"_s);
    EXPECT_EQ(resumable.result->fileSize, size);

    const auto start = requestsTo(bed.drive, "/upload/drive/");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]->method, "POST");
    EXPECT_EQ(start[0]->path, "/upload/drive/v3/files?uploadType=resumable");
    EXPECT_EQ(start[0]->header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(start[0]->header("X-Upload-Content-Type"), "image/png");
    EXPECT_EQ(start[0]->header("X-Upload-Content-Length"), "5242881");
    EXPECT_EQ(metadataOf(*start[0]), (QJsonObject {{u"name"_s, u"large.mp4"_s}, {u"parents"_s, QJsonArray {u"folder-1"_s}}}));

    const auto chunks = requestsTo(bed.drive, "/upload/session");
    QStringList ranges;
    QByteArray joined;
    for (const Received* chunk : chunks) {
        EXPECT_EQ(chunk->method, "PUT");
        EXPECT_EQ(chunk->header("Authorization"), "Bearer access-1");
        EXPECT_EQ(chunk->header("Content-Type"), std::nullopt);
        EXPECT_EQ(chunk->header("Content-Length"), QByteArray::number(chunk->body.size()));
        ranges << QString::fromLatin1(chunk->header("Content-Range").value_or(QByteArray()));
        joined += chunk->body;
    }
    EXPECT_EQ(ranges,
        (QStringList {u"bytes 0-1048575/5242881"_s, u"bytes 1048576-2097151/5242881"_s, u"bytes 2097152-3145727/5242881"_s,
            u"bytes 3145728-4194303/5242881"_s, u"bytes 4194304-5242879/5242881"_s, u"bytes 5242880-5242880/5242881"_s}));
    EXPECT_TRUE(joined == large);
    std::vector<double> expected;
    for (const qint64 sentBytes : {kMiB, 2 * kMiB, 3 * kMiB, 4 * kMiB, 5 * kMiB, size})
        expected.push_back(double(sentBytes) / double(size));
    EXPECT_EQ(resumable.progress, expected);
    EXPECT_EQ(resumable.progress.back(), 1.0);
}

// An overwrite sends the name only, with PATCH to the existing id, and keeps id and link.
TEST(GoogleDriveTransfer, OverwriteReplacesTheSameFile)
{
    QTemporaryDir dir;
    const QString key = u"id/with space"_s;
    for (const qint64 size : {qint64(3), 5 * kMiB + 1}) {
        GoogleDriveTestBed bed;
        bed.drive.searchHit = u"folder-1"_s;
        const auto upload = bed.upload(
            *bed.provider(), writeTestFile(dir.path(), u"edited.png"_s, patternBytes(size)), CloudUploadDestination::overwrite(key));
        ASSERT_TRUE(upload.result.has_value()) << size;
        EXPECT_EQ(upload.result->key, key);
        EXPECT_EQ(upload.result->publicURL.toString(QUrl::FullyEncoded),
            bed.drive.endpoints().viewer.toString() + u"/file/d/id%2Fwith%20space/view"_s);
        const auto sent = requestsTo(bed.drive, "/upload/drive/");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->method, "PATCH");
        EXPECT_TRUE(sent[0]->path.startsWith("/upload/drive/v3/files/id%2Fwith%20space?uploadType=")) << size;
        const QJsonObject metadata = size > 5 * kMiB ? metadataOf(*sent[0]) : multipartMetadata(sent[0]->body);
        EXPECT_EQ(metadata, (QJsonObject {{u"name"_s, u"edited.png"_s}})) << size;
        EXPECT_EQ(bed.drive.requestLines().last(), u"POST /drive/v3/files/id%2Fwith%20space/permissions"_s);
    }
    GoogleDriveTestBed bed;
    bed.drive.searchHit = u"folder-1"_s;
    const auto reserved
        = bed.upload(*bed.provider(), writeTestFile(dir.path(), u"new.png"_s, "png"), CloudUploadDestination::reserved(u"ignored"_s));
    ASSERT_TRUE(reserved.result.has_value());
    EXPECT_EQ(reserved.result->key, u"file-new"_s);
}

TEST(GoogleDriveTransfer, RefusedMultipartUploadFails)
{
    QTemporaryDir dir;
    GoogleDriveTestBed bed;
    bed.drive.searchHit = u"folder-1"_s;
    bed.drive.override = [](const Received& request) -> std::optional<Reply> {
        if (request.path.startsWith("/upload/"))
            return Reply {507, "quota", {}, "text/plain"};
        return std::nullopt;
    };
    const auto upload = bed.upload(*bed.provider(), writeTestFile(dir.path(), u"a.png"_s, "png"));
    EXPECT_EQ(upload.outcome(), std::unexpected(CloudError::uploadFailed(507, u"Multipart upload failed: quota"_s)));
    EXPECT_EQ(upload.progress, std::vector<double> {0.1});
}

TEST(GoogleDriveTransfer, ResumableFailuresEndTheUpload)
{
    const qint64 size = 5 * kMiB + 1;
    enum class File { kept, removed, shrunk }; // what becomes of the file when the session starts
    struct Case {
        const char* name;
        // Answers the session start, or the chunk that begins at `chunkAt`; none: the fake's own.
        std::optional<Reply> start;
        File file;
        qint64 chunkAt;
        std::optional<Reply> chunk;
        std::expected<void, CloudError> outcome;
        std::size_t chunksSent;
    };
    const Reply noLocation {200, {}, {}, "text/plain"};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"large.mp4"_s);
    const Case cases[] = {
        {"200 mid-way", {}, File::kept, 2 * kMiB, Reply {200, "{\"id\":\"early\"}", {}, "application/json"},
            std::unexpected(CloudError::uploadFailed(200, u"Resumable upload chunk failed: {\"id\":\"early\"}"_s)), 3},
        {"500 mid-way", {}, File::kept, 0, Reply {500, "busy", {}, "text/plain"},
            std::unexpected(CloudError::uploadFailed(500, u"Resumable upload chunk failed: busy"_s)), 1},
        {"last chunk 308", {}, File::kept, 5 * kMiB, Reply {308, {}, {}, "text/plain"},
            std::unexpected(CloudError::uploadFailed(308, u"Resumable upload final chunk failed: "_s)), 6},
        {"last chunk without an id", {}, File::kept, 5 * kMiB, Reply {201, "{}", {}, "application/json"},
            std::unexpected(CloudError::invalidResponse()), 6},
        {"no Location, file gone", noLocation, File::removed, -1, {}, std::unexpected(CloudError::invalidResponse()), 0},
        {"start refused", Reply {403, "no", {}, "text/plain"}, File::kept, -1, {}, std::unexpected(CloudError::invalidResponse()), 0},
        {"file gone after the start", {}, File::removed, -1, {}, std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(path))), 0},
        // No chunk shorter than its Content-Range is sent.
        {"file shrunk after the start", {}, File::shrunk, -1, {}, std::unexpected(CloudError::fileNotFound(QUrl::fromLocalFile(path))), 3},
    };
    for (const Case& c : cases) {
        const QString file = writeTestFile(dir.path(), u"large.mp4"_s, patternBytes(size));
        GoogleDriveTestBed bed;
        bed.drive.searchHit = u"folder-1"_s;
        bed.drive.override = [&](const Received& request) -> std::optional<Reply> {
            if (request.path.startsWith("/upload/drive/")) {
                if (c.file == File::removed)
                    QFile::remove(file);
                if (c.file == File::shrunk)
                    QFile::resize(file, 3 * kMiB + 5);
                return c.start;
            }
            if (request.path.startsWith("/upload/session")
                && request.header("Content-Range").value_or("").startsWith("bytes " + QByteArray::number(c.chunkAt) + '-'))
                return c.chunk;
            return std::nullopt;
        };
        const auto upload = bed.upload(*bed.provider(), file);
        EXPECT_EQ(upload.outcome(), c.outcome) << c.name;
        EXPECT_EQ(requestsTo(bed.drive, "/upload/session").size(), c.chunksSent) << c.name;
        EXPECT_EQ(upload.progress.size(), c.chunksSent) << c.name;
        EXPECT_EQ(requestsTo(bed.drive, "/drive/v3/files/file-new/permissions").size(), 0u) << c.name;
    }
}

// The bearer token never goes to a session URL off the upload host.
TEST(GoogleDriveTransfer, SessionURLOffTheUploadHostGetsNothing)
{
    QTemporaryDir dir;
    const QString file = writeTestFile(dir.path(), u"large.mp4"_s, patternBytes(5 * kMiB + 1));
    LoopbackHttpServer elsewhere;
    const QByteArray port = QByteArray::number(elsewhere.port());
    for (const QByteArray& location : {"http://localhost:" + port + "/upload/session", "http://127.0.0.1:" + port + "/upload/session",
             QByteArray("/upload/session"), QByteArray("::not a url::")}) {
        GoogleDriveTestBed bed;
        bed.drive.searchHit = u"folder-1"_s;
        bed.drive.override = [&](const Received& request) -> std::optional<Reply> {
            if (request.path.startsWith("/upload/drive/"))
                return Reply {200, {}, {{"Location", location}}, "text/plain"};
            return std::nullopt;
        };
        EXPECT_EQ(bed.upload(*bed.provider(), file).outcome(), std::unexpected(CloudError::invalidResponse())) << location.toStdString();
        EXPECT_EQ(requestsTo(bed.drive, "/upload/session").size(), 0u);
    }

    // A 308 is the session's answer to a chunk, never a redirect to follow.
    GoogleDriveTestBed bed;
    bed.drive.searchHit = u"folder-1"_s;
    bed.drive.override = [&](const Received& request) -> std::optional<Reply> {
        if (request.path.startsWith("/upload/session") && !request.header("Content-Range")->endsWith("5242880/5242881"))
            return Reply {308, {}, {{"Location", "http://localhost:" + port + "/upload/session"}}, "text/plain"};
        return std::nullopt;
    };
    const auto upload = bed.upload(*bed.provider(), file);
    EXPECT_TRUE(upload.result.has_value()) << upload.outcome().error().description();
    EXPECT_EQ(requestsTo(bed.drive, "/upload/session").size(), 6u);
    EXPECT_TRUE(elsewhere.received.empty());
}
