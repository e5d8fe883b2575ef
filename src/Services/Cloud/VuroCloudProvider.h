#pragma once

#include "Services/Cloud/CloudProvider.h"
#include "Services/Cloud/VuroCloudUsage.h"
#include "Services/Cloud/VuroCloudUsageFetching.h"

#include <QObject>

#include <memory>
#include <type_traits>

class DiagnosticLogger;
class URLSessionProtocol;
class VuroCloudDeviceIdentity;
struct URLResponse;

// The hosted storage service: uploads ("v1/uploads", under a reserved id or the service's own),
// overwrites in place, deletions, the account's usage ("v1/usage") and share links
// ("<share base>/s/<id>"). Every request carries the device token of `identity` as a bearer
// token; uploads, overwrites and the usage name it renewed once when the service answers 401.
// Expiry is a day count per upload, so the bucket-expiry requirements do nothing.
//
// Without a base URL (a build with no hosted service) every operation fails notConfigured and
// sends nothing. Threads and completions as CloudProvider says.
class VuroCloudProvider final : public CloudProvider, public VuroCloudUsageFetching {
public:
    using CloudProvider::Completion;
    using UsageCompletion = VuroCloudUsageFetching::Completion;

    VuroCloudProvider(std::optional<QUrl> baseURL, std::optional<QUrl> shareBaseURL, URLSessionProtocol& session,
                      VuroCloudDeviceIdentity& identity, DiagnosticLogger& logger);
    ~VuroCloudProvider() override;

    CloudProviderType providerType() const override { return CloudProviderType::vuroCloud; }
    // The expiry is sent as its hosted day count (7 for expiries the service does not offer).
    void upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                const CloudUploadDestination& destination, Progress progress, UploadCompletion done) override;
    // A fresh upload id for a content type the service stores; none for any other.
    std::optional<QString> reserveObjectKey(const QString& fileName, const QString& contentType) override;
    QUrl generatePublicURL(const QString& key) const override;
    // A key the service no longer has counts as deleted. Without a device token nothing can be
    // deleted: fails invalidCredentials, and the upload stays recorded.
    void deleteObject(const QString& key, Completion done) override;
    void setExpiration(int days, Completion done) override;
    void removeExpiration(Completion done) override;
    // Reads the usage (registering the device when it has no token yet).
    void validate(Completion done) override;

    void fetchUsage(UsageCompletion done) override;

private:
    struct Upload;
    using Response = std::expected<URLResponse, CloudError>;
    using Send = std::function<void(const QString& token, std::function<void(Response)> done)>;

    void sendRenewingTokenOnce(Send send, std::function<void(Response)> done);
    void sendUpload(std::shared_ptr<Upload> upload, std::optional<QString> reservedId);
    void overwrite(std::shared_ptr<Upload> upload, const QString& id);
    void uploadFinished(std::shared_ptr<Upload> upload, const URLResponse& response, bool logSuccess);
    void uploadRequest(const Upload& upload, const QByteArray& method, const QStringList& path, const QString& query,
                       const QString& token, std::function<void(Response)> done);
    template <class Result>
    void later(std::function<void(Result)> done, std::type_identity_t<Result> result);

    std::optional<QUrl> m_baseURL;
    std::optional<QUrl> m_shareBaseURL;
    URLSessionProtocol& m_session;
    VuroCloudDeviceIdentity& m_identity;
    DiagnosticLogger& m_logger;
    QObject m_context;  // completions are queued to it
};
