#include "Services/Cloud/S3MultipartUploader.h"
#include "Services/Cloud/S3InterruptedUploads.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/AWSV4Signer.h"
#include "Services/Network/CancellationToken.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualDelayScheduler.h"
#include "support/QtMessageCapture.h"
#include "support/Session.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Result = std::expected<CloudUploadResult, CloudError>;
using Received = LoopbackHttpServer::Received;
using Reply = LoopbackHttpServer::Reply;

const QString kKey = u"didorazozavoru/1700000000-abcdef12-shot.mov"_s;
const QDateTime kUploaderNow(QDate(2024, 1, 5), QTime(9, 30), QTimeZone::utc());

// Bytes whose every 64 KiB block differs, so a part sent from the wrong offset shows.
QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    char* data = bytes.data();
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i >> 16) * 7 + (i & 0xff));
    return bytes;
}

// Runs the event loop until `ready` holds, checking every millisecond, or a minute passes. Unlike
// QTest::qWaitFor it does not sleep between turns, which would throttle the transfers of the
// loopback server (it answers on this thread) and of the session.
bool runUntil(const std::function<bool()>& ready, const std::function<void()>& eachTurn = {})
{
    QEventLoop loop;
    QTimer check;
    check.callOnTimeout([&] {
        if (eachTurn)
            eachTurn();
        if (ready())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(60s, &loop, &QEventLoop::quit);
    if (!ready())
        loop.exec();
    return ready();
}

QString queryValue(const Received& request, const QString& name)
{
    const QByteArray path = request.path;
    return QUrlQuery(QString::fromUtf8(path.mid(path.indexOf('?') + 1))).queryItemValue(name);
}

// Answers like S3 (an upload id, an ETag per part, a completion result, an abort); `answer`
// replaces the reply to the requests it returns one for.
struct MultipartFixture : ::testing::Test {
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    ManualDelayScheduler scheduler;
    ManualClock clock{kUploaderNow};
    QTemporaryDir dir;
    S3InterruptedUploads interrupted {dir.filePath(u"interrupted-uploads.json"_s)};
    std::shared_ptr<CancellationToken> token = std::make_shared<CancellationToken>();
    QByteArray uploadId = "upload-1";
    std::function<std::optional<Reply>(const Received&)> answer;
    std::vector<double> progress;

    void SetUp() override
    {
        server.script = [this](const Received& request) {
            if (answer)
                if (std::optional<Reply> reply = answer(request))
                    return *reply;
            if (request.method == "POST" && request.path.endsWith("?uploads"))
                return Reply{200, "<InitiateMultipartUploadResult><UploadId>" + uploadId + "</UploadId></InitiateMultipartUploadResult>",
                             {}};
            if (request.method == "PUT")
                return Reply{200, {}, {{"ETag", "\"tag-" + queryValue(request, u"partNumber"_s).toUtf8() + "\""}}};
            if (request.method == "POST")
                return Reply{200, "<CompleteMultipartUploadResult><Key>k</Key></CompleteMultipartUploadResult>", {}};
            return Reply{204, {}, {}};
        };
    }

    std::unique_ptr<S3MultipartUploader> uploader(qint64 partSize, std::optional<QString> customDomain = std::nullopt,
                                                  URLSessionProtocol* through = nullptr)
    {
        return std::make_unique<S3MultipartUploader>(u"AKID"_s, u"SECRET"_s, u"us-east-1"_s, server.url({}), u"dz-test"_s,
                                                     through ? *through : session, partSize, scheduler, clock, interrupted,
                                                     std::move(customDomain), token);
    }

    QString file(const QByteArray& contents)
    {
        const QString path = dir.filePath(u"upload-%1.bin"_s.arg(contents.size()));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
        return path;
    }

    // Uploads and waits for the answer, moving every wait along as soon as it is asked for.
    Result upload(S3MultipartUploader& uploader, const QString& path, const QString& key = kKey)
    {
        std::optional<Result> result;
        uploader.upload(path, key, u"video/quicktime"_s, CloudExpireTime::oneDay, [this](double f) { progress.push_back(f); },
                        [&](Result r) { result = std::move(r); });
        EXPECT_FALSE(result.has_value()) << "answered in the call";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }, [this] {
            if (scheduler.pendingCount() > 0)
                scheduler.advance(4s);
        }));
        return result.value_or(std::unexpected(CloudError::notConfigured()));
    }

    QList<QByteArray> methods() const
    {
        QList<QByteArray> list;
        for (const Received& r : server.received)
            list.append(r.method);
        return list;
    }
};

