#include "Shared/Localization/L10nSettings.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Settings" strings table.

namespace L10n {
namespace {

constexpr Entry kPreferences[] = {
    {"generalTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.general",
         "Preferences tab title"),
        u"General"},
    {"menuBarTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.menu-bar",
         "Preferences tab title"),
        u"Menu Bar"},
    {"captureTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.capture",
         "Preferences tab title"),
        u"Capture"},
    {"annotateTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.annotate",
         "Preferences tab title"),
        u"Annotate"},
    {"quickAccessTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.quick-access",
         "Preferences tab title"),
        u"Quick Access"},
    {"historyTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.history",
         "Preferences tab title"),
        u"History"},
    {"shortcutsTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.shortcuts",
         "Preferences tab title"),
        u"Shortcuts"},
    {"permissionsTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.permissions",
         "Preferences tab title"),
        u"Permissions"},
    {"cloudTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.cloud",
         "Preferences tab title"),
        u"Cloud"},
    {"advancedTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.advanced",
         "Preferences tab title"),
        u"Advanced"},
    {"aboutTab", QT_TRANSLATE_NOOP3("Settings", "preferences.tab.about",
         "Preferences tab title"),
        u"About"},
};

constexpr Entry kPreferencesAdvanced[] = {
    {"configDirectoryPanelTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-directory-panel-title",
         "Config directory access panel title"),
        u"Grant Config Folder Access"},
    {"configDirectoryPanelPrompt", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-directory-panel-prompt",
         "Config directory access panel confirmation button"),
        u"Grant Access"},
};

