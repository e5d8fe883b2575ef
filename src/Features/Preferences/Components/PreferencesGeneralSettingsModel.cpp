#include "Features/Preferences/Components/PreferencesGeneralSettingsModel.h"

#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/HistoryFormatterCache.h"
#include "Services/Update/UpdaterManager.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

PreferencesGeneralSettingsModel::PreferencesGeneralSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString&) { emit changed(); });
}

void PreferencesGeneralSettingsModel::appear()
{
    m_startAtLogin = m_deps.isLoginItemEnabled && m_deps.isLoginItemEnabled();
    m_deps.fileAccess.ensureExportLocationInitialized();
    const QString path = m_deps.fileAccess.exportLocationPath();
    if (m_deps.defaults.string(GeneralSettingKeys::exportLocation.name()) != path)
        m_deps.defaults.set(GeneralSettingKeys::exportLocation, path);
    emit changed();
}

void PreferencesGeneralSettingsModel::setStartAtLogin(bool on)
{
    if (on == m_startAtLogin)
        return;
    // The switch keeps the position given; the real state shows at the next appearance.
    m_startAtLogin = on;
    if (m_deps.setLoginItemEnabled)
        m_deps.setLoginItemEnabled(on);
    emit changed();
}

bool PreferencesGeneralSettingsModel::playSounds() const
{
    return m_deps.defaults.get(GeneralSettingKeys::playSounds);
}

void PreferencesGeneralSettingsModel::setPlaySounds(bool on)
{
    m_deps.defaults.set(GeneralSettingKeys::playSounds, on);
}

bool PreferencesGeneralSettingsModel::showMenuBarIcon() const
{
    return m_deps.defaults.get(GeneralSettingKeys::showMenuBarIcon);
}

void PreferencesGeneralSettingsModel::setShowMenuBarIcon(bool on)
{
    m_deps.defaults.set(GeneralSettingKeys::showMenuBarIcon, on);
    if (m_deps.setMenuBarIconVisible)
        m_deps.setMenuBarIconVisible(on);
}

QString PreferencesGeneralSettingsModel::exportLocationDisplay() const
{
    const QString stored = m_deps.defaults.stored(GeneralSettingKeys::exportLocation).value_or(QString());
    if (stored.isEmpty())
        return L10n::PreferencesGeneral::defaultSaveLocation();
    QString name = QFileInfo(QDir::cleanPath(stored)).fileName();
    if (name.isEmpty())
        name = QDir::cleanPath(stored);
    if (m_deps.fileAccess.hasPersistedExportPermission())
        return name;
    return L10n::PreferencesGeneral::accessNotGranted(name);
}

void PreferencesGeneralSettingsModel::chooseExportLocation()
{
    const QString current = m_deps.fileAccess.resolvedExportDirectoryURL();
    const auto chosen = m_deps.fileAccess.chooseExportDirectory(L10n::PreferencesGeneral::chooseSaveLocationMessage(),
                                                                L10n::PreferencesGeneral::saveHereButton(), current);
    if (chosen)
        m_deps.defaults.set(GeneralSettingKeys::exportLocation, *chosen);
}

bool PreferencesGeneralSettingsModel::checksAutomatically() const
{
    return m_deps.updater.automaticallyChecksForUpdates();
}

void PreferencesGeneralSettingsModel::setChecksAutomatically(bool on)
{
    m_deps.updater.setAutomaticallyChecksForUpdates(on);
    syncConfiguration();
}

bool PreferencesGeneralSettingsModel::downloadsAutomatically() const
{
    return m_deps.updater.automaticallyDownloadsUpdates();
}

void PreferencesGeneralSettingsModel::setDownloadsAutomatically(bool on)
{
    m_deps.updater.setAutomaticallyDownloadsUpdates(on);
    syncConfiguration();
}

void PreferencesGeneralSettingsModel::syncConfiguration()
{
    // The updater's switches do not pass through a watched setting of their own.
    if (m_deps.scheduleConfigSync)
        m_deps.scheduleConfigSync();
}

QString PreferencesGeneralSettingsModel::lastCheckedText() const
{
    const auto date = m_deps.updater.lastUpdateCheckDate();
    if (!date)
        return L10n::PreferencesGeneral::never();
    return HistoryFormatterCache::relativeFull().localizedString(*date, m_deps.now ? m_deps.now() : QDateTime::currentDateTime());
}

void PreferencesGeneralSettingsModel::restartOnboarding()
{
    if (m_deps.resetOnboarding)
        m_deps.resetOnboarding();
    if (m_deps.closeKeyWindow)
        m_deps.closeKeyWindow();
    // The scheduler's own call: it outlives the pane, which the closing window may take along.
    auto post = m_deps.postShowOnboarding;
    m_deps.scheduler.after(onboardingDelay, [post] {
        if (post)
            post();
    });
}
