#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/GoogleDriveTokens.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

// What the credential form of the cloud settings uses of the cloud services: the saved setup, the
// test, the lifecycle rule and the save of a typed setup, the settings password and the Google
// authorisation.
//
// GUI thread. Every completion runs once, on the GUI thread, on a later turn than the call.
class CloudCredentialFormServices {
public:
    using Completion = std::function<void(std::expected<void, CloudError>)>;
    using TokensCompletion = std::function<void(std::expected<GoogleDriveTokens, CloudError>)>;
    using EmailCompletion = std::function<void(std::expected<QString, CloudError>)>;

    // The stored secrets of a provider: its own key pair (for Google Drive the OAuth client id
    // and secret) and, for Google Drive, the refresh token. An unreadable secret is empty.
    struct StoredCredentials {
        QString accessKey;
        QString secretKey;
        std::optional<QString> googleRefreshToken;
    };

    virtual ~CloudCredentialFormServices() = default;

    virtual std::optional<CloudConfiguration> loadConfiguration() = 0;
    virtual void loadCredentials(CloudProviderType provider, std::function<void(StoredCredentials)> done) = 0;
    virtual bool hasPasswordConfigured() const = 0;

    // Proves that a provider built from the unsaved values accepts them; nothing is stored.
    virtual void validateCredentials(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                                     const std::optional<QString>& googleRefreshToken, Completion done) = 0;
    virtual void applyLifecycleRule(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                                    Completion done) = 0;
    // Stores the secrets and the configuration; a failure leaves the earlier ones.
    virtual void saveConfiguration(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                                   const std::optional<QString>& googleRefreshToken, Completion done) = 0;
    virtual void savePassword(const QString& password, Completion done) = 0;
    // Measures the saved storage's usage anew; nobody waits for it.
    virtual void refreshUsage() = 0;

    virtual void authorizeGoogle(const QString& clientId, const QString& clientSecret, TokensCompletion done) = 0;
    virtual void fetchGoogleEmail(const QString& accessToken, EmailCompletion done) = 0;
};
