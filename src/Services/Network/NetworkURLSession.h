#pragma once

#include "Services/Network/URLSessionProtocol.h"

#include <memory>

class HTTPUploadClient;
class QNetworkAccessManager;

// URLSessionProtocol over Qt Network. Lives on one thread (the GUI thread for the process's
// session) and answers there. Data requests go through the manager; file uploads through an
// HTTP/1.1 client of the session's own, which writes without delay (see HTTPUploadClient).
class NetworkURLSession final : public URLSessionProtocol {
public:
    explicit NetworkURLSession(QNetworkAccessManager& manager);
    ~NetworkURLSession() override;

    // Over a manager of its own, made at the first data request; never destroyed.
    static NetworkURLSession& shared();

    void data(const URLRequest& request, std::function<void(Result)> done) override;
    void upload(const URLRequest& request, const QString& filePath,
                std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done) override;

private:
    NetworkURLSession(); // the manager comes with the first data request
    QNetworkAccessManager& manager();

    QNetworkAccessManager* m_manager = nullptr;
    std::unique_ptr<HTTPUploadClient> m_uploads;
};
