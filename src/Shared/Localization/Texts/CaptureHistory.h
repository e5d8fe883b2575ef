#pragma once

#include "Shared/Localization/L10nCore.h"

// What the user is told when new captures cannot be written to the history.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::CaptureHistory {
QString notRecorded(const QString& reason);
} // namespace L10n::CaptureHistory
