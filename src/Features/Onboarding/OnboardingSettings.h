#pragma once

#include "Platform/Core/Setting.h"

// The onboarding's and the splash screen's flags; an absent one reads false.
namespace OnboardingSettingKeys {
// The user finished the onboarding (the sequence's completion, the tour's "Get Started").
inline constexpr Setting<bool> completed{.key = u"onboardingCompleted", .reach = SettingReach::internal};
// The user asked on the splash screen not to see it again.
inline constexpr Setting<bool> splashSkipped{.key = u"splashSkipped", .reach = SettingReach::internal};
// The program relaunched itself at the end of the onboarding for a new language: no splash once.
inline constexpr Setting<bool> splashSkipOnceAfterRelaunch{.key = u"splash.skipOnceAfterOnboardingRelaunch",
                                                           .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&completed, &splashSkipped, &splashSkipOnceAfterRelaunch};
} // namespace OnboardingSettingKeys
