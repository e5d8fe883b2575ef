#pragma once

#include "Shared/Localization/L10nCore.h"

// The catalogue: every user-visible text, grouped by area (`L10n::Common::cancel()`). A fixed text is
// looked up once, at its first read, and kept for the process; a formatter looks its format up at
// every call. The texts are defined in Tables/, one file per strings table.
namespace L10n {

// Names of the capture and application actions, wherever they are offered.
namespace Actions {
QString captureArea();
QString captureRepeatArea();
QString captureAreaAnnotate();
QString captureFullscreen();
QString captureActiveWindow();
QString scrollingCapture();
QString captureTextOCR();
QString captureSmartElement();
QString captureSubject();
QString recordVideo();
QString pauseResumeRecording();
QString togglePenRecording();
QString restartRecording();
QString deleteRecording();
QString openAnnotate();
QString openVideoEditor();
QString cloudUploads();
QString showShortcutList();
QString showQuickAccessOverlay();
QString openHistory();
} // namespace Actions

// Items of the menu-bar menu.
namespace Menu {
QString recordScreen();
QString editVideo();
QString keyboardShortcuts();
QString grantPermission();
QString checkForUpdates();
QString preferences();
QString quitDidoRazozavoru();
QString stopRecording(const QString& duration);
} // namespace Menu

// Combining several images in the annotation editor.
namespace Combine {
QString mode();
QString autoStitch();
QString freeCanvas();
QString arrangement();
QString spacing();
QString imageGap();
QString images();
QString moveEarlier();
QString moveLater();
QString smart();
QString horizontal();
QString vertical();
QString open();
QString pickerTitle();
QString pickerMessage();
QString pickerConfirm();
QString saveTitle();
QString saveMessage();
QString saveToFile();
QString copyToClipboard();
QString image(qint64 index);
} // namespace Combine

// Generic words: buttons, field labels, section titles, states.
namespace Common {
QString continueAction();
QString close();
QString off();
QString width();
QString height();
QString on();
QString display();
QString cancel();
QString ok();
QString notGranted();
QString openSettings();
QString refresh();
QString disable();
QString openSystemSettings();
QString resetToDefault();
QString importAction();
QString exportAction();
QString share();
QString saveAs();
QString save();
QString none();
QString reset();
QString done();
QString apply();
QString deleteAction();
QString overwrite();
QString undo();
QString redo();
QString copiedToClipboard();
QString copy();
QString open();
QString restore();
QString openInFinder();
QString moveToTrash();
QString renameFile();
QString file();
QString name();
QString path();
QString size();
QString format();
QString resolution();
QString aspectRatio();
QString duration();
QString created();
QString modified();
QString status();
QString currentSize();
QString estimatedSize();
QString quality();
QString dimensions();
QString audio();
QString video();
QString background();
QString colors();
QString gradients();
QString wallpapers();
QString padding();
QString shadow();
QString corners();
QString rotation();
QString perspective();
QString style();
QString fill();
QString text();
QString color();
QString stroke();
QString free();
QString dates();
QString low();
QString medium();
QString high();
QString original();
QString favorite();
QString dragColorsHere();
QString custom();
QString active();
QString ready();
QString enabled();
QString disabled();
QString withShortcut(const QString& title, const QString& shortcut);
QString featureNotAvailableYet(const QString& feature);
} // namespace Common

// The two kinds of capture.
namespace CaptureKind {
QString dadevoviza();
QString recording();
} // namespace CaptureKind

// The appearance modes.
namespace Appearance {
QString system();
QString light();
QString dark();
} // namespace Appearance

// Tabs of the settings window.
namespace Preferences {
QString generalTab();
QString menuBarTab();
QString captureTab();
QString annotateTab();
QString quickAccessTab();
QString historyTab();
QString shortcutsTab();
QString permissionsTab();
QString cloudTab();
QString advancedTab();
QString aboutTab();
} // namespace Preferences

// The advanced settings pane and the configuration folder chooser.
namespace PreferencesAdvanced {
QString configDirectoryPanelTitle();
QString configDirectoryPanelPrompt();
} // namespace PreferencesAdvanced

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

// The cloud settings pane.
namespace CloudSettings {
QString uploadsWindowPositionTop();
QString uploadsWindowPositionCenter();
QString uploadsWindowPositionBottom();
} // namespace CloudSettings

// The recording toolbar and the recording status bar.
namespace RecordingToolbar {
QString formatSection();
QString systemAudio();
QString microphoneInput();
QString showKeystrokes();
QString showCursor();
QString record();
QString startRecordingHint();
QString stop();
QString stopRecordingHint();
QString statusBarAccessibility();
QString recordingInProgress();
QString recordingPaused();
QString resumeRecording();
QString pauseRecording();
QString enableAnnotations();
QString disableAnnotations();
QString outputGIF();
QString qualityHigh();
QString qualityMedium();
QString qualityLow();
} // namespace RecordingToolbar

// Positions of the keystroke badges.
namespace KeystrokePosition {
QString bottomCenter();
QString bottomLeft();
QString bottomRight();
QString topCenter();
QString topLeft();
QString topRight();
} // namespace KeystrokePosition

// Alerts of the recording flows and descriptions of recording errors.
namespace Recording {
QString saveLocationAccessRequiredTitle();
QString saveLocationAccessRequiredMessage();
QString chooseSaveLocationMessage();
QString screenPermissionDenied();
QString microphonePermissionDenied();
QString noDisplayFound();
QString failedToStartWriting();
QString noOutputURL();
QString cannotAddVideoWriterInput();
QString cannotAddSystemAudioWriterInput();
QString cannotAddMicrophoneWriterInput();
QString selectionOutsideDisplayBounds();
QString cancelled();
} // namespace Recording

// The folder chooser and the alert when a chosen folder cannot be remembered.
namespace FileAccess {
QString chooseFolderPrompt();
QString bookmarkSaveFailedTitle();
QString bookmarkSaveFailedMessage();
} // namespace FileAccess

// The screen-recording row of the permission screens.
namespace PermissionRow {
QString screenRecordingUnavailableHint();
} // namespace PermissionRow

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

// Display names of the annotation tools.
namespace Annotate {
QString selectionTool();
QString cropTool();
QString rectangleTool();
QString filledRectangleTool();
QString ovalTool();
QString arrowTool();
QString lineTool();
QString textTool();
QString highlighterTool();
QString blurTool();
QString spotlightTool();
QString counterTool();
QString watermarkTool();
QString pencilTool();
QString mockupTool();
} // namespace Annotate

// Quick-access cards and pinned windows.
namespace QuickAccess {
QString editVideo();
QString lockPinnedWindow();
QString unlockPinnedWindow();
QString zoomPinnedWindow();
QString fitPinnedWindow();
} // namespace QuickAccess

// Live annotation during a recording.
namespace RecordingAnnotation {
QString persist();
} // namespace RecordingAnnotation

// Names of the system's own screenshot shortcuts.
namespace SystemShortcuts {
QString macOSCaptureArea();
QString macOSCopyArea();
QString macOSCaptureFullscreen();
QString macOSCopyFullscreen();
QString macOSDadevovizaOptions();
} // namespace SystemShortcuts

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

// Video-to-GIF conversion and GIF resizing.
namespace GIF {
QString invalidVideo();
QString noFramesFromVideo();
QString cannotReadSource();
QString noFramesInGIF();
QString cannotCreateOutputFile();
QString finalizeFailed();
QString finalizeResizedFailed();
} // namespace GIF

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

// The video editor timeline.
namespace VideoEditorTimeline {
QString extractingFrames();
} // namespace VideoEditorTimeline

// Video export.
namespace VideoExport {
QString sessionCreationFailed();
QString exportFailed();
} // namespace VideoExport

// The zoom effects of video export.
namespace ZoomCompositor {
QString noVideoTrack();
QString compositionFailed();
} // namespace ZoomCompositor

// Messages of scrolling capture.
namespace ScrollingCapture {
QString toastSessionAlreadyActive();
} // namespace ScrollingCapture

// The status line of scrolling capture.
namespace ScrollingCaptureStatus {
QString autoScrollNeedsAccessibility();
} // namespace ScrollingCaptureStatus

// The install-health report on the permission screens.
namespace AppIdentity {
QString invalidSignature();
QString quarantined();
QString healthy();
QString unexpectedBundleIdentifier(const QString& found);
QString outsideApplications(const QString& path);
} // namespace AppIdentity

// What the user is told when the settings file could not be read or written.
namespace SettingsStore {
QString restored();
QString lost();
QString notSaved(const QString& reason);
} // namespace SettingsStore

// The history settings pane, the history window and the floating history panel.
namespace PreferencesHistory {
QString floatingPanelSection();
QString floatingPanelTitle();
QString floatingPanelDescription();
QString toggleModeShortcutTitle();
QString toggleModeShortcutDescription();
QString panelPositionTitle();
QString panelPositionDescription();
QString pinPanel();
QString unpinPanel();
QString displaySection();
QString backgroundStyleTitle();
QString backgroundStyleDescription();
QString defaultFilterTitle();
QString defaultFilterDescription();
QString defaultFilterAll();
QString defaultFilterDadevovizas();
QString defaultFilterVideos();
QString defaultFilterGifs();
QString maxItemsTitle();
QString panelSizeTitle();
QString panelSizeDescription();
QString panelSizeSmall();
QString panelSizeLarge();
QString maxItemsDescription();
QString retentionSection();
QString retentionDaysTitle();
QString keepForever();
QString maxCountTitle();
QString maxCountDescription();
QString storageSection();
QString captureStorageTitle();
QString openCaptureStorageButton();
QString clearHistoryTitle();
QString clearHistoryDescription();
QString clearHistoryButton();
QString clearHistoryAlertTitle();
QString clearHistoryAlertMessage();
QString clearHistoryConfirm();
QString selectAll();
QString clearSelection();
QString deleteSelectedAlertTitle();
QString uploadToCloud();
QString uploadingToCloud();
QString uploadedToCloud();
QString uploadedToCloudAndCopiedLink();
} // namespace PreferencesHistory

// Positions of the floating history panel.
namespace HistoryPanelPosition {
QString topCenter();
QString bottomCenter();
QString center();
} // namespace HistoryPanelPosition

// Background styles of the history window and panel.
namespace HistoryBackgroundStyle {
QString hud();
QString solid();
} // namespace HistoryBackgroundStyle

} // namespace L10n
