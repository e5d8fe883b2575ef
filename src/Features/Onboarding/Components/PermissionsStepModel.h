#pragma once

#include "Features/Onboarding/Components/OnboardingStepTexts.h"
#include "Services/Capture/ScreenRecordingPermissionStatus.h"
#include "Services/InstallHealth/AppIdentityHealth.h"
#include "Services/Notifications/SystemNotificationService.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The permissions step: five rows (screen recording, save folder, microphone, accessibility,
// notifications), the install-health lines, and Next, enabled while screen recording and the save
// folder are usable. Every state is read afresh when the step appears and whenever the program
// becomes active; the blocking probes (folder, sound server, accessibility bus) run off the GUI
// thread and only the latest probe of a kind is shown. It stores nothing. GUI thread.
class PermissionsStepModel : public QObject {
    Q_OBJECT
public:
    enum class Permission { screenRecording, saveFolder, microphone, accessibility, notifications };

    struct RowStatus {
        enum class Kind { granted, needsAction, blocked };
        Kind kind = Kind::needsAction;
        QString label;        // blocked: the warning's text
        QString buttonTitle;  // needsAction, blocked
        bool operator==(const RowStatus&) const = default;
    };

    struct Row {
        Permission permission;
        QString symbol;
        QString title;
        QString description;
        bool isRequired;
        RowStatus status;
    };

    struct Dependencies {
        // The capture engine's published state, its check and its request; `done` on the GUI thread.
        std::function<ScreenRecordingPermissionStatus()> screenRecordingStatus;
        std::function<bool()> hasScreenRecordingPermission;
        std::function<void(std::function<void()> done)> checkScreenRecording;
        std::function<void(std::function<void()> done)> requestScreenRecording;
        // The install-health report.
        std::function<void()> refreshIdentity;
        std::function<QList<AppIdentityIssue>()> identityIssues;
        // The export folder: stores the default when none is, the folder, the sandbox's grant, and
        // the modal chooser (message, prompt) that stores what the user picks.
        std::function<void()> ensureExportLocationInitialized;
        std::function<QString()> exportFolder;
        std::function<bool()> hasPersistedExportPermission;
        std::function<void(const QString& message, const QString& prompt)> chooseExportFolder;
        // Run on a worker thread, each blocking within its own limit.
        std::function<bool(const QString& folder)> isFolderWritableOrCreatable;
        std::function<bool()> hasMicrophone;
        std::function<bool()> isAccessibilityEnabled;
        // The desktop's accessibility settings (done when there is none).
        std::function<void()> openAccessibilitySettings;
        // The notification service; `done` on the GUI thread.
        std::function<void(std::function<void(SystemNotificationAuthorization)> done)> notificationAuthorization;
        std::function<void(std::function<void(bool)> done)> requestNotificationAuthorization;
        std::function<void()> openNotificationSettings;
        std::function<void()> onNext;
        OnboardingStepTexts texts;
    };

    static inline const OnboardingStepText title{QStringLiteral("onboarding.permissions.title"), QStringLiteral("Grant Permissions")};
    static inline const OnboardingStepText subtitle{
        QStringLiteral("onboarding.permissions.subtitle"),
        QStringLiteral("Dezavovuru V needs permissions for capture, audio, notifications, and save location.")};
    static inline const OnboardingStepText identityAttention{QStringLiteral("onboarding.permissions.identity-attention"),
                                                             QStringLiteral("Build Identity Needs Attention")};
    static inline const OnboardingStepText chooseFolderMessage{
        QStringLiteral("onboarding.permissions.choose-folder-message"),
        QStringLiteral("Choose a folder for Dezavovuru V captures (default: Desktop/Vuro Dezavovuru)")};
    static inline const OnboardingStepText grantAccess{QStringLiteral("onboarding.permissions.grant-access"), QStringLiteral("Grant Access")};
    static inline const OnboardingStepText next{QStringLiteral("common.next"), QStringLiteral("Next")};

    explicit PermissionsStepModel(Dependencies dependencies, QObject* parent = nullptr);
    ~PermissionsStepModel() override;

    QList<Row> rows() const;
    // One "• " line per install-health issue, in the report's order; empty hides the card.
    QStringList identityLines() const;
    bool requiredPermissionsGranted() const;
    const OnboardingStepTexts& texts() const { return m_deps.texts; }

    // On screen: a refresh now and at every activation until it leaves.
    void appear();
    void disappear();
    void applicationBecameActive();
    void refreshPermissions();

    void press(Permission permission);
    // Runs onNext while the required permissions are in place.
    void pressNext();

signals:
    void changed();

private:
    void probeOffThread(std::function<bool()> probe, std::function<void(bool)> apply);
    void refreshExportFolder();
    void probeMicrophone();
    void probeAccessibility(bool openSettingsWhenOff);
    void readNotifications();
    QString identityLine(const AppIdentityIssue& issue) const;

    Dependencies m_deps;
    bool m_onScreen = false;
    bool m_microphoneGranted = false;
    bool m_accessibilityGranted = false;
    bool m_exportFolderGranted = false;
    SystemNotificationAuthorization m_notifications = SystemNotificationAuthorization::notDetermined;
    // Per kind, the latest probe asked for; an older answer arriving later is dropped.
    quint64 m_folderProbe = 0;
    quint64 m_microphoneProbe = 0;
    quint64 m_accessibilityProbe = 0;
    quint64 m_notificationRead = 0;
};
