#pragma once

// The process's media analysis: the preparer that warms up the offline tools.
void installMediaAnalysisWiring();
