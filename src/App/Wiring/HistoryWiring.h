#pragma once

// The process's history: the capture store and the services around it, the floating panel with
// its content and cloud uploads.
void installHistoryWiring();
