#pragma once

#include "Shared/Localization/L10nCore.h"

// The after-capture actions of the after-capture settings.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::AfterCapture {
QString copyFileAction();
QString saveAction();
QString openAnnotateAction();
QString showQuickAccessDescription();
QString copyFileDescription();
QString saveDescription();
QString openAnnotateDescription();
QString accessibilityLabel(const QString& action, const QString& captureKind);
} // namespace L10n::AfterCapture
