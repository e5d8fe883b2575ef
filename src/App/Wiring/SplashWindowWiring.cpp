#include "App/Wiring/SplashWindowWiring.h"

#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Features/Splash/SplashOnboardingRootView.h"
#include "Features/Splash/SplashWindowPresenter.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Localization/L10nCore.h"

#include <QGuiApplication>
#include <QScreen>

void installSplashWindow(SplashStepFactories steps)
{
    // Lives as long as the process, like the controller that opens it.
    static SplashWindowPresenter* presenter = nullptr;
    delete presenter;
    presenter = new SplashWindowPresenter({
        .defaults = UserDefaults::shared(),
        .activation = ApplicationActivation::shared(),
        .logger = DiagnosticLogger::shared(),
        .scheduler = DelayScheduler::system(),
        .content = [steps = std::move(steps)](const SplashPresentation& presentation, std::function<void()> onDismiss) -> QWidget* {
            return new SplashOnboardingRootView(
                {
                    .defaults = UserDefaults::shared(),
                    .logger = DiagnosticLogger::shared(),
                    .scheduler = DelayScheduler::system(),
                    .languageManager = AppLanguageManager::shared(),
                    .enableShortcuts = [] { KeyboardShortcutManager::shared().enable(); },
                    .openPreferences = [] { PreferencesWindowController::shared().show(); },
                    .steps = steps,
                    .localizations = AppLanguageManager::localizationsIn(L10n::translationsFolder()),
                },
                presentation, std::move(onDismiss));
        },
        .mainScreenFrame = []() -> std::optional<QRect> {
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                return screen->availableGeometry();
            return std::nullopt;
        },
    });
    SplashWindowController::installSplashWindow(
        [](bool forceOnboarding, SplashScreen initialScreen, std::optional<QList<SplashScreen>> onboardingSteps) {
            presenter->showWindow(forceOnboarding, initialScreen, std::move(onboardingSteps));
        });
}
