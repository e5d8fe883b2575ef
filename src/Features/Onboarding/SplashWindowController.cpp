#include "Features/Onboarding/SplashWindowController.h"

#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

SplashWindowController& SplashWindowController::shared()
{
    static SplashWindowController instance;
    return instance;
}

void SplashWindowController::showWindow(bool, SplashScreen, const QList<SplashScreen>&)
{
    // Only the launch asks for this step.
    FeatureAvailability::shared().logUnavailableOnce(u"The setup window"_s, DiagnosticLogCategory::ui);
}

void SplashWindowController::show(bool forceOnboarding)
{
    if (!forceOnboarding && UserDefaults::shared().boolValue(u"onboardingCompleted"_s).value_or(false)
        && ScreenCaptureManager::shared().hasPermission())
        return;
    // Forced means the user asked for it; otherwise the launch did.
    if (forceOnboarding)
        FeatureAvailability::shared().reportUnavailable(u"The onboarding window"_s, DiagnosticLogCategory::ui);
    else
        FeatureAvailability::shared().logUnavailableOnce(u"The onboarding window"_s, DiagnosticLogCategory::ui);
}
