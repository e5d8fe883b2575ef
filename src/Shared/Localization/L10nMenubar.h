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
} // namespace Menu

} // namespace L10n
