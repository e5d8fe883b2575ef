#pragma once

#include "Features/Onboarding/OnboardingSettings.h"
#include "Platform/Core/SettingLatin1Key.h"

#include <functional>

class UserDefaults;

// The onboarding's flags in the user defaults (OnboardingSettingKeys); an absent key reads false.
namespace OnboardingFlags {
inline constexpr QLatin1StringView completedKey = latin1Key<OnboardingSettingKeys::completed>;
inline constexpr QLatin1StringView splashSkippedKey = latin1Key<OnboardingSettingKeys::splashSkipped>;
inline constexpr QLatin1StringView skipOnceAfterRelaunchKey = latin1Key<OnboardingSettingKeys::splashSkipOnceAfterRelaunch>;

bool isSet(const UserDefaults& defaults, const Setting<bool>& flag);
} // namespace OnboardingFlags

// The onboarding's own reader and reset (the general settings pane restarts the onboarding with it).
namespace OnboardingFlowView {
bool hasCompletedOnboarding(const UserDefaults& defaults);
// OnboardingSettingKeys::completed and splashSkipped stored false, splashSkipOnceAfterRelaunch
// removed. Shows nothing.
void resetOnboarding(UserDefaults& defaults);
} // namespace OnboardingFlowView

// What a start (or a request) shows.
enum class FirstRunSurface { nothing, featureTour };

// Not forced: nothing once the onboarding is finished and screen capture is permitted (asked only
// then); the feature tour otherwise, and always when forced.
FirstRunSurface firstRunSurface(bool forceOnboarding, const UserDefaults& defaults, const std::function<bool()>& hasScreenCapturePermission);
