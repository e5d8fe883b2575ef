#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/CloudStorageMode.h"

#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <type_traits>

class CloudManagerKeychain;
class DiagnosticLogger;
class UserDefaults;

// The text shown in place of a secret that is absent or not to be shown: eight bullets.
inline constexpr QStringView kCloudMaskedSecret = u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

namespace CloudMasking {
// "Stored securely in the keyring", localized once.
const QString& storedSecurely();
// A key of fewer than 9 characters: storedSecurely(); a longer one: its first 4 characters,
// four bullets and its last 4.
QString accessKeySummary(const QString& accessKey);
// The endpoint line of the storage summary: the scheme ("https" when none), "://" and the host
// whose first label is masked (a host of one label shown whole), without port, path or query; an
// endpoint that is no URL with a host: its first 8 characters, four bullets and its last 4 when
// it is longer than 12, else eight bullets. No or an empty endpoint: eight bullets.
QString maskedEndpoint(const std::optional<QString>& endpoint);
}  // namespace CloudMasking

// Where cloud uploads go and the saved custom storage: the storage mode, the hosted expiry, the
// saved configuration (user defaults) with its credentials (keychain), and the state of the
// running upload. Observers follow the properties' change signals.
//
// GUI thread only. saveConfiguration's and clearConfiguration's completions run once, on the GUI
// thread, on a later turn than the call; keep the state, its keychain and logger alive until then.
class CloudManagerState : public QObject {
    Q_OBJECT
    Q_PROPERTY(CloudStorageMode storageMode READ storageMode NOTIFY storageModeChanged)
    Q_PROPERTY(CloudExpireTime vuroCloudExpireTime READ vuroCloudExpireTime NOTIFY vuroCloudExpireTimeChanged)
    Q_PROPERTY(bool isCustomStorageConfigured READ isCustomStorageConfigured NOTIFY isCustomStorageConfiguredChanged)
    Q_PROPERTY(std::optional<CloudProviderType> providerType READ providerType NOTIFY providerTypeChanged)
    Q_PROPERTY(std::optional<CloudConfiguration> cachedConfiguration READ cachedConfiguration NOTIFY cachedConfigurationChanged)
    Q_PROPERTY(QString cachedMaskedAccessKey READ cachedMaskedAccessKey NOTIFY cachedMaskedAccessKeyChanged)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY isUploadingChanged)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)

public:
    using Completion = std::function<void(std::expected<void, CloudError>)>;

    // What a saved or cleared configuration tells the rest of the cloud service.
    struct Hooks {
        std::function<void()> invalidateUsage;  // the usage cache of the custom storage
        std::function<void()> removePassword;   // the settings password goes with the credentials
    };

    // Loads the state from the defaults. Without `hostedServiceAvailable` (a build without the
    // hosted service's addresses) the hosted cloud is never the storage mode.
    CloudManagerState(UserDefaults& defaults, CloudManagerKeychain& keychain, DiagnosticLogger& logger, Hooks hooks,
                      bool hostedServiceAvailable, QObject* parent = nullptr);

    bool isHostedServiceAvailable() const { return m_hostedServiceAvailable; }

    CloudStorageMode storageMode() const { return m_storageMode; }
    CloudExpireTime vuroCloudExpireTime() const { return m_vuroCloudExpireTime; }
    bool isCustomStorageConfigured() const { return m_isCustomStorageConfigured; }
    std::optional<CloudProviderType> providerType() const { return m_providerType; }
    const std::optional<CloudConfiguration>& cachedConfiguration() const { return m_cachedConfiguration; }
    QString cachedMaskedAccessKey() const { return m_cachedMaskedAccessKey; }
    bool isUploading() const { return m_isUploading; }
    double uploadProgress() const { return m_uploadProgress; }
    // The hosted cloud, or a custom storage that is set up.
    bool isConfigured() const { return m_storageMode == CloudStorageMode::vuroCloud || m_isCustomStorageConfigured; }

    // Reads every field again from the defaults; writes the derived storage mode when none is
    // stored. A stored hosted mode reads as the own storage when the hosted service is absent.
    void loadState();
    void reloadStateFromDefaults() { loadState(); }
    // The saved custom configuration; none when not configured or no known provider is saved. A
    // stored expiry of an earlier version is mapped; nothing is trimmed or validated.
    std::optional<CloudConfiguration> loadConfiguration();
    // Writes the credentials to the keychain (the earlier ones put back when a write fails), then
    // the configuration to the defaults; Google Drive is stored without region, endpoint or
    // domain and as permanent. A keychain failure changes no default and no field.
    void saveConfiguration(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                           const std::optional<QString>& googleRefreshToken, Completion done);
    // Deletes the storage credentials (every location) and the settings password, removes the
    // configuration from the defaults and stores CloudSettingKeys::configured false; the storage mode and
    // hosted expiry stay. The state is cleared at once; `done` runs once the deletions answered.
    void clearConfiguration(std::function<void()> done = {});
    void refreshCloudSummaryForDisplay();
    QString maskedEndpoint() const;

    void setStorageMode(CloudStorageMode mode);
    // Only the hosted expiries (1 to 30 days); any other is ignored.
    void setVuroCloudExpireTime(CloudExpireTime time);
    void setUploading(bool uploading);
    void setUploadProgress(double progress);

signals:
    void storageModeChanged();
    void vuroCloudExpireTimeChanged();
    void isCustomStorageConfiguredChanged();
    void providerTypeChanged();
    void cachedConfigurationChanged();
    void cachedMaskedAccessKeyChanged();
    void isUploadingChanged();
    void uploadProgressChanged();

private:
    void storeConfiguration(const CloudConfiguration& saved);
    template <class T>
    void publish(T& field, std::type_identity_t<T> value, void (CloudManagerState::*changed)());

    UserDefaults& m_defaults;
    CloudManagerKeychain& m_keychain;
    DiagnosticLogger& m_logger;
    Hooks m_hooks;
    bool m_hostedServiceAvailable;

    CloudStorageMode m_storageMode = CloudStorageMode::vuroCloud;
    CloudExpireTime m_vuroCloudExpireTime = CloudExpireTime::sevenDays;
    bool m_isCustomStorageConfigured = false;
    std::optional<CloudProviderType> m_providerType;
    std::optional<CloudConfiguration> m_cachedConfiguration;
    QString m_cachedMaskedAccessKey = kCloudMaskedSecret.toString();
    bool m_isUploading = false;
    double m_uploadProgress = 0;
};