// Another session than the platform's: hands every call to `inner`.
struct ForwardingSession final : URLSessionProtocol {
    explicit ForwardingSession(URLSessionProtocol& inner) : inner(inner) {}
    void data(const URLRequest& request, std::function<void(Result)> done) override { inner.data(request, std::move(done)); }
    void upload(const URLRequest& request, const QString& filePath, std::shared_ptr<URLSessionUploadProgressDelegate> delegate,
                std::function<void(Result)> done) override
    {
        inner.upload(request, filePath, std::move(delegate), std::move(done));
    }
    URLSessionProtocol& inner;
};

// A reply for part requests only, taken from `replies` in turn.
auto partReplies(std::vector<Reply> replies)
{
    return [replies = std::move(replies), next = std::size_t(0)](const Received& r) mutable -> std::optional<Reply> {
        if (r.method != "PUT" || next >= replies.size())
            return std::nullopt;
        return replies[next++];
    };
}

} // namespace

TEST_F(MultipartFixture, PartsCoverTheFileInTenMiBPieces)
{
    const struct {
        qint64 size;
        std::vector<qint64> parts;
    } cases[] = {
        {52'428'801, {10'485'760, 10'485'760, 10'485'760, 10'485'760, 10'485'760, 1}},
        {62'914'560, {10'485'760, 10'485'760, 10'485'760, 10'485'760, 10'485'760, 10'485'760}},
    };
    for (const auto& c : cases) {
        server.received.clear();
        const QByteArray contents = patterned(c.size);
        const Result result = upload(*uploader(S3MultipartUploader::defaultPartSize), file(contents));
        ASSERT_TRUE(result.has_value()) << c.size << ": " << result.error().description();
        EXPECT_EQ(result->fileSize, c.size);

        std::vector<qint64> sizes;
        QByteArray sent;
        for (const Received& r : server.received) {
            if (r.method != "PUT")
                continue;
            EXPECT_EQ(queryValue(r, u"partNumber"_s).toLongLong(), qint64(sizes.size()) + 1);
            EXPECT_EQ(r.header("Content-Length"), QByteArray::number(r.body.size()));
            EXPECT_EQ(r.header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QByteArrayView(r.body)));
            EXPECT_FALSE(r.header("Cache-Control").has_value());
            sizes.push_back(r.body.size());
            sent += r.body;
        }
        EXPECT_EQ(sizes, c.parts) << c.size;
        EXPECT_TRUE(sent == contents) << c.size;
        // The figure moves while a part's bytes go out, never back.
        EXPECT_TRUE(std::ranges::is_sorted(progress)) << c.size;
        EXPECT_TRUE(std::ranges::any_of(progress, [](double f) { return f > 0 && f < 1.0 / 6; })) << c.size;
        EXPECT_EQ(progress.back(), 1.0);
        progress.clear();
    }
}

TEST_F(MultipartFixture, InitiationCarriesTheObjectsTypeAndCaching)
{
    ASSERT_TRUE(upload(*uploader(4), file("0123456789")).has_value());
    const Received& initiation = server.received.front();
    EXPECT_EQ(initiation.method, "POST");
    EXPECT_EQ(initiation.path, "/dz-test/" + kKey.toUtf8() + "?uploads");
    EXPECT_EQ(initiation.header("Content-Type"), "video/quicktime");
    EXPECT_EQ(initiation.header("Cache-Control"), "public, max-age=86400");
    EXPECT_EQ(initiation.header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QByteArrayView()));
    EXPECT_EQ(methods(), (QList<QByteArray>{"POST", "PUT", "PUT", "PUT", "POST"}));
}

