#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProvider.h"
#include "Services/Cloud/GoogleDriveTokens.h"
#include "Services/Diagnostics/DiagnosticContext.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class CloudManagerKeychain;
class CloudManagerState;
class DelayScheduler;
class S3InterruptedUploads;
class DiagnosticLogger;
class URLSessionProtocol;
class UserDefaults;
class VuroCloudDeviceIdentity;

// Builds the storage provider of each operation anew from what is saved at that moment: the
// storage mode, the custom configuration and its credentials in the keychain. Nothing is cached,
// so a changed setting counts from the next call.
//
// GUI thread. The asynchronous calls answer once, on the GUI thread, on a later turn than the
// call; keep the factory, the state and the keychain alive until then.
class CloudProviderFactory {
public:
    // Everything a provider is made with.
    struct Dependencies {
        URLSessionProtocol& session;
        Clock& clock;
        DelayScheduler& scheduler;  // the waits before a request is sent again
        UserDefaults& defaults;     // the Google Drive folder cache
        GoogleTokenRefreshing& googleTokens;
        GoogleEndpoints googleEndpoints;
        // Stores a refresh token that Google rotated.
        std::function<void(const QString&)> saveGoogleRefreshToken;
        VuroCloudDeviceIdentity& hostedIdentity;
        DiagnosticLogger& hostedLogger;
        // None: the build has no hosted service and the hosted provider fails notConfigured.
        std::optional<QUrl> hostedBaseURL;
        std::optional<QUrl> hostedShareBaseURL;
        // The S3 multipart uploads not yet seen completed or aborted.
        S3InterruptedUploads& interruptedUploads;
    };

    // The provider to upload with, the expiry its uploads get and the details that describe the
    // backend in log entries (no secret).
    struct ActiveProvider {
        std::shared_ptr<CloudProvider> provider;
        CloudExpireTime expireTime = CloudExpireTime::sevenDays;
        DiagnosticContext logContext;
    };
    struct CustomProvider {
        std::shared_ptr<CloudProvider> provider;
        CloudConfiguration config;
    };
    // For Google Drive the OAuth client id and secret.
    struct CredentialPair {
        QString accessKey;
        QString secretKey;
    };

    using ProviderBuilder = std::function<std::unique_ptr<CloudProvider>(
        const CloudConfiguration&, const QString& accessKey, const QString& secretKey, const std::optional<QString>& googleRefreshToken)>;

    CloudProviderFactory(CloudManagerState& state, CloudManagerKeychain& keychain, DiagnosticLogger& logger, Dependencies dependencies);

    // The process's parts; rotated Google tokens go to `keychain` (App's wiring puts them together).
    static Dependencies defaultDependencies(CloudManagerKeychain& keychain);

    // The provider of the configuration's type from exactly these values; never fails (empty
    // values fail later, at the service). Google Drive: client id and secret in the key pair, no
    // token the empty one, the folder "Vuro Dezavovuru" for an empty bucket. A configuration of
    // the hosted type gives the hosted provider.
    std::unique_ptr<CloudProvider> createProvider(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                                                  const std::optional<QString>& googleRefreshToken) const;
    ProviderBuilder builder() const;
    std::unique_ptr<CloudProvider> hostedProvider() const;

    // Custom mode: the saved configuration's provider, its expiry and log context; the hosted
    // mode: the hosted provider with the hosted expiry. None when no custom provider can be built.
    void activeUploadProvider(std::function<void(std::optional<ActiveProvider>)> done);
    // The saved configuration with its stored credentials (and, for Google Drive, the stored
    // refresh token); none, with a warning, when either is missing.
    void createCustomProvider(std::function<void(std::optional<CustomProvider>)> done);
    // The hosted provider, or the saved custom one (null when none).
    void deletionProvider(bool forVuroCloud, std::function<void(std::shared_ptr<CloudProvider>)> done);
    // The stored key pair of the saved provider type; `context` names the asking operation in the
    // reads' logs. When neither item exists although a storage is configured, the configuration
    // is cleared as stale.
    void loadCredentialPair(const QString& context, std::function<void(std::optional<CredentialPair>)> done);

private:
    CloudManagerState& m_state;
    CloudManagerKeychain& m_keychain;
    DiagnosticLogger& m_logger;
    Dependencies m_deps;
};
