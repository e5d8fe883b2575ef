#pragma once

#include "Shared/Localization/L10nCore.h"

// The selection magnifier's panel lines.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::CaptureMagnifier {
QString colorValueCopied();
QString detectUIElementsHint();
QString detectWindowsHint();
QString copyColorValueHint(const QString& shortcut);
QString switchColorFormatHint(const QString& shortcut);
} // namespace L10n::CaptureMagnifier
