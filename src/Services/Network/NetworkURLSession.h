#pragma once

#include "Services/Network/URLSessionProtocol.h"

#include <memory>

class HTTPUploadClient;
class QIODevice;
class QNetworkAccessManager;

// URLSessionProtocol over Qt Network. Lives on one thread (the GUI thread for the process's
// session) and answers there. Data requests go through the manager; uploads, of a file or of
// bytes, through an HTTP/1.1 client of the session's own, which writes without delay (see
// HTTPUploadClient).
class NetworkURLSession final : public URLSessionProtocol {
public:
    explicit NetworkURLSession(QNetworkAccessManager& manager);
    ~NetworkURLSession() override;

    // Over a manager of its own, made at the first data request; never destroyed.
    static NetworkURLSession& shared();

    void data(const URLRequest& request, std::function<void(Result)> done) override;
    void upload(const URLRequest& request, const QString& filePath,
                std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done) override;
    // Sends `body` as the request's body, as the file upload does.
    void upload(const URLRequest& request, const QByteArray& body, std::shared_ptr<URLSessionUploadProgressDelegate> delegate,
                std::function<void(Result)> done);

private:
    NetworkURLSession(); // the manager comes with the first data request
    QNetworkAccessManager& manager();
    void send(const URLRequest& request, std::unique_ptr<QIODevice> body,
              std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done);

    QNetworkAccessManager* m_manager = nullptr;
    std::unique_ptr<HTTPUploadClient> m_uploads;
};