TEST_F(MultipartFixture, MissingOrEmptyFileFailsBeforeAnyRequest)
{
    const struct {
        const char* name;
        std::optional<QByteArray> contents;
        CloudError error;
    } cases[] = {
        {"missing", std::nullopt, CloudError::fileNotFound(QUrl::fromLocalFile(dir.filePath(u"gone.mov"_s)))},
        {"empty", QByteArray(), CloudError::uploadFailed(400, u"File is empty"_s)},
    };
    for (const auto& c : cases) {
        const QString path = c.contents ? file(*c.contents) : dir.filePath(u"gone.mov"_s);
        const Result result = upload(*uploader(4), path);
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
    }
    EXPECT_TRUE(server.received.empty());
}

TEST_F(MultipartFixture, InitiationReplyWithoutUploadIdFailsWithoutAbort)
{
    for (const QByteArray body : {"<InitiateMultipartUploadResult/>", "<UploadId>abc", "</UploadId><UploadId>abc"}) {
        server.received.clear();
        answer = [&](const Received&) { return Reply{200, body, {}}; };
        const Result result = upload(*uploader(4), file("0123456789"));
        ASSERT_FALSE(result.has_value()) << body.toStdString();
        EXPECT_EQ(result.error(), CloudError::uploadFailed(500, u"Failed to parse UploadId from response: "_s + QString::fromUtf8(body)));
        EXPECT_EQ(methods(), QList<QByteArray>{"POST"});
    }
}

TEST_F(MultipartFixture, UploadIdIsPercentEncodedAndTheKeyStaysOnePath)
{
    uploadId = "2~Ab+c/d=e f";
    const QString key = u"didorazozavoru/a b?c#d+e.mov"_s;
    answer = [](const Received& r) -> std::optional<Reply> {
        if (r.method == "POST" && !r.path.endsWith("?uploads"))
            return Reply{400, "no", {}};
        return std::nullopt;
    };
    ASSERT_FALSE(upload(*uploader(8), file("0123456789"), key).has_value());
    ASSERT_EQ(methods(), (QList<QByteArray>{"POST", "PUT", "PUT", "POST", "DELETE"}));
    const QByteArray path = "/dz-test/didorazozavoru/a%20b%3Fc%23d%2Be.mov";
    EXPECT_EQ(server.received[0].path, path + "?uploads");
    EXPECT_EQ(server.received[1].path, path + "?partNumber=1&uploadId=2~Ab%2Bc%2Fd%3De%20f");
    EXPECT_EQ(server.received[2].path, path + "?partNumber=2&uploadId=2~Ab%2Bc%2Fd%3De%20f");
    for (const std::size_t i : {3, 4})
        EXPECT_EQ(server.received[i].path, path + "?uploadId=2~Ab%2Bc%2Fd%3De%20f") << i;
}

