#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Menubar" strings table, defined in Tables/MenubarTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Items of the menu-bar menu.
namespace Menu {
QString recordScreen();
QString editVideo();
QString keyboardShortcuts();
QString grantPermission();
QString checkForUpdates();
QString preferences();
QString quitDidoRazozavoru();
QString stopRecording(const QString& duration);

// What a check for updates shows.
QString softwareUpdate();
QString checkingForUpdates();
QString updatesNotChecked();
QString upToDate(const QString& version);
QString updateAvailable(const QString& version);
QString updateAvailableDetail(const QString& currentVersion);
QString openReleasePage();
QString updateLater();
QString updateCheckFailed(const QString& reason);
} // namespace Menu

} // namespace L10n
