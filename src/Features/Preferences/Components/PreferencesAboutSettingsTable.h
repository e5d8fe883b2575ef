#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Update/UpdateSettings.h"

// Every stored setting of the About pane: the release channel of its picker.
enum class PreferencesAboutSetting { updateChannel };

inline constexpr std::array<PreferencesSettingRow<PreferencesAboutSetting>, 1> kPreferencesAboutSettingRows{{
    {PreferencesAboutSetting::updateChannel, &UpdateSettingKeys::channel},
}};
