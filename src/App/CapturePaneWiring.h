#pragma once

#include "Features/Preferences/Models/CaptureSettingsModel.h"

// What the Capture pane is built on in the running program: the process's settings and
// after-capture table, the desktop's microphone probe and its sound and notification settings,
// the sound server's sources and the notification service.
namespace CapturePaneWiring {

CaptureSettingsModel::Dependencies capture();

} // namespace CapturePaneWiring
