#pragma once

#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsModel.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"

// What the General, Permissions and About panes and the sidebar's update card are built on in
// the running program: the process's settings, update driver, login item, configuration
// synchroniser, export folder, capture engine, install-health report, tray and navigation.
namespace PreferencesPaneWiring {

PreferencesGeneralSettingsModel::Dependencies general();
PreferencesPermissionsSettingsModel::Dependencies permissions();
PreferencesAboutSettingsModel::Dependencies about();
PreferencesSidebarUpdateBadgeModel::Dependencies updateBadge();

// Forwards the capture engine's and the install-health report's changes to the pane.
void observe(PreferencesPermissionsSettingsModel& model);

} // namespace PreferencesPaneWiring
