#pragma once

#include <QLatin1StringView>

#include <functional>

class UserDefaults;

// The onboarding's flags in the user defaults; an absent key reads false.
namespace OnboardingFlags {
// The user finished the onboarding (the sequence's completion, the tour's "Get Started").
inline constexpr QLatin1StringView completedKey {"onboardingCompleted"};
// The user asked on the splash screen not to see it again.
inline constexpr QLatin1StringView splashSkippedKey {"splashSkipped"};
// The program relaunched itself at the end of the onboarding for a new language: no splash once.
inline constexpr QLatin1StringView skipOnceAfterRelaunchKey {"splash.skipOnceAfterOnboardingRelaunch"};
// The configuration-access step was offered once.
inline constexpr QLatin1StringView configurationAccessPromptedKey {"configuration.accessOnboardingPrompted"};

bool isSet(const UserDefaults& defaults, QLatin1StringView key);
} // namespace OnboardingFlags

// The onboarding's own reader and reset (the general settings pane restarts the onboarding with it).
namespace OnboardingFlowView {
bool hasCompletedOnboarding(const UserDefaults& defaults);
// "onboardingCompleted" and "splashSkipped" stored false, "splash.skipOnceAfterOnboardingRelaunch"
// removed. Shows nothing.
void resetOnboarding(UserDefaults& defaults);
} // namespace OnboardingFlowView

// What a start (or a request) shows.
enum class FirstRunSurface { nothing, featureTour };

// Not forced: nothing once the onboarding is finished and screen capture is permitted (asked only
// then); the feature tour otherwise, and always when forced.
FirstRunSurface firstRunSurface(bool forceOnboarding, const UserDefaults& defaults, const std::function<bool()>& hasScreenCapturePermission);
