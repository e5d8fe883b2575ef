#pragma once

#include "Features/Onboarding/SplashScreen.h"

#include <QList>

#include <functional>

class FeatureAvailability;
class UserDefaults;

// The splash and onboarding windows. Not built yet.
class SplashWindowController {
public:
    // `hasScreenCapturePermission` is asked only once onboarding is complete.
    SplashWindowController(UserDefaults& defaults, std::function<bool()> hasScreenCapturePermission,
                           const FeatureAvailability& availability);

    static SplashWindowController& shared();
    // Shows the splash window at `initialScreen`, walking `steps`.
    void showWindow(bool forceOnboarding, SplashScreen initialScreen, const QList<SplashScreen>& steps);
    // Not forced: nothing when onboarding is complete and capture is permitted; otherwise (and
    // always when forced) the feature-tour onboarding window.
    void show(bool forceOnboarding);

private:
    UserDefaults& m_defaults;
    std::function<bool()> m_hasScreenCapturePermission;
    const FeatureAvailability& m_availability;
};
