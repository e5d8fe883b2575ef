#pragma once

#include "Services/Cloud/S3CloudProvider.h"

// Cloudflare R2: the S3-compatible provider over the account's endpoint, signed for the region
// "auto" whatever region the configuration holds. Errors of the S3 provider pass unchanged.
class R2CloudProvider final : public CloudProvider {
public:
    R2CloudProvider(const CloudConfiguration& config, QString accessKey, QString secretKey, URLSessionProtocol& session,
                    const S3MultipartFactory& multipartFactory, const Clock& clock, DelayScheduler& scheduler);

    CloudProviderType providerType() const override { return CloudProviderType::cloudflareR2; }
    void upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                const CloudUploadDestination& destination, Progress progress, UploadCompletion done) override;
    std::optional<QString> reserveObjectKey(const QString& fileName, const QString& contentType) override;
    QUrl generatePublicURL(const QString& key) const override;
    void deleteObject(const QString& key, Completion done) override;
    void setExpiration(int days, Completion done) override;
    void removeExpiration(Completion done) override;
    void validate(Completion done) override;
    void abortInterruptedUploads(std::function<void()> done) override;

private:
    S3CloudProvider m_s3Provider;
};
