#include "Shared/Localization/L10nCapture.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Capture" strings table.

namespace L10n {
namespace {

constexpr Entry kCaptureKind[] = {
    {"dadevoviza", QT_TRANSLATE_NOOP3("Capture", "capture-kind.dadevoviza",
         "Generic label for screenshot capture type"),
        u"Dezavovuru"},
    {"recording", QT_TRANSLATE_NOOP3("Capture", "capture-kind.recording",
         "Generic label for recording capture type"),
        u"Recording"},
};

constexpr Entry kPreferencesCapture[] = {
    {"ocrModelTestSuccessTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-success-title",
         "Alert title shown when a custom OCR endpoint test succeeds"),
        u"Connection Successful"},
    {"ocrModelTestFailedTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-failed-title",
         "Alert title shown when a custom OCR endpoint test fails"),
        u"Connection Failed"},
};

constexpr Entry kPreferencesAnnotate[] = {
    {"clipboardAsk", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-ask",
         "Annotation settings: clipboard image behaviour that asks every time"),
        u"Ask every time"},
    {"clipboardLoadAutomatically", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-load-automatically",
         "Annotation settings: clipboard image behaviour that loads the image automatically"),
        u"Load automatically"},
    {"clipboardDoNothing", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-do-nothing",
         "Annotation settings: clipboard image behaviour that ignores the clipboard"),
        u"Do nothing"},
};

constexpr Entry kAfterCapture[] = {
    {"copyFileAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.copy-file-action",
         "After-capture settings: action title"),
        u"Copy File"},
    {"saveAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.save-action",
         "After-capture settings: action title"),
        u"Save"},
    {"openAnnotateAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.open-annotate-action",
         "After-capture settings: action title"),
        u"Open Annotate Editor"},
    {"showQuickAccessDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.show-quick-access-description",
         "After-capture settings: description of the show-quick-access action"),
        u"Display overlay with quick actions"},
    {"copyFileDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.copy-file-description",
         "After-capture settings: description of the copy-file action"),
        u"Copy to clipboard automatically"},
    {"saveDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.save-description",
         "After-capture settings: description of the save action"),
        u"Save to export location"},
    {"openAnnotateDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.open-annotate-description",
         "After-capture settings: description of the open-annotate-editor action"),
        u"Open annotate editor after capture"},
};

