#pragma once

#include <QList>
#include <QStringView>

// The screens of the splash window, in the order the onboarding walks them.
enum class SplashScreen { splash, language, permissions, configAccess, shortcuts, diagnostics, completion };

// The case's name as logs print it ("configAccess").
QStringView splashScreenName(SplashScreen screen);

// The screens the step dots count when the caller gives none: every screen but the splash.
const QList<SplashScreen>& defaultOnboardingSteps();
