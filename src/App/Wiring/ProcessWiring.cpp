#include "App/Wiring/ProcessWiring.h"

#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/QuickAccessWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installHistoryWiring();
    installQuickAccessWiring();
}
