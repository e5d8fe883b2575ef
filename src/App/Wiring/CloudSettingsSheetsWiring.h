#pragma once

class CloudSettingsSheets;

// The cloud pane's sheets over the process's settings password, a credential archive and the
// settings panes' dialogs; one for the process.
namespace CloudSettingsSheetsWiring {

CloudSettingsSheets& live();

} // namespace CloudSettingsSheetsWiring
