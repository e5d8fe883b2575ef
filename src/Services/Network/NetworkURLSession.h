#pragma once

#include "Services/Network/URLSessionProtocol.h"

class QNetworkAccessManager;

// URLSessionProtocol over Qt Network. Lives on one thread (the GUI thread for the process's
// session) and answers there; upload progress comes from QNetworkReply::uploadProgress.
class NetworkURLSession final : public URLSessionProtocol {
public:
    explicit NetworkURLSession(QNetworkAccessManager& manager) : m_manager(manager) {}

    // Over a manager of its own; never destroyed.
    static NetworkURLSession& shared();

    void data(const URLRequest& request, std::function<void(Result)> done) override;
    void upload(const URLRequest& request, const QString& filePath,
                std::shared_ptr<URLSessionUploadProgressDelegate> delegate, std::function<void(Result)> done) override;

private:
    QNetworkAccessManager& m_manager;
};
