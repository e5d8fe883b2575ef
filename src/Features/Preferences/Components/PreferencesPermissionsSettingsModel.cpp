#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"

#include "Platform/Desktop/AccessibilityElementFinder.h"
#include "Platform/Audio/PulseAudioSourceProbe.h"
#include "Services/FileAccess/FolderWritability.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/PermissionRow.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace {

struct StatusLook {
    QString label;
    QString icon;
    PreferencesPermissionsSettingsModel::Tint tint;
};

StatusLook booleanLook(bool granted)
{
    using Tint = PreferencesPermissionsSettingsModel::Tint;
    if (granted)
        return {L10n::PermissionRow::granted(), u"checkmark.circle.fill"_s, Tint::green};
    return {L10n::Common::notGranted(), u"xmark.circle.fill"_s, Tint::orange};
}

StatusLook screenRecordingLook(const ScreenRecordingPermissionStatus& status)
{
    switch (status.kind()) {
    case ScreenRecordingPermissionStatus::Kind::granted:
        return booleanLook(true);
    case ScreenRecordingPermissionStatus::Kind::notGranted:
        return booleanLook(false);
    case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
        break;
    }
    return {L10n::Onboarding::unavailable(), u"exclamationmark.triangle.fill"_s, PreferencesPermissionsSettingsModel::Tint::orange};
}

} // namespace

void PreferencesPermissionsSettingsModel::addDesktopProbes(Dependencies& d, const QString& sessionBusAddress)
{
    d.isFolderWritableOrCreatable = [](const QString& folder) { return FolderWritability().isWritableOrCreatable(folder); };
    d.hasMicrophone = [] { return hasPulseAudioSource(microphoneTimeout); };
    d.isAccessibilityEnabled = [sessionBusAddress] {
        AccessibilityElementFinder::Options options;
        options.sessionBusAddress = sessionBusAddress;
        options.callTimeout = accessibilityTimeout;
        options.lookupDeadline = accessibilityTimeout;
        return AccessibilityElementFinder::createAtspi(std::move(options))->isAvailable();
    };
    d.settingsCommand = [](Permission permission) {
        const auto candidates = settingsCandidates(permission);
        return firstInstalled(candidates, [](const QString& name) { return QStandardPaths::findExecutable(name); });
    };
    d.startDetached = [](const QStringList& argv) {
        return !argv.isEmpty() && QProcess::startDetached(argv.first(), argv.mid(1));
    };
}

PreferencesPermissionsSettingsModel::PreferencesPermissionsSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

PreferencesPermissionsSettingsModel::~PreferencesPermissionsSettingsModel() = default;

QList<PreferencesPermissionsSettingsModel::Row> PreferencesPermissionsSettingsModel::rows() const
{
    const auto status = m_deps.screenRecordingStatus ? m_deps.screenRecordingStatus() : ScreenRecordingPermissionStatus::notGranted();
    const bool blocked = status.kind() == ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity;
    const auto canOpen = [this](Permission permission) {
        return m_deps.settingsCommand && m_deps.settingsCommand(permission).has_value();
    };
    const auto row = [&](Permission permission, QString icon, QString name, QString description, const StatusLook& look,
                         bool required) {
        return Row{permission, std::move(icon), std::move(name), std::move(description), look.label, look.icon, look.tint,
                   required, canOpen(permission)};
    };
    return {
        row(Permission::screenRecording, u"rectangle.inset.filled.and.person.filled"_s, L10n::Onboarding::screenRecording(),
            blocked ? L10n::Onboarding::screenRecordingIdentityBlocked() : L10n::Onboarding::requiredForCaptures(),
            screenRecordingLook(status), true),
        row(Permission::saveFolder, u"folder.fill"_s, L10n::Onboarding::saveFolder(), L10n::Onboarding::requiredForCaptures(),
            booleanLook(m_results.saveFolderWritable), true),
        row(Permission::microphone, u"mic.fill"_s, L10n::Onboarding::microphone(), L10n::Onboarding::optionalForVoiceRecording(),
            booleanLook(m_results.microphoneAvailable), false),
        row(Permission::accessibility, u"hand.raised.fill"_s, L10n::Onboarding::accessibility(),
            L10n::Onboarding::optionalForGlobalShortcuts(), booleanLook(m_results.accessibilityEnabled), false),
    };
}

