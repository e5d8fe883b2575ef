#pragma once

#include "Features/Onboarding/SplashScreen.h"

#include <QList>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

class ApplicationActivation;
class DelayScheduler;
class DiagnosticLogger;
class QRect;
class QVariantAnimation;
class QWidget;
class QWindow;
class SplashWindow;
class UserDefaults;

// Why a splash presentation shows nothing, from the onboarding flags; only a splash screen that
// is not forced is ever skipped.
enum class SplashSkip { none, onceAfterOnboardingRelaunch, byUserPreference };
SplashSkip splashSkip(bool forceOnboarding, SplashScreen initialScreen, const UserDefaults& defaults);

// What the window's content starts with.
struct SplashPresentation {
    bool needsOnboarding = true;
    SplashScreen initialScreen = SplashScreen::splash;
    std::optional<QList<SplashScreen>> onboardingSteps = std::nullopt;  // none: the default list
};

// Owns the splash window while one is open: applies the skip rules, gives the program its
// task-bar entry while the window is open, fades the window in and out, and closes it when its
// content asks. One window at a time: a second presentation closes the open one first. GUI thread.
class SplashWindowPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFadeInDelay {100};
    static constexpr std::chrono::milliseconds kFadeInDuration {500};
    static constexpr std::chrono::milliseconds kFadeOutDuration {400};

    // The window's content for a presentation; `onDismiss` asks for the fade-out and close.
    using ContentFactory = std::function<QWidget*(const SplashPresentation&, std::function<void()> onDismiss)>;

    struct Dependencies {
        UserDefaults& defaults;  // the onboarding flags, GeneralSettingKeys::showDockIcon
        ApplicationActivation& activation;
        DiagnosticLogger& logger;
        DelayScheduler& scheduler;
        ContentFactory content;
        // The available geometry of the main screen; none: no screen.
        std::function<std::optional<QRect>()> mainScreenFrame;
        // The program's windows; empty: every top-level window.
        std::function<QList<QWindow*>()> windows = {};
    };

    explicit SplashWindowPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~SplashWindowPresenter() override;

    // Only the configuration-folder step, closing the window when it is done.
    void showConfigurationAccess();
    // The general entry: any initial screen, any step list (none: the default one).
    void showWindow(bool forceOnboarding, SplashScreen initialScreen,
                    std::optional<QList<SplashScreen>> onboardingSteps = std::nullopt);
    // Fades the window out and closes it; nothing when none is open.
    void dismiss();

    SplashWindow* splashWindow() const;

private:
    void animateIn();
    void windowWillClose(SplashWindow* window);
    void revertActivationPolicy(const SplashWindow* excluding);
    QVariantAnimation* startFade(SplashWindow* window, double opacity, std::chrono::milliseconds duration,
                                  QEasingCurve::Type curve);

    Dependencies m_d;
    QPointer<SplashWindow> m_window;
    QPointer<QVariantAnimation> m_fade;
};
