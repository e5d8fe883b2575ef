#include "Services/Network/CancellationToken.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"
#include "support/LoopbackHttpServer.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

URLSessionProtocol::Result await(const std::function<void(std::function<void(URLSessionProtocol::Result)>)>& call)
{
    std::optional<URLSessionProtocol::Result> result;
    call([&](URLSessionProtocol::Result r) { result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(std::unexpected(URLSessionError{}));
}

} // namespace

TEST(URLSessionUploadProgressDelegate, ReportsAFractionOfAtMostOne)
{
    const struct {
        qint64 sent;
        qint64 expected;
        std::optional<double> reported;
    } cases[] = {
        {50, 200, 0.25}, {200, 200, 1.0}, {300, 200, 1.0}, {10, 0, std::nullopt}, {10, -1, std::nullopt}, {0, 100, 0.0},
    };
    for (const auto& c : cases) {
        std::optional<double> reported;
        URLSessionUploadProgressDelegate delegate([&](double fraction) { reported = fraction; });
        delegate.didSendBodyData(7, c.sent, c.expected);
        EXPECT_EQ(reported, c.reported) << c.sent << " of " << c.expected;
    }
}

TEST(NetworkURLSession, AnyAnsweredStatusIsAResponse)
{
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    for (const int status : {200, 404, 500}) {
        server.status = status;
        server.reply = "answer " + QByteArray::number(status);
        URLRequest request{QNetworkRequest(server.url(u"/objects/a"_s)), "POST", "payload"};
        request.request.setHeader(QNetworkRequest::ContentTypeHeader, u"text/plain"_s);
        const auto result = await([&](auto done) { session.data(request, done); });
        ASSERT_TRUE(result.has_value()) << status << ": " << result.error().description().toStdString();
        EXPECT_EQ(result->statusCode, status);
        EXPECT_EQ(result->body, "answer " + QByteArray::number(status));
        EXPECT_EQ(result->header("x-echo-length"), "7");
        EXPECT_EQ(server.received.back().method, "POST");
        EXPECT_EQ(server.received.back().body, "payload");
    }
}

TEST(NetworkURLSession, UploadSendsTheFileAndReportsProgressToOne)
{
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const QByteArray contents(1024 * 1024, 'z');
    file.write(contents);
    file.flush();

    std::vector<double> fractions;
    auto delegate = std::make_shared<URLSessionUploadProgressDelegate>([&](double f) { fractions.push_back(f); });
    const URLRequest request{QNetworkRequest(server.url(u"/upload"_s)), "PUT", {}};
    const auto result = await([&](auto done) { session.upload(request, file.fileName(), delegate, done); });
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    EXPECT_EQ(result->statusCode, 200);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].method, "PUT");
    EXPECT_EQ(server.received[0].body, contents);

    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.back(), 1.0);
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        EXPECT_GE(fractions[i], 0.0);
        EXPECT_LE(fractions[i], 1.0);
        if (i > 0) {
            EXPECT_GE(fractions[i], fractions[i - 1]);
        }
    }
}

TEST(NetworkURLSession, RequestsWithoutAnAnswerAreErrors)
{
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);

    LoopbackHttpServer closed;
    const QUrl nobody = closed.url(u"/"_s);
    closed.close();
    const auto refused = await([&](auto done) { session.data({QNetworkRequest(nobody), "GET", {}}, done); });
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, URLSessionError::Code::transportFailed);
    EXPECT_TRUE(refused.error().description().startsWith(u"The network request failed"_s)) << refused.error().description().toStdString();

    bool progressed = false;
    auto delegate = std::make_shared<URLSessionUploadProgressDelegate>([&](double) { progressed = true; });
    const auto missing = await([&](auto done) {
        session.upload({QNetworkRequest(nobody), "PUT", {}}, u"/nonexistent/dz-upload.bin"_s, delegate, done);
    });
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().code, URLSessionError::Code::fileUnreadable);
    EXPECT_TRUE(missing.error().description().contains(u"/nonexistent/dz-upload.bin"_s));
    EXPECT_FALSE(progressed);
}

TEST(NetworkURLSession, ASilentServerEndsTheRequestAtItsTimeLimitAndACancelEndsItAtOnce)
{
    // Accepts connections and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    const QUrl url(u"http://127.0.0.1:%1/"_s.arg(silent.serverPort()));
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);

    URLRequest limited{QNetworkRequest(url), "GET", {}};
    limited.timeout = std::chrono::milliseconds(200);
    const auto timedOut = await([&](auto done) { session.data(limited, done); });
    ASSERT_FALSE(timedOut.has_value());
    EXPECT_EQ(timedOut.error().code, URLSessionError::Code::timedOut);

    auto token = std::make_shared<CancellationToken>();
    URLRequest cancellable{QNetworkRequest(url), "GET", {}};
    cancellable.cancellation = token;
    std::optional<URLSessionProtocol::Result> cancelled;
    session.data(cancellable, [&](URLSessionProtocol::Result r) { cancelled = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.size() >= 2; }, 5000));
    token->cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled.has_value(); }, 5000));
    ASSERT_FALSE(cancelled->has_value());
    EXPECT_EQ(cancelled->error().code, URLSessionError::Code::cancelled);

    // A token cancelled before the call sends nothing.
    const auto before = await([&](auto done) { session.data(cancellable, done); });
    ASSERT_FALSE(before.has_value());
    EXPECT_EQ(before.error().code, URLSessionError::Code::cancelled);
    QTest::qWait(50);
    EXPECT_EQ(held.size(), 2u);
}

TEST(NetworkURLSession, HeadEndsWithTheHeadersThoughALengthIsAnnounced)
{
    // Answers like a storage service: the length of the body a GET would get, no body, and the
    // connection kept open.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->readAll().contains("\r\n\r\n"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: 233\r\n\r\n");
        });
    });
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    URLRequest request;
    request.request = QNetworkRequest(QUrl(u"http://127.0.0.1:%1/bucket"_s.arg(server.serverPort())));
    request.method = "HEAD";
    request.timeout = std::chrono::seconds(10);
    const auto result = await([&](auto done) { session.data(request, done); });
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_TRUE(result->body.isEmpty());
}
