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
QString ocrModelTestSuccessTitle();
QString ocrModelTestFailedTitle();
} // namespace PreferencesCapture

// The annotation settings pane.
namespace PreferencesAnnotate {
QString clipboardAsk();
QString clipboardLoadAutomatically();
QString clipboardDoNothing();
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
} // namespace AfterCapture

// Errors and toasts of screenshot capture and saving.
namespace ScreenCapture {
QString permissionDenied();
QString noDisplayFound();
QString repeatAreaNoPreviousSelection();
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
QString couldNotCreateDirectory(const QString& reason);
QString fileWriteVerificationFailed(const QString& fileName);
QString applicationModeHint(const QString& shortcut);
QString manualModeHint(const QString& shortcut);
} // namespace ScreenCapture

// Text recognition, QR reading and the custom recognition endpoint.
namespace OCR {
QString capturingContent();
QString extractingContent();
QString preparingFirstUse();
QString imageConversionFailed();
QString noTextFound();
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
QString remoteErrorImageEncodingFailed();
QString remoteErrorUnauthorized();
QString remoteErrorInvalidResponse();
} // namespace OCR

// Background removal.
namespace ForegroundCutout {
QString unsupportedOS();
QString noSubjectDetected();
QString noSubjectDetectedTryTighterArea();
QString imageConversionFailed();
QString unableToProcessImageTryAgain();
QString genericFailure();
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

} // namespace L10n