constexpr Entry kScreenCapture[] = {
    {"permissionDenied", QT_TRANSLATE_NOOP3("Capture", "screen-capture.permission-denied",
         "Screenshot capture error: screenshot attempted without screen-recording permission"),
        u"Screen capture permission denied"},
    {"noDisplayFound", QT_TRANSLATE_NOOP3("Capture", "screen-capture.no-display-found",
         "Screenshot capture error: no display matches the screenshot target"),
        u"No display found to capture"},
    {"repeatAreaNoPreviousSelection", QT_TRANSLATE_NOOP3("Capture", "screen-capture.repeat-area-no-previous-selection",
         "Screenshot capture toast: repeat-area capture before any area was ever selected"),
        u"No previous area — select an area with Ctrl+Shift+4 first"},
    {"saveLocationPermissionRequired", QT_TRANSLATE_NOOP3("Capture", "screen-capture.save-location-permission-required",
         "Screenshot capture error: the save folder has not been granted"),
        u"Save location permission is required."},
    {"unableToCaptureSelectedArea", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unable-to-capture-selected-area",
         "Screenshot capture error: the selected area cannot be captured"),
        u"Unable to capture the selected area."},
    {"failedToCropCapturedImage", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-crop-captured-image",
         "Screenshot capture error: the captured image cannot be cropped to the selection"),
        u"Failed to crop the captured image"},
    {"noActiveWindowToCapture", QT_TRANSLATE_NOOP3("Capture", "screen-capture.no-active-window-to-capture",
         "Screenshot capture error: the active-window capture finds no window to capture"),
        u"No active window was found to capture"},
    {"webpEncodingFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.webp-encoding-failed",
         "Screenshot capture error: WebP encoding fails"),
        u"WebP encoding failed"},
    {"couldNotCreateImageDestination", QT_TRANSLATE_NOOP3("Capture", "screen-capture.could-not-create-image-destination",
         "Screenshot capture error: no image writer can be created for the file"),
        u"Could not create the image destination"},
    {"failedToWriteImageToDisk", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-write-image-to-disk",
         "Screenshot capture error: writing the image file fails"),
        u"Failed to write the image to disk"},
    {"selectionOutsideDisplayBounds", QT_TRANSLATE_NOOP3("Capture", "screen-capture.selection-outside-display-bounds",
         "Screenshot capture error: the selection lies outside the display"),
        u"The selected area is outside the display bounds"},
    {"failedToCreateImageFromFrame", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-create-image-from-frame",
         "Screenshot capture error: a captured stream frame cannot be turned into an image"),
        u"Failed to create an image from the captured frame"},
    {"cancelled", QT_TRANSLATE_NOOP3("Capture", "screen-capture.cancelled",
         "Screenshot capture error: the capture was cancelled"),
        u"Capture was cancelled"},
    {"captureFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.capture-failed",
         "Screenshot capture error: the capture fails; %@ is the lower-level reason"),
        u"Capture failed: %@", "@"},
    {"saveFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.save-failed",
         "Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason"),
        u"Failed to save screenshot: %@", "@"},
    {"couldNotCreateDirectory", QT_TRANSLATE_NOOP3("Capture", "screen-capture.could-not-create-directory",
         "Screenshot capture error: the save folder cannot be created; %@ is the file system's error description"),
        u"Could not create the save folder: %@", "@"},
    {"fileWriteVerificationFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.file-write-verification-failed",
         "Screenshot capture error: the written file is missing or empty; %@ is the file name"),
        u"File write verification failed for %@", "@"},
    {"applicationModeHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.application-mode-hint",
         "Area selection overlay hint in region mode; %@ is the key that switches to window picking"),
        u"Press %@ to select an app window", "@"},
    {"manualModeHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.manual-mode-hint",
         "Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection"),
        u"Press %@ for manual area selection", "@"},
};

constexpr Entry kOCR[] = {
    {"capturingContent", QT_TRANSLATE_NOOP3("Capture", "ocr.capturing-content",
         "Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured"),
        u"Capturing..."},
    {"extractingContent", QT_TRANSLATE_NOOP3("Capture", "ocr.extracting-content",
         "Text recognition: progress toast while text or QR content is extracted"),
        u"Extracting content..."},
    {"preparingFirstUse", QT_TRANSLATE_NOOP3("Capture", "ocr.preparing-first-use",
         "Text recognition: progress text shown in place of \"Extracting content...\" while the system is still loading its "
         "text-recognition models (first use after installation or after a system update)"),
        u"Preparing text recognition for first use. This happens once and takes about 30 seconds..."},
    {"imageConversionFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.image-conversion-failed",
         "Text recognition error: the image cannot be converted for recognition"),
        u"Failed to convert image for OCR processing"},
    {"noTextFound", QT_TRANSLATE_NOOP3("Capture", "ocr.no-text-found",
         "Text recognition error: no text in the selected area"),
        u"No text found in the selected area"},
    {"notificationCopiedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-copied-title",
         "Text recognition: system notification title after recognised text was copied"),
        u"Text has been copied"},
    {"notificationNoTextTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-no-text-title",
         "Text recognition: system notification title when no readable text is found"),
        u"No Text Detected"},
    {"notificationNoTextBody", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-no-text-body",
         "Text recognition: body of the system notification when no readable text is found"),
        u"Dezavovuru V could not find readable text in the selected area."},
    {"notificationFailedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-failed-title",
         "Text recognition: system notification title when recognition fails"),
        u"OCR Failed"},
    {"notificationFailedBody", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-failed-body",
         "Text recognition: body of the system notification when recognition fails"),
        u"Dezavovuru V could not recognize text from the selected area."},
    {"qrCodesLabel", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-codes-label",
         "Text recognition: section title put on the clipboard ahead of several QR payloads"),
        u"QR Codes"},
    {"qrTextOnlyUnsupported", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-text-only-unsupported",
         "Text recognition warning: a QR code was found whose content is not text"),
        u"QR code detected, but Dezavovuru V can only copy text-based QR content."},
    {"linkDetectedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.link-detected-title",
         "Text recognition: title of the prompt when the recognised text holds one web link"),
        u"Link detected"},
    {"openAllLinks", QT_TRANSLATE_NOOP3("Capture", "ocr.open-all-links",
         "Text recognition: button that opens all detected links"),
        u"Open All"},
    {"copyLink", QT_TRANSLATE_NOOP3("Capture", "ocr.copy-link",
         "Text recognition: tooltip of the button that copies a detected link"),
        u"Copy link"},
    {"linkCopiedToast", QT_TRANSLATE_NOOP3("Capture", "ocr.link-copied-toast",
         "Text recognition: toast after a detected link was copied"),
        u"Link copied to clipboard"},
    {"remoteErrorInvalidBaseURL", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-invalid-base-url",
         "Text recognition error: the custom endpoint URL cannot be parsed"),
        u"The custom OCR endpoint URL is invalid"},
    {"remoteErrorImageEncodingFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-image-encoding-failed",
         "Text recognition error: the image cannot be encoded for the request"),
        u"Failed to encode the image for the OCR request"},
    {"remoteErrorUnauthorized", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-unauthorized",
         "Text recognition error: the endpoint answers HTTP 401 or 403"),
        u"The custom OCR endpoint rejected the request — check the API key"},
    {"remoteErrorInvalidResponse", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-invalid-response",
         "Text recognition error: the response cannot be decoded or is empty"),
        u"The custom OCR endpoint returned an unreadable or empty response"},
};