// An upload the storage stopped answering stays listed, for this run and the next one, and is
// aborted once the storage answers again; a completed upload leaves nothing listed.
TEST_F(MultipartFixture, AnUploadCutOffIsAbortedOnceTheStorageAnswersAgain)
{
    const QString endpoint = server.url({}).toString();
    ASSERT_TRUE(upload(*uploader(16), file("0123456789")).has_value());
    EXPECT_TRUE(interrupted.entries(endpoint, u"dz-test"_s).isEmpty());
    EXPECT_TRUE(S3InterruptedUploads(dir.filePath(u"interrupted-uploads.json"_s)).entries(endpoint, u"dz-test"_s).isEmpty());

    server.received.clear();
    uploadId = "upload-2";
    answer = [](const Received& r) -> std::optional<Reply> {
        if (r.method == "PUT" || r.method == "DELETE")
            return Reply{503, "<Error><Code>ServiceUnavailable</Code><Message>Please try again.</Message></Error>", {}};
        return std::nullopt;
    };
    const Result failed = upload(*uploader(16), file("0123456789"));
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(methods().back(), "DELETE");
    const QList<S3InterruptedUploads::Entry> listed = interrupted.entries(endpoint, u"dz-test"_s);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].key, kKey);
    EXPECT_EQ(listed[0].uploadId, u"upload-2"_s);
    EXPECT_EQ(listed[0].startedAt, kUploaderNow);
    // The next run reads it from the file.
    EXPECT_EQ(S3InterruptedUploads(dir.filePath(u"interrupted-uploads.json"_s)).entries(endpoint, u"dz-test"_s), listed);
    // Another bucket's list is its own.
    EXPECT_TRUE(interrupted.entries(endpoint, u"other"_s).isEmpty());

    // Still down: asked, kept.
    server.received.clear();
    auto sweep = [&](S3MultipartUploader& uploader) {
        bool done = false;
        uploader.abortInterrupted([&] { done = true; });
        EXPECT_FALSE(done) << "answered in the call";
        return runUntil([&] { return done; }, [] {});
    };
    ASSERT_TRUE(sweep(*uploader(16)));
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(interrupted.entries(endpoint, u"dz-test"_s).size(), 1);

    // Back: the abort of that upload id, and the list is empty.
    server.received.clear();
    answer = nullptr;
    ASSERT_TRUE(sweep(*uploader(16)));
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].method, "DELETE");
    EXPECT_EQ(queryValue(server.received[0], u"uploadId"_s), u"upload-2"_s);
    EXPECT_TRUE(server.received[0].path.startsWith("/dz-test/" + kKey.toUtf8() + "?")) << server.received[0].path.toStdString();
    EXPECT_TRUE(server.received[0].header("Authorization").has_value());
    EXPECT_TRUE(interrupted.entries(endpoint, u"dz-test"_s).isEmpty());
    EXPECT_TRUE(S3InterruptedUploads(dir.filePath(u"interrupted-uploads.json"_s)).entries(endpoint, u"dz-test"_s).isEmpty());

    // Nothing listed: nothing sent.
    server.received.clear();
    ASSERT_TRUE(sweep(*uploader(16)));
    EXPECT_TRUE(server.received.empty());
}

// The initiation and the completion answered 500 or 503 are sent again after 0.5, 1 and 2 s.
TEST_F(MultipartFixture, BusyAnswersToInitiationAndCompletionAreSentAgain)
{
    using std::chrono::milliseconds;
    const QByteArray slowDown = "<Error><Code>SlowDown</Code><Message>Please reduce your request rate.</Message></Error>";
    const struct {
        const char* name;
        bool initiation;  // else the completion
        int busyAnswers;
        bool succeeds;
        std::vector<milliseconds> waits;
    } cases[] = {
        {"initiation busy twice", true, 2, true, {milliseconds(500), milliseconds(1000)}},
        {"completion busy once", false, 1, true, {milliseconds(500)}},
        {"completion busy throughout", false, 10, false, {milliseconds(500), milliseconds(1000), milliseconds(2000)}},
    };
    for (const auto& c : cases) {
        server.received.clear();
        scheduler.requested.clear();
        int busy = 0;
        answer = [&](const Received& r) -> std::optional<Reply> {
            const bool initiation = r.method == "POST" && r.path.endsWith("?uploads");
            const bool completion = r.method == "POST" && !initiation;
            if ((c.initiation ? initiation : completion) && busy < c.busyAnswers) {
                ++busy;
                return Reply{503, slowDown, {}};
            }
            return std::nullopt;
        };
        const Result result = upload(*uploader(16), file("0123456789"));
        EXPECT_EQ(result.has_value(), c.succeeds) << c.name;
        if (!result)
            EXPECT_EQ(result.error(), CloudError::uploadFailed(503, u"Please reduce your request rate."_s)) << c.name;
        EXPECT_EQ(scheduler.requested, c.waits) << c.name;
        EXPECT_EQ(methods().back(), c.succeeds ? "POST" : "DELETE") << c.name;
    }
}

