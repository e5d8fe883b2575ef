#include "Services/Network/CancellationToken.h"
#include "Services/Network/HTTPUploadClient.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An HTTP/1.1 server of the test's own that keeps connections open between requests. For each
// request (its headers read, and its body unless `answerEarly`) `behaviour` says what to do.
class KeepAliveServer {
public:
    enum class Behaviour { answer, closeUnanswered, answerEarly };

    struct Request {
        int connection = 0;
        QByteArray head;
        QByteArray body;
    };

    std::function<Behaviour(const Request&)> behaviour = [](const Request&) { return Behaviour::answer; };
    std::vector<Request> requests;
    int connections = 0;

    explicit KeepAliveServer(QTcpServer& server) : m_server(server)
    {
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket, ++connections);
        });
    }

    QUrl url(const QString& scheme, const QString& path) const
    {
        return QUrl(u"%1://127.0.0.1:%2%3"_s.arg(scheme).arg(m_server.serverPort()).arg(path));
    }

private:
    void serve(QTcpSocket* socket, int connection)
    {
        auto buffer = std::make_shared<QByteArray>();
        auto discarding = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection, buffer, discarding] {
            // After an early answer the rest of the body is read and dropped, as servers do, so
            // that closing does not reset the connection under the answer.
            if (*discarding)
                return (void)socket->readAll();
            buffer->append(socket->readAll());
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request request {connection, buffer->left(end), {}};
                qint64 length = 0;
                for (const QByteArray& line : request.head.split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                const Behaviour what = behaviour(request);
                if (what == Behaviour::answerEarly) {
                    requests.push_back(request);
                    socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 9\r\nConnection: close\r\n\r\nForbidden");
                    *discarding = true;
                    buffer->clear();
                    return;
                }
                if (buffer->size() < end + 4 + length)
                    return;
                request.body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                requests.push_back(request);
                if (what == Behaviour::closeUnanswered) {
                    socket->abort();
                    return;
                }
                const QByteArray count = QByteArray::number(requests.size());
                socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nok \r\n"
                              + QByteArray::number(count.size(), 16) + "\r\n" + count + "\r\n0\r\n\r\n");
            }
        });
    }

    QTcpServer& m_server;
};

struct Outcome {
    std::optional<URLSessionProtocol::Result> result;
    std::vector<std::pair<qint64, qint64>> progress;
};

Outcome upload(HTTPUploadClient& client, const QUrl& url, const QString& path, std::shared_ptr<CancellationToken> token = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    auto file = std::make_unique<QFile>(path);
    EXPECT_TRUE(file->open(QIODevice::ReadOnly));
    URLRequest request;
    request.request = QNetworkRequest(url);
    request.method = "PUT";
    request.request.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
    request.request.setRawHeader("Content-Type", "image/png");
    request.timeout = timeout;
    request.cancellation = std::move(token);
    Outcome outcome;
    bool answeredInside = true;
    client.upload(request, std::move(file), [&](qint64 sent, qint64 total) { outcome.progress.emplace_back(sent, total); },
                  [&](URLSessionProtocol::Result result) { outcome.result = std::move(result); });
    answeredInside = outcome.result.has_value();
    EXPECT_FALSE(answeredInside);
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.result.has_value(); }, 20000));
    return outcome;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& contents)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return file.fileName();
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7919) >> 3);
    return bytes;
}

// A keep-alive server on the loopback interface, a scratch folder and a client.
class HTTPUploadClientOnLoopback : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(listener.listen(QHostAddress::LocalHost)); }

    QTcpServer listener;
    KeepAliveServer server {listener};
    QTemporaryDir dir;
    HTTPUploadClient client;
};

} // namespace

