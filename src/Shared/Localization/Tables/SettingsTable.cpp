#include "Shared/Localization/Texts/HistoryBackgroundStyle.h"
#include "Shared/Localization/Texts/HistoryPanelPosition.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/PreferencesAbout.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/PreferencesMenuBar.h"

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
    {"backupSection", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.backup-section",
         "Advanced settings pane: title of the backup section"),
        u"Backup"},
    {"integrationSection", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.section-integration",
         "Advanced settings pane: title of the integration section"),
        u"Integration"},
    {"urlSchemeTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.url-scheme-title",
         "Advanced settings pane: title of the url scheme setting"),
        u"URL Scheme integration"},
    {"urlSchemeDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.url-scheme-description",
         "Advanced settings pane: description of the url scheme setting"),
        u"Allow external triggers via didorazozavoru:// URLs"},
    {"exportTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-title",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Export backup"},
    {"exportDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-description",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Save portable copy"},
    {"importTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-title",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Import backup"},
    {"importDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-description",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Replace from .toml file"},
    {"restoreDefaultsTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-title",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Restore defaults"},
    {"restoreDefaultsDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-description",
         "Advanced settings pane: title and description of the three rows of the backup section"),
        u"Reset all settings"},
    {"exportButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-button",
         "Advanced settings pane: button of the export backup row"),
        u"Export"},
    {"importButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-button",
         "Advanced settings pane: button of the import backup row"),
        u"Import"},
    {"restoreDefaultsButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-button",
         "Advanced settings pane: button of the restore defaults row"),
        u"Restore"},
    {"restoreDefaultsConfirmButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-confirm-button",
         "Advanced settings pane: the confirmation alert before the defaults are restored; its button is the "
         "destructive one"),
        u"Restore Defaults"},
    {"openConfigButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.open-config-button",
         "Advanced settings pane: opens the configuration file"),
        u"Open config.toml"},
    {"configSyncStatusTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-status-title",
         "Advanced settings pane: title of the row that shows the background synchronisation of the configuration file"),
        u"config.toml sync"},
    {"syncNowButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.sync-now-button",
         "Advanced settings pane: writes the current settings into the file at once"),
        u"Sync Now"},
    {"configSyncBadgeSynced", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-synced",
         "Advanced settings pane: status badge of the config.toml sync row when the file matches the settings"),
        u"Synced"},
    {"configSyncBadgeQueued", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-queued",
         "Advanced settings pane: status badge of the config.toml sync row while a write is queued"),
        u"Queued"},
    {"configSyncBadgeSyncing", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-syncing",
         "Advanced settings pane: status badge of the config.toml sync row while a write is running"),
        u"Syncing"},
    {"configSyncBadgeAccessNeeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-access-needed",
         "Advanced settings pane: status badge of the config.toml sync row when folder access must be granted before "
         "writing"),
        u"Access Needed"},
    {"configSyncBadgeReviewNeeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-review-needed",
         "Advanced settings pane: status badge of the config.toml sync row when the file has outside changes the user "
         "must review"),
        u"Review Needed"},
    {"configSyncBadgeFailed", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-badge-failed",
         "Advanced settings pane: status badge of the config.toml sync row when the write failed"),
        u"Failed"},
    {"configSyncIdleDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-idle-description",
         "Advanced settings pane: the row's description before the first result, while a write is queued and while it "
         "is written"),
        u"Current settings will sync to config.toml automatically."},
    {"configSyncQueuedDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-queued-description",
         "Advanced settings pane: the row's description before the first result, while a write is queued and while it "
         "is written"),
        u"Sync queued. Dezavovuru V will update config.toml shortly."},
    {"configSyncWritingDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-writing-description",
         "Advanced settings pane: the row's description before the first result, while a write is queued and while it "
         "is written"),
        u"Writing current settings to config.toml."},
    {"configAccessWarningTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-access-warning-title",
         "Advanced settings pane: warning shown while the configuration folder access has not been granted"),
        u"Config folder access needed"},
    {"grantConfigAccessButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.grant-config-access-button",
         "Advanced settings pane: button of the warning shown while the configuration folder access has not been "
         "granted"),
        u"Grant Access"},
    {"configAccessRequiredToast", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-access-required-toast",
         "Advanced settings pane: toast when a backup action needs folder access first"),
        u"Grant config folder access first."},
    {"configAccessReady", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-access-ready",
         "Advanced settings pane: toast after access has been granted"),
        u"config.toml is ready."},
    {"exportSucceeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-succeeded",
         "Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed"
         " file, and the restore of defaults"),
        u"Config backup exported."},
    {"openConfigSucceeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.open-config-succeeded",
         "Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed"
         " file, and the restore of defaults"),
        u"config.toml opened."},
    {"configSyncNeedsConfirmation", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-needs-confirmation",
         "Advanced settings pane: toast when the file has changes from outside and replacing it needs the user's "
         "confirmation"),
        u"config.toml has external changes."},
    {"configSyncConfirmationTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-confirmation-title",
         "Advanced settings pane: title of the alert that asks before config.toml with outside changes is replaced"),
        u"Sync config.toml?"},
    {"configSyncConfirmationMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-confirmation-message",
         "Advanced settings pane: message of the alert that asks before config.toml with outside changes is replaced"),
        u"config.toml no longer matches Dezavovuru V settings and may have edits from outside the app. Syncing will replace it with current settings."},
    {"syncConfigConfirmButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.sync-config-confirm-button",
         "Advanced settings pane: button of the sync confirmation alert that replaces config.toml with the current "
         "settings and opens it"),
        u"Sync & Open"},
    {"openExistingConfigButton", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.open-existing-config-button",
         "Advanced settings pane: button of the sync confirmation alert that opens config.toml unchanged"),
        u"Open Existing"},
    {"importSucceeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-succeeded",
         "Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed"
         " file, and the restore of defaults"),
        u"Backup imported and config.toml replaced."},
    {"restoreDefaultsSucceeded", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-succeeded",
         "Advanced settings pane: toasts after the export, the opening of the file, an import that replaced the managed"
         " file, and the restore of defaults"),
        u"Defaults restored."},
    {"operationFinished", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.operation-finished",
         "Advanced settings pane: the toast when a backup operation completes without a more specific message"),
        u"Done."},
    {"openConfigUnavailable", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.open-config-unavailable",
         "Advanced settings pane: failure messages of the four operations"),
        u"Could not open config.toml."},
    {"exportPanelTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-panel-title",
         "Advanced settings pane: titles of the save panel of the export and of the open panel of the import"),
        u"Export Dezavovuru V Config"},
    {"importPanelTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-panel-title",
         "Advanced settings pane: titles of the save panel of the export and of the open panel of the import"),
        u"Import Dezavovuru V Config"},
    {"exportFailed", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.export-failed",
         "Advanced settings pane: failure messages of the four operations"),
        u"Config export failed."},
    {"importFailed", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-failed",
         "Advanced settings pane: failure messages of the four operations"),
        u"Config import failed."},
    {"restoreDefaultsFailed", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-failed",
         "Advanced settings pane: failure messages of the four operations"),
        u"Could not restore defaults."},
    {"restoreDefaultsConfirmationTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-confirmation-title",
         "Advanced settings pane: the confirmation alert before the defaults are restored; its button is the "
         "destructive one"),
        u"Restore default settings?"},
    {"restoreDefaultsConfirmationMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.restore-defaults-confirmation-message",
         "Advanced settings pane: the confirmation alert before the defaults are restored; its button is the "
         "destructive one"),
        u"If you confirm, Dezavovuru V will replace config.toml with default values, reset app settings, and clear cloud credentials. Saved captures are not deleted."},
    {"configDirectoryMismatch", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-directory-mismatch",
         "Advanced settings pane: validation message when the chosen configuration folder is not the expected one. %@ "
         "is the expected folder path."),
        u"Choose %@ to keep Dezavovuru V config in the default dotfiles location.", "@"},
    {"configDirectoryPanelOnboardingMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-directory-panel-onboarding-message",
         "Advanced settings pane: message of the configuration folder chooser opened from the onboarding. %@ is the "
         "suggested folder path."),
        u"Grant access for %@. Dezavovuru V will create config.toml there if it is missing.", "@"},
    {"configDirectoryPanelMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-directory-panel-message",
         "Advanced settings pane: message of the configuration folder chooser. %@ is the suggested folder path."),
        u"Grant access for %@. If the folder is missing, Dezavovuru V will create it automatically.", "@"},
    {"configSyncUpToDateDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-up-to-date-description",
         "Advanced settings pane: description of the configuration sync row when the file already matched. %@ is the "
         "time of the check, as a localized short time."),
        u"config.toml already matches current settings. Last checked at %@.", "@"},
    {"configSyncSyncedDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-sync-synced-description",
         "Advanced settings pane: description of the configuration sync row after the file was written. %@ is the time "
         "of the write, as a localized short time."),
        u"config.toml updated from current settings at %@.", "@"},
    {"importFailedWithErrors", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.import-failed-with-errors",
         "Advanced settings pane: summary after a configuration import failed. %d is the number of error issues."),
        u"Config import failed with %d error(s).", "d"},
    {"importedWithWarnings", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.imported-with-warnings",
         "Advanced settings pane: summary after a configuration import succeeded with warnings. First %d: the number of"
         " settings applied. Second %d: the number of warnings."),
        u"Imported %d config setting(s) with %d warning(s).", "dd"},
    {"configAccessWarningDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-access-warning-description",
         "Advanced settings pane: warning when access to the configuration folder is missing. %@ is the expected "
         "configuration folder path."),
        u"Grant access to %@ once so Dezavovuru V can create config.toml and apply direct edits on launch.", "@"},
    {"configChangedSinceConfirmation", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-changed-since-confirmation",
         "Advanced settings pane: error when config.toml changed on disk after the user confirmed the operation"),
        u"config.toml changed. Review it and try again."},
    {"configUnreadable", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-unreadable",
         "Advanced settings pane: error when config.toml cannot be read. %@ is the reason."),
        u"config.toml could not be read: %@", "@"},
    {"configUnwritable", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-unwritable",
         "Advanced settings pane: error when config.toml cannot be written. %@ is the reason."),
        u"config.toml could not be written: %@", "@"},
    {"configAccessNotKept", QT_TRANSLATE_NOOP3("Settings", "preferences-advanced.config-access-not-kept",
         "Advanced settings pane: error when the program cannot remember its access to config.toml or its folder. %@ is the reason."),
        u"Access to config.toml could not be kept: %@", "@"},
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
    {"deleteSelectedAlertMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-history.delete-selected-alert-message",
         "History window and history settings: message of the alert before the selected captures are deleted. %d is the"
         " number of selected captures."),
        u"Move %d selected capture item(s) to Trash and remove them from History.", "d"},
    {"deletedCaptures", QT_TRANSLATE_NOOP3("Settings", "preferences-history.deleted-captures",
         "History window and history settings: toast after captures were deleted. %d is the number of deleted captures."),
        u"Deleted %d capture item(s)", "d"},
    {"keptCaptures", QT_TRANSLATE_NOOP3("Settings", "preferences-history.kept-captures",
         "History window: error toast when capture files could not be moved to Trash; those stay in History. %d is "
         "their number."),
        u"%d capture item(s) could not be moved to Trash and stay in History", "d"},
    {"selectedCaptures", QT_TRANSLATE_NOOP3("Settings", "preferences-history.selected-captures",
         "History window and history settings: selection count in the expanded history window. %d is the number of "
         "selected captures."),
        u"%d selected", "d"},
    {"deleteAfterDays", QT_TRANSLATE_NOOP3("Settings", "preferences-history.delete-after-days",
         "History window and history settings: description of the retention days row. %d is the number of days."),
        u"Delete captures older than %d days", "d"},
};

