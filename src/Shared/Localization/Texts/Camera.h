#pragma once

#include "Shared/Localization/L10nCore.h"

// Camera permission alerts, the camera menu, the camera bubble and its device names.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::Camera {
QString accessRequiredTitle();
QString preferencesMessage();
QString recordingMessage();
QString doNotUse();
QString disconnected();
QString on();
QString off();
QString options();
QString systemDefault();
QString unavailable();
QString continuity();
} // namespace L10n::Camera
