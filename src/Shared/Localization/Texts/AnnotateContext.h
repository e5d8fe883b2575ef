#pragma once

#include "Shared/Localization/L10nCore.h"

// Titles of the quick properties bar of the annotation editor.
// Defined in Tables/AnnotateTable.cpp, the "Annotate" strings table.
namespace L10n::AnnotateContext {
QString selected(const QString& selection);
QString defaults(const QString& toolName);
} // namespace L10n::AnnotateContext
