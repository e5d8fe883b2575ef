#include "Features/Onboarding/SplashWindowController.h"

#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ProcessWiring.h"

using namespace Qt::StringLiterals;

SplashWindowController::SplashWindowController(UserDefaults& defaults, std::function<bool()> hasScreenCapturePermission,
                                               const FeatureAvailability& availability, std::function<void()> showFeatureTour)
    : m_defaults(defaults), m_hasScreenCapturePermission(std::move(hasScreenCapturePermission)), m_availability(availability),
      m_showFeatureTour(std::move(showFeatureTour))
{
}

SplashWindowController& SplashWindowController::shared()
{
    return ProcessWiring<&SplashWindowController::shared>::make();
}

namespace {

SplashWindowController::SplashWindowOpener& installedSplashWindow()
{
    static SplashWindowController::SplashWindowOpener opener;
    return opener;
}

} // namespace

void SplashWindowController::installSplashWindow(SplashWindowOpener opener)
{
    installedSplashWindow() = std::move(opener);
}

void SplashWindowController::showConfigurationAccess()
{
    showWindow(false, SplashScreen::configAccess, {SplashScreen::configAccess});
}

void SplashWindowController::showWindow(bool forceOnboarding, SplashScreen initialScreen, const QList<SplashScreen>& steps)
{
    if (const auto& open = installedSplashWindow())
        return open(forceOnboarding, initialScreen, steps);
    // Only the launch asks for this window.
    m_availability.logUnavailableOnce(u"The setup window"_s, DiagnosticLogCategory::ui);
}

void SplashWindowController::showWindow(bool forceOnboarding, SplashScreen initialScreen)
{
    if (const auto& open = installedSplashWindow())
        return open(forceOnboarding, initialScreen, std::nullopt);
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
