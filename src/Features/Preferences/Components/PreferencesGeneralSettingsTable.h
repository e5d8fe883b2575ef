#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Update/UpdateSettings.h"
#include "Shared/Settings/GeneralSettings.h"

// Every stored setting of the General pane, in the pane's order (the login item is no setting).
enum class PreferencesGeneralSetting { playSounds, showMenuBarIcon, language, appearance, saveLocation, checkAutomatically, downloadAutomatically };

inline constexpr std::array<PreferencesSettingRow<PreferencesGeneralSetting>, 7> kPreferencesGeneralSettingRows{{
    {PreferencesGeneralSetting::playSounds, &GeneralSettingKeys::playSounds},
    {PreferencesGeneralSetting::showMenuBarIcon, &GeneralSettingKeys::showMenuBarIcon},
    {PreferencesGeneralSetting::language, &GeneralSettingKeys::languages},
    {PreferencesGeneralSetting::appearance, &GeneralSettingKeys::appearanceMode},
    {PreferencesGeneralSetting::saveLocation, &GeneralSettingKeys::exportLocation},
    {PreferencesGeneralSetting::checkAutomatically, &UpdateSettingKeys::checkAutomatically},
    {PreferencesGeneralSetting::downloadAutomatically, &UpdateSettingKeys::downloadAutomatically},
}};