constexpr Entry kHistoryPanelPosition[] = {
    {"topCenter", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.top-center",
         "History panel position option"),
        u"Top Center"},
    {"bottomCenter", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.bottom-center",
         "History panel position option"),
        u"Bottom Center"},
    {"center", QT_TRANSLATE_NOOP3("Settings", "history-panel-position.center",
         "History panel position option"),
        u"Center"},
};

constexpr Entry kHistoryBackgroundStyle[] = {
    {"hud", QT_TRANSLATE_NOOP3("Settings", "history-background-style.hud",
         "History background style option"),
        u"HUD"},
    {"solid", QT_TRANSLATE_NOOP3("Settings", "history-background-style.solid",
         "History background style option"),
        u"Solid"},
};

constexpr Entry kPreferencesMenuBar[] = {
    {"iconSection", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.icon-section",
         "Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the \"+\" in "
         "the description is the button that adds a custom icon"),
        u"Menu Bar Icon"},
    {"iconSectionDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.icon-section-description",
         "Menu bar settings pane: title and description of the section where the menu-bar icon is chosen; the \"+\" in "
         "the description is the button that adds a custom icon"),
        u"Choose a built-in icon, or click + or drop a PNG to add your own (18×18 recommended). Icons render as monochrome templates in the menu bar."},
    {"iconDefault", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.icon-default",
         "Menu bar settings pane: labels of the built-in icon and of the user's own icon among the choices"),
        u"Default"},
    {"iconCustom", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.icon-custom",
         "Menu bar settings pane: labels of the built-in icon and of the user's own icon among the choices"),
        u"Custom"},
    {"importButton", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.import-button",
         "Menu bar settings pane: import a custom PNG icon; remove the custom icon"),
        u"Import PNG…"},
    {"importFailedTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.import-failed-title",
         "Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read"),
        u"Import Failed"},
    {"importFailedMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.import-failed-message",
         "Menu bar settings pane: title and message of the alert shown when an imported icon file cannot be read"),
        u"The selected file could not be read. Please choose a valid PNG image."},
    {"removeCustomButton", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.remove-custom-button",
         "Menu bar settings pane: import a custom PNG icon; remove the custom icon"),
        u"Remove"},
    {"captureSection", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.capture-section",
         "Menu bar settings pane: section titles of the list of menu items"),
        u"Capture"},
    {"recordingSection", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.recording-section",
         "Menu bar settings pane: section titles of the list of menu items"),
        u"Recording"},
    {"toolsSection", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.tools-section",
         "Menu bar settings pane: section titles of the list of menu items"),
        u"Tools"},
    {"appSection", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.app-section",
         "Menu bar settings pane: section titles of the list of menu items"),
        u"App"},
    {"itemsDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.items-description",
         "Menu bar settings pane: explains the list of menu items"),
        u"Toggle items to show or hide them in the menu bar. Drag the handle to reorder within a section. Hidden features remain available via keyboard shortcuts."},
    {"resetButton", QT_TRANSLATE_NOOP3("Settings", "preferences-menubar.reset-button",
         "Menu bar settings pane: resets the menu-item customisation"),
        u"Reset to Defaults"},
};

