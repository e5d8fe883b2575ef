#pragma once

#include "Shared/Localization/L10nCore.h"

// The video editor timeline.
// Defined in Tables/VideoEditorTable.cpp, the "VideoEditor" strings table.
namespace L10n::VideoEditorTimeline {
QString extractingFrames();
} // namespace L10n::VideoEditorTimeline
