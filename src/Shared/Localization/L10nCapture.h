#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Capture" strings table, defined in Tables/CaptureTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The two kinds of capture.
namespace CaptureKind {
QString dadevoviza();
QString recording();
} // namespace CaptureKind

// The capture settings pane.
namespace PreferencesCapture {
QString appWindowsSection();
QString desktopSection();
QString dadevovizaFormatSection();
QString dadevovizaPresetSection();
QString scrollingCaptureSection();
QString outputNamingSection();
QString recordingFormatSection();
QString recordingQualitySection();
QString recordingBehaviorSection();
QString recordingControlsSection();
QString mouseHighlightSection();
QString keystrokeOverlaySection();
QString audioSection();
QString afterCaptureSection();
QString includeInDadevovizasTitle();
QString includeInDadevovizasDescription();
QString includeInRecordingsTitle();
QString includeInRecordingsDescription();
QString hideDesktopIconsTitle();
QString hideDesktopIconsDescription();
QString hideDesktopWidgetsTitle();
QString hideDesktopWidgetsDescription();
QString showSelectionAreaOverlayTitle();
QString showSelectionAreaOverlayDescription();
QString autoDetectWindowUnderCursorTitle();
QString autoDetectWindowUnderCursorDescription();
QString autoDetectElementUnderCursorTitle();
QString autoDetectElementUnderCursorDescription();
QString reverseMagnifierZoomDirectionTitle();
QString reverseMagnifierZoomDirectionDescription();
QString showMagnifierByDefaultTitle();
QString showMagnifierByDefaultDescription();
QString showMagnifierColorPanelTitle();
QString showMagnifierColorPanelDescription();
QString overlaySection();
QString magnifierZoomSection();
QString showCursorTitle();
QString showCursorDescription();
QString includeWindowShadowTitle();
QString includeWindowShadowDescription();
QString freezeAreaTitle();
QString freezeAreaDescription();
QString livePassthroughTitle();
QString livePassthroughDescription();
QString livePassthroughPermissionHint();
QString recordingShowCursorDescription();
QString recordingDimNonSelectedAreaTitle();
QString recordingDimNonSelectedAreaDescription();
QString imageFormatTitle();
QString imageFormatDescription();
QString webpWarning();
QString jpegCutoutNote();
QString defaultPresetTitle();
QString defaultPresetDescription();
QString showSessionHintsTitle();
QString showSessionHintsDescription();
QString scrollingCaptureInfo();
QString dadevovizaTemplateTitle();
QString dadevovizaTemplateDescription();
QString recordingTemplateTitle();
QString recordingTemplateDescription();
QString availableTokens();
QString resetNamingDefaults();
QString videoFormatTitle();
QString videoFormatDescription();
QString frameRateTitle();
QString frameRateDescription();
QString qualityTitle();
QString qualityDescription();
QString rememberLastAreaTitle();
QString rememberLastAreaDescription();
QString hoverBarVisibleTitle();
QString hoverBarVisibleDescription();
QString menuBarTimeTitle();
QString menuBarTimeDescription();
QString highlightSizeTitle();
QString animationDurationTitle();
QString rippleCountTitle();
QString rippleCountDescription();
QString highlightColorTitle();
QString highlightColorDescription();
QString opacityTitle();
QString fontSizeTitle();
QString positionTitle();
QString positionDescription();
QString displayDurationTitle();
QString systemAudioTitle();
QString systemAudioDescription();
QString microphoneDescription();
QString microphoneInputTitle();
QString microphoneInputDescription();
QString removeBackground();
QString autoCropSubjectTitle();
QString autoCropSubjectDescription();
QString ocrTab();
QString ocrNotificationsSection();
QString ocrTextActionsSection();
QString ocrNotificationAllowHint();
QString ocrNotificationAllowAction();
QString ocrNotificationDeniedHint();
QString ocrSuccessNotificationTitle();
QString ocrSuccessNotificationDescription();
QString ocrLinkDetectionTitle();
QString ocrLinkDetectionDescription();
QString ocrModelSection();
QString ocrModelBuiltinTitle();
QString ocrModelBuiltinDescription();
QString ocrModelDefaultBadge();
QString ocrModelCustomBadge();
QString ocrModelRemove();
QString ocrModelRemoveCustomTitle();
QString ocrModelAddCustom();
QString ocrModelEdit();
QString ocrModelTestConnection();
QString ocrModelTestSuccessTitle();
QString ocrModelTestFailedTitle();
QString ocrModelSheetAddTitle();
QString ocrModelSheetEditTitle();
QString ocrModelSheetDescription();
QString ocrModelSheetName();
QString ocrModelSheetBaseURL();
QString ocrModelSheetModelIdentifier();
QString ocrModelSheetAPIKey();
QString ocrModelSheetAPIKeyKeepHint();
QString ocrModelSheetPrompt();
QString dadevovizaPreview(const QString& fileName);
QString recordingPreview(const QString& fileName);
QString highlightSizeDescription(qint64 pixels);
QString animationDurationDescription(const QString& seconds);
QString opacityDescription(qint64 percent);
QString fontSizeDescription(qint64 points);
QString displayDurationDescription(const QString& seconds);
QString ocrModelTestSuccessLatency(qint64 milliseconds);
QString ocrModelRemoveCustomMessage(const QString& modelName);
} // namespace PreferencesCapture

