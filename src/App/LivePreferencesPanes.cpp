#include "App/LivePreferencesPanes.h"

#include "App/PreferencesPaneWiring.h"
#include "Features/Preferences/Components/PreferencesAboutSettingsView.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsView.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadge.h"
#include "Features/Preferences/PreferencesPanes.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"

namespace {

// A pane over a model of its own, which goes with the pane.
template <class View, class Model>
std::unique_ptr<QWidget> paneOver(Model* model, auto&&... viewArguments)
{
    auto view = std::make_unique<View>(*model, std::forward<decltype(viewArguments)>(viewArguments)...);
    model->setParent(view.get());
    return view;
}

} // namespace

namespace LivePreferencesPanes {

std::unique_ptr<QWidget> make(PreferencesTab tab)
{
    switch (tab) {
    case PreferencesTab::general:
        return paneOver<PreferencesGeneralSettingsView>(new PreferencesGeneralSettingsModel(PreferencesPaneWiring::general()));
    case PreferencesTab::menuBar:
        return paneOver<PreferencesMenuBarSettingsView>(
            new PreferencesMenuBarSettingsModel(MenuBarCustomizationStore::shared(), MenuBarIconRenderer::shared()));
    case PreferencesTab::permissions: {
        auto* model = new PreferencesPermissionsSettingsModel(PreferencesPaneWiring::permissions());
        PreferencesPaneWiring::observe(*model);
        return paneOver<PreferencesPermissionsSettingsView>(model);
    }
    case PreferencesTab::about:
        return paneOver<PreferencesAboutSettingsView>(new PreferencesAboutSettingsModel(PreferencesPaneWiring::about()));
    default:
        return makePreferencesPane(tab);
    }
}

QWidget* sidebarFooter()
{
    auto* model = new PreferencesSidebarUpdateBadgeModel(PreferencesPaneWiring::updateBadge());
    auto* badge = new PreferencesSidebarUpdateBadge(*model);
    model->setParent(badge);
    return badge;
}

void install()
{
    PreferencesWindowController::setProcessPanes(&make, &sidebarFooter);
}

} // namespace LivePreferencesPanes
