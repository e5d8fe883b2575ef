#include "App/Wiring/ProcessWiringInstall.h"

// This program's tests reach the process's own objects (through the code they drive), put
// together as the program puts them together.
namespace {
[[maybe_unused]] const bool processWiringInstalled = (installProcessWiring(), true);
}  // namespace
