#pragma once

#include "Features/Splash/SplashOnboardingSequence.h"
#include "Features/Splash/SplashWindowPresenter.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AppLanguageManager;
class OnboardingLocalizationController;
class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPropertyAnimation;
class SplashStepDots;

// The steps of the onboarding built elsewhere, each made by its factory when its screen comes. A
// step reports only through the callbacks it is given; an empty `onBack` means the step offers no
// back button. A factory left empty shows an empty screen.
struct SplashStepFactories {
    using Action = std::function<void()>;
    std::function<QWidget*(OnboardingLocalizationController&, Action onBack, Action onNext)> permissions;
    std::function<QWidget*(OnboardingLocalizationController&, Action onBack, Action onComplete, Action onSkip)> configAccess;
    std::function<QWidget*(OnboardingLocalizationController&, Action onBack, Action onDecline, Action onAccept)> shortcuts;
    std::function<QWidget*(OnboardingLocalizationController&, Action onBack, Action onNext)> diagnostics;
};

// The one view of the splash window: one screen at a time over the onboarding backdrop, slid in
// and out by the direction of the move (the splash screen fades), the step dots below while the
// screen is one of the steps, and the content's fade at the end. It owns the onboarding's language
// controller for its lifetime and hands it to every step. GUI thread.
class SplashOnboardingRootView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTransitionMs = 400;
    static constexpr int kFadeOutMs = 300;

    struct Dependencies {
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        DelayScheduler& scheduler;
        AppLanguageManager& languageManager;
        std::function<void()> enableShortcuts;
        std::function<void()> openPreferences;  // the completion's "Open Preferences"
        SplashStepFactories steps;
        // The languages with a translation, for the splash screen's line of names.
        QStringList localizations;
    };

    SplashOnboardingRootView(Dependencies dependencies, const SplashPresentation& presentation,
                             std::function<void()> onDismiss, QWidget* parent = nullptr);
    ~SplashOnboardingRootView() override;

    SplashOnboardingSequence& sequence() { return *m_sequence; }
    OnboardingLocalizationController& localization() { return *m_localization; }
    // The screen shown now (the arriving one during a move).
    QWidget* currentScreenWidget() const { return m_screen; }
    // Whether the step dots show.
    bool showsStepDots() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeScreen(SplashScreen screen);
    void showScreen(SplashScreen screen, NavigationDirection direction, bool animated);
    void finishTransition();
    void startFadeOut();
    void layoutChildren();

    Dependencies m_deps;
    std::unique_ptr<OnboardingLocalizationController> m_localization;
    SplashOnboardingSequence* m_sequence = nullptr;
    QWidget* m_background = nullptr;
    QWidget* m_content = nullptr;  // holds the screens and the dots; its opacity is the content's
    QGraphicsOpacityEffect* m_contentOpacity = nullptr;
    SplashStepDots* m_dots = nullptr;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_leaving;
    QPointer<QParallelAnimationGroup> m_transition;
};
