#include "Services/Cloud/R2CloudProvider.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// File names and keys are never written here.
Q_LOGGING_CATEGORY(lcR2, "dezavovuru.R2CloudProvider")

namespace {

CloudConfiguration r2Configuration(CloudConfiguration config)
{
    config.providerType = CloudProviderType::cloudflareR2;
    config.region = u"auto"_s;
    return config;
}

} // namespace

R2CloudProvider::R2CloudProvider(const CloudConfiguration& config, QString accessKey, QString secretKey,
                                 URLSessionProtocol& session, const S3MultipartFactory& multipartFactory, const Clock& clock,
                                 DelayScheduler& scheduler)
    : m_s3Provider(r2Configuration(config), std::move(accessKey), std::move(secretKey), session, multipartFactory, clock, scheduler)
{
}

void R2CloudProvider::upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime,
                             const CloudUploadDestination& destination, Progress progress, UploadCompletion done)
{
    qCInfo(lcR2, "R2 upload starting: <private>");
    m_s3Provider.upload(filePath, contentType, expireTime, destination, std::move(progress), std::move(done));
}

std::optional<QString> R2CloudProvider::reserveObjectKey(const QString& fileName, const QString& contentType)
{
    return m_s3Provider.reserveObjectKey(fileName, contentType);
}

QUrl R2CloudProvider::generatePublicURL(const QString& key) const
{
    return m_s3Provider.generatePublicURL(key);
}

void R2CloudProvider::deleteObject(const QString& key, Completion done)
{
    qCInfo(lcR2, "R2 delete: <private>");
    m_s3Provider.deleteObject(key, std::move(done));
}

void R2CloudProvider::setExpiration(int days, Completion done)
{
    qCInfo(lcR2, "R2 setExpiration: %d days", days);
    m_s3Provider.setExpiration(days, std::move(done));
}

void R2CloudProvider::removeExpiration(Completion done)
{
    qCInfo(lcR2, "R2 removeExpiration");
    m_s3Provider.removeExpiration(std::move(done));
}

void R2CloudProvider::validate(Completion done)
{
    m_s3Provider.validate([done = std::move(done)](std::expected<void, CloudError> result) {
        if (result)
            qCInfo(lcR2, "R2 credentials validated successfully");
        done(std::move(result));
    });
}

void R2CloudProvider::abortInterruptedUploads(std::function<void()> done)
{
    m_s3Provider.abortInterruptedUploads(std::move(done));
}
