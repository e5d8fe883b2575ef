#pragma once

#include "Shared/Localization/L10nCore.h"

// The about settings pane.
// Defined in Tables/SettingsTable.cpp, the "Settings" strings table.
namespace L10n::PreferencesAbout {
QString appSubtitle();
QString appVersion();
QString checkedLabel();
QString checkForUpdates();
QString website();
QString support();
QString updateChannelTitle();
QString updateChannelStable();
QString updateChannelBeta();
QString updateChannelBetaWarning();
} // namespace L10n::PreferencesAbout
