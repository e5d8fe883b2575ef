#pragma once

#include "Shared/Localization/L10nCore.h"

// What the user is told when new captures cannot be written to the history.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::CaptureHistory {
// The rows wait for the database and in a file for the next start.
QString notRecorded(const QString& reason);
// The rows wait in memory only: the file for the next start cannot be written either.
QString notRecordedUntilQuit(const QString& reason);
} // namespace L10n::CaptureHistory
