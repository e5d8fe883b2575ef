#pragma once

#include "Shared/Localization/L10nCore.h"

// Background styles of the history window and panel.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::HistoryBackgroundStyle {
QString hud();
QString solid();
} // namespace L10n::HistoryBackgroundStyle