TEST_F(MultipartFixture, FailedPartAttemptsAreRetriedAfterTwoAndFourSeconds)
{
    const Reply noTag{200, {}, {}}, refused{403, "<Error><Code>AccessDenied</Code></Error>", {}};
    const struct {
        const char* name;
        std::vector<Reply> replies;
        std::optional<CloudError> error;
        std::vector<std::chrono::milliseconds> waits;
        QList<QByteArray> methods;
    } cases[] = {
        {"no ETag thrice", {noTag, noTag, noTag}, CloudError::invalidResponse(), {2s, 4s}, {"POST", "PUT", "PUT", "PUT", "DELETE"}},
        {"403 thrice", {refused, refused, refused}, CloudError::uploadFailed(403, u"AccessDenied"_s), {2s, 4s},
         {"POST", "PUT", "PUT", "PUT", "DELETE"}},
        {"403 then accepted", {refused}, std::nullopt, {2s}, {"POST", "PUT", "PUT", "POST"}},
        {"no ETag twice", {noTag, noTag}, std::nullopt, {2s, 4s}, {"POST", "PUT", "PUT", "PUT", "POST"}},
    };
    for (const auto& c : cases) {
        server.received.clear();
        scheduler.requested.clear();
        answer = partReplies(c.replies);
        const Result result = upload(*uploader(16), file("0123456789"));
        EXPECT_EQ(result.has_value(), !c.error.has_value()) << c.name;
        if (c.error && !result) {
            EXPECT_EQ(result.error(), *c.error) << c.name;
        }
        EXPECT_EQ(scheduler.requested, c.waits) << c.name;
        EXPECT_EQ(methods(), c.methods) << c.name;
    }
}

TEST_F(MultipartFixture, CompletionListsThePartsWithTheirTagsInOneQuotePair)
{
    const struct {
        QByteArray header;
        QByteArray sent;
    } cases[] = {
        {"\"9b2cf535f27731c974343645a3985328\"", "\"9b2cf535f27731c974343645a3985328\""},
        {"abc", "\"abc\""},
        {"\"\"abc\"\"", "\"abc\""},
        {"\"\"", "\"\""},
    };
    for (const auto& c : cases) {
        server.received.clear();
        answer = [&](const Received& r) -> std::optional<Reply> {
            if (r.method != "PUT")
                return std::nullopt;
            return Reply{200, {}, {{"ETag", queryValue(r, u"partNumber"_s) == u"2" ? c.header : "\"second\""}}};
        };
        ASSERT_TRUE(upload(*uploader(4), file("0123456789")).has_value()) << c.header.toStdString();
        const Received& completion = server.received.back();
        EXPECT_EQ(completion.header("Content-Type"), "application/xml");
        EXPECT_EQ(completion.header("x-amz-content-sha256"), AWSV4Signer::sha256Hex(QByteArrayView(completion.body)));
        EXPECT_EQ(completion.body, "<CompleteMultipartUpload>"
                                   "<Part><PartNumber>1</PartNumber><ETag>\"second\"</ETag></Part>"
                                   "<Part><PartNumber>2</PartNumber><ETag>" + c.sent + "</ETag></Part>"
                                   "<Part><PartNumber>3</PartNumber><ETag>\"second\"</ETag></Part>"
                                   "</CompleteMultipartUpload>")
            << c.header.toStdString();
    }
}

TEST_F(MultipartFixture, CompletionStatusesOutsideTwoHundredsFailAndAbort)
{
    const struct {
        int status;
        QByteArray body;
        std::optional<QString> message;  // none: success
    } cases[] = {
        {199, "", u"No response body"_s}, {200, "<CompleteMultipartUploadResult/>", std::nullopt}, {299, "", std::nullopt},
        {300, "moved", u"moved"_s}, {500, "\xff\xfe", u"No response body"_s},
    };
    for (const auto& c : cases) {
        server.received.clear();
        answer = [&](const Received& r) -> std::optional<Reply> {
            if (r.method == "POST" && !r.path.endsWith("?uploads"))
                return Reply{c.status, c.body, {}};
            return std::nullopt;
        };
        const Result result = upload(*uploader(8), file("0123456789"));
        if (!c.message) {
            EXPECT_TRUE(result.has_value()) << c.status;
            EXPECT_EQ(methods().count("DELETE"), 0) << c.status;
            continue;
        }
        ASSERT_FALSE(result.has_value()) << c.status;
        EXPECT_EQ(result.error(), CloudError::uploadFailed(c.status, *c.message)) << c.status;
        EXPECT_EQ(methods().back(), "DELETE") << c.status;
    }
}