constexpr Entry kPreferencesGeneral[] = {
    {"startupSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-startup",
         "General settings pane: section titles of the general pane"),
        u"Startup"},
    {"appearanceSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-appearance",
         "General settings pane: section titles of the general pane"),
        u"Appearance"},
    {"storageSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-storage",
         "General settings pane: section titles of the general pane"),
        u"Storage"},
    {"updatesSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-updates",
         "General settings pane: section titles of the general pane"),
        u"Software Updates"},
    {"diagnosticsSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-diagnostics",
         "General settings pane: titles the diagnostics section, which the advanced pane shows"),
        u"Diagnostics"},
    {"helpSection", QT_TRANSLATE_NOOP3("Settings", "preferences-general.section-help",
         "General settings pane: section titles of the general pane"),
        u"Help"},
    {"startAtLoginTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.start-at-login-title",
         "General settings pane: title of the start at login setting"),
        u"Start at login"},
    {"startAtLoginDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.start-at-login-description",
         "General settings pane: description of the start at login setting"),
        u"Launch Dezavovuru V when you log in"},
    {"playSoundsTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.play-sounds-title",
         "General settings pane: title of the play sounds setting"),
        u"Play sounds"},
    {"playSoundsDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.play-sounds-description",
         "General settings pane: description of the play sounds setting"),
        u"Audio feedback for captures"},
    {"menuBarIconTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.menu-bar-icon-title",
         "General settings pane: title of the menu bar icon setting"),
        u"Show menu bar icon"},
    {"menuBarIconDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.menu-bar-icon-description",
         "General settings pane: description of the menu bar icon setting"),
        u"Access Dezavovuru V from the menu bar. When hidden, open Dezavovuru V again to show settings."},
    {"themeTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.theme-title",
         "General settings pane: title of the theme setting"),
        u"Theme"},
    {"themeDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.theme-description",
         "General settings pane: description of the theme setting"),
        u"Choose your preferred appearance"},
    {"languageTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-title",
         "General settings pane: title of the language setting"),
        u"App Language"},
    {"languageDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-description",
         "General settings pane: description of the language setting"),
        u"Choose the language used across Dezavovuru V"},
    {"languageSystem", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-system",
         "General settings pane: the option of the language picker that follows the system's language for the "
         "application"),
        u"System Default"},
    {"languageRestartHint", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-restart-hint",
         "General settings pane: shown under the picker, in place of languageDescription, while a language change waits"
         " for a relaunch"),
        u"Language changes apply after relaunch"},
    {"languageRelaunchConfirmationTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-confirmation-title",
         "General settings pane: the alert before the relaunch that applies a language change, and its confirm button"),
        u"Relaunch Dezavovuru V?"},
    {"languageRelaunchConfirmationMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-confirmation-message",
         "General settings pane: the alert before the relaunch that applies a language change, and its confirm button"),
        u"Dezavovuru V needs to quit and reopen to apply this language change everywhere."},
    {"languageRelaunchConfirmationAction", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-confirmation-action",
         "General settings pane: the alert before the relaunch that applies a language change, and its confirm button"),
        u"Relaunch Dezavovuru V"},
    {"languageRelaunchErrorTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-error-title",
         "General settings pane: title of the alert when the relaunch fails"),
        u"Could Not Relaunch Dezavovuru V"},
    {"saveLocationTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.save-location-title",
         "General settings pane: title of the save location setting"),
        u"Save location"},
    {"chooseButton", QT_TRANSLATE_NOOP3("Settings", "preferences-general.choose-button",
         "General settings pane: chooses the save location"),
        u"Choose..."},
    {"checkAutomaticallyTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.check-automatically-title",
         "General settings pane: title of the check automatically setting"),
        u"Check automatically"},
    {"checkAutomaticallyDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.check-automatically-description",
         "General settings pane: description of the check automatically setting"),
        u"Look for updates on launch"},
    {"downloadAutomaticallyTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.download-automatically-title",
         "General settings pane: title of the download automatically setting"),
        u"Download automatically"},
    {"downloadAutomaticallyDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.download-automatically-description",
         "General settings pane: description of the download automatically setting"),
        u"Kept for the configuration file only: Dezavovuru V never downloads updates"},
    {"lastCheckedTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.last-checked-title",
         "General settings pane: title of the last checked setting"),
        u"Last checked"},
    {"never", QT_TRANSLATE_NOOP3("Settings", "preferences-general.never",
         "General settings pane: shown as the time of the last update check when there was none"),
        u"Never"},
    {"diagnosticLoggingTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.crash-logging-title",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"Diagnostic Logging"},
    {"diagnosticLoggingDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.crash-logging-description",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"Save local logs for app, capture, recording, and crash diagnostics"},
    {"logFilesTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.log-files-title",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"Log Files"},
    {"logRetentionTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.log-retention-title",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"Keep Logs For"},
    {"openFolderButton", QT_TRANSLATE_NOOP3("Settings", "preferences-general.open-folder-button",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"Open Folder"},
    {"restartOnboardingTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-general.restart-onboarding-title",
         "General settings pane: title of the restart onboarding setting"),
        u"Restart Onboarding"},
    {"restartOnboardingDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.restart-onboarding-description",
         "General settings pane: description of the restart onboarding setting"),
        u"Show the welcome tutorial again"},
    {"restartButton", QT_TRANSLATE_NOOP3("Settings", "preferences-general.restart-button",
         "General settings pane: restart button"),
        u"Restart"},
    {"calculating", QT_TRANSLATE_NOOP3("Settings", "preferences-general.calculating",
         "General settings pane: placeholder while a storage size is being computed"),
        u"Calculating..."},
    {"noLogs", QT_TRANSLATE_NOOP3("Settings", "preferences-general.no-logs",
         "General settings pane: the diagnostics section: the diagnostic logging switch, the log files row, the row "
         "that sets how many days logs are retained, the button that opens the log folder, and the text shown when "
         "there are no log files"),
        u"No logs"},
    {"defaultSaveLocation", QT_TRANSLATE_NOOP3("Settings", "preferences-general.default-save-location",
         "General settings pane: how the default export location is displayed"),
        u"Desktop/Vuro Dezavovuru"},
    {"chooseSaveLocationMessage", QT_TRANSLATE_NOOP3("Settings", "preferences-general.choose-save-location-message",
         "General settings pane: message and confirm button of the open panel that chooses it"),
        u"Choose where Dezavovuru V saves captures"},
    {"saveHereButton", QT_TRANSLATE_NOOP3("Settings", "preferences-general.save-here-button",
         "General settings pane: message and confirm button of the open panel that chooses it"),
        u"Save Here"},
    {"sidebarAccessibilityLabel", QT_TRANSLATE_NOOP3("Settings", "preferences-general.sidebar-accessibility-label",
         "General settings pane: accessibility label of the settings sidebar"),
        u"Settings categories"},
    {"navigationBack", QT_TRANSLATE_NOOP3("Settings", "preferences-general.navigation-back",
         "General settings pane: tooltips of the settings window's back and forward buttons, with their shortcuts"),
        u"Back (Ctrl+[)"},
    {"navigationForward", QT_TRANSLATE_NOOP3("Settings", "preferences-general.navigation-forward",
         "General settings pane: tooltips of the settings window's back and forward buttons, with their shortcuts"),
        u"Forward (Ctrl+])"},
    {"logRetentionDescription", QT_TRANSLATE_NOOP3("Settings", "preferences-general.log-retention-description",
         "General settings pane: description of the log retention setting. %d is the number of days."),
        u"Keep one diagnostic log file per day for %d days", "d"},
    {"accessNotGranted", QT_TRANSLATE_NOOP3("Settings", "preferences-general.access-not-granted",
         "General settings pane: export folder display when its bookmark access is missing. %@ is the folder name."),
        u"%@ (Access not granted)", "@"},
    {"languageRelaunchUnavailable", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-unavailable",
         "General settings pane: message of the alert when the relaunch fails because this copy of the program cannot restart itself"),
        u"Dezavovuru V cannot restart itself here. Quit and open it again."},
    {"languageRelaunchNotStarted", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-not-started",
         "General settings pane: message of the alert when the relaunch fails because the new instance could not be started"),
        u"The new instance of Dezavovuru V could not be started."},
    {"languageRelaunchWindowStayedOpen", QT_TRANSLATE_NOOP3("Settings", "preferences-general.language-relaunch-window-stayed-open",
         "General settings pane: message of the alert when the relaunch fails because one of the program's windows did not close"),
        u"A window stayed open, so Dezavovuru V did not quit. Close it and try again."},
};

