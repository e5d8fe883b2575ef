#pragma once

#include "Shared/Localization/L10nCore.h"

// The history settings pane, the history window and the floating history panel.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::PreferencesHistory {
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
} // namespace L10n::PreferencesHistory
