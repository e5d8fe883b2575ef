#pragma once

// Points the services' FeatureHooks at the process's real features (preferences, quick access,
// the annotation editor). GUI thread, once at start-up, before any service's process instance.
void installLiveFeatureHooks();
