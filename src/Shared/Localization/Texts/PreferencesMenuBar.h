#pragma once

#include "Shared/Localization/L10nCore.h"

// The menu-bar settings pane: the icon choice and the list of menu items.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::PreferencesMenuBar {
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
} // namespace L10n::PreferencesMenuBar
