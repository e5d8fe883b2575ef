#pragma once

// Points the services' FeatureHooks at the process's real features (preferences, quick access,
// the annotation editor). GUI thread, once at start-up, before any service's process instance.
void installLiveFeatureHooks();

// Hands the editor's and the card stack's shortcuts to the shortcut validation's process instance.
// Part of installLiveFeatureHooks().
void installShortcutValidationOwners();
