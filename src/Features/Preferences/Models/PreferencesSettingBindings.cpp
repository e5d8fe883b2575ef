#include "Features/Preferences/Models/PreferencesSettingRow.h"

#include "Features/Preferences/Models/AnnotateSettingsTable.h"

namespace PreferencesSettingBindings {

std::vector<AnySetting> all()
{
    std::vector<AnySetting> settings;
    const auto add = [&settings](const std::vector<AnySetting>& bound) { settings.insert(settings.end(), bound.begin(), bound.end()); };
    // One line per pane table.
    add(boundSettings(AnnotateSettingsTable::switches));
    add(boundSettings(AnnotateSettingsTable::pickers));
    (void)add;
    return settings;
}

} // namespace PreferencesSettingBindings
