#pragma once

#include <functional>

class OnboardingStepContainer;
class QAbstractButton;
class QShortcut;
class QWidget;

// Makes Return without modifiers click `button` while the focus is in `screen` or one of its
// children and the button is enabled. The shortcut belongs to `screen`.
QShortcut* answerReturn(QWidget* screen, QAbstractButton* button);

// Fills `step` with the onboarding step frame around `column` (a back button only with `onBack`).
OnboardingStepContainer* hostInStepContainer(QWidget* step, QWidget* column, std::function<void()> onBack);
