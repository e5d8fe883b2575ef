#pragma once

#include "Features/Onboarding/SplashScreen.h"

#include <QList>

#include <functional>
#include <optional>

class FeatureAvailability;
class UserDefaults;

// Chooses the first-run surface and opens the splash window the program installed.
class SplashWindowController {
public:
    // `hasScreenCapturePermission` is asked only once onboarding is complete.
    // `showFeatureTour` opens the feature tour; empty: the process's tour window.
    SplashWindowController(UserDefaults& defaults, std::function<bool()> hasScreenCapturePermission,
                           const FeatureAvailability& availability, std::function<void()> showFeatureTour = {});

    // Over the process's settings and capture permission (App's wiring builds it).
    static SplashWindowController& shared();

    // Opens the splash window at `initialScreen`; the step list counted by its dots is `steps`, or
    // the default one when none is given.
    using SplashWindowOpener =
        std::function<void(bool forceOnboarding, SplashScreen initialScreen, std::optional<QList<SplashScreen>> steps)>;
    // The splash window lives in a module above this one: the program's start-up installs it once.
    static void installSplashWindow(SplashWindowOpener opener);

    // The splash window reduced to the configuration-folder step, which closes it when done.
    void showConfigurationAccess();
    // The splash window at `initialScreen`, walking `steps`; the skip rules of the onboarding
    // flags apply to a splash screen that is not forced.
    void showWindow(bool forceOnboarding, SplashScreen initialScreen, const QList<SplashScreen>& steps);
    void showWindow(bool forceOnboarding, SplashScreen initialScreen);
    // Not forced: nothing when onboarding is complete and capture is permitted; otherwise (and
    // always when forced) the feature-tour onboarding window.
    void show(bool forceOnboarding);

private:
    UserDefaults& m_defaults;
    std::function<bool()> m_hasScreenCapturePermission;
    const FeatureAvailability& m_availability;
    std::function<void()> m_showFeatureTour;
};
