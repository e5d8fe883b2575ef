#pragma once

struct SplashStepFactories;

// Gives SplashWindowController its splash window: one process-wide presenter over the settings,
// the task-bar state, the diagnostic log, the language manager, the global shortcuts and the
// preferences window, with `steps` for the onboarding steps made by other modules. Call once at
// start-up, before the coordinator presents anything.
void installSplashWindow(SplashStepFactories steps);
