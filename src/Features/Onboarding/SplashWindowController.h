#pragma once

#include <QList>

#include <functional>

class FeatureAvailability;
class UserDefaults;

enum class SplashScreen { splash, language, permissions, configAccess, shortcuts, diagnostics, completion };

// Chooses the first-run surface and owns the splash window (not built yet).
class SplashWindowController {
public:
    // `hasScreenCapturePermission` is asked only once onboarding is complete.
    // `showFeatureTour` opens the feature tour; empty: the process's tour window.
    SplashWindowController(UserDefaults& defaults, std::function<bool()> hasScreenCapturePermission,
                           const FeatureAvailability& availability, std::function<void()> showFeatureTour = {});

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
    std::function<void()> m_showFeatureTour;
};
