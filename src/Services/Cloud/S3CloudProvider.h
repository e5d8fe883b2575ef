#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudProvider.h"
#include "Services/Cloud/S3MultipartUploading.h"
#include "Services/Network/URLSessionProtocol.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class Clock;
class DelayScheduler;

// What a provider's multipart uploader is made from: the provider's own settings.
struct S3MultipartSettings {
    QString accessKey;
    QString secretKey;
    QString region;
    QUrl endpoint;
    QString bucket;
    URLSessionProtocol& session;
    std::optional<QString> customDomain;  // for the links, as the provider makes them
    qint64 partSize = 10 * 1024 * 1024;
};
using S3MultipartFactory = std::function<std::unique_ptr<S3MultipartUploading>(const S3MultipartSettings&)>;

// Amazon S3 and any storage speaking its REST interface with Signature Version 4: one streamed
// PUT up to 50 MiB, the multipart uploader above, path-style addressing, keys under
// "didorazozavoru/", and the bucket's auto-expire lifecycle rule. Completions run once on the GUI
// thread, on a later turn (CloudProvider).
class S3CloudProvider final : public CloudProvider {
public:
    // Larger files go to the multipart uploader; a file of exactly this size goes in one PUT.
    static constexpr qint64 singleRequestLimit = 52'428'800;

    // Reads the configuration's bucket, region ("us-east-1" when empty), endpoint (the AWS regional
    // endpoint when absent or empty) and custom domain. `clock` stamps keys and upload times;
    // `scheduler` times the waits before a request answered 500 or 503 is sent again
    // (S3ServerErrorRetry); `session`, `clock` and `scheduler` outlive the provider.
    S3CloudProvider(const CloudConfiguration& config, QString accessKey, QString secretKey, URLSessionProtocol& session,
                    const S3MultipartFactory& multipartFactory, const Clock& clock, DelayScheduler& scheduler);
    ~S3CloudProvider() override;

    CloudProviderType providerType() const override { return CloudProviderType::awsS3; }
    void upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                const CloudUploadDestination& destination, Progress progress, UploadCompletion done) override;
    // Always a new key; the content type is not used.
    std::optional<QString> reserveObjectKey(const QString& fileName, const QString& contentType) override;
    // Through the custom domain when set ("https://" put before one without a scheme), else the
    // path-style object URL.
    QUrl generatePublicURL(const QString& key) const override;
    // Succeeds when the object is already gone (404).
    void deleteObject(const QString& key, Completion done) override;
    // The bucket's lifecycle rule: other rules are kept byte for byte and in order. A configuration
    // that cannot be read is never written over.
    void setExpiration(int days, Completion done) override;
    void removeExpiration(Completion done) override;
    // HEAD of the bucket: only 2xx succeeds; 403 is invalidCredentials.
    void validate(Completion done) override;
    // The multipart uploads of this bucket that were cut off (S3MultipartUploading); an upload
    // starts such a sweep too, as the storage then answers again.
    void abortInterruptedUploads(std::function<void()> done) override;

private:
    using Response = std::function<void(const URLResponse&)>;
    using Rules = std::function<void(QList<QByteArray>)>;
    using Attempt = std::function<void(std::function<void(URLSessionProtocol::Result)>)>;

    QString generateObjectKey(const QString& fileName) const;
    // Signs and sends a data request; failures go to `done`, an HTTP answer to `answered`.
    void send(URLRequest request, const QByteArray& payloadHash, Completion done, Response answered);
    // Runs `attempt`, and again after each of S3ServerErrorRetry's waits while it is answered 500
    // or 503.
    void withRetries(Attempt attempt, std::function<void(URLSessionProtocol::Result)> done, std::size_t retried = 0);
    void getLifecycleRules(Completion done, Rules rules);
    void putLifecycleConfiguration(const QList<QByteArray>& rules, Completion done);
    void deleteLifecycleConfiguration(Completion done);
    QUrl lifecycleURL() const;

    QString m_accessKey;
    QString m_secretKey;
    QString m_bucket;
    QString m_region;
    QUrl m_endpoint;
    std::optional<QString> m_customDomain;
    URLSessionProtocol& m_session;
    const Clock& m_clock;
    DelayScheduler& m_scheduler;
    std::unique_ptr<S3MultipartUploading> m_multipartUploader;
};
