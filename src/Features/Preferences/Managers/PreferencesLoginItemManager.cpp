#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"

#include "Platform/Desktop/LoginItemService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/InstallHealth/AppBundleIdentity.h"
#include "Shared/Extensions/ProcessWiring.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto kCategory = DiagnosticLogCategory::preferences;

QString boolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

PreferencesLoginItemManager::PreferencesLoginItemManager(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

PreferencesLoginItemManager& PreferencesLoginItemManager::shared()
{
    return ProcessWiring<&PreferencesLoginItemManager::shared>::make();
}

bool PreferencesLoginItemManager::canRegisterLoginItem(const Identity& identity)
{
    return AppBundleIdentity::isProductionInstall(identity.bundleIdentifier, identity.bundlePath,
                                                  identity.homeDirectoryPath, identity.installPrefix);
}

bool PreferencesLoginItemManager::isEnabled() const
{
    return canRegisterLoginItem() && m_deps.service.status() == LoginItemStatus::enabled;
}

QMap<QString, QString> PreferencesLoginItemManager::identityContext() const
{
    return {{u"bundleID"_s, m_deps.identity.bundleIdentifier.value_or(u"nil"_s)},
            {u"bundlePath"_s, AppBundleIdentity::standardizedPath(m_deps.identity.bundlePath)}};
}

void PreferencesLoginItemManager::setEnabled(bool enabled, bool scheduleConfigSync)
{
    if (!canRegisterLoginItem()) {
        cleanupNonProductionRegistrationIfNeeded();
        QMap<QString, QString> context = identityContext();
        context.insert(u"requested"_s, boolText(enabled));
        m_deps.logger.log(DiagnosticLogLevel::debug, kCategory,
                          u"Skipped launch at login registration for non-production app bundle"_s, context);
        return;
    }
    const auto result = enabled ? m_deps.service.registerItem() : m_deps.service.unregisterItem();
    if (!result) {
        m_deps.logger.logError(kCategory, result.error(), u"Launch at login preference update failed"_s,
                               {{u"enabled"_s, boolText(enabled)}});
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Launch at login preference updated"_s,
                      {{u"enabled"_s, boolText(enabled)}});
    if (scheduleConfigSync && m_deps.scheduleConfigSync)
        m_deps.scheduleConfigSync();
}

bool PreferencesLoginItemManager::cleanupNonProductionRegistrationIfNeeded()
{
    if (canRegisterLoginItem())
        return false;
    if (m_deps.service.status() != LoginItemStatus::enabled)
        return false;
    if (const auto removed = m_deps.service.unregisterItem(); !removed) {
        m_deps.logger.logError(kCategory, removed.error(), u"Failed to unregister stale non-production login item"_s,
                               identityContext());
        return false;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, kCategory, u"Unregistered stale non-production login item"_s,
                      identityContext());
    return true;
}
