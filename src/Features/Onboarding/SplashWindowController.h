#pragma once

#include <QList>

enum class SplashScreen { splash, language, permissions, configAccess, shortcuts, diagnostics, completion };

// The splash and onboarding windows. Not built yet.
class SplashWindowController {
public:
    static SplashWindowController& shared();
    // Shows the splash window at `initialScreen`, walking `steps`.
    void showWindow(bool forceOnboarding, SplashScreen initialScreen, const QList<SplashScreen>& steps);
    // Not forced: nothing when onboarding is complete and capture is permitted; otherwise (and
    // always when forced) the feature-tour onboarding window.
    static void show(bool forceOnboarding);
};
