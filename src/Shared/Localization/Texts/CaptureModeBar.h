#pragma once

#include "Shared/Localization/L10nCore.h"

// The tabs of the capture mode bar over the frozen screens.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::CaptureModeBar {
QString dadevoviza();
QString scrollshot();
QString recordScreen();
QString imageToText();
} // namespace L10n::CaptureModeBar
