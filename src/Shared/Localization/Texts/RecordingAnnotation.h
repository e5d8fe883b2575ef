#pragma once

#include "Shared/Localization/L10nCore.h"

// Live annotation during a recording.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::RecordingAnnotation {
QString persist();
QString autoClear(const QString& toolName);
QString lastCount(qint64 count);
// Without see-through or shaped windows the recorded area stands still while a drawing tool is chosen.
QString pictureStillWhileDrawing();
} // namespace L10n::RecordingAnnotation
