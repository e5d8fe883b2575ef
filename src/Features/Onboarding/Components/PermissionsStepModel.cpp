#include "Features/Onboarding/Components/PermissionsStepModel.h"

#include "Services/InstallHealth/AppBundleIdentity.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

namespace {

using Text = OnboardingStepText;

const Text kScreenRecording{QStringLiteral("onboarding.permissions.screen-recording"), QStringLiteral("Screen Recording")};
const Text kRequiredForCaptures{QStringLiteral("onboarding.permissions.required-for-captures"),
                                QStringLiteral("Required for screenshots and recordings")};
const Text kIdentityBlocked{
    QStringLiteral("onboarding.permissions.identity-blocked-description"),
    QStringLiteral("Granted in the system settings, but this build cannot use the permission until the identity issues below are fixed.")};
const Text kSaveFolder{QStringLiteral("onboarding.permissions.save-folder"), QStringLiteral("Save Folder")};
const Text kMicrophone{QStringLiteral("onboarding.permissions.microphone"), QStringLiteral("Microphone")};
const Text kOptionalVoice{QStringLiteral("onboarding.permissions.optional-voice-recording"), QStringLiteral("Optional for voice recording")};
const Text kAccessibility{QStringLiteral("onboarding.permissions.accessibility"), QStringLiteral("Accessibility")};
// Global shortcuts need no permission here; element capture reads the accessibility bus.
const Text kOptionalAccessibility{QStringLiteral("onboarding.permissions.optional-global-shortcuts"),
                                  QStringLiteral("Optional for element capture")};
const Text kNotifications{QStringLiteral("onboarding.permissions.notifications"), QStringLiteral("Notifications")};
const Text kOptionalNotifications{QStringLiteral("onboarding.permissions.optional-notifications"),
                                  QStringLiteral("Optional for OCR results and capture alerts")};
const Text kUnavailable{QStringLiteral("onboarding.permissions.unavailable"), QStringLiteral("Unavailable")};
const Text kRefreshStatus{QStringLiteral("onboarding.permissions.refresh-status"), QStringLiteral("Refresh Status")};
const Text kTurnedOff{QStringLiteral("onboarding.permissions.turned-off"), QStringLiteral("Turned Off")};
const Text kOpenSettings{QStringLiteral("common.open-settings"), QStringLiteral("Open Settings")};

const Text kUnexpectedBundleId{QStringLiteral("app-identity.unexpected-bundle-id"), QStringLiteral("Expected bundle ID %@, found %@.")};
const Text kOutsideApplications{QStringLiteral("app-identity.outside-applications"),
                                QStringLiteral("Install Dezavovuru V with its installer before granting permissions. Current path: %@")};
const Text kQuarantined{QStringLiteral("app-identity.quarantined"),
                        QStringLiteral("This app still has the quarantine flag. Reinstall with the installer script or remove "
                                       "quarantine before granting permissions.")};

} // namespace

PermissionsStepModel::PermissionsStepModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

PermissionsStepModel::~PermissionsStepModel() = default;

QList<PermissionsStepModel::Row> PermissionsStepModel::rows() const
{
    const auto& t = m_deps.texts;
    using Kind = RowStatus::Kind;
    const RowStatus needsAction{Kind::needsAction, {}, t(grantAccess)};
    const RowStatus granted{Kind::granted, {}, {}};
    const auto fromBool = [&](bool on) { return on ? granted : needsAction; };

    const auto screen = m_deps.screenRecordingStatus ? m_deps.screenRecordingStatus() : ScreenRecordingPermissionStatus::notGranted();
    RowStatus screenStatus = needsAction;
    QString screenDescription = t(kRequiredForCaptures);
    switch (screen.kind()) {
    case ScreenRecordingPermissionStatus::Kind::notGranted:
        break;
    case ScreenRecordingPermissionStatus::Kind::granted:
        screenStatus = granted;
        break;
    case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
        screenStatus = {Kind::blocked, t(kUnavailable), t(kRefreshStatus)};
        screenDescription = t(kIdentityBlocked);
        break;
    }

    RowStatus notifications = needsAction;
    switch (m_notifications) {
    case SystemNotificationAuthorization::unavailable:
        notifications = {Kind::blocked, t(kUnavailable), t(kRefreshStatus)};
        break;
    case SystemNotificationAuthorization::notDetermined:
        break;
    case SystemNotificationAuthorization::authorized:
        notifications = granted;
        break;
    case SystemNotificationAuthorization::denied:
        notifications = {Kind::blocked, t(kTurnedOff), t(kOpenSettings)};
        break;
    }

    return {
        {Permission::screenRecording, QStringLiteral("rectangle.dashed.badge.record"), t(kScreenRecording), screenDescription, true,
         screenStatus},
        {Permission::saveFolder, QStringLiteral("folder.fill"), t(kSaveFolder), t(kRequiredForCaptures), true, fromBool(m_exportFolderGranted)},
        {Permission::microphone, QStringLiteral("mic.fill"), t(kMicrophone), t(kOptionalVoice), false, fromBool(m_microphoneGranted)},
        {Permission::accessibility, QStringLiteral("hand.raised.fill"), t(kAccessibility), t(kOptionalAccessibility), false,
         fromBool(m_accessibilityGranted)},
        {Permission::notifications, QStringLiteral("bell.badge.fill"), t(kNotifications), t(kOptionalNotifications), false, notifications},
    };
}