TEST_F(MultipartFixture, FailedCompletionAbortsAndKeepsItsError)
{
    const QByteArray lateError = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>InternalError</Code>"
                                 "<Message>We encountered an internal error. Please try again.</Message>"
                                 "<Key>" + kKey.toUtf8() + "</Key><UploadId>upload-1</UploadId></Error>";
    const struct {
        const char* name;
        Reply completion;
        Reply abort;
        CloudError error;
    } cases[] = {
        {"200 with an error body", {200, lateError, {}}, {204, {}, {}},
         CloudError::uploadFailed(200, u"InternalError: We encountered an internal error. Please try again."_s)},
        {"400, abort refused", {400, "completion refused", {}}, {403, "abort refused", {}},
         CloudError::uploadFailed(400, u"completion refused"_s)},
    };
    for (const auto& c : cases) {
        server.received.clear();
        answer = [&](const Received& r) -> std::optional<Reply> {
            if (r.method == "DELETE")
                return c.abort;
            if (r.method == "POST" && !r.path.endsWith("?uploads"))
                return c.completion;
            return std::nullopt;
        };
        QtMessageCapture log(u"dezavovuru.S3MultipartUploader"_s);
        const Result result = upload(*uploader(8), file("0123456789"));
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
        EXPECT_EQ(methods(), (QList<QByteArray>{"POST", "PUT", "PUT", "POST", "DELETE"})) << c.name;
        EXPECT_EQ(progress.back(), 0.99) << c.name;
        const QString lines = log.messages().join(u'\n');
        EXPECT_FALSE(lines.contains(u"upload-1"_s) || lines.contains(u"shot.mov"_s) || lines.contains(u"127.0.0.1"_s)) << lines;
    }
}

TEST_F(MultipartFixture, ProgressIsThePartsMeanUpToPointNineNineThenOneOnce)
{
    const Result result = upload(*uploader(4), file("0123456789"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 0.99, 1.0}));
    EXPECT_EQ(result->key, kKey);
    EXPECT_EQ(result->fileSize, 10);
    EXPECT_EQ(result->uploadedAt, kUploaderNow);
    EXPECT_EQ(result->publicURL, server.url(u"/dz-test/"_s + kKey));
}

TEST_F(MultipartFixture, OnAnotherSessionAPartCountsAsSentBeforeItGoes)
{
    ForwardingSession other(session);
    std::vector<qsizetype> partsReceived;
    std::optional<Result> result;
    std::unique_ptr<S3MultipartUploader> through = uploader(4, std::nullopt, &other);
    through->upload(file("0123456789"), kKey, u"video/quicktime"_s, CloudExpireTime::oneDay, [&](double f) {
        progress.push_back(f);
        partsReceived.push_back(std::ranges::count(methods(), QByteArray("PUT")));
    }, [&](Result r) { result = std::move(r); });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value()) << result->error().description();
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 0.99, 1.0}));
    EXPECT_EQ(partsReceived, (std::vector<qsizetype>{0, 1, 2, 3}));
    QByteArray sent;
    for (const Received& r : server.received)
        if (r.method == "PUT")
            sent += r.body;
    EXPECT_EQ(sent, "0123456789");
}

