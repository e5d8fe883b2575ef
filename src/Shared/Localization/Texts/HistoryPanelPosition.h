#pragma once

#include "Shared/Localization/L10nCore.h"

// Positions of the floating history panel.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::HistoryPanelPosition {
QString topCenter();
QString bottomCenter();
QString center();
} // namespace L10n::HistoryPanelPosition
