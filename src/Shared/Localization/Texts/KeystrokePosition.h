#pragma once

#include "Shared/Localization/L10nCore.h"

// Positions of the keystroke badges.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::KeystrokePosition {
QString bottomCenter();
QString bottomLeft();
QString bottomRight();
QString topCenter();
QString topLeft();
QString topRight();
} // namespace L10n::KeystrokePosition