constexpr Entry kPreferencesAbout[] = {
    {"appSubtitle", QT_TRANSLATE_NOOP3("Settings", "preferences-about.app-subtitle",
         "About settings pane: subtitle in the header area at the top of the pane"),
        u"Dezavovuru & Recording for Linux"},
    {"appVersion", QT_TRANSLATE_NOOP3("Settings", "preferences-about.app-version",
         "About settings pane: header of the version row"),
        u"App version"},
    {"checkedLabel", QT_TRANSLATE_NOOP3("Settings", "preferences-about.checked-label",
         "About settings pane: label in front of the relative time of the last update check"),
        u"Checked"},
    {"checkForUpdates", QT_TRANSLATE_NOOP3("Settings", "preferences-about.check-for-updates",
         "About settings pane: check for updates"),
        u"Check for Updates"},
    {"website", QT_TRANSLATE_NOOP3("Settings", "preferences-about.website",
         "About settings pane: tooltip of the link to the product's web site"),
        u"Website"},
    {"support", QT_TRANSLATE_NOOP3("Settings", "preferences-about.support",
         "About settings pane: header of the support section"),
        u"Support"},
    {"updateChannelTitle", QT_TRANSLATE_NOOP3("Settings", "preferences-about.update-channel-title",
         "About settings pane: title of the update channel setting"),
        u"Update Channel"},
    {"updateChannelStable", QT_TRANSLATE_NOOP3("Settings", "preferences-about.update-channel-stable",
         "About settings pane: the two options of the picker titled updateChannelTitle"),
        u"Stable"},
    {"updateChannelBeta", QT_TRANSLATE_NOOP3("Settings", "preferences-about.update-channel-beta",
         "About settings pane: the two options of the picker titled updateChannelTitle"),
        u"Beta"},
    {"updateChannelBetaWarning", QT_TRANSLATE_NOOP3("Settings", "preferences-about.update-channel-beta-warning",
         "About settings pane: shown while the beta channel is chosen"),
        u"Beta builds are early previews and may contain bugs or unfinished features. If you switch back to Stable, this beta stays installed until the next stable release is newer than it."},
};