QString PermissionsStepModel::identityLine(const AppIdentityIssue& issue) const
{
    const auto& t = m_deps.texts;
    switch (issue.kind) {
    case AppIdentityIssue::Kind::unexpectedBundleIdentifier:
        return t.format(kUnexpectedBundleId, {QString(AppBundleIdentity::productionBundleIdentifier), issue.payload.value_or(QStringLiteral("missing"))});
    case AppIdentityIssue::Kind::outsideApplications:
        return t.format(kOutsideApplications, {issue.payload.value_or(QString())});
    case AppIdentityIssue::Kind::quarantined:
        return t(kQuarantined);
    }
    return {};
}

QStringList PermissionsStepModel::identityLines() const
{
    QStringList lines;
    if (m_deps.identityIssues)
        for (const AppIdentityIssue& issue : m_deps.identityIssues())
            lines << QStringLiteral("• ") + identityLine(issue);
    return lines;
}

bool PermissionsStepModel::requiredPermissionsGranted() const
{
    return m_deps.hasScreenRecordingPermission && m_deps.hasScreenRecordingPermission() && m_exportFolderGranted;
}

void PermissionsStepModel::appear()
{
    m_onScreen = true;
    refreshPermissions();
}

void PermissionsStepModel::disappear()
{
    m_onScreen = false;
}

void PermissionsStepModel::applicationBecameActive()
{
    if (m_onScreen)
        refreshPermissions();
}

void PermissionsStepModel::refreshPermissions()
{
    if (m_deps.refreshIdentity)
        m_deps.refreshIdentity();
    if (m_deps.checkScreenRecording) {
        QPointer<PermissionsStepModel> self(this);
        m_deps.checkScreenRecording([self] {
            if (self)
                emit self->changed();
        });
    }
    probeMicrophone();
    probeAccessibility(false);
    refreshExportFolder();
    readNotifications();
    emit changed();
}

void PermissionsStepModel::probeOffThread(std::function<bool()> probe, std::function<void(bool)> apply)
{
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, apply = std::move(apply)] {
        const bool answer = watcher->result();
        watcher->deleteLater();
        apply(answer);
        emit changed();
    });
    watcher->setFuture(QtConcurrent::run([probe = std::move(probe)] { return probe && probe(); }));
}

void PermissionsStepModel::refreshExportFolder()
{
    if (m_deps.ensureExportLocationInitialized)
        m_deps.ensureExportLocationInitialized();
    const QString folder = m_deps.exportFolder ? m_deps.exportFolder() : QString();
    const bool sandboxGrants = !m_deps.hasPersistedExportPermission || m_deps.hasPersistedExportPermission();
    const quint64 probe = ++m_folderProbe;
    probeOffThread([writable = m_deps.isFolderWritableOrCreatable, folder, sandboxGrants] {
        return sandboxGrants && writable && writable(folder);
    }, [this, probe](bool granted) {
        if (probe == m_folderProbe)
            m_exportFolderGranted = granted;
    });
}

void PermissionsStepModel::probeMicrophone()
{
    const quint64 probe = ++m_microphoneProbe;
    probeOffThread(m_deps.hasMicrophone, [this, probe](bool granted) {
        if (probe == m_microphoneProbe)
            m_microphoneGranted = granted;
    });
}

void PermissionsStepModel::probeAccessibility(bool openSettingsWhenOff)
{
    const quint64 probe = ++m_accessibilityProbe;
    probeOffThread(m_deps.isAccessibilityEnabled, [this, probe, openSettingsWhenOff](bool granted) {
        if (probe != m_accessibilityProbe)
            return;
        m_accessibilityGranted = granted;
        if (!granted && openSettingsWhenOff && m_deps.openAccessibilitySettings)
            m_deps.openAccessibilitySettings();
    });
}

void PermissionsStepModel::readNotifications()
{
    if (!m_deps.notificationAuthorization)
        return;
    const quint64 read = ++m_notificationRead;
    QPointer<PermissionsStepModel> self(this);
    m_deps.notificationAuthorization([self, read](SystemNotificationAuthorization status) {
        if (!self || read != self->m_notificationRead)
            return;
        self->m_notifications = status;
        emit self->changed();
    });
}

void PermissionsStepModel::press(Permission permission)
{
    switch (permission) {
    case Permission::screenRecording: {
        const auto status = m_deps.screenRecordingStatus ? m_deps.screenRecordingStatus() : ScreenRecordingPermissionStatus::notGranted();
        if (status.kind() == ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity) {
            refreshPermissions();
            return;
        }
        if (!m_deps.requestScreenRecording)
            return;
        QPointer<PermissionsStepModel> self(this);
        m_deps.requestScreenRecording([self] {
            if (self)
                emit self->changed();
        });
        return;
    }
    case Permission::saveFolder:
        if (m_deps.chooseExportFolder)
            m_deps.chooseExportFolder(m_deps.texts(chooseFolderMessage), m_deps.texts(grantAccess));
        refreshExportFolder();
        return;
    case Permission::microphone:
        // No desktop asks the user for the microphone: look for a source again.
        probeMicrophone();
        return;
    case Permission::accessibility:
        probeAccessibility(true);
        return;
    case Permission::notifications:
        switch (m_notifications) {
        case SystemNotificationAuthorization::notDetermined:
            if (m_deps.requestNotificationAuthorization) {
                QPointer<PermissionsStepModel> self(this);
                m_deps.requestNotificationAuthorization([self](bool) {
                    if (self)
                        self->readNotifications();
                });
                return;
            }
            break;
        case SystemNotificationAuthorization::denied:
            if (m_deps.openNotificationSettings)
                m_deps.openNotificationSettings();
            break;
        case SystemNotificationAuthorization::unavailable:
        case SystemNotificationAuthorization::authorized:
            break;
        }
        readNotifications();
        return;
    }
}

void PermissionsStepModel::pressNext()
{
    if (requiredPermissionsGranted() && m_deps.onNext)
        m_deps.onNext();
}
