#include "Features/Onboarding/SplashWindowController.h"

#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

SplashWindowController::SplashWindowController(UserDefaults& defaults, std::function<bool()> hasScreenCapturePermission,
                                               const FeatureAvailability& availability, std::function<void()> showFeatureTour)
    : m_defaults(defaults), m_hasScreenCapturePermission(std::move(hasScreenCapturePermission)), m_availability(availability),
      m_showFeatureTour(std::move(showFeatureTour))
{
}

SplashWindowController& SplashWindowController::shared()
{
    static SplashWindowController instance(UserDefaults::shared(), [] { return ScreenCaptureManager::shared().hasPermission(); },
                                           FeatureAvailability::shared());
    return instance;
}

void SplashWindowController::showWindow(bool, SplashScreen, const QList<SplashScreen>&)
{
    // Only the launch asks for this step.
    m_availability.logUnavailableOnce(u"The setup window"_s, DiagnosticLogCategory::ui);
}

void SplashWindowController::show(bool forceOnboarding)
{
    if (firstRunSurface(forceOnboarding, m_defaults, m_hasScreenCapturePermission) == FirstRunSurface::nothing)
        return;
    if (m_showFeatureTour)
        m_showFeatureTour();
    else
        VuroOnboardingWindowController::shared().show();
}
