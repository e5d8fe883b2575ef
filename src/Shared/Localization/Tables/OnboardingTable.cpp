#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/Splash.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Onboarding" strings table.

namespace L10n {
namespace {

constexpr Entry kSplash[] = {
    {"welcomeTitle", QT_TRANSLATE_NOOP3("Onboarding", "splash.welcome-title",
         "First-run splash screen: welcome title, also shown by the onboarding window"),
        u"Welcome to Dezavovuru V"},
    {"welcomeSubtitle", QT_TRANSLATE_NOOP3("Onboarding", "splash.welcome-subtitle",
         "First-run splash screen: subtitle under the welcome title"),
        u"Dezavovuru & recording, simplified."},
    {"pressEnter", QT_TRANSLATE_NOOP3("Onboarding", "splash.press-enter",
         "First-run splash screen: hint on the splash screen and on the onboarding's completion screen"),
        u"Press Enter ↵"},
    {"doNotShowAgain", QT_TRANSLATE_NOOP3("Onboarding", "splash.do-not-show-again",
         "First-run splash screen: checkbox on the splash screen"),
        u"Do not show again"},
};

constexpr Entry kOnboarding[] = {
    {"welcomeSubtitle", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.welcome.subtitle",
         "Onboarding window: subtitle of the welcome screen"),
        u"A powerful screenshot & screen recording app for Linux"},
    {"screenRecording", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.screen-recording",
         "Onboarding window: names of the permission rows"),
        u"Screen Recording"},
    {"saveFolder", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.save-folder",
         "Onboarding window: names of the permission rows"),
        u"Save Folder"},
    {"microphone", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.microphone",
         "Onboarding window: names of the permission rows"),
        u"Microphone"},
    {"accessibility", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.accessibility",
         "Onboarding window: names of the permission rows"),
        u"Accessibility"},
    {"requiredForCaptures", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.required-for-captures",
         "Onboarding window: describes the permissions that screenshots and recordings need"),
        u"Required for screenshots and recordings"},
    {"optionalForVoiceRecording", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.optional-voice-recording",
         "Onboarding window: describes the microphone permission as optional"),
        u"Optional for voice recording"},
    {"optionalForGlobalShortcuts", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.optional-global-shortcuts",
         "Onboarding window: describes the accessibility permission as optional"),
        u"Optional for element capture"},
    {"grantAccess", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.grant-access",
         "Onboarding window: grants a permission or folder access"),
        u"Grant Access"},
    {"refreshStatus", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.refresh-status",
         "Onboarding window: checks the permission and install-health status again"),
        u"Refresh Status"},
    {"unavailable", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.unavailable",
         "Onboarding window: badge of a permission that cannot be used because of the install-health state"),
        u"Unavailable"},
    {"buildIdentityNeedsAttention", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.identity-attention",
         "Onboarding window: warning title when install-health issues block the permissions"),
        u"Build Identity Needs Attention"},
    {"screenRecordingIdentityBlocked", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.identity-blocked-description",
         "Onboarding window: the screen recording permission is granted but unusable until those issues are fixed"),
        u"Granted in the system settings, but this build cannot use the permission until the identity issues below are fixed."},
    {"relaunchToActivateDescription", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.relaunch-description",
         "Onboarding window: screen recording was granted and takes effect only after a relaunch"),
        u"Enabled in the system settings. Relaunch Dezavovuru V to start capturing."},
    {"relaunchToActivateAction", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.permissions.relaunch-action",
         "Onboarding window: button that relaunches the application so that screen recording takes effect"),
        u"Relaunch"},
    {"recordingSection", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.shortcuts.section-recording",
         "Onboarding window: title of the group of recording shortcuts"),
        u"Recording"},
    {"guideStep1", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.shortcuts.guide-step-1",
         "Onboarding window: the three steps of the guide that resolves clashes with the system's screenshot shortcuts"),
        u"Open the system settings → Keyboard → Shortcuts"},
    {"guideStep2", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.shortcuts.guide-step-2",
         "Onboarding window: the three steps of the guide that resolves clashes with the system's screenshot shortcuts"),
        u"Select the screenshot shortcuts"},
    {"guideStep3", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.shortcuts.guide-step-3",
         "Onboarding window: the three steps of the guide that resolves clashes with the system's screenshot shortcuts"),
        u"Turn off the system screenshot shortcuts that overlap with the Dezavovuru V shortcuts you want to keep on"},
    {"getStarted", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.get-started",
         "Onboarding window: the primary action of the completion screen"),
        u"Get Started"},
    {"completionAreaCaptureTitle", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.area-capture-title",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Area Capture"},
    {"completionAreaCaptureDetail", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.area-capture-detail",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Freeze, crop, and drop straight into Annotate or copy."},
    {"completionScreenRecordingTitle", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.screen-recording-title",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Screen Recording"},
    {"completionScreenRecordingDetail", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.screen-recording-detail",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Capture mic, system audio, and clicks. Export MP4 or GIF."},
    {"completionOcrTitle", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.ocr-title",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Text Grab (OCR)"},
    {"completionOcrDetail", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.ocr-detail",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Extract text on-device to the clipboard."},
    {"completionMenubarHubTitle", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.menubar-hub-title",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Tray Hub"},
    {"completionMenubarHubDetail", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.menubar-hub-detail",
         "Onboarding window: title and detail of its four capability cards (area capture, screen recording, text "
         "recognition, menu-bar hub)"),
        u"Access recent captures, history, hotkeys, and preferences."},
    {"completionNoTrayDetail", QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.no-tray-detail",
         "Onboarding window: detail of the menu-bar hub card on a desktop without a tray"),
        u"This desktop has no tray: start captures with the keys or commands shown here; bind a command to a key in the desktop's own keyboard settings."},
};