constexpr Entry kForegroundCutout[] = {
    {"unsupportedOS", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.unsupported-os",
         "Background removal error: cutout is not available on the running system version"),
        u"Background cutout is not available on this system."},
    {"noSubjectDetected", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.no-subject-detected",
         "Background removal error: no foreground subject found"),
        u"No foreground subject was detected in the selected area."},
    {"noSubjectDetectedTryTighterArea", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.no-subject-detected-try-tighter-area",
         "Background removal toast: no subject found, the user should select a tighter area"),
        u"No subject detected. Try selecting a tighter area around the subject."},
    {"imageConversionFailed", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.image-conversion-failed",
         "Background removal error: the cutout result cannot be turned back into an image"),
        u"Unable to convert cutout result to image."},
    {"unableToProcessImageTryAgain", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.unable-to-process-image-try-again",
         "Background removal toast: processing the cutout image fails"),
        u"Unable to process the cutout image. Please try again."},
    {"genericFailure", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.generic-failure",
         "Background removal toast: cutout fails for any other reason"),
        u"Background cutout failed. Please try again."},
};

constexpr Entry kCaptureStorage[] = {
    {"empty", QT_TRANSLATE_NOOP3("Capture", "capture-storage.empty",
         "Capture storage: label shown when the capture storage is empty"),
        u"Empty"},
};

constexpr Entry kScrollingCapture[] = {
    {"toastSessionAlreadyActive", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.toast-session-already-active",
         "Scrolling capture toast: a scrolling capture is started while another one runs"),
        u"A scrolling capture session is already active."},
};

constexpr Entry kScrollingCaptureStatus[] = {
    {"autoScrollNeedsAccessibility", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture-status.auto-scroll-needs-accessibility",
         "Status shown when auto-scroll cannot start because Accessibility permission is missing"),
        u"Auto Scroll needs accessibility support. Turn on assistive technologies in the system settings."},
};

constexpr Area kAreas[] = {
    {"CaptureKind", "capture-kind.", "Capture", kCaptureKind},
    {"PreferencesCapture", "preferences-capture.", "Capture", kPreferencesCapture},
    {"PreferencesAnnotate", "preferences-capture.", "Capture", kPreferencesAnnotate},
    {"AfterCapture", "after-capture.", "Capture", kAfterCapture},
    {"ScreenCapture", "screen-capture.", "Capture", kScreenCapture},
    {"OCR", "ocr.", "Capture", kOCR},
    {"ForegroundCutout", "foreground-cutout.", "Capture", kForegroundCutout},
    {"CaptureStorage", "capture-storage.", "Capture", kCaptureStorage},
    {"ScrollingCapture", "scrolling-capture.", "Capture", kScrollingCapture},
    {"ScrollingCaptureStatus", "scrolling-capture-status.", "Capture", kScrollingCaptureStatus},
};

} // namespace

