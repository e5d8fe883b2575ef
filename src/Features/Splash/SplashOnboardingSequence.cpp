#include "Features/Splash/SplashOnboardingSequence.h"

#include "Features/Onboarding/OnboardingFlags.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Localization/AppLanguageManager.h"

#include <QPointer>

using namespace Qt::StringLiterals;

SplashOnboardingSequence::SplashOnboardingSequence(Dependencies dependencies, Start start, std::function<void()> onDismiss,
                                                   QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_needsOnboarding(start.needsOnboarding)
    , m_steps(start.onboardingSteps.value_or(defaultOnboardingSteps()))
    , m_onDismiss(std::move(onDismiss))
    , m_current(start.initialScreen)
{
}

int SplashOnboardingSequence::currentStepIndex() const
{
    const qsizetype index = m_steps.indexOf(m_current);
    return index < 0 ? 0 : int(index);
}

void SplashOnboardingSequence::splashContinue(bool skipSplash)
{
    if (skipSplash)
        m_deps.defaults.set(OnboardingSettingKeys::splashSkipped, true);
    if (m_needsOnboarding)
        navigateForward(SplashScreen::language);
    else
        dismiss();
}

void SplashOnboardingSequence::configAccessContinue()
{
    if (m_needsOnboarding)
        navigateForward(SplashScreen::shortcuts);
    else
        dismiss();
}

void SplashOnboardingSequence::shortcutsAccept()
{
    if (m_deps.enableShortcuts)
        m_deps.enableShortcuts();
    navigateForward(SplashScreen::diagnostics);
}

void SplashOnboardingSequence::complete()
{
    if (m_completing)
        return;
    m_completing = true;
    m_deps.defaults.set(OnboardingSettingKeys::completed, true);
    // Asked of the onboarding's own choice before committing it changes what the manager holds.
    const bool relaunchNeeded = m_deps.language.requiresRelaunchOnCompletion && m_deps.language.requiresRelaunchOnCompletion();
    if (m_deps.language.commitLanguageSelection)
        m_deps.language.commitLanguageSelection();
    if (relaunchNeeded) {
        m_deps.defaults.set(OnboardingSettingKeys::splashSkipOnceAfterRelaunch, true);
        fadeOut([this] { relaunch(); });
    } else {
        fadeOut([this] { m_onDismiss(); });
    }
}

void SplashOnboardingSequence::relaunch()
{
    std::expected<void, AppRelaunchError> result = m_deps.language.relaunchApplication
        ? m_deps.language.relaunchApplication()
        : std::unexpected(AppRelaunchError{u"No relauncher"_s});
    if (result)
        return;
    m_completing = false;
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ui, u"Onboarding relaunch failed"_s,
                      {{u"error"_s, result.error().description()}});
    m_onDismiss();
}

void SplashOnboardingSequence::navigateForward(SplashScreen screen)
{
    move(screen, NavigationDirection::forward);
}

void SplashOnboardingSequence::navigateBackward(SplashScreen screen)
{
    move(screen, NavigationDirection::backward);
}

void SplashOnboardingSequence::move(SplashScreen screen, NavigationDirection direction)
{
    m_direction = direction;
    m_current = screen;
    emit screenChanged(screen, direction);
}

void SplashOnboardingSequence::dismiss()
{
    fadeOut([this] { m_onDismiss(); });
}

void SplashOnboardingSequence::fadeOut(std::function<void()> completion)
{
    m_fadingOut = true;
    emit fadeOutStarted();
    m_deps.scheduler.after(kFadeOutCompletionDelay, std::move(completion), this);
}
