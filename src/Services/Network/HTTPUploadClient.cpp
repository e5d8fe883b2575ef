#include "Services/Network/HTTPUploadClient.h"

#include "Services/Network/CancellationToken.h"
#include "Services/Network/HTTPResponseParser.h"
#include "Shared/Localization/Texts/Network.h"

#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kChunkBytes = 256 * 1024;    // read from the body at a time
constexpr qint64 kBufferedBytes = 512 * 1024;  // held in the socket's buffer at most

bool isSecure(const QUrl& url)
{
    return url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
}

quint16 portOf(const QUrl& url)
{
    return quint16(url.port(isSecure(url) ? 443 : 80));
}

QString connectionKey(const QUrl& url)
{
    return url.scheme().toLower() + u"://"_s + url.host().toLower() + u':' + QString::number(portOf(url));
}

QByteArray requestHead(const URLRequest& request)
{
    const QUrl& url = request.request.url();
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray head = request.method + ' ' + target + " HTTP/1.1\r\n";
    if (!request.request.hasRawHeader("Host"))
        head += "Host: " + httpHostHeader(url) + "\r\n";
    for (const QByteArray& name : request.request.rawHeaderList())
        head += name + ": " + request.request.rawHeader(name) + "\r\n";
    return head + "\r\n";
}

bool hasLineBreak(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

int replyErrorOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError: return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyAuthenticationRequiredError: return QNetworkReply::ProxyAuthenticationRequiredError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

class HTTPUploadClient::Transfer final : public QObject {
public:
    Transfer(HTTPUploadClient& client, const URLRequest& request, std::unique_ptr<QIODevice> body, Progress progress, Done done)
        : QObject(&client), m_client(client), m_request(request), m_key(connectionKey(request.request.url())),
          m_head(requestHead(request)), m_body(std::move(body)), m_total(m_body->size()), m_progress(std::move(progress)),
          m_done(std::move(done))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(int(std::clamp<qint64>(request.timeout.count(), 1, std::numeric_limits<int>::max())));
        connect(&m_timer, &QTimer::timeout, this, [this] {
            fail({URLSessionError::Code::timedOut, QNetworkReply::TimeoutError, L10n::Network::timedOut()});
        });
        if (m_request.cancellation) {
            m_cancelHandler = m_request.cancellation->onCancel([self = QPointer(this)] {
                if (self)
                    self->fail({URLSessionError::Code::cancelled, QNetworkReply::OperationCanceledError, {}});
            });
        }
    }

    void start()
    {
        if (m_finished)
            return;
        if (!isHttpURL(m_request.request.url()))
            return fail({URLSessionError::Code::transportFailed, QNetworkReply::ProtocolUnknownError,
                         L10n::Network::onlyHTTPAddresses()});
        // A line break in a header would let its value start a header or request of its own.
        const QList<QByteArray> names = m_request.request.rawHeaderList();
        if (hasLineBreak(m_request.method) || m_request.method.contains(' ')
            || std::ranges::any_of(names, [this](const QByteArray& name) {
                   return hasLineBreak(name) || hasLineBreak(m_request.request.rawHeader(name));
               }))
            return fail({URLSessionError::Code::transportFailed, QNetworkReply::ProtocolFailure,
                         L10n::Network::headerCannotBeSent()});
        m_timer.start();
        if (QAbstractSocket* idle = m_client.takeIdle(m_key)) {
            attach(idle, true);
            send();
            return;
        }
        openConnection();
    }

private:
    // The file's path for an error, empty for bytes in memory.
    QString bodyName() const
    {
        const auto* file = qobject_cast<const QFile*>(m_body.get());
        return file ? file->fileName() : QString();
    }

    void openConnection()
    {
        const QUrl& url = m_request.request.url();
        const bool secure = isSecure(url);
        if (secure && !QSslSocket::supportsSsl())
            return fail({URLSessionError::Code::transportFailed, QNetworkReply::SslHandshakeFailedError,
                         L10n::Network::secureConnectionsUnavailable()});
        QAbstractSocket* socket = secure ? new QSslSocket(&m_client) : new QTcpSocket(&m_client);
        attach(socket, false);
        m_watch << connect(socket, &QAbstractSocket::connected, this, [this, secure] {
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_timer.start();
            if (!secure)
                send();
        });
        if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
            m_watch << connect(tls, &QSslSocket::encrypted, this, [this] { send(); });
            tls->connectToHostEncrypted(url.host(), portOf(url));
        } else {
            socket->connectToHost(url.host(), portOf(url));
        }
    }

    void attach(QAbstractSocket* socket, bool reused)
    {
        m_socket = socket;
        m_reused = reused;
        m_watch << connect(socket, &QAbstractSocket::bytesWritten, this, [this](qint64 bytes) { written(bytes); });
        m_watch << connect(socket, &QAbstractSocket::readyRead, this, [this] { read(); });
        m_watch << connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) { ended(error); });
        m_watch << connect(socket, &QAbstractSocket::disconnected, this, [this] { ended(QAbstractSocket::RemoteHostClosedError); });
    }

    void detach()
    {
        for (const QMetaObject::Connection& connection : std::as_const(m_watch))
            disconnect(connection);
        m_watch.clear();
    }

    void send()
    {
        m_timer.start();
        m_socket->write(m_head);
        writeBody();
    }

    void writeBody()
    {
        while (m_queued < m_total && m_socket->bytesToWrite() < kBufferedBytes) {
            const QByteArray chunk = m_body->read(std::min(kChunkBytes, m_total - m_queued));
            if (chunk.isEmpty())
                return fail({URLSessionError::Code::fileUnreadable, 0, bodyName()});
            m_socket->write(chunk);
            m_queued += chunk.size();
        }
    }

    void written(qint64 bytes)
    {
        m_timer.start();
        m_onWire += bytes;
        const qint64 sent = std::clamp<qint64>(m_onWire - m_head.size(), 0, m_total);
        if (sent > m_reported && m_progress) {
            m_reported = sent;
            m_progress(sent, m_total);
        }
        if (!m_finished)
            writeBody();
    }

    void read()
    {
        m_timer.start();
        if (m_parser.feed(m_socket->readAll()) != HTTPResponseParser::State::incomplete)
            answered();
    }

    void answered()
    {
        if (m_parser.state() == HTTPResponseParser::State::invalid)
            return fail({URLSessionError::Code::transportFailed, QNetworkReply::ProtocolFailure, m_parser.error()});
        const bool bodySent = m_queued == m_total && m_socket->bytesToWrite() == 0;
        complete(m_parser.response(), m_parser.keepsConnection() && bodySent);
    }

    void ended(QAbstractSocket::SocketError error)
    {
        if (m_finished)
            return;
        // What arrived before the end may be the whole answer: a server that refuses a body
        // answers and closes while it is still being sent.
        if (m_parser.feed(m_socket->readAll()) == HTTPResponseParser::State::incomplete && error == QAbstractSocket::RemoteHostClosedError)
            m_parser.finish();
        if (m_parser.state() == HTTPResponseParser::State::complete)
            return complete(m_parser.response(), false);
        // A kept connection the server had closed meanwhile: once more on a new one.
        if (m_reused && !m_parser.hasReceivedBytes() && !m_retried) {
            m_retried = true;
            detach();
            release(false);
            m_parser = HTTPResponseParser();
            // Progress stays where it was until the new connection passes it.
            m_queued = m_onWire = 0;
            if (!m_body->seek(0))
                return fail({URLSessionError::Code::fileUnreadable, 0, bodyName()});
            return openConnection();
        }
        if (m_parser.state() == HTTPResponseParser::State::invalid && m_parser.hasReceivedBytes())
            return fail({URLSessionError::Code::transportFailed, QNetworkReply::ProtocolFailure, m_parser.error()});
        fail({URLSessionError::Code::transportFailed, replyErrorOf(error), m_socket->errorString()});
    }

    void release(bool keep)
    {
        if (!m_socket)
            return;
        if (keep) {
            m_client.keepIdle(m_key, m_socket);
        } else {
            m_socket->abort();
            m_socket->deleteLater();
        }
        m_socket = nullptr;
    }

    void fail(const URLSessionError& error)
    {
        if (m_finished)
            return;
        complete(std::unexpected(error), false);
    }

    void complete(URLSessionProtocol::Result result, bool keepConnection)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        detach();
        release(keepConnection);
        if (m_request.cancellation)
            m_request.cancellation->remove(m_cancelHandler);
        deleteLater();
        // Answered on a later turn, so no caller hears back from inside its own call.
        QTimer::singleShot(0, &m_client, [done = std::move(m_done), result = std::move(result)] { done(result); });
    }

    HTTPUploadClient& m_client;
    const URLRequest m_request;
    const QString m_key;
    const QByteArray m_head;
    std::unique_ptr<QIODevice> m_body;
    const qint64 m_total;
    Progress m_progress;
    Done m_done;
    QTimer m_timer;
    HTTPResponseParser m_parser;
    QAbstractSocket* m_socket = nullptr;
    QList<QMetaObject::Connection> m_watch;
    qint64 m_queued = 0;    // body bytes handed to the socket
    qint64 m_onWire = 0;    // head and body bytes the socket has written
    qint64 m_reported = 0;  // body bytes last reported as sent
    int m_cancelHandler = -1;
    bool m_reused = false;
    bool m_retried = false;
    bool m_finished = false;
};

