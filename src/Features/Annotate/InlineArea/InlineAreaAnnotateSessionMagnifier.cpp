#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

// Magnifier and pointer chrome. (Being written.)

void InlineAreaAnnotateSession::renderPointerChrome() {}
void InlineAreaAnnotateSession::initializeMagnifierSettings() {}
