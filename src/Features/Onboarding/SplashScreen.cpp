#include "Features/Onboarding/SplashScreen.h"

QStringView splashScreenName(SplashScreen screen)
{
    switch (screen) {
    case SplashScreen::splash: return u"splash";
    case SplashScreen::language: return u"language";
    case SplashScreen::permissions: return u"permissions";
    case SplashScreen::configAccess: return u"configAccess";
    case SplashScreen::shortcuts: return u"shortcuts";
    case SplashScreen::diagnostics: return u"diagnostics";
    case SplashScreen::completion: return u"completion";
    }
    return u"splash";
}

const QList<SplashScreen>& defaultOnboardingSteps()
{
    static const QList<SplashScreen> steps {SplashScreen::language, SplashScreen::permissions, SplashScreen::configAccess,
                                            SplashScreen::shortcuts, SplashScreen::diagnostics, SplashScreen::completion};
    return steps;
}
