#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

class CancellationToken;
class URLSessionUploadProgressDelegate;

// A request with its method and body (QNetworkRequest holds neither).
struct URLRequest {
    static constexpr std::chrono::milliseconds defaultTimeout{60000};

    QNetworkRequest request;
    QByteArray method = "GET";
    QByteArray body;  // data requests only; an upload's body is its file
    // The longest the request may go without progress before it ends `timedOut`.
    std::chrono::milliseconds timeout = defaultTimeout;
    // Cancelling it ends the request `cancelled`; a token already cancelled sends nothing.
    std::shared_ptr<CancellationToken> cancellation;
};

// What the server answered, whatever its status: callers read the status themselves.
struct URLResponse {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;  // case-insensitive; empty when absent
};

// An http or https URL with a host.
bool isHttpURL(const QUrl& url);

// The Host header as a client sends it: the host, and the port when it is not the scheme's own.
QByteArray httpHostHeader(const QUrl& url);

// The request never got an answer.
struct URLSessionError {
    enum class Code { fileUnreadable, cancelled, timedOut, transportFailed };

    Code code = Code::transportFailed;
    int networkError = 0;  // QNetworkReply::NetworkError, 0 when none
    QString detail;        // the transport's own text, or the file's path

    QString description() const;
};

// The one door to the web for the cloud providers and the remote text recognition. Every call
// answers once through `done`, on the thread the session lives on.
class URLSessionProtocol {
public:
    using Result = std::expected<URLResponse, URLSessionError>;

    virtual ~URLSessionProtocol() = default;

    virtual void data(const URLRequest& request, std::function<void(Result)> done) = 0;
    // Sends the contents of the file at `filePath` as the body; `delegate`, when given, hears of
    // the bytes sent and is kept alive until `done` has run.
    virtual void upload(const URLRequest& request, const QString& filePath,
                        std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done) = 0;
};
