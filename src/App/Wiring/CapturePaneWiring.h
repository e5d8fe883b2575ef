#pragma once

#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Models/CaptureSettingsModel.h"

// What the Capture pane is built on in the running program: the process's settings and
// after-capture table, the desktop's microphone probe and its sound and notification settings,
// the sound server's sources and the notification service.
namespace CapturePaneWiring {

CaptureSettingsModel::Dependencies capture();
// The pane's self-contained parts, each built anew whenever the pane is shown: the default
// preset picker and the recognition model list with its sheet.
CaptureSettingsView::Slots parts();

} // namespace CapturePaneWiring