TEST_F(HTTPUploadClientOnLoopback, KeepsOneConnectionAliveAcrossUploadsAndSendsEachBodyWhole)
{
    const QByteArray contents = noise(3 * 1024 * 1024 + 17);
    const QString path = writeFile(dir, u"shot.png"_s, contents);

    for (int n = 1; n <= 3; ++n) {
        const Outcome outcome = upload(client, server.url(u"http"_s, u"/bucket/a%20b+c.png?x-id=PutObject"_s), path);
        ASSERT_TRUE(outcome.result->has_value()) << outcome.result->error().description().toStdString();
        EXPECT_EQ((*outcome.result)->statusCode, 200);
        EXPECT_EQ((*outcome.result)->body, "ok " + QByteArray::number(n));
        ASSERT_FALSE(outcome.progress.empty());
        EXPECT_EQ(outcome.progress.back(), std::make_pair(qint64(contents.size()), qint64(contents.size())));
        for (std::size_t i = 1; i < outcome.progress.size(); ++i)
            EXPECT_GT(outcome.progress[i].first, outcome.progress[i - 1].first);
    }
    EXPECT_EQ(server.connections, 1);
    ASSERT_EQ(server.requests.size(), 3u);
    const QByteArray& head = server.requests[0].head;
    EXPECT_TRUE(head.startsWith("PUT /bucket/a%20b+c.png?x-id=PutObject HTTP/1.1\r\n")) << head.toStdString();
    EXPECT_TRUE(head.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(listener.serverPort()) + "\r\n"));
    EXPECT_TRUE(head.contains("\r\nContent-Type: image/png"));
    for (const auto& request : server.requests)
        EXPECT_TRUE(request.body == contents);
    EXPECT_EQ(client.idleConnectionCount(), 1);
}

TEST_F(HTTPUploadClientOnLoopback, AKeptConnectionTheServerDroppedIsReplacedOnce)
{
    const QByteArray contents = noise(200 * 1024);
    const QString path = writeFile(dir, u"shot.png"_s, contents);
    ASSERT_TRUE(upload(client, server.url(u"http"_s, u"/a"_s), path).result->has_value());

    // The kept connection dies when the next request comes, as when the server timed it out
    // just then; the request goes again on a new connection.
    server.behaviour = [](const KeepAliveServer::Request& request) {
        return request.connection == 1 ? KeepAliveServer::Behaviour::closeUnanswered : KeepAliveServer::Behaviour::answer;
    };
    const Outcome retried = upload(client, server.url(u"http"_s, u"/b"_s), path);
    ASSERT_TRUE(retried.result->has_value()) << retried.result->error().description().toStdString();
    EXPECT_EQ((*retried.result)->statusCode, 200);
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(server.requests.back().body == contents);

    // A new connection that dies unanswered is a failure, not tried again.
    server.behaviour = [](const KeepAliveServer::Request&) { return KeepAliveServer::Behaviour::closeUnanswered; };
    HTTPUploadClient fresh;
    const Outcome failed = upload(fresh, server.url(u"http"_s, u"/c"_s), path);
    ASSERT_FALSE(failed.result->has_value());
    EXPECT_EQ(failed.result->error().code, URLSessionError::Code::transportFailed);
    EXPECT_EQ(server.connections, 3);
}

TEST_F(HTTPUploadClientOnLoopback, AServerThatAnswersBeforeTheBodyEndsIsHeard)
{
    server.behaviour = [](const KeepAliveServer::Request&) { return KeepAliveServer::Behaviour::answerEarly; };
    const QString path = writeFile(dir, u"big.png"_s, noise(32 * 1024 * 1024));

    const Outcome outcome = upload(client, server.url(u"http"_s, u"/a"_s), path);
    ASSERT_TRUE(outcome.result->has_value()) << outcome.result->error().description().toStdString();
    EXPECT_EQ((*outcome.result)->statusCode, 403);
    EXPECT_EQ((*outcome.result)->body, "Forbidden");
    EXPECT_EQ(client.idleConnectionCount(), 0);
}

