#include "App/LivePreferencesPanes.h"

#include "App/ActionTable.h"

#include "App/LiveConfigurationService.h"
#include "App/LiveHistoryWindowController.h"
#include "App/ShortcutRecorderSuppression.h"
#include "App/Wiring/CapturePaneWiring.h"
#include "App/Wiring/CloudSettingsPaneWiring.h"
#include "App/Wiring/CloudSettingsSheetsWiring.h"
#include "App/Wiring/PreferencesPaneWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryWindowController.h"
#include "Features/Preferences/Components/AnnotateSettingsView.h"
#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Components/HistorySettingsView.h"
#include "Features/Preferences/Components/PreferencesAboutSettingsView.h"
#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"
#include "Features/Preferences/Components/PreferencesLanguageSettingRow.h"
#include "Features/Preferences/Components/PreferencesManualUploadView.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsModel.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsView.h"
#include "Features/Preferences/Components/PreferencesQuickAccessActionCustomizationView.h"
#include "Features/Preferences/Components/PreferencesQuickAccessSettingsView.h"
#include "Features/Preferences/Components/PreferencesShortcutsSettingsView.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadge.h"
#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"
#include "Features/Preferences/Models/PreferencesAnnotateSettingsModel.h"
#include "Features/Preferences/Models/PreferencesHistorySettingsModel.h"
#include "Features/Preferences/Models/PreferencesLanguageSettingModel.h"
#include "Features/Preferences/Models/PreferencesManualUploadModel.h"
#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionShortcutsModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"
#include "Features/Preferences/PreferencesPanes.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureStorageManager.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/LogCleanupScheduler.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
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

PreferencesHistorySettingsModel::Dependencies history()
{
    return {
        .defaults = UserDefaults::shared(),
        .manager = HistoryFloatingManager::shared(),
        .storage = CaptureStorageManager::shared(),
        .store = CaptureHistoryStore::shared(),
        .deleteRecords = [](const QList<CaptureHistoryRecord>& records) { liveHistoryWindowController().deleteRecords(records, false); },
    };
}

// The Quick Access pane over the process's manager and stores, its action editor above it.
std::unique_ptr<QWidget> quickAccessPane()
{
    QuickAccessManager& manager = QuickAccessManager::shared();
    auto* editor = new PreferencesQuickAccessActionEditorModel(QuickAccessActionConfigurationStore::shared(),
                                                               QuickAccessSwipeActionStore::shared());
    auto* card = new PreferencesQuickAccessPreviewCardModel(QuickAccessActionConfigurationStore::shared(),
                                                            QuickAccessSwipeActionStore::shared());
    auto* editorView = new PreferencesQuickAccessActionCustomizationView(*editor, *card, manager);
    editor->setParent(editorView);
    card->setParent(editorView);
    return paneOver<PreferencesQuickAccessSettingsView>(
        new PreferencesQuickAccessSettingsModel(manager, QuickAccessTrackpadSwipeModeStore::shared(), UserDefaults::shared()),
        editorView);
}

// The shortcuts pane over the owners of every shortcut; both models go with the pane.
std::unique_ptr<QWidget> shortcutsPane()
{
    QuickAccessManager& quickAccess = QuickAccessManager::shared();
    auto* model = new PreferencesShortcutsSettingsModel({
        .defaults = UserDefaults::shared(),
        .manager = KeyboardShortcutManager::shared(),
        .validator = ShortcutValidationService::shared(),
        .system = SystemDadevovizaShortcutManager::shared(),
        .annotate = AnnotateShortcutManager::shared(),
        .history = HistoryFloatingManager::shared(),
        .cardShortcuts = QuickAccessActionShortcutStore::shared(),
        .openEditor = {.shortcut = [&quickAccess] { return quickAccess.openEditorShortcut(); },
                       .setShortcut = [&quickAccess](std::optional<ShortcutConfig> s) { quickAccess.setOpenEditorShortcut(s); },
                       .isEnabled = [&quickAccess] { return quickAccess.openEditorShortcutEnabled(); },
                       .setEnabled = [&quickAccess](bool on) { quickAccess.setOpenEditorShortcutEnabled(on); }},
        .scheduler = DelayScheduler::system(),
    });
    auto* cards = new PreferencesQuickAccessActionShortcutsModel(
        QuickAccessActionShortcutStore::shared(), QuickAccessActionConfigurationStore::shared(), ShortcutValidationService::shared());
    auto view = std::make_unique<PreferencesShortcutsSettingsView>(PreferencesShortcutsSettingsView::Parts{
        .model = *model,
        .cardShortcuts = *cards,
        .suppression = shortcutRecorderSuppression(),
        .scheduler = DelayScheduler::system(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .buildLaterSectionsAfterFirstFrame = true,
        .commandLineFor = launchCommandFor,
    });
    model->setParent(view.get());
    cards->setParent(view.get());
    return view;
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
    case PreferencesTab::capture:
        return paneOver<CaptureSettingsView>(new CaptureSettingsModel(CapturePaneWiring::capture()), CapturePaneWiring::parts());
    case PreferencesTab::permissions: {
        auto* model = new PreferencesPermissionsSettingsModel(PreferencesPaneWiring::permissions());
        PreferencesPaneWiring::observe(*model);
        return paneOver<PreferencesPermissionsSettingsView>(model);
    }
    case PreferencesTab::quickAccess:
        return quickAccessPane();
    case PreferencesTab::shortcuts:
        return shortcutsPane();
    case PreferencesTab::advanced:
        return paneOver<PreferencesAdvancedSettingsView>(new PreferencesAdvancedSettingsModel(PreferencesPaneWiring::advanced()));
    case PreferencesTab::annotate:
        return paneOver<AnnotateSettingsView>(new PreferencesAnnotateSettingsModel(UserDefaults::shared()));
    case PreferencesTab::history:
        return paneOver<HistorySettingsView>(new PreferencesHistorySettingsModel(history()));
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
    case PreferencesTab::cloud:
        return CloudSettingsPaneWiring::makePane(CloudSettingsSheetsWiring::live());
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

} // namespace LivePreferencesPanes