constexpr Area kSettingsAreas[] = {
    {"Preferences", "preferences.tab.", "Settings", kPreferences},
    {"PreferencesAdvanced", "preferences-advanced.", "Settings", kPreferencesAdvanced},
    {"PreferencesHistory", "preferences-history.", "Settings", kPreferencesHistory},
    {"HistoryPanelPosition", "history-panel-position.", "Settings", kHistoryPanelPosition},
    {"HistoryBackgroundStyle", "history-background-style.", "Settings", kHistoryBackgroundStyle},
    {"PreferencesMenuBar", "preferences-menubar.", "Settings", kPreferencesMenuBar},
    {"PreferencesGeneral", "preferences-general.", "Settings", kPreferencesGeneral},
    {"PreferencesAbout", "preferences-about.", "Settings", kPreferencesAbout},
};

} // namespace

std::span<const Area> tables::settings()
{
    return kSettingsAreas;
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

DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, iconSection)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, iconSectionDescription)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, iconDefault)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, iconCustom)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, importButton)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, importFailedTitle)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, importFailedMessage)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, removeCustomButton)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, captureSection)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, recordingSection)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, toolsSection)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, appSection)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, itemsDescription)
DZ_L10N_TEXT(PreferencesMenuBar, kPreferencesMenuBar, resetButton)

DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, backupSection)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, integrationSection)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, urlSchemeTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, urlSchemeDescription)
QString PreferencesAdvanced::diagnosticsSection()
{
    return PreferencesGeneral::diagnosticsSection();
}

QString PreferencesAdvanced::diagnosticLoggingTitle()
{
    return PreferencesGeneral::diagnosticLoggingTitle();
}

QString PreferencesAdvanced::diagnosticLoggingDescription()
{
    return PreferencesGeneral::diagnosticLoggingDescription();
}

QString PreferencesAdvanced::logFilesTitle()
{
    return PreferencesGeneral::logFilesTitle();
}

QString PreferencesAdvanced::logRetentionTitle()
{
    return PreferencesGeneral::logRetentionTitle();
}

QString PreferencesAdvanced::openFolderButton()
{
    return PreferencesGeneral::openFolderButton();
}

QString PreferencesAdvanced::calculating()
{
    return PreferencesGeneral::calculating();
}

QString PreferencesAdvanced::noLogs()
{
    return PreferencesGeneral::noLogs();
}

DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsConfirmButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, openConfigButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncStatusTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, syncNowButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeSynced)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeQueued)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeSyncing)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeAccessNeeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeReviewNeeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncBadgeFailed)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncIdleDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncQueuedDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncWritingDescription)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configAccessWarningTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, grantConfigAccessButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configAccessRequiredToast)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configAccessReady)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportSucceeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, openConfigSucceeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncNeedsConfirmation)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncConfirmationTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configSyncConfirmationMessage)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, syncConfigConfirmButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, openExistingConfigButton)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importSucceeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsSucceeded)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, operationFinished)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, openConfigUnavailable)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportPanelTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importPanelTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, exportFailed)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, importFailed)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsFailed)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsConfirmationTitle)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, restoreDefaultsConfirmationMessage)

