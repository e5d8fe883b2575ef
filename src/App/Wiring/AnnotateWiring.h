#pragma once

// The process's editor: the annotate manager and its windows' dependencies, the session store, the
// pinned screenshots and the panels of the in-place capture's outputs.
void installAnnotateWiring();
