#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Shared/Settings/GeneralSettings.h"

// Every stored setting of the Advanced pane's integration and diagnostics groups.
enum class PreferencesAdvancedSetting { urlSchemeEnabled, diagnosticsEnabled, retentionDays };

inline constexpr std::array<PreferencesSettingRow<PreferencesAdvancedSetting>, 3> kPreferencesAdvancedSettingRows{{
    {PreferencesAdvancedSetting::urlSchemeEnabled, &GeneralSettingKeys::urlSchemeEnabled},
    {PreferencesAdvancedSetting::diagnosticsEnabled, &DiagnosticsSettingKeys::enabled},
    {PreferencesAdvancedSetting::retentionDays, &DiagnosticsSettingKeys::retentionDays},
}};
