#include "Services/Cloud/CloudCredentialCheck.h"

#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QLoggingCategory>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloudCredentialCheck, "dezavovuru.CloudManager")

} // namespace

CloudCredentialCheck::CloudCredentialCheck(CloudProviderFactory::ProviderBuilder build, DiagnosticLogger& logger)
    : m_build(std::move(build))
    , m_logger(logger)
{
}

void CloudCredentialCheck::validateCredentials(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
    const std::optional<QString>& googleRefreshToken, Completion done)
{
    std::shared_ptr<CloudProvider> provider = m_build(config, accessKey, secretKey, googleRefreshToken);
    const DiagnosticContext context = CloudManagerKeychain::cloudContext(config);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud credential validation started"_s, context);
    provider->validate([this, provider, context, done = std::move(done)](std::expected<void, CloudError> result) {
        if (result)
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud credential validation succeeded"_s, context);
        else
            m_logger.logError(DiagnosticLogCategory::cloud, result.error(), u"Cloud credential validation failed"_s, context);
        done(std::move(result));
    });
}

void CloudCredentialCheck::applyLifecycleRule(
    const CloudConfiguration& config, const QString& accessKey, const QString& secretKey, Completion done)
{
    std::shared_ptr<CloudProvider> provider = m_build(config, accessKey, secretKey, std::nullopt);
    const std::optional<int> days = expireDays(config.expireTime);
    const DiagnosticContext context = CloudManagerKeychain::cloudContext(config);
    auto finished = [this, provider, days, context, done = std::move(done)](std::expected<void, CloudError> result) {
        if (result) {
            if (days)
                qCInfo(lcCloudCredentialCheck, "Lifecycle rule applied: %d days", *days);
            else
                qCInfo(lcCloudCredentialCheck, "Lifecycle rule removed — expiration is permanent");
            // The days go with the success entry only.
            DiagnosticContext applied = context;
            if (days)
                applied.insert(u"days"_s, *days);
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud,
                days ? u"Cloud lifecycle rule applied"_s : u"Cloud lifecycle rule removed"_s, applied);
        } else if (result.error().code == CloudError::Code::uploadFailed && result.error().statusCode == 403) {
            DiagnosticContext refused = context;
            refused.insert(u"statusCode"_s, 403);
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                u"Cloud lifecycle rule refused; bucket rules unchanged"_s, refused);
        } else {
            m_logger.logError(DiagnosticLogCategory::cloud, result.error(), u"Cloud lifecycle rule update failed"_s, context);
        }
        done(std::move(result));
    };
    if (days)
        provider->setExpiration(*days, std::move(finished));
    else
        provider->removeExpiration(std::move(finished));
}
