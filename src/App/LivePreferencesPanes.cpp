#include "App/LivePreferencesPanes.h"

#include "App/LiveConfigurationService.h"
#include "App/PreferencesPaneWiring.h"
#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"
#include "Features/Preferences/Components/PreferencesLanguageSettingRow.h"
#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"
#include "Features/Preferences/Models/PreferencesLanguageSettingModel.h"
#include "Features/Preferences/Components/PreferencesAboutSettingsView.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsView.h"
#include "Features/Preferences/Components/PreferencesManualUploadView.h"
#include "Features/Preferences/Models/PreferencesManualUploadModel.h"
#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Platform/UrlOpener.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadge.h"
#include "Features/Preferences/PreferencesPanes.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/LogCleanupScheduler.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Shared/Components/AppearanceModePicker.h"
#include "Shared/Styles/ThemeManager.h"

#include <QGuiApplication>

namespace {

// A pane over a model of its own, which goes with the pane.
template <class View, class Model>
std::unique_ptr<QWidget> paneOver(Model* model, auto&&... viewArguments)
{
    auto view = std::make_unique<View>(*model, std::forward<decltype(viewArguments)>(viewArguments)...);
    model->setParent(view.get());
    return view;
}

// The General pane's language row over its own model.
QWidget* languageRow()
{
    auto* model = new PreferencesLanguageSettingModel(AppLanguageManager::shared());
    auto* row = new PreferencesLanguageSettingRow(*model);
    model->setParent(row);
    return row;
}

// The appearance picker bound both ways to the process's theme.
QWidget* appearancePicker()
{
    ThemeManager& theme = ThemeManager::shared();
    auto* picker = new AppearanceModePicker(theme.preferredAppearance());
    QObject::connect(picker, &AppearanceModePicker::selectionChanged, &theme, &ThemeManager::setPreferredAppearance);
    return picker;
}

PreferencesAdvancedSettingsModel::Dependencies advanced()
{
    return {
        .defaults = UserDefaults::shared(),
        .service = liveConfigurationService(),
        .coordinator = liveConfigurationSyncCoordinator(),
        .logger = DiagnosticLogger::shared(),
        .logDirectory = DiagnosticLogger::shared().logDirectory(),
        .showNotice = {},
        .chooseImportFile = &choosePreferencesBackupToImport,
        .chooseExportFile = &choosePreferencesBackupExportFile,
        .openFile = {},
        .showFolder = {},
        .performLogCleanup = [] { LogCleanupScheduler::shared().performCleanupNow(); },
    };
}

} // namespace

namespace LivePreferencesPanes {

std::unique_ptr<QWidget> make(PreferencesTab tab)
{
    switch (tab) {
    case PreferencesTab::general:
        return paneOver<PreferencesGeneralSettingsView>(new PreferencesGeneralSettingsModel(PreferencesPaneWiring::general()),
                                                        languageRow(), appearancePicker());
    case PreferencesTab::menuBar:
        return paneOver<PreferencesMenuBarSettingsView>(
            new PreferencesMenuBarSettingsModel(MenuBarCustomizationStore::shared(), MenuBarIconRenderer::shared()));
    case PreferencesTab::permissions: {
        auto* model = new PreferencesPermissionsSettingsModel(PreferencesPaneWiring::permissions());
        PreferencesPaneWiring::observe(*model);
        return paneOver<PreferencesPermissionsSettingsView>(model);
    }
    case PreferencesTab::advanced:
        return paneOver<PreferencesAdvancedSettingsView>(new PreferencesAdvancedSettingsModel(advanced()));
    case PreferencesTab::upload: {
        auto* model = new PreferencesManualUploadModel({
            .service = ManualCloudUploadService::shared(),
            .cloud = CloudManager::shared(),
            .clipboard = *QGuiApplication::clipboard(),
            .openCloudSettings = [] { PreferencesNavigationState::shared().select(PreferencesTab::cloud); },
        });
        QObject::connect(&CloudManager::shared(), &CloudManager::isConfiguredChanged, model,
                         &PreferencesManualUploadModel::configurationChanged);
        return paneOver<PreferencesManualUploadView>(model, QtAnnotateWindowDialogs::shared(), UrlOpener::shared());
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
