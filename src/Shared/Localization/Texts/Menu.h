#pragma once

#include "Shared/Localization/L10nCore.h"

// Items of the menu-bar menu.
// Defined in Tables/MenubarTable.cpp, the "Menubar" strings table.
namespace L10n::Menu {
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

// The start's notice on a desktop without a tray: with working hot keys, or naming a command to bind.
QString noTrayHotKeys();
QString noTrayCommands(const QString& command);
QString updateFeedInvalid(const QString& reason);
} // namespace L10n::Menu