// The annotation settings pane.
namespace PreferencesAnnotate {
QString behaviorSection();
QString defaultToolTitle();
QString defaultToolDescription();
QString rememberLastToolTitle();
QString rememberLastToolDescription();
QString quickPropertiesSyncTitle();
QString quickPropertiesSyncDescription();
QString combineSaveAsEditTitle();
QString combineSaveAsEditDescription();
QString clipboardTitle();
QString clipboardDescription();
QString clipboardAsk();
QString clipboardLoadAutomatically();
QString clipboardDoNothing();
QString closeAfterDragTitle();
QString closeAfterDragDescription();
QString bringForwardAfterDragTitle();
QString bringForwardAfterDragDescription();
} // namespace PreferencesAnnotate

// The after-capture actions of the after-capture settings.
namespace AfterCapture {
QString copyFileAction();
QString saveAction();
QString openAnnotateAction();
QString showQuickAccessDescription();
QString copyFileDescription();
QString saveDescription();
QString openAnnotateDescription();
QString accessibilityLabel(const QString& action, const QString& captureKind);
} // namespace AfterCapture

// Errors and toasts of screenshot capture and saving.
namespace ScreenCapture {
QString permissionDenied();
QString noDisplayFound();
// The area capture shortcut as the key caps name it ("Ctrl+Shift+A").
QString repeatAreaNoPreviousSelection(const QString& shortcut);
// The tray menu entry that selects an area, used while no area shortcut is set.
QString repeatAreaNoPreviousSelectionFromMenu(const QString& menuEntry);
QString saveLocationPermissionRequired();
QString unableToCaptureSelectedArea();
QString failedToCropCapturedImage();
QString noActiveWindowToCapture();
QString webpEncodingFailed();
QString couldNotCreateImageDestination();
QString failedToWriteImageToDisk();
QString selectionOutsideDisplayBounds();
QString failedToCreateImageFromFrame();
QString cancelled();
QString captureFailed(const QString& reason);
QString saveFailed(const QString& reason);
// A screenshot that could not be saved: the notification's title, and what became of the picture.
QString unsavedCaptureTitle();
QString unsavedCaptureKeptAsTemporaryFile(const QString& reason, const QString& fileName);
QString unsavedCaptureKeptAndCopied(const QString& reason, const QString& fileName);
QString unsavedCaptureCopiedToClipboard(const QString& reason);
QString couldNotCreateDirectory(const QString& reason);
QString fileWriteVerificationFailed(const QString& fileName);
QString applicationModeHint(const QString& shortcut);
QString manualModeHint(const QString& shortcut);
} // namespace ScreenCapture

// The selection magnifier's panel lines.
namespace CaptureMagnifier {
QString colorValueCopied();
QString detectUIElementsHint();
QString detectWindowsHint();
QString copyColorValueHint(const QString& shortcut);
QString switchColorFormatHint(const QString& shortcut);
} // namespace CaptureMagnifier