constexpr Entry kPreferencesHistory[] = {
    {"floatingPanelSection", QT_TRANSLATE_NOOP3("Settings", "preferences-history.floating-panel-section",
         "History: section title"),
        u"Floating Panel"},
    {"floatingPanelTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.floating-panel-title",
         "History: toggle that enables the floating panel"),
        u"Enable Floating Panel"},
    {"floatingPanelDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.floating-panel-description",
         "History: description of the toggle that enables the floating panel"),
        u"Show a floating panel for quick access to recent captures"},
    {"toggleModeShortcutTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.toggle-mode-shortcut-title",
         "History: title of the toggle-mode shortcut row"),
        u"Toggle Mode Shortcut"},
    {"toggleModeShortcutDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.toggle-mode-shortcut-description",
         "History: description of the toggle-mode shortcut row"),
        u"Toggle between floating and expanded history mode when the panel is active"},
    {"panelPositionTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-position-title",
         "History: title of the panel position row"),
        u"Panel Position"},
    {"panelPositionDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-position-description",
         "History: description of the panel position row"),
        u"Choose where the floating panel appears on screen"},
    {"pinPanel", QT_TRANSLATE_NOOP3("Settings", "preferences-history.pin-panel",
         "History: tooltip of the floating panel pin button"),
        u"Pin Panel (Ctrl+P)"},
    {"unpinPanel", QT_TRANSLATE_NOOP3("Settings", "preferences-history.unpin-panel",
         "History: tooltip of the floating panel pin button while the panel is pinned"),
        u"Unpin Panel (Ctrl+P)"},
    {"displaySection", QT_TRANSLATE_NOOP3("Settings", "preferences-history.display-section",
         "History: section title"),
        u"Display"},
    {"backgroundStyleTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.background-style-title",
         "History: title of the background style row"),
        u"Background Style"},
    {"backgroundStyleDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.background-style-description",
         "History: description of the background style row"),
        u"Applies to the History window and floating panel"},
    {"defaultFilterTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-title",
         "History: title of the default filter row"),
        u"Default Filter"},
    {"defaultFilterDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-description",
         "History: description of the default filter row"),
        u"Filter shown when opening the floating panel"},
    {"defaultFilterAll", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-all",
         "History: default filter option"),
        u"All"},
    {"defaultFilterDadevovizas", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-screenshots",
         "History: default filter option"),
        u"Dadevovizas"},
    {"defaultFilterVideos", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-videos",
         "History: default filter option"),
        u"Videos"},
    {"defaultFilterGifs", QT_TRANSLATE_NOOP3("Settings", "preferences-history.default-filter-gifs",
         "History: default filter option"),
        u"GIFs"},
    {"maxItemsTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.max-items-title",
         "History: title of the maximum displayed items row"),
        u"Max Displayed Items"},
    {"panelSizeTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-size-title",
         "History: title of the panel size row"),
        u"Panel Size"},
    {"panelSizeDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-size-description",
         "History: description of the panel size row"),
        u"Resize the floating panel and its preview cards"},
    {"panelSizeSmall", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-size-small",
         "History: label at the small end of the panel size slider"),
        u"S"},
    {"panelSizeLarge", QT_TRANSLATE_NOOP3("Settings", "preferences-history.panel-size-large",
         "History: label at the large end of the panel size slider"),
        u"L"},
    {"maxItemsDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.max-items-description",
         "History: description of the maximum displayed items row"),
        u"Maximum number of items shown in the floating panel"},
    {"retentionSection", QT_TRANSLATE_NOOP3("Settings", "preferences-history.retention-section",
         "History: section title"),
        u"Retention"},
    {"retentionDaysTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.retention-days-title",
         "History: title of the retention days row"),
        u"Auto-Clear After"},
    {"keepForever", QT_TRANSLATE_NOOP3("Settings", "preferences-history.keep-forever",
         "History: description of the retention days row when retention is off"),
        u"Keep captures forever"},
    {"maxCountTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.max-count-title",
         "History: title of the maximum stored items row"),
        u"Max Stored Items"},
    {"maxCountDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.max-count-description",
         "History: description of the maximum stored items row"),
        u"Maximum number of captures stored in history"},
    {"storageSection", QT_TRANSLATE_NOOP3("Settings", "preferences-history.storage-section",
         "History: section title"),
        u"Storage"},
    {"captureStorageTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.capture-storage-title",
         "History: title of the capture storage row"),
        u"Capture Storage"},
    {"openCaptureStorageButton", QT_TRANSLATE_NOOP3("Settings", "preferences-history.open-capture-storage-button",
         "History: button that opens the capture storage folder in the file manager"),
        u"Open Folder"},
    {"clearHistoryTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-title",
         "History: title of the clear-history row"),
        u"Clear All History"},
    {"clearHistoryDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-description",
         "History: description of the clear-history row"),
        u"Move all captures to Trash and clear History"},
    {"clearHistoryButton", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-button",
         "History: button of the clear-history row"),
        u"Clear History"},
    {"clearHistoryAlertTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-alert-title",
         "History: title of the confirmation alert"),
        u"Clear All History?"},
    {"clearHistoryAlertMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-alert-message",
         "History: message of the confirmation alert"),
        u"This will move all capture files to Trash and remove them from History. This action cannot be undone in Dezavovuru V."},
    {"clearHistoryConfirm", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-history-confirm",
         "History: confirm button of the alert before all history is cleared"),
        u"Clear"},
    {"selectAll", QT_TRANSLATE_NOOP3("Settings", "preferences-history.select-all",
         "History: button that selects all visible captures"),
        u"Select All"},
    {"clearSelection", QT_TRANSLATE_NOOP3("Settings", "preferences-history.clear-selection",
         "History: button that clears the selection"),
        u"Clear"},
    {"deleteSelectedAlertTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-history.delete-selected-alert-title",
         "History: title of the alert before deleting the selected captures"),
        u"Delete Selected Captures?"},
    {"uploadToCloud", QT_TRANSLATE_NOOP3("Settings", "preferences-history.upload-to-cloud",
         "History: context-menu item that uploads a history item"),
        u"Upload to Cloud"},
    {"uploadingToCloud", QT_TRANSLATE_NOOP3("Settings", "preferences-history.uploading-to-cloud",
         "Loading label shown while a capture history item is uploading to cloud storage"),
        u"Uploading to Cloud..."},
    {"uploadedToCloud", QT_TRANSLATE_NOOP3("Settings", "preferences-history.uploaded-to-cloud",
         "History: label after the item was uploaded"),
        u"Uploaded to Cloud"},
    {"uploadedToCloudAndCopiedLink", QT_TRANSLATE_NOOP3("Settings", "preferences-history.uploaded-to-cloud-and-copied-link",
         "Toast shown after a capture history item uploads to cloud and its public link is copied"),
        u"Uploaded to Cloud and copied link"},
};

