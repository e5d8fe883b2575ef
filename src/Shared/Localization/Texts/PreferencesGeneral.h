#pragma once

#include "Shared/Localization/L10nCore.h"

// The general settings pane, its language row and the settings window itself.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::PreferencesGeneral {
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
QString languageRelaunchUnavailable();
QString languageRelaunchNotStarted();
QString languageRelaunchWindowStayedOpen();
} // namespace L10n::PreferencesGeneral
