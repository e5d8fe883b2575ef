#include "Features/Onboarding/OnboardingFlags.h"

#include "Platform/UserDefaults.h"

namespace OnboardingFlags {

bool isSet(const UserDefaults& defaults, QLatin1StringView key)
{
    return defaults.boolValue(QString(key)).value_or(false);
}

} // namespace OnboardingFlags

namespace OnboardingFlowView {

bool hasCompletedOnboarding(const UserDefaults& defaults)
{
    return OnboardingFlags::isSet(defaults, OnboardingFlags::completedKey);
}

void resetOnboarding(UserDefaults& defaults)
{
    defaults.set(QString(OnboardingFlags::completedKey), false);
    defaults.set(QString(OnboardingFlags::splashSkippedKey), false);
    defaults.remove(QString(OnboardingFlags::skipOnceAfterRelaunchKey));
}

} // namespace OnboardingFlowView

FirstRunSurface firstRunSurface(bool forceOnboarding, const UserDefaults& defaults, const std::function<bool()>& hasScreenCapturePermission)
{
    if (!forceOnboarding && OnboardingFlowView::hasCompletedOnboarding(defaults) && hasScreenCapturePermission())
        return FirstRunSurface::nothing;
    return FirstRunSurface::featureTour;
}