QStringList PreferencesPermissionsSettingsModel::installHealthIssues() const
{
    return m_deps.installHealthIssues ? m_deps.installHealthIssues() : QStringList();
}

void PreferencesPermissionsSettingsModel::appear()
{
    m_hasAppeared = true;
    checkAllPermissions();
}

void PreferencesPermissionsSettingsModel::disappear()
{
    m_hasAppeared = false;
}

void PreferencesPermissionsSettingsModel::applicationBecameActive()
{
    if (m_hasAppeared)
        checkAllPermissions();
}

void PreferencesPermissionsSettingsModel::checkAllPermissions()
{
    m_pending += 2;
    emit changed();

    if (m_deps.ensureExportLocationInitialized)
        m_deps.ensureExportLocationInitialized();
    const QString folder = m_deps.exportFolder ? m_deps.exportFolder() : QString();
    const bool sandboxGrants = !m_deps.hasPersistedExportPermission || m_deps.hasPersistedExportPermission();

    // Only the latest check's probes are shown; an older one ending later only counts as ended.
    const quint64 generation = ++m_probeGeneration;
    auto* watcher = new QFutureWatcher<ProbeResults>(this);
    connect(watcher, &QFutureWatcher<ProbeResults>::finished, this, [this, watcher, generation] {
        if (generation == m_probeGeneration)
            m_results = watcher->result();
        watcher->deleteLater();
        finishOne();
    });
    watcher->setFuture(QtConcurrent::run([writable = m_deps.isFolderWritableOrCreatable, microphone = m_deps.hasMicrophone,
                                          accessibility = m_deps.isAccessibilityEnabled, folder, sandboxGrants] {
        ProbeResults results;
        results.saveFolderWritable = sandboxGrants && writable && writable(folder);
        results.microphoneAvailable = microphone && microphone();
        results.accessibilityEnabled = accessibility && accessibility();
        return results;
    }));

    if (m_deps.refreshInstallHealth)
        m_deps.refreshInstallHealth();
    if (!m_deps.checkScreenRecording) {
        QMetaObject::invokeMethod(this, [this] { finishOne(); }, Qt::QueuedConnection);
        return;
    }
    QPointer<PreferencesPermissionsSettingsModel> self(this);
    m_deps.checkScreenRecording([self] {
        if (self)
            self->finishOne();
    });
}

void PreferencesPermissionsSettingsModel::finishOne()
{
    if (m_pending > 0)
        --m_pending;
    emit changed();
}

void PreferencesPermissionsSettingsModel::openSettings(Permission permission)
{
    if (!m_deps.settingsCommand || !m_deps.startDetached)
        return;
    if (const auto argv = m_deps.settingsCommand(permission))
        m_deps.startDetached(*argv);
}

std::optional<QStringList> PreferencesPermissionsSettingsModel::firstInstalled(
    std::span<const QStringList> candidates, const std::function<QString(const QString&)>& findExecutable)
{
    for (const QStringList& argv : candidates) {
        if (argv.isEmpty())
            continue;
        const QString program = findExecutable(argv.first());
        if (program.isEmpty())
            continue;
        QStringList resolved = argv;
        resolved[0] = program;
        return resolved;
    }
    return std::nullopt;
}

QList<QStringList> PreferencesPermissionsSettingsModel::settingsCandidates(Permission permission)
{
    switch (permission) {
    case Permission::screenRecording:
    case Permission::saveFolder:
        // X11 lets every client read the screen, and folders have no grant outside a sandbox.
        return {};
    case Permission::microphone:
        return {{u"gnome-control-center"_s, u"sound"_s}, {u"systemsettings"_s, u"kcm_pulseaudio"_s}, {u"pavucontrol"_s, u"--tab=4"_s}};
    case Permission::accessibility:
        return {{u"gnome-control-center"_s, u"universal-access"_s}, {u"systemsettings"_s, u"kcm_access"_s}};
    }
    return {};
}
