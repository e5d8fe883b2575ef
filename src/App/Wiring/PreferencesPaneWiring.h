#pragma once

#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsModel.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"
#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"

// What the General, Permissions, Advanced and About panes and the sidebar's update card are built on in
// the running program: the process's settings, update driver, login item, configuration
// synchroniser, export folder, capture engine, install-health report, tray and navigation.
namespace PreferencesPaneWiring {

PreferencesGeneralSettingsModel::Dependencies general();
PreferencesPermissionsSettingsModel::Dependencies permissions();
PreferencesAboutSettingsModel::Dependencies about();
// The backup actions over the process's configuration service and its sync coordinator, the
// export proposed in the documents folder; the dialogs are the program's file panels.
PreferencesAdvancedSettingsModel::Dependencies advanced();
PreferencesSidebarUpdateBadgeModel::Dependencies updateBadge();

// Forwards the capture engine's and the install-health report's changes to the pane.
void observe(PreferencesPermissionsSettingsModel& model);

} // namespace PreferencesPaneWiring
