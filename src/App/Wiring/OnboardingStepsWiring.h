#pragma once

#include <functional>

class ConfigAccessView;
class DiagnosticsOptInView;
class OnboardingLocalizationController;
class PermissionsView;
class QWidget;
class ShortcutsView;
struct SplashStepFactories;

// The onboarding steps over the process's services: the engine's screen-capture permission, the
// install-health report, the export folder, the desktop probes (PulseAudio source, accessibility
// bus, folder writable or creatable), the notification service, the configuration service's
// folder grant, the global shortcuts and the desktop's screenshot shortcuts. Each view is built
// as the sequence asks for it; GUI thread.
namespace OnboardingStepsWiring {

PermissionsView* makePermissionsView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                     std::function<void()> onNext, QWidget* parent = nullptr);
ConfigAccessView* makeConfigAccessView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                       std::function<void()> onComplete, std::function<void()> onSkip, QWidget* parent = nullptr);
ShortcutsView* makeShortcutsView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                 std::function<void()> onDecline, std::function<void()> onAccept, QWidget* parent = nullptr);
DiagnosticsOptInView* makeDiagnosticsOptInView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                               std::function<void()> onNext, QWidget* parent = nullptr);

// The four steps above, as the splash window's sequence asks for them.
SplashStepFactories splashSteps();

} // namespace OnboardingStepsWiring