HTTPUploadClient::HTTPUploadClient(QObject* parent) : QObject(parent) {}

HTTPUploadClient::~HTTPUploadClient() = default;

void HTTPUploadClient::upload(const URLRequest& request, std::unique_ptr<QIODevice> body, Progress progress, Done done)
{
    auto* transfer = new Transfer(*this, request, std::move(body), std::move(progress), std::move(done));
    transfer->start();
}

QAbstractSocket* HTTPUploadClient::takeIdle(const QString& key)
{
    for (qsizetype i = m_idle.size() - 1; i >= 0; --i) {
        if (m_idle[i].key != key)
            continue;
        const Idle idle = m_idle.takeAt(i);
        disconnect(idle.socket, nullptr, this, nullptr);
        if (idle.since.elapsed() < idleLimitMs && idle.socket->state() == QAbstractSocket::ConnectedState
            && idle.socket->bytesAvailable() == 0)
            return idle.socket;
        idle.socket->abort();
        idle.socket->deleteLater();
    }
    return nullptr;
}

void HTTPUploadClient::keepIdle(const QString& key, QAbstractSocket* socket)
{
    Idle idle {key, socket, {}};
    idle.since.start();
    m_idle << idle;
    // A connection the server closes, or that says anything while idle, is not used again.
    const auto drop = [this, socket] { dropIdle(socket); };
    connect(socket, &QAbstractSocket::disconnected, this, drop);
    connect(socket, &QAbstractSocket::readyRead, this, drop);
    connect(socket, &QAbstractSocket::errorOccurred, this, drop);
}

void HTTPUploadClient::dropIdle(QAbstractSocket* socket)
{
    const auto found = std::ranges::find(m_idle, socket, &Idle::socket);
    if (found == m_idle.end())
        return;
    m_idle.erase(found);
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}
