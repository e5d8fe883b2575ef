#pragma once

#include "Shared/Localization/L10nCore.h"

// Video export.
// Defined in Tables/VideoEditorTable.cpp, the "VideoEditor" strings table.
namespace L10n::VideoExport {
QString sessionCreationFailed();
QString exportFailed();
QString writeFailed(const QString& fileName, const QString& folder, const QString& reason);
QString sourceChanged();
QString rangePastEnd();
} // namespace L10n::VideoExport
