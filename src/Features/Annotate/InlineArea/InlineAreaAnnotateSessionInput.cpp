#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

// Keyboard and pointer input of a session. (Being written.)

void InlineAreaAnnotateSession::installInputMonitors(QWidget*) {}
void InlineAreaAnnotateSession::removeKeyMonitors() {}
