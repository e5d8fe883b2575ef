#pragma once

// Installs the bodies of every process object the services and features hand out (their
// `shared()` and default dependencies). main() calls it first; so does a test or bench that uses
// the process's own objects. Calling it again changes nothing.
void installProcessWiring();
