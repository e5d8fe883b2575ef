#pragma once

#include "Shared/Localization/L10nCore.h"

// The onboarding window: permissions, shortcuts and the completion screen.
// Defined in Tables/OnboardingTable.cpp, the "Onboarding" strings table.
namespace L10n::Onboarding {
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
QString completionNoTrayDetail();
} // namespace L10n::Onboarding
