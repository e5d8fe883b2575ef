#pragma once

#include "Shared/Localization/L10nCore.h"

// Video export.
// Defined in Tables/VideoEditorTable.cpp, the "VideoEditor" strings table.
namespace L10n::VideoExport {
QString sessionCreationFailed();
QString exportFailed();
} // namespace L10n::VideoExport
