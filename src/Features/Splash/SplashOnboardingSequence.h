#pragma once

#include "Features/Onboarding/SplashScreen.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <expected>
#include <functional>
#include <optional>

class DelayScheduler;
class DiagnosticLogger;
class UserDefaults;
struct AppRelaunchError;

enum class NavigationDirection { forward, backward };

// What the completion asks of the language chosen during the onboarding: whether the chosen language
// differs from the one this process shows, storing the choice, and starting a new instance.
struct SplashCompletionLanguage {
    std::function<bool()> requiresRelaunchOnCompletion;
    std::function<void()> commitLanguageSelection;
    std::function<std::expected<void, AppRelaunchError>()> relaunchApplication;
};

// The screen sequence of the splash window: which screen shows, where each screen's callbacks lead,
// the step dots, and the endings (close, or relaunch when the onboarding changed the language). It
// writes the splash and onboarding flags. The view animates what it reports. GUI thread.
class SplashOnboardingSequence : public QObject {
    Q_OBJECT
public:
    // The content fades out over 300 ms; the ending runs this long after the fade starts.
    static constexpr std::chrono::milliseconds kFadeOutCompletionDelay {350};

    struct Dependencies {
        UserDefaults& defaults;  // OnboardingSettingKeys
        DiagnosticLogger& logger;
        DelayScheduler& scheduler;
        SplashCompletionLanguage language;
        std::function<void()> enableShortcuts;  // the accepted shortcuts step
    };

    struct Start {
        bool needsOnboarding = true;  // false: the splash and configuration screens end the sequence
        SplashScreen initialScreen = SplashScreen::splash;
        std::optional<QList<SplashScreen>> onboardingSteps = std::nullopt;  // none: defaultOnboardingSteps()
    };

    // `onDismiss` asks the owner to close the window; it runs after the content's fade.
    SplashOnboardingSequence(Dependencies dependencies, Start start, std::function<void()> onDismiss,
                             QObject* parent = nullptr);

    bool needsOnboarding() const { return m_needsOnboarding; }
    const QList<SplashScreen>& onboardingSteps() const { return m_steps; }
    SplashScreen currentScreen() const { return m_current; }
    NavigationDirection navigationDirection() const { return m_direction; }
    // The position of the current screen among the steps; 0 when it is not one.
    int currentStepIndex() const;
    // Whether the dots show: the current screen is one of the steps.
    bool isOnboardingStep() const { return m_steps.contains(m_current); }
    bool isCompletingOnboarding() const { return m_completing; }
    // True once an ending has started the content's fade; it never returns.
    bool isFadingOut() const { return m_fadingOut; }
    // The configuration screen offers its back button only while the onboarding continues past it.
    bool configAccessOffersBack() const { return m_needsOnboarding; }

    // The screens' callbacks; each leads to a fixed screen whatever the step list.
    void splashContinue(bool skipSplash);
    void languageBack() { navigateBackward(SplashScreen::splash); }
    void languageContinue() { navigateForward(SplashScreen::permissions); }
    void permissionsBack() { navigateBackward(SplashScreen::language); }
    void permissionsNext() { navigateForward(SplashScreen::configAccess); }
    void configAccessBack() { navigateBackward(SplashScreen::permissions); }
    void configAccessContinue();  // its complete and its skip
    void shortcutsBack() { navigateBackward(SplashScreen::configAccess); }
    void shortcutsDecline() { navigateForward(SplashScreen::diagnostics); }
    void shortcutsAccept();
    void diagnosticsBack() { navigateBackward(SplashScreen::shortcuts); }
    void diagnosticsNext() { navigateForward(SplashScreen::completion); }
    void completionBack() { navigateBackward(SplashScreen::diagnostics); }
    void complete();

signals:
    // The current screen changed; `direction` is already set.
    void screenChanged(SplashScreen screen, NavigationDirection direction);
    // The content starts fading to transparent.
    void fadeOutStarted();

private:
    void navigateForward(SplashScreen screen);
    void navigateBackward(SplashScreen screen);
    void move(SplashScreen screen, NavigationDirection direction);
    void dismiss();
    void fadeOut(std::function<void()> completion);
    void relaunch();

    Dependencies m_deps;
    bool m_needsOnboarding;
    QList<SplashScreen> m_steps;
    std::function<void()> m_onDismiss;
    SplashScreen m_current;
    NavigationDirection m_direction = NavigationDirection::forward;
    bool m_completing = false;
    bool m_fadingOut = false;
};
