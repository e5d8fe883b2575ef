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

} // namespace L10n
