#include "App/AppStatusBarController.h"
#include "App/ConfigurationStoreAdapters.h"
#include "App/LiveConfigurationStores.h"
#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Services/Update/UpdaterManager.h"
#include "Shared/Styles/ThemeManager.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

template <class Kind, class FromRaw>
std::vector<Kind> kinds(const QStringList& names, FromRaw fromRaw)
{
    std::vector<Kind> out;
    for (const QString& name : names)
        if (const std::optional<Kind> kind = fromRaw(name))
            out.push_back(*kind);
    return out;
}

template <class Container>
QStringList raws(const Container& kinds)
{
    QStringList out;
    for (const auto kind : kinds)
        out.append(toRaw(kind).toString());
    return out;
}

}  // namespace

void fillMenuBarConfigurationStores(VuroConfigurationGeneralStores& g, MenuBarCustomizationStore& menuBar,
                                    std::function<bool()> hasCustomIcon)
{
    g.menuBarIconStyle = [&menuBar] { return toRaw(menuBar.iconStyle()).toString(); };
    g.menuBarItemOrder = [&menuBar] { return raws(menuBar.itemOrder()); };
    g.menuBarHiddenItems = [&menuBar] { return raws(menuBar.hiddenItems()); };
    g.setMenuBarIconStyle = [&menuBar, hasCustomIcon = std::move(hasCustomIcon)](const QString& raw) {
        MenuBarIconStyle style = menuBarIconStyleFromRaw(raw).value_or(MenuBarIconStyle::default_);
        if (style == MenuBarIconStyle::custom && !(hasCustomIcon && hasCustomIcon()))
            style = MenuBarIconStyle::default_;
        menuBar.setIconStyle(style);
    };
    g.applyMenuBarConfiguration = [&menuBar](const std::optional<QStringList>& order, const std::optional<QStringList>& hidden) {
        std::optional<std::vector<MenuBarItemKind>> orderKinds;
        if (order)
            orderKinds = kinds<MenuBarItemKind>(*order, menuBarItemKindFromRaw);
        std::optional<std::set<MenuBarItemKind>> hiddenKinds;
        if (hidden) {
            const std::vector<MenuBarItemKind> list = kinds<MenuBarItemKind>(*hidden, menuBarItemKindFromRaw);
            hiddenKinds = std::set<MenuBarItemKind>(list.begin(), list.end());
        }
        menuBar.applyConfiguration(orderKinds, hiddenKinds, std::nullopt);
    };
}

void fillGeneralConfigurationStores(VuroConfigurationStores& stores)
{
    VuroConfigurationGeneralStores& g = stores.general;
    g.normalizedLanguageIdentifier = [](const QString& id) { return AppLanguageManager::normalizedLanguageIdentifier(id); };
    g.systemPreferredLanguages = [] { return QLocale::system().uiLanguages(); };
    g.selectLanguage = [](const QString& id) { AppLanguageManager::shared().selectLanguage(id); };
    g.setPreferredAppearance = [](const QString& raw) {
        ThemeManager::shared().setPreferredAppearance(appearanceModeFromRaw(raw).value_or(AppearanceMode::system));
    };
    g.isLoginItemEnabled = [] { return PreferencesLoginItemManager::shared().isEnabled(); };
    g.setLoginItemEnabled = [](bool on) { PreferencesLoginItemManager::shared().setEnabled(on); };
    g.setMenuBarIconVisible = [](bool visible) { AppStatusBarController::shared().setMenuBarIconVisible(visible); };
    g.exportLocationPath = [] { return SandboxFileAccessManager::shared().exportLocationPath(); };
    g.defaultExportDirectory = [] { return SandboxFileAccessManager::shared().defaultExportDirectory(); };
    g.automaticallyChecksForUpdates = [] { return UpdaterManager::shared().updater()->automaticallyChecksForUpdates(); };
    g.setAutomaticallyChecksForUpdates = [](bool on) { UpdaterManager::shared().updater()->setAutomaticallyChecksForUpdates(on); };
    g.automaticallyDownloadsUpdates = [] { return UpdaterManager::shared().updater()->automaticallyDownloadsUpdates(); };
    g.setAutomaticallyDownloadsUpdates = [](bool on) { UpdaterManager::shared().updater()->setAutomaticallyDownloadsUpdates(on); };
    g.updateChannel = [] { return toRaw(UpdaterManager::shared().channel()).toString(); };
    // The menu-bar store is made at the first use, not when the table is filled.
    static const auto menuBar = [] {
        static const VuroConfigurationGeneralStores live = [] {
            VuroConfigurationGeneralStores m;
            fillMenuBarConfigurationStores(m, MenuBarCustomizationStore::shared(),
                                           [] { return MenuBarIconRenderer::shared().hasCustomIcon(); });
            return m;
        }();
        return &live;
    };
    g.menuBarIconStyle = [] { return menuBar()->menuBarIconStyle(); };
    g.menuBarItemOrder = [] { return menuBar()->menuBarItemOrder(); };
    g.menuBarHiddenItems = [] { return menuBar()->menuBarHiddenItems(); };
    g.setMenuBarIconStyle = [](const QString& style) { menuBar()->setMenuBarIconStyle(style); };
    g.applyMenuBarConfiguration = [](const std::optional<QStringList>& order, const std::optional<QStringList>& hidden) {
        menuBar()->applyMenuBarConfiguration(order, hidden);
    };
}
