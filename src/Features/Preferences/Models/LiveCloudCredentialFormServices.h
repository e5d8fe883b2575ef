#pragma once

#include "Features/Preferences/Models/CloudCredentialFormServices.h"

class CloudCredentialCheck;
class CloudManagerKeychain;
class CloudManagerState;
class CloudPasswordService;
class GoogleDriveOAuthService;

// The credential form's services over the program's cloud parts. Keep them alive as long as this.
class LiveCloudCredentialFormServices final : public CloudCredentialFormServices {
public:
    struct Parts {
        CloudManagerState& state;
        CloudManagerKeychain& keychain;
        CloudCredentialCheck& check;
        CloudPasswordService& passwords;
        GoogleDriveOAuthService& google;
        std::function<void()> refreshUsage;  // may be empty
    };

    explicit LiveCloudCredentialFormServices(Parts parts) : m_p(std::move(parts)) { }

    std::optional<CloudConfiguration> loadConfiguration() override;
    // Google Drive: the client id and secret items and the refresh token; S3 and R2: the key pair.
    void loadCredentials(CloudProviderType provider, std::function<void(StoredCredentials)> done) override;
    bool hasPasswordConfigured() const override;
    void validateCredentials(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                             const std::optional<QString>& googleRefreshToken, Completion done) override;
    void applyLifecycleRule(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                            Completion done) override;
    void saveConfiguration(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                           const std::optional<QString>& googleRefreshToken, Completion done) override;
    void savePassword(const QString& password, Completion done) override;
    void refreshUsage() override;
    void authorizeGoogle(const QString& clientId, const QString& clientSecret, TokensCompletion done) override;
    void fetchGoogleEmail(const QString& accessToken, EmailCompletion done) override;

private:
    Parts m_p;
};
