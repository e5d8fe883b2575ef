#pragma once

#include "Shared/Localization/L10nCore.h"

// The two kinds of capture.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::CaptureKind {
QString dadevoviza();
QString recording();
} // namespace L10n::CaptureKind
