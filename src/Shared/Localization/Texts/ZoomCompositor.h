#pragma once

#include "Shared/Localization/L10nCore.h"

// The zoom effects of video export.
// Defined in Tables/VideoEditorTable.cpp, the "VideoEditor" strings table.
namespace L10n::ZoomCompositor {
QString noVideoTrack();
QString compositionFailed();
QString trackMismatch(const QString& expected, const QString& available);
} // namespace L10n::ZoomCompositor
