#include "Services/Network/NetworkURLSession.h"

#include "Services/Network/CancellationToken.h"
#include "Services/Network/HTTPUploadClient.h"
#include "Services/Network/URLSessionUploadProgressDelegate.h"
#include "Shared/Localization/Texts/Network.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

URLSessionError cancelledError()
{
    return URLSessionError{URLSessionError::Code::cancelled, int(QNetworkReply::OperationCanceledError), {}};
}

// An answer of the server is a response whatever its status; only a missing answer is an error.
// Qt ends a transfer that passed its time limit as cancelled: only the token's cancel counts as one.
URLSessionProtocol::Result resultOf(QNetworkReply& reply, bool cancelledByToken)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        URLResponse response;
        response.statusCode = status.toInt();
        response.headers = reply.rawHeaderPairs();
        response.body = reply.readAll();
        return response;
    }
    URLSessionError error;
    error.networkError = int(reply.error());
    error.detail = reply.errorString();
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
        error.code = cancelledByToken ? URLSessionError::Code::cancelled : URLSessionError::Code::timedOut;
        break;
    case QNetworkReply::TimeoutError: error.code = URLSessionError::Code::timedOut; break;
    default: error.code = URLSessionError::Code::transportFailed; break;
    }
    return std::unexpected(error);
}

QNetworkRequest timed(const URLRequest& request)
{
    QNetworkRequest timed = request.request;
    timed.setTransferTimeout(int(std::max<qint64>(request.timeout.count(), 1)));
    return timed;
}

void finishWith(QNetworkReply* reply, const URLRequest& request, std::function<void(URLSessionProtocol::Result)> done)
{
    auto cancelled = std::make_shared<bool>(false);
    std::shared_ptr<CancellationToken> token = request.cancellation;
    int handler = -1;
    if (token) {
        handler = token->onCancel([reply = QPointer<QNetworkReply>(reply), cancelled] {
            *cancelled = true;
            if (reply)
                reply->abort();
        });
    }
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, done = std::move(done), token, handler, cancelled] {
        if (token)
            token->remove(handler);
        reply->deleteLater();
        done(resultOf(*reply, *cancelled));
    });
}

} // namespace

QByteArray URLResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool isHttpURL(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return !url.host().isEmpty() && (scheme == u"https"_s || scheme == u"http"_s);
}

QByteArray httpHostHeader(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = url.port();
    const QString scheme = url.scheme().toLower();
    const bool defaultPort = port < 0 || (scheme == u"https"_s && port == 443) || (scheme == u"http"_s && port == 80);
    return defaultPort ? host : host + ':' + QByteArray::number(port);
}

QString URLSessionError::description() const
{
    switch (code) {
    case Code::fileUnreadable: return L10n::Network::fileUnreadable(detail);
    case Code::cancelled: return L10n::Network::cancelled();
    case Code::timedOut: return L10n::Network::timedOut();
    case Code::transportFailed: break;
    }
    return detail.isEmpty() ? L10n::Network::requestFailed() : L10n::Network::requestFailedWithReason(detail);
}

NetworkURLSession::NetworkURLSession(QNetworkAccessManager& manager)
    : m_manager(&manager), m_uploads(std::make_unique<HTTPUploadClient>())
{
}

NetworkURLSession::NetworkURLSession() : m_uploads(std::make_unique<HTTPUploadClient>()) {}

NetworkURLSession::~NetworkURLSession() = default;

NetworkURLSession& NetworkURLSession::shared()
{
    static NetworkURLSession* session = new NetworkURLSession();
    return *session;
}

QNetworkAccessManager& NetworkURLSession::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager; // the process's, never destroyed
    return *m_manager;
}

void NetworkURLSession::data(const URLRequest& request, std::function<void(Result)> done)
{
    if (request.cancellation && request.cancellation->isCancelled())
        return done(std::unexpected(cancelledError()));
    // HEAD goes as Qt's own head(): as a custom verb its reply would wait for the body that the
    // announced Content-Length describes and that never comes.
    QNetworkReply* reply = request.method == "HEAD" ? manager().head(timed(request))
                                                    : manager().sendCustomRequest(timed(request), request.method, request.body);
    finishWith(reply, request, std::move(done));
}

void NetworkURLSession::upload(const URLRequest& request, const QString& filePath,
                               std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done)
{
    if (request.cancellation && request.cancellation->isCancelled())
        return done(std::unexpected(cancelledError()));
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly))
        return done(std::unexpected(URLSessionError{URLSessionError::Code::fileUnreadable, 0, filePath}));
    send(request, std::move(file), std::move(delegate), std::move(done));
}

void NetworkURLSession::upload(const URLRequest& request, const QByteArray& body,
                               std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done)
{
    if (request.cancellation && request.cancellation->isCancelled())
        return done(std::unexpected(cancelledError()));
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    send(request, std::move(buffer), std::move(delegate), std::move(done));
}

void NetworkURLSession::send(const URLRequest& request, std::unique_ptr<QIODevice> body,
                             std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done)
{
    URLRequest withLength = request;
    if (!withLength.request.header(QNetworkRequest::ContentLengthHeader).isValid())
        withLength.request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    HTTPUploadClient::Progress progress;
    if (delegate) {
        progress = [delegate, last = qint64(0)](qint64 sent, qint64 total) mutable {
            delegate->didSendBodyData(sent - last, sent, total);
            last = sent;
        };
    }
    m_uploads->upload(withLength, std::move(body), std::move(progress),
                      [done = std::move(done), delegate = std::move(delegate)](Result result) { done(std::move(result)); });
}
