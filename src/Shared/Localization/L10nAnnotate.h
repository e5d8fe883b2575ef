#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Annotate" strings table, defined in Tables/AnnotateTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Display names of the annotation tools.
namespace Annotate {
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
} // namespace Annotate

} // namespace L10n