TEST_F(HTTPUploadClientOnLoopback, RequestsThatCannotBeSentSafelyFailBeforeAnyConnection)
{
    const QString path = writeFile(dir, u"shot.png"_s, noise(100));

    const struct {
        const char* name;
        QUrl url;
        QByteArray header;
        QByteArray value;
    } cases[] = {
        {"another scheme", server.url(u"ftp"_s, u"/a"_s), "X-A", "b"},
        {"no host", QUrl(u"http:///a"_s), "X-A", "b"},
        {"a line break in a value", server.url(u"http"_s, u"/a"_s), "X-Amz-Meta-Name", "a\r\nX-Injected: 1"},
        {"a line break in a name", server.url(u"http"_s, u"/a"_s), "X-A\nX-B", "c"},
    };
    for (const auto& c : cases) {
        auto file = std::make_unique<QFile>(path);
        ASSERT_TRUE(file->open(QIODevice::ReadOnly));
        URLRequest request;
        request.request = QNetworkRequest(c.url);
        request.request.setRawHeader(c.header, c.value);
        request.method = "PUT";
        std::optional<URLSessionProtocol::Result> result;
        client.upload(request, std::move(file), {}, [&](URLSessionProtocol::Result r) { result = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000)) << c.name;
        ASSERT_FALSE(result->has_value()) << c.name;
        EXPECT_EQ(result->error().code, URLSessionError::Code::transportFailed) << c.name;
    }
    QTest::qWait(50);
    EXPECT_EQ(server.connections, 0);
}

TEST(HTTPUploadClient, ASilentServerTimesOutAndACancelEndsTheUploadAtOnce)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    const QUrl url(u"http://127.0.0.1:%1/a"_s.arg(silent.serverPort()));
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"shot.png"_s, noise(1000));
    HTTPUploadClient client;

    const Outcome timedOut = upload(client, url, path, {}, std::chrono::milliseconds(200));
    ASSERT_FALSE(timedOut.result->has_value());
    EXPECT_EQ(timedOut.result->error().code, URLSessionError::Code::timedOut);

    auto token = std::make_shared<CancellationToken>();
    QTimer::singleShot(100, [token] { token->cancel(); });
    const Outcome cancelled = upload(client, url, path, token);
    ASSERT_FALSE(cancelled.result->has_value());
    EXPECT_EQ(cancelled.result->error().code, URLSessionError::Code::cancelled);
    EXPECT_EQ(client.idleConnectionCount(), 0);
}

TEST(HTTPUploadClient, SecureUploadsTrustOnlyVerifiedServers)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    // A certificate for 127.0.0.1, made for this test.
    QTemporaryDir dir;
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                                u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s,
                                u"-keyout"_s, dir.filePath(u"key.pem"_s), u"-out"_s, dir.filePath(u"cert.pem"_s)});
    ASSERT_TRUE(openssl.waitForFinished(30000)) << "openssl is missing";
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    QFile keyFile(dir.filePath(u"key.pem"_s));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QSslKey key(&keyFile, QSsl::Rsa);
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(dir.filePath(u"cert.pem"_s));
    ASSERT_EQ(certificates.size(), 1);

    QSslServer listener;
    QSslConfiguration serverConfiguration = QSslConfiguration::defaultConfiguration();
    serverConfiguration.setLocalCertificate(certificates[0]);
    serverConfiguration.setPrivateKey(key);
    serverConfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
    listener.setSslConfiguration(serverConfiguration);
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    KeepAliveServer server(listener);
    const QByteArray contents = noise(700 * 1024);
    const QString path = writeFile(dir, u"shot.png"_s, contents);

    HTTPUploadClient client;
    const Outcome refused = upload(client, server.url(u"https"_s, u"/a"_s), path);
    ASSERT_FALSE(refused.result->has_value());
    EXPECT_EQ(refused.result->error().code, URLSessionError::Code::transportFailed);
    EXPECT_TRUE(server.requests.empty());

    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(certificates[0]);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const Outcome accepted = upload(client, server.url(u"https"_s, u"/a"_s), path);
    QSslConfiguration::setDefaultConfiguration(original);
    ASSERT_TRUE(accepted.result->has_value()) << accepted.result->error().description().toStdString();
    EXPECT_EQ((*accepted.result)->statusCode, 200);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_TRUE(server.requests[0].body == contents);
    EXPECT_TRUE(server.requests[0].head.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(listener.serverPort()) + "\r\n"));
}
