#pragma once

#include "Shared/Localization/L10nCore.h"

// Background removal.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::ForegroundCutout {
QString unsupportedOS();
QString noSubjectDetected();
QString noSubjectDetectedTryTighterArea();
QString imageConversionFailed();
QString unableToProcessImageTryAgain();
QString genericFailure();
QString cutoutFailed(const QString& reason);
} // namespace L10n::ForegroundCutout
