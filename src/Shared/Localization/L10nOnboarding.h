#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Onboarding" strings table, defined in Tables/OnboardingTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The first-run splash screen.
namespace Splash {
QString welcomeTitle();
QString welcomeSubtitle();
QString pressEnter();
QString doNotShowAgain();
} // namespace Splash

// The onboarding window: permissions, shortcuts and the completion screen.
namespace Onboarding {
QString welcomeSubtitle();
QString screenRecording();
QString saveFolder();
QString microphone();
QString accessibility();
QString requiredForCaptures();
QString optionalForVoiceRecording();
QString optionalForGlobalShortcuts();
QString grantAccess();
QString refreshStatus();
QString unavailable();
QString buildIdentityNeedsAttention();
QString screenRecordingIdentityBlocked();
QString relaunchToActivateDescription();
QString relaunchToActivateAction();
QString recordingSection();
QString guideStep1();
QString guideStep2();
QString guideStep3();
QString getStarted();
QString completionAreaCaptureTitle();
QString completionAreaCaptureDetail();
QString completionScreenRecordingTitle();
QString completionScreenRecordingDetail();
QString completionOcrTitle();
QString completionOcrDetail();
QString completionMenubarHubTitle();
QString completionMenubarHubDetail();
} // namespace Onboarding

} // namespace L10n
