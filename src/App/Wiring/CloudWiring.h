#pragma once

// The process's cloud storage: the manager with its providers, usage, hosted identity and the
// manual upload service.
void installCloudWiring();
