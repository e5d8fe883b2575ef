#pragma once

// The process's history: the capture store and the services around it.
void installHistoryWiring();
