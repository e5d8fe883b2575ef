#pragma once

#include "Shared/Localization/L10nCore.h"

// The local capture storage.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::CaptureStorage {
QString empty();
} // namespace L10n::CaptureStorage
