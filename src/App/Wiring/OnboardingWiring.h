#pragma once

// The process's first-run surfaces: the splash window's controller and the feature tour's window.
void installOnboardingWiring();
