#pragma once

#include "Shared/Localization/L10nCore.h"

// Smart element capture.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::SmartElementCapture {
QString needsAccessibility();
} // namespace L10n::SmartElementCapture
