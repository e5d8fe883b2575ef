#pragma once

#include "Features/Preferences/Models/CloudCredentialFormServices.h"
#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DelayScheduler;
class DiagnosticLogger;
class UserDefaults;

// The credential form of the cloud settings without its widgets: what is typed for an S3, R2 or
// Google Drive storage, whether Save & Test may run, the fill from the saved setup or an imported
// archive, the Save & Test run (test, lifecycle rule, save, settings password) and the Google
// authorisation. Nothing is stored before the test succeeded; Cancel stops a run that has not
// stored yet. Answers that arrive after the model is gone change nothing, and a run the model
// outlives reports to nobody.
//
// GUI thread.
class PreferencesCloudCredentialFormModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<CloudCredentialFormServices> services;
        UserDefaults& defaults;      // CloudSettingKeys::passwordSkipped
        DelayScheduler& scheduler;   // the pause that lets the success line be seen
        DiagnosticLogger& logger;
    };
    // What the hosting pane gives the form.
    struct Inputs {
        bool isEditing = false;
        std::optional<CloudCredentialTransferPayload> importedPayload;
        std::optional<QString> importNotice;
        std::function<void()> onImport;  // none: no transfer section
        std::function<void()> onSave;
        std::function<void()> onCancel;
    };

    static constexpr int minimumPasswordLength = 4;
    static constexpr std::chrono::milliseconds successPause {1000};
    static inline const QString defaultRegion = QStringLiteral("us-east-1");
    static inline const QString defaultGoogleFolder = QStringLiteral("Vuro Dezavovuru");

    PreferencesCloudCredentialFormModel(Dependencies dependencies, Inputs inputs, QObject* parent = nullptr);
    ~PreferencesCloudCredentialFormModel() override;

    // The form was shown: the password state, then the imported payload or (editing) the saved
    // setup, whose secrets arrive on a later turn.
    void appear();
    // A new payload is applied; none changes nothing.
    void setImportedPayload(const std::optional<CloudCredentialTransferPayload>& payload);

    // The typed state.
    CloudProviderType providerType() const { return m_providerType; }
    QString accessKey() const { return m_accessKey; }
    QString secretKey() const { return m_secretKey; }
    QString bucket() const { return m_bucket; }
    QString region() const { return m_region; }
    QString endpoint() const { return m_endpoint; }
    QString customDomain() const { return m_customDomain; }
    CloudExpireTime expireTime() const { return m_expireTime; }
    bool showSecretKey() const { return m_showSecretKey; }
    QString googleClientId() const { return m_googleClientId; }
    QString googleClientSecret() const { return m_googleClientSecret; }
    QString googleFolderName() const { return m_googleFolderName; }
    QString protectionPassword() const { return m_protectionPassword; }
    QString confirmProtectionPassword() const { return m_confirmProtectionPassword; }
    void setProviderType(CloudProviderType type);
    void setAccessKey(const QString& text);
    void setSecretKey(const QString& text);
    void setBucket(const QString& text);
    void setRegion(const QString& text);
    void setEndpoint(const QString& text);
    void setCustomDomain(const QString& text);
    void setExpireTime(CloudExpireTime time);
    void toggleShowSecretKey();
    void setGoogleClientId(const QString& text);
    void setGoogleClientSecret(const QString& text);
    void setGoogleFolderName(const QString& text);
    void setProtectionPassword(const QString& text);
    void setConfirmProtectionPassword(const QString& text);

    // What the form shows.
    const Inputs& inputs() const { return m_inputs; }
    bool isGoogleDrive() const { return m_providerType == CloudProviderType::googleDrive; }
    bool showsTransferSection() const { return !m_inputs.isEditing && m_inputs.onImport != nullptr; }
    bool showsPasswordSection() const { return !(m_inputs.isEditing && m_hasExistingPassword); }
    bool showsConfirmPassword() const { return !m_protectionPassword.isEmpty(); }
    bool showsCancel() const { return m_inputs.isEditing; }
    bool isFormValid() const;
    bool canSave() const { return isFormValid() && !m_isValidating; }
    bool canAuthorize() const;
    bool isAuthorizing() const { return m_isAuthorizing; }
    bool authorizationSuccess() const { return m_authorizationSuccess; }
    QString googleUserEmail() const { return m_googleUserEmail; }
    bool isValidating() const { return m_isValidating; }
    std::optional<QString> validationError() const { return m_validationError; }
    bool validationSuccess() const { return m_validationSuccess; }
    bool showLimitedPermissionWarning() const { return m_showLimitedPermissionWarning; }
    bool hasExistingPassword() const { return m_hasExistingPassword; }
    bool showSkipPasswordWarning() const { return m_showSkipPasswordWarning; }

    // The configuration and keys a Save & Test sends, from the state now.
    CloudConfiguration configuration() const;
    CloudCredentialFormServices::StoredCredentials keys() const;

    // Save & Test: the password checks, then the run, or the question whether to go on without a
    // settings password.
    void handleSave();
    // The question's answers: Skip remembers the choice and runs; Set Password returns to the form.
    void skipPassword();
    void keepPassword();
    // Ends the edit; a run that has not stored yet stores nothing.
    void cancel();
    void startGoogleAuthorization();

signals:
    void changed();
    // The question whether to go on without a settings password is to be shown.
    void skipPasswordWarningRequested();

private:
    struct Run;

    void loadExistingConfig();
    void applyImportedPayload(const CloudCredentialTransferPayload& payload);
    void saveAndTest();
    void lifecycleStep(std::shared_ptr<Run> run);
    void saveStep(std::shared_ptr<Run> run);
    void finishRun(std::shared_ptr<Run> run);
    void failRun(const QString& message);
    bool isCurrent(const std::shared_ptr<Run>& run) const;
    template <class T>
    void set(T& field, const T& value);

    Dependencies m_d;
    Inputs m_inputs;

    CloudProviderType m_providerType = CloudProviderType::awsS3;
    QString m_accessKey;
    QString m_secretKey;
    QString m_bucket;
    QString m_region = defaultRegion;
    QString m_endpoint;
    QString m_customDomain;
    CloudExpireTime m_expireTime = CloudExpireTime::sevenDays;
    bool m_showSecretKey = false;
    QString m_googleClientId;
    QString m_googleClientSecret;
    QString m_googleFolderName = defaultGoogleFolder;
    bool m_isAuthorizing = false;
    bool m_authorizationSuccess = false;
    QString m_googleRefreshToken;
    QString m_googleUserEmail;
    QString m_protectionPassword;
    QString m_confirmProtectionPassword;
    bool m_isValidating = false;
    std::optional<QString> m_validationError;
    bool m_validationSuccess = false;
    bool m_showSkipPasswordWarning = false;
    bool m_hasExistingPassword = false;
    bool m_showLimitedPermissionWarning = false;

    std::shared_ptr<Run> m_run;
    quint64 m_authorization = 0;
    quint64 m_load = 0;
};
