#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"

// (Being written.)

void ovetTooltip(QWidget*, const QString&, InlineAreaTooltipEdge) {}
