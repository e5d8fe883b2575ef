#pragma once

#include "Shared/Localization/L10nCore.h"

// The first-run splash screen.
// Defined in Tables/OnboardingTable.cpp, the "Onboarding" strings table.
namespace L10n::Splash {
QString welcomeTitle();
QString welcomeSubtitle();
QString pressEnter();
QString doNotShowAgain();
} // namespace L10n::Splash
