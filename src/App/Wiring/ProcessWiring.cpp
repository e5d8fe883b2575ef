#include "App/Wiring/ProcessWiring.h"

#include "App/Wiring/CloudWiring.h"
#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/PostCaptureWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installCloudWiring();
    installHistoryWiring();
    installPostCaptureWiring();
}
