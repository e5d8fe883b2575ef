#include "Features/Preferences/Models/PreferencesSettingRow.h"

#include "Features/Preferences/Components/PreferencesAboutSettingsTable.h"
#include "Features/Preferences/Components/PreferencesAdvancedSettingsTable.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsTable.h"
#include "Features/Preferences/Components/PreferencesMenuBarSettingsTable.h"
#include "Features/Preferences/Models/AnnotateSettingsTable.h"
#include "Features/Preferences/Models/CaptureSettingsTable.h"
#include "Features/Preferences/Models/CloudSettingsTable.h"
#include "Features/Preferences/Models/HistorySettingsTable.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsTable.h"
#include "Features/Preferences/Models/PreferencesQuickAccessSettingsTable.h"

namespace PreferencesSettingBindings {

std::vector<AnySetting> all()
{
    std::vector<AnySetting> settings;
    const auto add = [&settings](const std::vector<AnySetting>& bound) { settings.insert(settings.end(), bound.begin(), bound.end()); };
    // One line per pane table.
    add(boundSettings(CloudSettingsTable::rows));
    add(boundSettings(CaptureSettingsTable::bindings));
    add(boundSettings(PreferencesShortcutsSettingsTable::rows));
    add(boundSettings(PreferencesShortcutsSettingsTable::globalRows));
    add({PreferencesShortcutsSettingsTable::annotateActionRows.begin(), PreferencesShortcutsSettingsTable::annotateActionRows.end()});
    add(boundSettings(HistorySettingsTable::rows));
    add(boundSettings(AnnotateSettingsTable::switches));
    add(boundSettings(AnnotateSettingsTable::pickers));
    add(boundSettings(kPreferencesGeneralSettingRows));
    add(boundSettings(kPreferencesMenuBarSettingRows));
    add(boundSettings(kPreferencesAdvancedSettingRows));
    add(boundSettings(kPreferencesAboutSettingRows));
    add(boundSettings(PreferencesQuickAccessSettingsTable::rows));
    (void)add;
    return settings;
}

} // namespace PreferencesSettingBindings
