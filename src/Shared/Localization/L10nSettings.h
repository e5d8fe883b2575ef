#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Settings" strings table, defined in Tables/SettingsTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Tabs of the settings window.
namespace Preferences {
QString generalTab();
QString menuBarTab();
QString captureTab();
QString annotateTab();
QString quickAccessTab();
QString historyTab();
QString shortcutsTab();
QString permissionsTab();
QString cloudTab();
QString advancedTab();
QString aboutTab();
} // namespace Preferences

// The advanced settings pane and the configuration folder chooser.
namespace PreferencesAdvanced {
QString configDirectoryPanelTitle();
QString configDirectoryPanelPrompt();
QString backupSection();
QString integrationSection();
QString urlSchemeTitle();
QString urlSchemeDescription();
// The diagnostics texts are those of PreferencesGeneral, whichever is read first.
QString diagnosticsSection();
QString diagnosticLoggingTitle();
QString diagnosticLoggingDescription();
QString logFilesTitle();
QString logRetentionTitle();
QString openFolderButton();
QString calculating();
QString noLogs();
QString exportTitle();
QString exportDescription();
QString importTitle();
QString importDescription();
QString restoreDefaultsTitle();
QString restoreDefaultsDescription();
QString exportButton();
QString importButton();
QString restoreDefaultsButton();
QString restoreDefaultsConfirmButton();
QString openConfigButton();
QString configSyncStatusTitle();
QString syncNowButton();
QString configSyncBadgeSynced();
QString configSyncBadgeQueued();
QString configSyncBadgeSyncing();
QString configSyncBadgeAccessNeeded();
QString configSyncBadgeReviewNeeded();
QString configSyncBadgeFailed();
QString configSyncIdleDescription();
QString configSyncQueuedDescription();
QString configSyncWritingDescription();
QString configAccessWarningTitle();
QString grantConfigAccessButton();
QString configAccessRequiredToast();
QString configAccessReady();
QString exportSucceeded();
QString openConfigSucceeded();
QString configSyncNeedsConfirmation();
QString configSyncConfirmationTitle();
QString configSyncConfirmationMessage();
QString syncConfigConfirmButton();
QString openExistingConfigButton();
QString importSucceeded();
QString restoreDefaultsSucceeded();
QString operationFinished();
QString openConfigUnavailable();
QString exportPanelTitle();
QString importPanelTitle();
QString exportFailed();
QString importFailed();
QString restoreDefaultsFailed();
QString restoreDefaultsConfirmationTitle();
QString restoreDefaultsConfirmationMessage();
QString configDirectoryMismatch(const QString& expectedPath);
QString configDirectoryPanelOnboardingMessage(const QString& path);
QString configDirectoryPanelMessage(const QString& path);
QString configSyncUpToDateDescription(const QString& time);
QString configSyncSyncedDescription(const QString& time);
QString importFailedWithErrors(qint64 errorCount);
QString importedWithWarnings(qint64 settingCount, qint64 warningCount);
QString configAccessWarningDescription(const QString& path);
} // namespace PreferencesAdvanced

// The history settings pane, the history window and the floating history panel.
namespace PreferencesHistory {
QString floatingPanelSection();
QString floatingPanelTitle();
QString floatingPanelDescription();
QString toggleModeShortcutTitle();
QString toggleModeShortcutDescription();
QString panelPositionTitle();
QString panelPositionDescription();
QString pinPanel();
QString unpinPanel();
QString displaySection();
QString backgroundStyleTitle();
QString backgroundStyleDescription();
QString defaultFilterTitle();
QString defaultFilterDescription();
QString defaultFilterAll();
QString defaultFilterDadevovizas();
QString defaultFilterVideos();
QString defaultFilterGifs();
QString maxItemsTitle();
QString panelSizeTitle();
QString panelSizeDescription();
QString panelSizeSmall();
QString panelSizeLarge();
QString maxItemsDescription();
QString retentionSection();
QString retentionDaysTitle();
QString keepForever();
QString maxCountTitle();
QString maxCountDescription();
QString storageSection();
QString captureStorageTitle();
QString openCaptureStorageButton();
QString clearHistoryTitle();
QString clearHistoryDescription();
QString clearHistoryButton();
QString clearHistoryAlertTitle();
QString clearHistoryAlertMessage();
QString clearHistoryConfirm();
QString selectAll();
QString clearSelection();
QString deleteSelectedAlertTitle();
QString uploadToCloud();
QString uploadingToCloud();
QString uploadedToCloud();
QString uploadedToCloudAndCopiedLink();
QString deleteSelectedAlertMessage(qint64 count);
QString deletedCaptures(qint64 count);
QString keptCaptures(qint64 count);
QString selectedCaptures(qint64 count);
QString deleteAfterDays(qint64 days);
} // namespace PreferencesHistory

// Positions of the floating history panel.
namespace HistoryPanelPosition {
QString topCenter();
QString bottomCenter();
QString center();
} // namespace HistoryPanelPosition

// Background styles of the history window and panel.
namespace HistoryBackgroundStyle {
QString hud();
QString solid();
} // namespace HistoryBackgroundStyle

// The menu-bar settings pane: the icon choice and the list of menu items.
namespace PreferencesMenuBar {
QString iconSection();
QString iconSectionDescription();
QString iconDefault();
QString iconCustom();
QString importButton();
QString importFailedTitle();
QString importFailedMessage();
QString removeCustomButton();
QString captureSection();
QString recordingSection();
QString toolsSection();
QString appSection();
QString itemsDescription();
QString resetButton();
} // namespace PreferencesMenuBar

// The general settings pane, its language row and the settings window itself.
namespace PreferencesGeneral {
QString startupSection();
QString appearanceSection();
QString storageSection();
QString updatesSection();
QString diagnosticsSection();
QString helpSection();
QString startAtLoginTitle();
QString startAtLoginDescription();
QString playSoundsTitle();
QString playSoundsDescription();
QString menuBarIconTitle();
QString menuBarIconDescription();
QString themeTitle();
QString themeDescription();
QString languageTitle();
QString languageDescription();
QString languageSystem();
QString languageRestartHint();
QString languageRelaunchConfirmationTitle();
QString languageRelaunchConfirmationMessage();
QString languageRelaunchConfirmationAction();
QString languageRelaunchErrorTitle();
QString saveLocationTitle();
QString chooseButton();
QString checkAutomaticallyTitle();
QString checkAutomaticallyDescription();
QString downloadAutomaticallyTitle();
QString downloadAutomaticallyDescription();
QString lastCheckedTitle();
QString never();
QString diagnosticLoggingTitle();
QString diagnosticLoggingDescription();
QString logFilesTitle();
QString logRetentionTitle();
QString openFolderButton();
QString restartOnboardingTitle();
QString restartOnboardingDescription();
QString restartButton();
QString calculating();
QString noLogs();
QString defaultSaveLocation();
QString chooseSaveLocationMessage();
QString saveHereButton();
QString sidebarAccessibilityLabel();
QString navigationBack();
QString navigationForward();
QString logRetentionDescription(qint64 days);
QString accessNotGranted(const QString& folderName);
} // namespace PreferencesGeneral

// The about settings pane.
namespace PreferencesAbout {
QString appSubtitle();
QString appVersion();
QString checkedLabel();
QString checkForUpdates();
QString website();
QString support();
QString updateChannelTitle();
QString updateChannelStable();
QString updateChannelBeta();
QString updateChannelBetaWarning();
} // namespace PreferencesAbout

} // namespace L10n
