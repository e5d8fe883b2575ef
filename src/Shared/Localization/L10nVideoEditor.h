#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "VideoEditor" strings table, defined in Tables/VideoEditorTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The video editor timeline.
namespace VideoEditorTimeline {
QString extractingFrames();
} // namespace VideoEditorTimeline

// Video export.
namespace VideoExport {
QString sessionCreationFailed();
QString exportFailed();
} // namespace VideoExport

// The zoom effects of video export.
namespace ZoomCompositor {
QString noVideoTrack();
QString compositionFailed();
} // namespace ZoomCompositor

} // namespace L10n