constexpr Entry kHistoryPanelPosition[] = {
    {"topCenter", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.top-center",
         "Position option of the floating history panel"),
        u"Top Center"},
    {"bottomCenter", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.bottom-center",
         "Position option of the floating history panel"),
        u"Bottom Center"},
    {"center", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.center",
         "Position option of the floating history panel"),
        u"Center"},
};

constexpr Entry kHistoryBackgroundStyle[] = {
    {"hud", QT_TRANSLATE_NOOP3("Settings", "history-background-style.hud",
         "Background style option of the history window and floating panel"),
        u"HUD"},
    {"solid", QT_TRANSLATE_NOOP3("Settings", "history-background-style.solid",
         "Background style option of the history window and floating panel"),
        u"Solid"},
};

constexpr Area kAreas[] = {
    {"Preferences", "preferences.tab.", "Settings", kPreferences},
    {"PreferencesAdvanced", "preferences-advanced.", "Settings", kPreferencesAdvanced},
    {"PreferencesHistory", "preferences-history.", "Settings", kPreferencesHistory},
    {"HistoryPanelPosition", "history-panel-position.", "Settings", kHistoryPanelPosition},
    {"HistoryBackgroundStyle", "history-background-style.", "Settings", kHistoryBackgroundStyle},
};

} // namespace

std::span<const Area> tables::settings()
{
    return kAreas;
}

DZ_L10N_TEXT(Preferences, kPreferences, generalTab)
DZ_L10N_TEXT(Preferences, kPreferences, menuBarTab)
DZ_L10N_TEXT(Preferences, kPreferences, captureTab)
DZ_L10N_TEXT(Preferences, kPreferences, annotateTab)
DZ_L10N_TEXT(Preferences, kPreferences, quickAccessTab)
DZ_L10N_TEXT(Preferences, kPreferences, historyTab)
DZ_L10N_TEXT(Preferences, kPreferences, shortcutsTab)
DZ_L10N_TEXT(Preferences, kPreferences, permissionsTab)
DZ_L10N_TEXT(Preferences, kPreferences, cloudTab)
DZ_L10N_TEXT(Preferences, kPreferences, advancedTab)
DZ_L10N_TEXT(Preferences, kPreferences, aboutTab)

DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configDirectoryPanelTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configDirectoryPanelPrompt)

DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, floatingPanelSection)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, floatingPanelTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, floatingPanelDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, toggleModeShortcutTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, toggleModeShortcutDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelPositionTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelPositionDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, pinPanel)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, unpinPanel)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, displaySection)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, backgroundStyleTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, backgroundStyleDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterAll)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterDadevovizas)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterVideos)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, defaultFilterGifs)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, maxItemsTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelSizeTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelSizeDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelSizeSmall)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, panelSizeLarge)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, maxItemsDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, retentionSection)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, retentionDaysTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, keepForever)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, maxCountTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, maxCountDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, storageSection)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, captureStorageTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, openCaptureStorageButton)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryDescription)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryButton)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryAlertTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryAlertMessage)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearHistoryConfirm)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, selectAll)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, clearSelection)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, deleteSelectedAlertTitle)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, uploadToCloud)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, uploadingToCloud)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, uploadedToCloud)
DZ_L10N_TEXT(PreferencesHistory, kPreferencesHistory, uploadedToCloudAndCopiedLink)

DZ_L10N_TEXT(HistoryPanelPosition, kHistoryPanelPosition, topCenter)
DZ_L10N_TEXT(HistoryPanelPosition, kHistoryPanelPosition, bottomCenter)
DZ_L10N_TEXT(HistoryPanelPosition, kHistoryPanelPosition, center)

DZ_L10N_TEXT(HistoryBackgroundStyle, kHistoryBackgroundStyle, hud)
DZ_L10N_TEXT(HistoryBackgroundStyle, kHistoryBackgroundStyle, solid)

} // namespace L10n