// The tabs of the capture mode bar over the frozen screens.
namespace CaptureModeBar {
QString dadevoviza();
QString scrollshot();
QString recordScreen();
QString imageToText();
} // namespace CaptureModeBar

// Text recognition, QR reading and the custom recognition endpoint.
namespace OCR {
QString capturingContent();
QString extractingContent();
QString preparingFirstUse();
QString imageConversionFailed();
QString noTextFound();
QString clipboardWriteFailed();
QString notificationCopiedTitle();
QString notificationNoTextTitle();
QString notificationNoTextBody();
QString notificationFailedTitle();
QString notificationFailedBody();
QString qrCodesLabel();
QString qrTextOnlyUnsupported();
QString linkDetectedTitle();
QString openAllLinks();
QString copyLink();
QString linkCopiedToast();
QString remoteErrorInvalidBaseURL();
QString remoteErrorInsecureEndpoint();
QString remoteErrorImageEncodingFailed();
QString remoteErrorUnauthorized();
QString remoteErrorInvalidResponse();
QString openLinkAccessibility(const QString& link);
QString remoteErrorHTTPStatus(qint64 statusCode);
QString remoteErrorUnreachable(const QString& reason);
QString recognitionFailed(const QString& reason);
QString linksDetectedTitle(qint64 count);
} // namespace OCR

// Background removal.
namespace ForegroundCutout {
QString unsupportedOS();
QString noSubjectDetected();
QString noSubjectDetectedTryTighterArea();
QString imageConversionFailed();
QString unableToProcessImageTryAgain();
QString genericFailure();
QString cutoutFailed(const QString& reason);
} // namespace ForegroundCutout

// The local capture storage.
namespace CaptureStorage {
QString empty();
} // namespace CaptureStorage

// Messages of scrolling capture.
namespace ScrollingCapture {
QString toastSessionAlreadyActive();
} // namespace ScrollingCapture

// The status line of scrolling capture.
namespace ScrollingCaptureStatus {
QString autoScrollNeedsAccessibility();
} // namespace ScrollingCaptureStatus

// Smart element capture.
namespace SmartElementCapture {
QString needsAccessibility();
} // namespace SmartElementCapture

// The capture output panels: image to text, QR code, translation.
namespace CaptureOutput {
QString copyText();
QString imageToTextTitle();
QString linksDetected();
QString noTextFound();
QString selectAllText();
QString copyTextLowercase();
QString readQRCodeTitle();
QString readingQRCode();
QString noQRCodeDetected();
QString translateTitle();
QString translateInto();
QString translating();
QString noTranslatableContent();
QString unableToTranslate();
QString viewOriginalText();
QString viewTranslation();
// Toasts of the in-place capture's outputs (keys under "screen-capture.output.").
QString savedToClipboard();
QString copyImageFailed();
QString renderFailed();
// The translation target languages (keys under "ocr.translate.language.").
QString languageArabic();
QString languageChineseSimplified();
QString languageChineseTraditional();
QString languageEnglish();
QString languageFrench();
QString languageGerman();
QString languageHindi();
QString languageIndonesian();
QString languageItalian();
QString languageJapanese();
QString languageKorean();
QString languagePolish();
QString languagePortuguese();
QString languageRussian();
QString languageSpanish();
QString languageThai();
QString languageVietnamese();
} // namespace CaptureOutput

// The chrome of scrolling capture: start button, help card, autoscroll pill, result bar and message bubble.
namespace Scrollshot {
QString startScrollshot();
QString needHelp();
QString helpTitle();
QString helpSelectArea();
QString helpScrollSteadily();
QString helpAfterDone();
QString autoscroll();
QString stopScrolling();
QString edit();
QString download();
QString close();
QString copyToClipboard();
QString scrollOrAutoscrollHint();
QString reachedBottom();
QString scrollingTooFast();
QString maximumSizeReached();
QString scrollVertically();
QString unableToRecognize();
QString unableToScrollshot();
// The annotation editor's AnnotateUI::uploadToCloud(), under the same key.
QString uploadToCloud();
} // namespace Scrollshot

} // namespace L10n