std::span<const Area> tables::capture()
{
    return kAreas;
}

DZ_L10N_TEXT(CaptureKind, kCaptureKind, dadevoviza)
DZ_L10N_TEXT(CaptureKind, kCaptureKind, recording)

DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelTestSuccessTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelTestFailedTitle)

DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardAsk)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardLoadAutomatically)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardDoNothing)

DZ_L10N_TEXT(AfterCapture, kAfterCapture, copyFileAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, saveAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, openAnnotateAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, showQuickAccessDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, copyFileDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, saveDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, openAnnotateDescription)

DZ_L10N_TEXT(ScreenCapture, kScreenCapture, permissionDenied)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, noDisplayFound)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, repeatAreaNoPreviousSelection)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, saveLocationPermissionRequired)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, unableToCaptureSelectedArea)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToCropCapturedImage)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, noActiveWindowToCapture)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, webpEncodingFailed)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, couldNotCreateImageDestination)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToWriteImageToDisk)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, selectionOutsideDisplayBounds)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToCreateImageFromFrame)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, cancelled)
QString ScreenCapture::captureFailed(const QString& reason) { DZ_L10N_FORMAT(kScreenCapture, captureFailed, reason); }
QString ScreenCapture::saveFailed(const QString& reason) { DZ_L10N_FORMAT(kScreenCapture, saveFailed, reason); }
QString ScreenCapture::couldNotCreateDirectory(const QString& reason)
{
    DZ_L10N_FORMAT(kScreenCapture, couldNotCreateDirectory, reason);
}
QString ScreenCapture::fileWriteVerificationFailed(const QString& fileName)
{
    DZ_L10N_FORMAT(kScreenCapture, fileWriteVerificationFailed, fileName);
}
QString ScreenCapture::applicationModeHint(const QString& shortcut)
{
    DZ_L10N_FORMAT(kScreenCapture, applicationModeHint, shortcut);
}
QString ScreenCapture::manualModeHint(const QString& shortcut) { DZ_L10N_FORMAT(kScreenCapture, manualModeHint, shortcut); }

DZ_L10N_TEXT(OCR, kOCR, capturingContent)
DZ_L10N_TEXT(OCR, kOCR, extractingContent)
DZ_L10N_TEXT(OCR, kOCR, preparingFirstUse)
DZ_L10N_TEXT(OCR, kOCR, imageConversionFailed)
DZ_L10N_TEXT(OCR, kOCR, noTextFound)
DZ_L10N_TEXT(OCR, kOCR, notificationCopiedTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationNoTextTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationNoTextBody)
DZ_L10N_TEXT(OCR, kOCR, notificationFailedTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationFailedBody)
DZ_L10N_TEXT(OCR, kOCR, qrCodesLabel)
DZ_L10N_TEXT(OCR, kOCR, qrTextOnlyUnsupported)
DZ_L10N_TEXT(OCR, kOCR, linkDetectedTitle)
DZ_L10N_TEXT(OCR, kOCR, openAllLinks)
DZ_L10N_TEXT(OCR, kOCR, copyLink)
DZ_L10N_TEXT(OCR, kOCR, linkCopiedToast)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorInvalidBaseURL)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorImageEncodingFailed)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorUnauthorized)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorInvalidResponse)

DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, unsupportedOS)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, noSubjectDetected)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, noSubjectDetectedTryTighterArea)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, imageConversionFailed)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, unableToProcessImageTryAgain)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, genericFailure)

DZ_L10N_TEXT(CaptureStorage, kCaptureStorage, empty)

DZ_L10N_TEXT(ScrollingCapture, kScrollingCapture, toastSessionAlreadyActive)
DZ_L10N_TEXT(ScrollingCaptureStatus, kScrollingCaptureStatus, autoScrollNeedsAccessibility)

} // namespace L10n
