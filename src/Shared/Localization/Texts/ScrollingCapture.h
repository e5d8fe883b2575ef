#pragma once

#include "Shared/Localization/L10nCore.h"

// Messages of scrolling capture.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::ScrollingCapture {
QString toastSessionAlreadyActive();
} // namespace L10n::ScrollingCapture
