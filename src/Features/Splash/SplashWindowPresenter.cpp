#include "Features/Splash/SplashWindowPresenter.h"

#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Splash/SplashWindow.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QRect>
#include <QWindow>

using namespace Qt::StringLiterals;

SplashSkip splashSkip(bool forceOnboarding, SplashScreen initialScreen, const UserDefaults& defaults)
{
    if (initialScreen != SplashScreen::splash || forceOnboarding)
        return SplashSkip::none;
    const bool completed = OnboardingFlags::isSet(defaults, OnboardingSettingKeys::completed);
    if (completed && OnboardingFlags::isSet(defaults, OnboardingSettingKeys::splashSkipOnceAfterRelaunch))
        return SplashSkip::onceAfterOnboardingRelaunch;
    if (completed && OnboardingFlags::isSet(defaults, OnboardingSettingKeys::splashSkipped))
        return SplashSkip::byUserPreference;
    return SplashSkip::none;
}

SplashWindowPresenter::SplashWindowPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
}

SplashWindowPresenter::~SplashWindowPresenter()
{
    delete m_window.data();
}

SplashWindow* SplashWindowPresenter::splashWindow() const
{
    return m_window.data();
}

void SplashWindowPresenter::showConfigurationAccess()
{
    showWindow(false, SplashScreen::configAccess, QList<SplashScreen> {SplashScreen::configAccess});
}

void SplashWindowPresenter::showWindow(bool forceOnboarding, SplashScreen initialScreen,
                                       std::optional<QList<SplashScreen>> onboardingSteps)
{
    const std::optional<QRect> screen = m_d.mainScreenFrame ? m_d.mainScreenFrame() : std::nullopt;
    if (!screen) {
        m_d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ui, u"Splash skipped because main screen is unavailable"_s);
        return;
    }
    switch (splashSkip(forceOnboarding, initialScreen, m_d.defaults)) {
    case SplashSkip::onceAfterOnboardingRelaunch:
        m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Splash skipped once after onboarding relaunch"_s);
        m_d.defaults.remove(OnboardingSettingKeys::splashSkipOnceAfterRelaunch);
        return;
    case SplashSkip::byUserPreference:
        m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Splash skipped by user preference"_s);
        return;
    case SplashSkip::none:
        break;
    }
    // One window at a time: the open one goes before the new one comes.
    if (m_window)
        m_window->close();
    m_d.activation.setPolicy(ActivationPolicy::regular);

    auto* window = new SplashWindow(*screen);
    connect(window, &SplashWindow::willClose, this, [this, window] { windowWillClose(window); });
    m_window = window;

    const SplashPresentation presentation {
        .needsOnboarding = forceOnboarding || !OnboardingFlowView::hasCompletedOnboarding(m_d.defaults),
        .initialScreen = initialScreen,
        .onboardingSteps = std::move(onboardingSteps),
    };
    m_d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Splash window presenting"_s,
                   {{u"forceOnboarding"_s, forceOnboarding},
                    {u"needsOnboarding"_s, presentation.needsOnboarding},
                    {u"initialScreen"_s, splashScreenName(initialScreen).toString()}});

    QPointer<SplashWindowPresenter> self(this);
    if (m_d.content)
        window->attachContent(m_d.content(presentation, [self] {
            if (self)
                self->dismiss();
        }));
    window->show();
    window->raise();
    window->activateWindow();
    m_d.scheduler.after(kFadeInDelay, [this] { animateIn(); }, this);
}

void SplashWindowPresenter::animateIn()
{
    if (!m_window)
        return;
    startFade(m_window.data(), 1.0, kFadeInDuration, QEasingCurve::OutCubic);
}

void SplashWindowPresenter::dismiss()
{
    if (!m_window)
        return;
    m_d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Splash window dismiss requested"_s);
    SplashWindow* window = m_window.data();
    QVariantAnimation* fade = startFade(window, 0.0, kFadeOutDuration, QEasingCurve::InCubic);
    QPointer<SplashWindowPresenter> self(this);
    connect(fade, &QPropertyAnimation::finished, window, [self, window] {
        window->hide();
        window->close();
        if (!self)
            return;
        if (self->m_window == window)
            self->m_window = nullptr;
        self->revertActivationPolicy(window);
        self->m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Splash window dismissed"_s);
    });
}

QVariantAnimation* SplashWindowPresenter::startFade(SplashWindow* window, double opacity, std::chrono::milliseconds duration,
                                                     QEasingCurve::Type curve)
{
    // A fade still running (the fade-in when the content ends early) gives way to the new one.
    if (m_fade)
        m_fade->stop();
    auto* fade = WindowOpacity::animation(window, window);
    fade->setDuration(int(duration.count()));
    fade->setEndValue(opacity);
    fade->setEasingCurve(curve);
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return fade;
}

void SplashWindowPresenter::windowWillClose(SplashWindow* window)
{
    if (m_window == window)
        m_window = nullptr;
    revertActivationPolicy(window);
    m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Splash window closed"_s);
    // Closing only hides the window; it goes once the close has been handled.
    window->deleteLater();
}

void SplashWindowPresenter::revertActivationPolicy(const SplashWindow* excluding)
{
    const QList<QWindow*> windows = m_d.windows ? m_d.windows() : QGuiApplication::topLevelWindows();
    revertActivationPolicyToAccessoryIfNeeded(excluding ? excluding->windowHandle() : nullptr, m_d.defaults, m_d.activation,
                                              m_d.logger, windows);
}
