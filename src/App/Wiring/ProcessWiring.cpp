#include "App/Wiring/ProcessWiring.h"

#include "App/Wiring/CaptureWiring.h"
#include "App/Wiring/ClipboardWiring.h"
#include "App/Wiring/HistoryWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installCaptureWiring();
    installClipboardWiring();
    installHistoryWiring();
}
