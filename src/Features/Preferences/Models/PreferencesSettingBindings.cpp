#include "Features/Preferences/Models/PreferencesSettingRow.h"

#include "Features/Preferences/Models/PreferencesQuickAccessSettingsTable.h"

namespace PreferencesSettingBindings {

std::vector<AnySetting> all()
{
    std::vector<AnySetting> settings;
    const auto add = [&settings](const std::vector<AnySetting>& bound) { settings.insert(settings.end(), bound.begin(), bound.end()); };
    // One line per pane table.
    add(boundSettings(PreferencesQuickAccessSettingsTable::rows));
    (void)add;
    return settings;
}

} // namespace PreferencesSettingBindings