TEST_F(MultipartFixture, LinkGoesThroughTheCustomDomain)
{
    const struct {
        std::optional<QString> domain;
        QString link;
    } cases[] = {
        {std::nullopt, server.url(u"/dz-test/"_s + kKey).toString()},
        {u""_s, server.url(u"/dz-test/"_s + kKey).toString()},
        {u"cdn.example.com"_s, u"https://cdn.example.com/"_s + kKey},
        {u"http://cdn.example.com"_s, u"http://cdn.example.com/"_s + kKey},
        {u"https://cdn.example.com/shots"_s, u"https://cdn.example.com/shots/"_s + kKey},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uploader(4, c.domain)->publicURL(kKey), QUrl(c.link)) << c.domain.value_or(u"none"_s);
    const Result result = upload(*uploader(8, u"cdn.example.com"_s), file("0123456789"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->publicURL, QUrl(u"https://cdn.example.com/"_s + kKey));
}

TEST_F(MultipartFixture, CancellingDuringAWaitAbortsAndFailsCancelled)
{
    answer = partReplies({Reply{500, "busy", {}}});
    std::optional<Result> result;
    auto multipart = uploader(16);
    multipart->upload(file("0123456789"), kKey, u"video/quicktime"_s, CloudExpireTime::permanent, {}, [&](Result r) { result = r; });
    ASSERT_TRUE(runUntil([&] { return scheduler.pendingCount() == 1; }));
    EXPECT_EQ(scheduler.requested, std::vector<std::chrono::milliseconds>{2s});

    token->cancel();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(result->error().code, CloudError::Code::networkError);
    EXPECT_TRUE(result->error().cancelled);
    EXPECT_EQ(methods(), (QList<QByteArray>{"POST", "PUT", "DELETE"}));
    EXPECT_FALSE(server.received.front().header("Cache-Control").has_value());
}

// Against s3rver, when the test command runs one (DZ_S3RVER_URL, credentials "S3RVER", bucket
// "dz-test"): the object read back is the file.
TEST(S3MultipartUploaderS3rver, LargeFileArrivesWhole)
{
    const QString endpoint = qEnvironmentVariable("DZ_S3RVER_URL");
    if (endpoint.isEmpty()) {
        if (sessionRequired())
            FAIL() << "DZ_S3RVER_URL is not set; the test command starts s3rver for these tests";
        GTEST_SKIP() << "needs s3rver (DZ_S3RVER_URL)";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"large.bin"_s);
    const QByteArray contents = patterned(52'428'801);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    const QString key = u"didorazozavoru/%1-multipart test.bin"_s.arg(QDateTime::currentSecsSinceEpoch());
    S3InterruptedUploads interrupted(dir.filePath(u"interrupted-uploads.json"_s));
    S3MultipartUploader uploader(u"S3RVER"_s, u"S3RVER"_s, u"us-east-1"_s, QUrl(endpoint), u"dz-test"_s, session,
                                 S3MultipartUploader::defaultPartSize, DelayScheduler::system(), Clock::system(), interrupted,
                                 std::nullopt);
    std::optional<Result> result;
    uploader.upload(path, key, u"application/octet-stream"_s, CloudExpireTime::permanent, {}, [&](Result r) { result = r; });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value()) << result->error().description();
    // Completed: nothing left to abort, in this run or the next.
    EXPECT_TRUE(S3InterruptedUploads(dir.filePath(u"interrupted-uploads.json"_s)).entries(QUrl(endpoint).toString(), u"dz-test"_s).isEmpty());

    URLRequest get;
    get.request = QNetworkRequest(result->value().publicURL);
    const auto signedGet =
        AWSV4Signer::sign(get, u"S3RVER"_s, u"S3RVER"_s, u"us-east-1"_s, u"s3"_s, AWSV4Signer::sha256Hex(QByteArrayView()));
    ASSERT_TRUE(signedGet.has_value());
    std::optional<URLSessionProtocol::Result> object;
    session.data(*signedGet, [&](URLSessionProtocol::Result r) { object = std::move(r); });
    ASSERT_TRUE(runUntil([&] { return object.has_value(); }));
    ASSERT_TRUE(object->has_value()) << object->error().description();
    EXPECT_EQ(object->value().statusCode, 200);
    EXPECT_TRUE(object->value().body == contents) << object->value().body.size();
}