QString PreferencesAdvanced::configDirectoryMismatch(const QString& expectedPath)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configDirectoryMismatch, expectedPath);
}


QString PreferencesAdvanced::configDirectoryPanelOnboardingMessage(const QString& path)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configDirectoryPanelOnboardingMessage, path);
}


QString PreferencesAdvanced::configDirectoryPanelMessage(const QString& path)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configDirectoryPanelMessage, path);
}


QString PreferencesAdvanced::configSyncUpToDateDescription(const QString& time)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configSyncUpToDateDescription, time);
}


QString PreferencesAdvanced::configSyncSyncedDescription(const QString& time)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configSyncSyncedDescription, time);
}


QString PreferencesAdvanced::importFailedWithErrors(qint64 errorCount)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, importFailedWithErrors, errorCount);
}


QString PreferencesAdvanced::importedWithWarnings(qint64 settingCount, qint64 warningCount)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, importedWithWarnings, settingCount, warningCount);
}


QString PreferencesAdvanced::configAccessWarningDescription(const QString& path)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configAccessWarningDescription, path);
}

DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, startupSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, appearanceSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, storageSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, updatesSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, diagnosticsSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, helpSection)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, startAtLoginTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, startAtLoginDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, playSoundsTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, playSoundsDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, menuBarIconTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, menuBarIconDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, themeTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, themeDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageSystem)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRestartHint)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchConfirmationTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchConfirmationMessage)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchConfirmationAction)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchErrorTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, saveLocationTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, chooseButton)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, checkAutomaticallyTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, checkAutomaticallyDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, downloadAutomaticallyTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, downloadAutomaticallyDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, lastCheckedTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, never)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, diagnosticLoggingTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, diagnosticLoggingDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, logFilesTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, logRetentionTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, openFolderButton)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, restartOnboardingTitle)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, restartOnboardingDescription)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, restartButton)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, calculating)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, noLogs)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, defaultSaveLocation)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, chooseSaveLocationMessage)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, saveHereButton)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, sidebarAccessibilityLabel)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, navigationBack)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, navigationForward)

