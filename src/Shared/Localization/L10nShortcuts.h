#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Shortcuts" strings table, defined in Tables/ShortcutsTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Names of the system's own screenshot shortcuts.
namespace SystemShortcuts {
QString macOSCaptureArea();
QString macOSCopyArea();
QString macOSCaptureFullscreen();
QString macOSCopyFullscreen();
QString macOSDadevovizaOptions();
} // namespace SystemShortcuts

// The shortcut cheat-sheet overlay.
namespace ShortcutOverlay {
QString title();
QString subtitle();
QString closeHelp();
QString customizeInSettings();
QString captureSection();
QString toolsSection();
QString annotateActions();
QString annotateToolKeys();
QString annotateReference();
QString insideAnnotateEditor();
QString saveDone();
QString saveAs();
QString undo();
QString redo();
QString deleteAnnotation();
QString cancelDeselect();
QString confirmCrop();
QString nudgeAnnotation();
QString nudgeTenPixels();
QString dadevovizaAndRecording();
QString recordingOnly();
QString dadevovizaOnly();
QString copyAndClose();
QString togglePin();
QString cloudUpload();
QString autoRedactSensitiveData();
QString applicationCapture(const QString& key);
QString applicationRecording(const QString& key);
} // namespace ShortcutOverlay

// The shortcut and single-key recorder controls.
namespace ShortcutRecorder {
QString pressKeys();
QString clickToRecord();
QString turnOnToEdit();
QString usedBy(const QString& name);
} // namespace ShortcutRecorder

// Results of shortcut validation in the shortcut settings.
namespace ShortcutValidation {
QString quickAccessModifierRequired();
QString quickAccessFnUnsupported();
QString alreadyUsedBy(const QString& name);
QString quickAccessShadowsGlobal(const QString& name);
QString alreadyUsedByInAnnotate(const QString& name);
QString matchesSystemConflict(const QString& name);
QString heldByAnotherProgram();
} // namespace ShortcutValidation

// The shortcuts settings pane.
namespace PreferencesShortcuts {
QString actionRequired();
QString systemShortcuts();
QString systemConflictTitle();
QString systemConflictDescription();
QString howToDisable();
QString openKeyboardShortcutsSettings();
QString noConflictsDetected();
QString noConflictsDescription();
QString globalSection();
QString globalSectionDescription();
QString fnAccessibilityHint();
QString enableShortcutsTitle();
QString enableShortcutsDescription();
QString disableShortcutsTitle();
QString disableShortcutsMessage();
QString captureSection();
QString captureFullscreenDescription();
QString captureAreaDescription();
QString captureRepeatAreaDescription();
QString captureAreaAnnotateDescription();
QString captureActiveWindowDescription();
QString applicationCaptureTitle();
QString applicationCaptureDescription();
QString applicationRecordingTitle();
QString applicationRecordingDescription();
QString captureTextDescription();
QString smartElementCaptureDescription();
QString recordingSection();
QString recordVideoDescription();
QString pauseResumeRecordingDescription();
QString togglePenRecordingDescription();
QString restartRecordingDescription();
QString deleteRecordingDescription();
QString activeOnlyWhileRecording();
QString toolsSection();
QString openAnnotateDescription();
QString openVideoEditorDescription();
QString cloudUploadsDescription();
QString shortcutListDescription();
QString historySection();
QString historySectionDescription();
QString openHistoryDescription();
QString quickAccessSection();
QString quickAccessSectionDescription();
QString editLatestCapture();
QString editLatestCaptureDescription();
QString cardActionsSection();
QString cardActionsSectionDescription();
QString cardActionsEnableTitle();
QString cardActionsEnableDescription();
QString cardActionsHoverFootnote();
QString recorderHint();
QString setShortcut();
QString setKey();
QString annotateActionsDescription();
QString copyAndCloseDescription();
QString togglePinDescription();
QString cloudUploadDescription();
QString autoRedactSensitiveDataDescription();
QString annotationToolDescription();
QString singleKeyHint();
QString referenceDescription();
QString resetToDefaults();
QString keyboardSettingsUnavailable();
} // namespace PreferencesShortcuts

} // namespace L10n
