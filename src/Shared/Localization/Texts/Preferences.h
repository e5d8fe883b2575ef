#pragma once

#include "Shared/Localization/L10nCore.h"

// Tabs of the settings window.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::Preferences {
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
} // namespace L10n::Preferences
