#include "Features/Preferences/Models/LiveCloudCredentialFormServices.h"

#include "Services/Cloud/CloudCredentialCheck.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"

#include <memory>

using namespace Qt::StringLiterals;

std::optional<CloudConfiguration> LiveCloudCredentialFormServices::loadConfiguration()
{
    return m_p.state.loadConfiguration();
}

void LiveCloudCredentialFormServices::loadCredentials(CloudProviderType provider, std::function<void(StoredCredentials)> done)
{
    const bool google = provider == CloudProviderType::googleDrive;
    const CloudKeychainItem accessItem = google ? CloudKeychainItem::googleClientId : CloudKeychainItem::accessKey;
    const CloudKeychainItem secretItem = google ? CloudKeychainItem::googleClientSecret : CloudKeychainItem::secretKey;
    const QString accessContext = google ? u"loadGoogleClientId"_s : u"loadAccessKey"_s;
    const QString secretContext = google ? u"loadGoogleClientSecret"_s : u"loadSecretKey"_s;
    auto stored = std::make_shared<StoredCredentials>();
    CloudManagerKeychain& keychain = m_p.keychain;
    keychain.loadFromKeychain(accessItem, accessContext,
        [&keychain, google, secretItem, secretContext, stored, done = std::move(done)](std::optional<QString> access) {
            stored->accessKey = access.value_or(QString());
            keychain.loadFromKeychain(secretItem, secretContext, [&keychain, google, stored, done](std::optional<QString> secret) {
                stored->secretKey = secret.value_or(QString());
                if (!google)
                    return done(*stored);
                keychain.loadGoogleRefreshToken([stored, done](std::optional<QString> token) {
                    stored->googleRefreshToken = std::move(token);
                    done(*stored);
                });
            });
        });
}

bool LiveCloudCredentialFormServices::hasPasswordConfigured() const
{
    return m_p.passwords.hasPasswordConfigured();
}

void LiveCloudCredentialFormServices::validateCredentials(const CloudConfiguration& config, const QString& accessKey,
    const QString& secretKey, const std::optional<QString>& googleRefreshToken, Completion done)
{
    m_p.check.validateCredentials(config, accessKey, secretKey, googleRefreshToken, std::move(done));
}

void LiveCloudCredentialFormServices::applyLifecycleRule(
    const CloudConfiguration& config, const QString& accessKey, const QString& secretKey, Completion done)
{
    m_p.check.applyLifecycleRule(config, accessKey, secretKey, std::move(done));
}

void LiveCloudCredentialFormServices::saveConfiguration(const CloudConfiguration& config, const QString& accessKey,
    const QString& secretKey, const std::optional<QString>& googleRefreshToken, Completion done)
{
    m_p.state.saveConfiguration(config, accessKey, secretKey, googleRefreshToken, std::move(done));
}

void LiveCloudCredentialFormServices::savePassword(const QString& password, Completion done)
{
    m_p.passwords.savePassword(password, std::move(done));
}

void LiveCloudCredentialFormServices::refreshUsage()
{
    if (m_p.refreshUsage)
        m_p.refreshUsage();
}

void LiveCloudCredentialFormServices::authorizeGoogle(const QString& clientId, const QString& clientSecret, TokensCompletion done)
{
    m_p.google.startAuthorization(clientId, clientSecret, std::move(done));
}

void LiveCloudCredentialFormServices::fetchGoogleEmail(const QString& accessToken, EmailCompletion done)
{
    m_p.google.fetchUserEmail(accessToken, std::move(done));
}
