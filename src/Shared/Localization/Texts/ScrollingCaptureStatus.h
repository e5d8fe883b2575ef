#pragma once

#include "Shared/Localization/L10nCore.h"

// The status line of scrolling capture.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::ScrollingCaptureStatus {
QString autoScrollNeedsAccessibility();
} // namespace L10n::ScrollingCaptureStatus
