#pragma once

#include "Shared/Localization/L10nCore.h"

// Display names of the annotation tools.
// Defined in Tables/AnnotateTable.cpp, the "Annotate" strings table.
namespace L10n::Annotate {
QString selectionTool();
QString cropTool();
QString rectangleTool();
QString filledRectangleTool();
QString ovalTool();
QString arrowTool();
QString lineTool();
QString textTool();
QString highlighterTool();
QString blurTool();
QString spotlightTool();
QString counterTool();
QString watermarkTool();
QString pencilTool();
QString mockupTool();
} // namespace L10n::Annotate
