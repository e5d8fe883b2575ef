#pragma once

#include "Shared/Localization/L10nCore.h"

// Video-to-GIF conversion and GIF resizing.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::GIF {
QString invalidVideo();
QString noFramesFromVideo();
QString cannotReadSource();
QString noFramesInGIF();
QString cannotCreateOutputFile();
QString finalizeFailed();
QString finalizeResizedFailed();
QString sizeOutOfRange();
QString conversionCancelled();
QString writeFailed(const QString& reason);
} // namespace L10n::GIF
