#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/MenuBar/MenuBarSettings.h"

// Every stored setting of the Menu bar pane (all kept by MenuBarCustomizationStore).
enum class PreferencesMenuBarSetting { itemOrder, hiddenItems, iconStyle };

inline constexpr std::array<PreferencesSettingRow<PreferencesMenuBarSetting>, 3> kPreferencesMenuBarSettingRows{{
    {PreferencesMenuBarSetting::itemOrder, &MenuBarSettingKeys::itemOrder},
    {PreferencesMenuBarSetting::hiddenItems, &MenuBarSettingKeys::hiddenItems},
    {PreferencesMenuBarSetting::iconStyle, &MenuBarSettingKeys::iconStyle},
}};
