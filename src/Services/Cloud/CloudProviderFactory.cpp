#include "Services/Cloud/CloudProviderFactory.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCallLater.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/GoogleDriveCloudProvider.h"
#include "Services/Cloud/R2CloudProvider.h"
#include "Services/Cloud/S3CloudProvider.h"
#include "Services/Cloud/S3MultipartUploader.h"
#include "Services/Cloud/VuroCloudProvider.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloudProviderFactory, "dezavovuru.CloudManager")

} // namespace

CloudProviderFactory::CloudProviderFactory(
    CloudManagerState& state, CloudManagerKeychain& keychain, DiagnosticLogger& logger, Dependencies dependencies)
    : m_state(state)
    , m_keychain(keychain)
    , m_logger(logger)
    , m_deps(std::move(dependencies))
{
}

CloudProviderFactory::Dependencies CloudProviderFactory::defaultDependencies(CloudManagerKeychain& keychain)
{
    return ProcessWiring<&CloudProviderFactory::defaultDependencies>::make(keychain);
}

std::unique_ptr<CloudProvider> CloudProviderFactory::hostedProvider() const
{
    return std::make_unique<VuroCloudProvider>(
        m_deps.hostedBaseURL, m_deps.hostedShareBaseURL, m_deps.session, m_deps.hostedIdentity, m_deps.hostedLogger);
}

std::unique_ptr<CloudProvider> CloudProviderFactory::createProvider(const CloudConfiguration& config, const QString& accessKey,
    const QString& secretKey, const std::optional<QString>& googleRefreshToken) const
{
    switch (config.providerType) {
    case CloudProviderType::awsS3:
        return std::make_unique<S3CloudProvider>(
            config, accessKey, secretKey, m_deps.session, S3MultipartUploader::factory(m_deps.scheduler, m_deps.clock, m_deps.interruptedUploads), m_deps.clock,
            m_deps.scheduler);
    case CloudProviderType::cloudflareR2:
        return std::make_unique<R2CloudProvider>(
            config, accessKey, secretKey, m_deps.session, S3MultipartUploader::factory(m_deps.scheduler, m_deps.clock, m_deps.interruptedUploads), m_deps.clock,
            m_deps.scheduler);
    case CloudProviderType::googleDrive:
        return std::make_unique<GoogleDriveCloudProvider>(accessKey, secretKey, googleRefreshToken.value_or(QString()),
            config.bucket.isEmpty() ? u"Vuro Dezavovuru"_s : config.bucket, m_deps.session,
            GoogleDriveCloudProvider::Dependencies {
                m_deps.googleTokens, m_deps.googleEndpoints, m_deps.defaults, m_deps.saveGoogleRefreshToken, m_deps.clock});
    case CloudProviderType::vuroCloud:
        break;
    }
    return hostedProvider();
}

CloudProviderFactory::ProviderBuilder CloudProviderFactory::builder() const
{
    return [this](const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
               const std::optional<QString>& googleRefreshToken) { return createProvider(config, accessKey, secretKey, googleRefreshToken); };
}

void CloudProviderFactory::activeUploadProvider(std::function<void(std::optional<ActiveProvider>)> done)
{
    if (m_state.storageMode() == CloudStorageMode::custom)
        return createCustomProvider([done = std::move(done)](std::optional<CustomProvider> custom) {
            if (!custom)
                return done(std::nullopt);
            done(ActiveProvider {custom->provider, custom->config.expireTime, CloudManagerKeychain::cloudContext(custom->config)});
        });
    const CloudExpireTime expiry = m_state.vuroCloudExpireTime();
    cloudAnswerLater<std::optional<ActiveProvider>>(std::move(done),
        ActiveProvider {std::shared_ptr<CloudProvider>(hostedProvider()), expiry,
            {{u"provider"_s, u"vuro_cloud"_s}, {u"expireTime"_s, toRaw(expiry).toString()}}});
}

void CloudProviderFactory::createCustomProvider(std::function<void(std::optional<CustomProvider>)> done)
{
    const std::optional<CloudConfiguration> config = m_state.loadConfiguration();
    if (!config) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Cloud provider creation skipped; configuration missing"_s);
        return cloudAnswerLater<std::optional<CustomProvider>>(std::move(done), std::nullopt);
    }
    loadCredentialPair(u"createProvider"_s, [this, config = *config, done = std::move(done)](std::optional<CredentialPair> pair) {
        if (!pair) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                u"Cloud provider creation skipped; credentials unavailable"_s, CloudManagerKeychain::cloudContext(config));
            return done(std::nullopt);
        }
        const auto build = [this, config, pair = *pair, done](const std::optional<QString>& token) {
            done(CustomProvider {createProvider(config, pair.accessKey, pair.secretKey, token), config});
        };
        if (config.providerType != CloudProviderType::googleDrive)
            return build(std::nullopt);
        m_keychain.loadGoogleRefreshToken(build);
    });
}

void CloudProviderFactory::deletionProvider(bool forVuroCloud, std::function<void(std::shared_ptr<CloudProvider>)> done)
{
    if (forVuroCloud)
        return cloudAnswerLater<std::shared_ptr<CloudProvider>>(std::move(done), hostedProvider());
    createCustomProvider([done = std::move(done)](std::optional<CustomProvider> custom) {
        done(custom ? custom->provider : nullptr);
    });
}

void CloudProviderFactory::loadCredentialPair(const QString& context, std::function<void(std::optional<CredentialPair>)> done)
{
    const bool google = m_deps.defaults.get(CloudSettingKeys::providerType) == toRaw(CloudProviderType::googleDrive);
    const CloudKeychainItem accessItem = google ? CloudKeychainItem::googleClientId : CloudKeychainItem::accessKey;
    const CloudKeychainItem secretItem = google ? CloudKeychainItem::googleClientSecret : CloudKeychainItem::secretKey;
    const QString accessContext = context + u".accessKey"_s;
    const QString secretContext = context + u".secretKey"_s;
    m_keychain.read(accessItem, accessContext, [=, this, done = std::move(done)](CloudKeychainReadOutcome first) {
        m_keychain.read(secretItem, secretContext, [=, this](CloudKeychainReadOutcome second) {
            using Kind = CloudKeychainReadOutcome::Kind;
            if (first.kind == Kind::notFound && second.kind == Kind::notFound && m_state.isCustomStorageConfigured()) {
                qCCritical(lcCloudProviderFactory).noquote()
                    << u"Cloud configuration references missing credentials [%1]. Clearing stale configuration."_s.arg(context);
                m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud,
                    u"Cloud configuration references missing credentials; clearing stale configuration"_s, {{u"operation"_s, context}});
                m_state.clearConfiguration();
                return done(std::nullopt);
            }
            const std::optional<QString> accessKey = m_keychain.value(first, accessContext);
            if (!accessKey)
                return done(std::nullopt);
            const std::optional<QString> secretKey = m_keychain.value(second, secretContext);
            if (!secretKey)
                return done(std::nullopt);
            done(CredentialPair {*accessKey, *secretKey});
        });
    });
}
