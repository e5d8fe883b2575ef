#include "Features/Onboarding/OnboardingFlags.h"

#include "Platform/Core/UserDefaults.h"

namespace OnboardingFlags {

bool isSet(const UserDefaults& defaults, const Setting<bool>& flag)
{
    return defaults.get(flag);
}

} // namespace OnboardingFlags

namespace OnboardingFlowView {

bool hasCompletedOnboarding(const UserDefaults& defaults)
{
    return OnboardingFlags::isSet(defaults, OnboardingSettingKeys::completed);
}

void resetOnboarding(UserDefaults& defaults)
{
    defaults.set(OnboardingSettingKeys::completed, false);
    defaults.set(OnboardingSettingKeys::splashSkipped, false);
    defaults.remove(OnboardingSettingKeys::splashSkipOnceAfterRelaunch);
}

} // namespace OnboardingFlowView

FirstRunSurface firstRunSurface(bool forceOnboarding, const UserDefaults& defaults, const std::function<bool()>& hasScreenCapturePermission)
{
    if (!forceOnboarding && OnboardingFlowView::hasCompletedOnboarding(defaults) && hasScreenCapturePermission())
        return FirstRunSurface::nothing;
    return FirstRunSurface::featureTour;
}
