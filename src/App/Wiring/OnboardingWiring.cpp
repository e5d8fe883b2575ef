#include "App/Wiring/OnboardingWiring.h"

#include "App/ActionTable.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Onboarding/VuroOnboardingView.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Styles/AppIcon.h"

#include <QSystemTrayIcon>

namespace {

VuroOnboardingWindowController& vuroOnboardingWindowControllerInstance()
{
    // Lives as long as the process.
    static auto* controller = new VuroOnboardingWindowController({
        .activation = ApplicationActivation::shared(),
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .motion = VuroMotionPreferences::shared(),
        .makeContent =
            [](std::function<void()> close) -> QWidget* {
                return VuroOnboardingView::make(
                    {
                        .defaults = UserDefaults::shared(),
                        .capture = ScreenCaptureManager::shared(),
                        .shortcuts = KeyboardShortcutManager::shared(),
                        .logger = DiagnosticLogger::shared(),
                        .relaunch = [] { return AppLanguageManager::shared().relaunchApplication(); },
                        .onDismiss = std::move(close),
                        .hasTray = [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                        .commandFor = launchCommandFor,
                    },
                    AppLanguageManager::shared(), AppIcon::icon());
            },
    });
    return *controller;
}

SplashWindowController& splashWindowControllerInstance()
{
    static SplashWindowController instance(UserDefaults::shared(), [] { return ScreenCaptureManager::shared().hasPermission(); },
                                           FeatureAvailability::shared());
    return instance;
}

}  // namespace

void installOnboardingWiring()
{
    ProcessWiring<&VuroOnboardingWindowController::shared>::install(&vuroOnboardingWindowControllerInstance);
    ProcessWiring<&SplashWindowController::shared>::install(&splashWindowControllerInstance);
}
