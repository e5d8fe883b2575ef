#pragma once

#include "Shared/Localization/L10nCore.h"

// The advanced settings pane and the configuration folder chooser.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::PreferencesAdvanced {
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
QString configChangedSinceConfirmation();
QString configUnreadable(const QString& reason);
QString configUnwritable(const QString& reason);
QString configAccessNotKept(const QString& reason);
} // namespace L10n::PreferencesAdvanced