QString PreferencesGeneral::logRetentionDescription(qint64 days)
{
    DZ_L10N_FORMAT(kPreferencesGeneral, logRetentionDescription, days);
}


QString PreferencesGeneral::accessNotGranted(const QString& folderName)
{
    DZ_L10N_FORMAT(kPreferencesGeneral, accessNotGranted, folderName);
}

DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, appSubtitle)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, appVersion)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, checkedLabel)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, checkForUpdates)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, website)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, support)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, updateChannelTitle)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, updateChannelStable)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, updateChannelBeta)
DZ_L10N_TEXT(PreferencesAbout, kPreferencesAbout, updateChannelBetaWarning)

QString PreferencesHistory::deleteSelectedAlertMessage(qint64 count)
{
    DZ_L10N_FORMAT(kPreferencesHistory, deleteSelectedAlertMessage, count);
}


QString PreferencesHistory::deletedCaptures(qint64 count)
{
    DZ_L10N_FORMAT(kPreferencesHistory, deletedCaptures, count);
}


QString PreferencesHistory::keptCaptures(qint64 count)
{
    DZ_L10N_FORMAT(kPreferencesHistory, keptCaptures, count);
}


QString PreferencesHistory::selectedCaptures(qint64 count)
{
    DZ_L10N_FORMAT(kPreferencesHistory, selectedCaptures, count);
}


QString PreferencesHistory::deleteAfterDays(qint64 days)
{
    DZ_L10N_FORMAT(kPreferencesHistory, deleteAfterDays, days);
}

// Error descriptions.
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchUnavailable)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchNotStarted)
DZ_L10N_TEXT(PreferencesGeneral, kPreferencesGeneral, languageRelaunchWindowStayedOpen)
DZ_L10N_TEXT(PreferencesAdvanced, kPreferencesAdvanced, configChangedSinceConfirmation)
QString PreferencesAdvanced::configUnreadable(const QString& reason)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configUnreadable, reason);
}
QString PreferencesAdvanced::configUnwritable(const QString& reason)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configUnwritable, reason);
}
QString PreferencesAdvanced::configAccessNotKept(const QString& reason)
{
    DZ_L10N_FORMAT(kPreferencesAdvanced, configAccessNotKept, reason);
}

} // namespace L10n