constexpr Area kOnboardingAreas[] = {
    {"Splash", "splash.", "Onboarding", kSplash},
    {"Onboarding", "onboarding.", "Onboarding", kOnboarding},
};

} // namespace

std::span<const Area> tables::onboarding()
{
    return kOnboardingAreas;
}

DZ_L10N_TEXT(Splash, kSplash, welcomeTitle)
DZ_L10N_TEXT(Splash, kSplash, welcomeSubtitle)
DZ_L10N_TEXT(Splash, kSplash, pressEnter)
DZ_L10N_TEXT(Splash, kSplash, doNotShowAgain)

DZ_L10N_TEXT(Onboarding, kOnboarding, welcomeSubtitle)
DZ_L10N_TEXT(Onboarding, kOnboarding, screenRecording)
DZ_L10N_TEXT(Onboarding, kOnboarding, saveFolder)
DZ_L10N_TEXT(Onboarding, kOnboarding, microphone)
DZ_L10N_TEXT(Onboarding, kOnboarding, accessibility)
DZ_L10N_TEXT(Onboarding, kOnboarding, requiredForCaptures)
DZ_L10N_TEXT(Onboarding, kOnboarding, optionalForVoiceRecording)
DZ_L10N_TEXT(Onboarding, kOnboarding, optionalForGlobalShortcuts)
DZ_L10N_TEXT(Onboarding, kOnboarding, grantAccess)
DZ_L10N_TEXT(Onboarding, kOnboarding, refreshStatus)
DZ_L10N_TEXT(Onboarding, kOnboarding, unavailable)
DZ_L10N_TEXT(Onboarding, kOnboarding, buildIdentityNeedsAttention)
DZ_L10N_TEXT(Onboarding, kOnboarding, screenRecordingIdentityBlocked)
DZ_L10N_TEXT(Onboarding, kOnboarding, relaunchToActivateDescription)
DZ_L10N_TEXT(Onboarding, kOnboarding, relaunchToActivateAction)
DZ_L10N_TEXT(Onboarding, kOnboarding, recordingSection)
DZ_L10N_TEXT(Onboarding, kOnboarding, guideStep1)
DZ_L10N_TEXT(Onboarding, kOnboarding, guideStep2)
DZ_L10N_TEXT(Onboarding, kOnboarding, guideStep3)
DZ_L10N_TEXT(Onboarding, kOnboarding, getStarted)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionAreaCaptureTitle)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionAreaCaptureDetail)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionScreenRecordingTitle)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionScreenRecordingDetail)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionOcrTitle)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionOcrDetail)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionMenubarHubTitle)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionMenubarHubDetail)
DZ_L10N_TEXT(Onboarding, kOnboarding, completionNoTrayDetail)

} // namespace L10n
