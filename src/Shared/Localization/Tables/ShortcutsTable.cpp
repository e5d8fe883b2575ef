#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "Shared/Localization/Texts/ShortcutRecorder.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"
#include "Shared/Localization/Texts/SystemShortcuts.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Shortcuts" strings table.

namespace L10n {
namespace {

constexpr Entry kSystemShortcuts[] = {
    {"macOSCaptureArea", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-capture-area",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Capture Area"},
    {"macOSCopyArea", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-copy-area",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Copy Area"},
    {"macOSCaptureFullscreen", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-capture-fullscreen",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Capture Fullscreen"},
    {"macOSCopyFullscreen", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-copy-fullscreen",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Copy Fullscreen"},
    {"macOSDadevovizaOptions", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-screenshot-options",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Dezavovuru & Recording Options"},
};

constexpr Entry kShortcutOverlay[] = {
    {"title", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.title",
         "Shortcut cheat-sheet overlay: title of the overlay"),
        u"Keyboard Shortcuts"},
    {"subtitle", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.subtitle",
         "Shortcut cheat-sheet overlay: line under the overlay's title"),
        u"Press Esc or click outside to close"},
    {"closeHelp", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.close-help",
         "Shortcut cheat-sheet overlay: tooltip of its close button"),
        u"Close"},
    {"customizeInSettings", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.customize-in-settings",
         "Shortcut cheat-sheet overlay: opens the shortcuts pane"),
        u"Customize in Settings…"},
    {"captureSection", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.section-capture",
         "Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the "
         "shortcuts pane's sections)"),
        u"Capture"},
    {"toolsSection", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.section-tools",
         "Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the "
         "shortcuts pane's sections)"),
        u"Tools"},
    {"annotateActions", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.annotate-actions",
         "Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the "
         "shortcuts pane's sections)"),
        u"Annotate Actions"},
    {"annotateToolKeys", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.annotate-tool-keys",
         "Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the "
         "shortcuts pane's sections)"),
        u"Annotate Tool Keys"},
    {"annotateReference", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.annotate-reference",
         "Shortcut cheat-sheet overlay: section titles of the overlay (the three annotation sections also title the "
         "shortcuts pane's sections)"),
        u"Annotate Reference"},
    {"insideAnnotateEditor", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.inside-annotate-editor",
         "Shortcut cheat-sheet overlay: subtitle of the annotation action shortcuts"),
        u"Inside annotate editor"},
    {"saveDone", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.save-done",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Save (Done)"},
    {"saveAs", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.save-as",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Save As…"},
    {"undo", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.undo",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Undo"},
    {"redo", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.redo",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Redo"},
    {"deleteAnnotation", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.delete-annotation",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Delete Annotation"},
    {"cancelDeselect", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.cancel-deselect",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Cancel / Deselect"},
    {"confirmCrop", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.confirm-crop",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Confirm Crop"},
    {"nudgeAnnotation", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.nudge-annotation",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Nudge Annotation"},
    {"nudgeTenPixels", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.nudge-10px",
         "Shortcut cheat-sheet overlay: items of the annotation reference list"),
        u"Nudge 10px"},
    {"dadevovizaAndRecording", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.dadevoviza-and-recording",
         "Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works"),
        u"Dezavovuru + Recording"},
    {"recordingOnly", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.recording-only",
         "Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works"),
        u"Recording only"},
    {"dadevovizaOnly", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.dadevoviza-only",
         "Shortcut cheat-sheet overlay: subtitles that tell in which context an annotation tool key works"),
        u"Dezavovuru only"},
    {"copyAndClose", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.copy-and-close",
         "Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in "
         "shortcut conflict messages"),
        u"Copy & Close"},
    {"togglePin", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.toggle-pin",
         "Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in "
         "shortcut conflict messages"),
        u"Toggle Pin"},
    {"cloudUpload", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.cloud-upload",
         "Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in "
         "shortcut conflict messages"),
        u"Cloud Upload"},
    {"autoRedactSensitiveData", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.auto-redact-sensitive-data",
         "Shortcut cheat-sheet overlay: titles of the annotation action shortcuts, also used as the action names in "
         "shortcut conflict messages"),
        u"Auto Redact Sensitive Data"},
    {"applicationCapture", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.application-capture",
         "Shortcut cheat-sheet overlay: subtitle of the capture-area row. %@ is the single key that toggles application"
         " capture inside the area capture overlay."),
        u"Application Capture: %@", "@"},
    {"applicationRecording", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-overlay.application-recording",
         "Shortcut cheat-sheet overlay: subtitle of the record-video row. %@ is the single key that toggles application"
         " capture inside the recording selection and the pre-record toolbar."),
        u"Application Recording: %@", "@"},
};

constexpr Entry kShortcutRecorder[] = {
    {"pressKeys", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.press-keys",
         "Shortcut recorder control: placeholder while a shortcut is being recorded"),
        u"Press keys..."},
    {"clickToRecord", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.click-to-record",
         "Shortcut recorder control: help text of the recorder button"),
        u"Click to record a shortcut."},
    {"turnOnToEdit", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.turn-on-to-edit",
         "Shortcut recorder control: help text while the recorder is disabled because its shortcut is turned off"),
        u"Turn this shortcut on to edit it."},
    {"usedBy", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.used-by",
         "Shortcut recorder control: conflict label of the single-key recorder. %@ is the display name of the tool that"
         " already uses the key."),
        u"Used by %@", "@"},
    {"modifierRequired", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.modifier-required",
         "Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key pressed "
         "without a modifier key"),
        u"Add Ctrl, Shift, Alt, or Super."},
    {"keyNotSupported", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-recorder.key-not-supported",
         "Shortcut recorder control: shown in place of the placeholder while recording goes on, after a key that "
         "cannot be part of a shortcut"),
        u"This key is not supported in shortcuts."},
};

constexpr Entry kShortcutValidation[] = {
    {"quickAccessModifierRequired", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.quick-access-modifier-required",
         "Shortcut settings validation: error when a quick-access card shortcut has none of the command, option and "
         "control modifiers"),
        u"Add Ctrl, Alt, or Super. Card shortcuts capture the key while you hover."},
    {"quickAccessFnUnsupported", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.quick-access-fn-unsupported",
         "Shortcut settings validation: error when a quick-access card shortcut uses the fn modifier"),
        u"The fn key is not supported for card shortcuts."},
    {"alreadyUsedBy", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.already-used-by",
         "Shortcut settings validation: validation error for a shortcut that another action already uses. %@ is the "
         "display name of the conflicting action or tool."),
        u"Already used by %@.", "@"},
    {"quickAccessShadowsGlobal", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.quick-access-shadows-global",
         "Shortcut settings validation: validation warning when a quick-access card shortcut equals a global shortcut. "
         "%@ is the display name of the global action."),
        u"Overrides %@ while you hover a card.", "@"},
    {"alreadyUsedByInAnnotate", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.already-used-by-annotate",
         "Shortcut settings validation: validation error for a shortcut that an annotation editor action already uses. "
         "%@ is the display name of the conflicting editor action."),
        u"Already used by %@ in Annotate Editor.", "@"},
    {"matchesSystemConflict", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.matches-system-conflict",
         "Shortcut settings validation: validation warning when a shortcut equals a system shortcut. %@ is the name of "
         "the first clashing system shortcut."),
        u"Matches %@. The system may win.", "@"},
    {"heldByAnotherProgram", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.held-by-another-program",
         "Shortcut settings validation: warning when another program already holds the key combination, so it "
         "does not reach this program"),
        u"Another program holds this combination, so it does not reach Dezavovuru V."},
    {"boundByDesktopAs", QT_TRANSLATE_NOOP3("Shortcuts", "shortcut-validation.bound-by-desktop-as",
         "Shortcut settings and onboarding: note when the desktop bound another key combination than the one set. "
         "%@ is the combination the desktop bound, such as Ctrl+Alt+F7."),
        u"Bound by the desktop as %@.", "@"},
};

constexpr Entry kPreferencesShortcuts[] = {
    {"actionRequired", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.action-required",
         "Shortcuts settings pane: headers of the section about the system screenshot shortcuts"),
        u"Action Required"},
    {"systemShortcuts", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.system-shortcuts",
         "Shortcuts settings pane: headers of the section about the system screenshot shortcuts"),
        u"System Shortcuts"},
    {"systemConflictTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.system-conflict-title",
         "Shortcuts settings pane: title that reports a clash with the system screenshot shortcuts"),
        u"System screenshot shortcuts overlap with Dezavovuru V"},
    {"systemConflictDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.system-conflict-description",
         "Shortcuts settings pane: description that reports a clash with the system screenshot shortcuts"),
        u"Turn off the overlapping system shortcuts to avoid conflicts with the Dezavovuru V shortcuts you keep enabled."},
    {"howToDisable", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.how-to-disable",
         "Shortcuts settings pane: heads the steps that turn the system shortcuts off"),
        u"HOW TO DISABLE"},
    {"openKeyboardShortcutsSettings", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.open-keyboard-shortcuts-settings",
         "Shortcuts settings pane: the button that opens the keyboard shortcut settings of the system"),
        u"Open Keyboard Shortcuts Settings"},
    {"noConflictsDetected", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.no-conflicts-detected",
         "Shortcuts settings pane: shown when there is no clash"),
        u"No conflicts detected"},
    {"noConflictsDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.no-conflicts-description",
         "Shortcuts settings pane: shown when there is no clash"),
        u"No overlapping system screenshot shortcuts were found for the Dezavovuru V shortcuts you currently have enabled."},
    {"conflictsUnchecked", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.conflicts-unchecked",
         "Shortcuts settings pane: title shown when the desktop's screenshot shortcuts cannot be read, so no clash check was made"),
        u"Overlaps could not be checked on this desktop"},
    {"conflictsUncheckedDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.conflicts-unchecked-description",
         "Shortcuts settings pane: says why no clash check was made when the desktop's screenshot shortcuts cannot be read"),
        u"This desktop's screenshot shortcuts could not be read, so they were not compared with the Dezavovuru V shortcuts you currently have enabled."},
    {"hotKeysNotOffered", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.hot-keys-not-offered",
         "Shortcuts settings pane: title shown on a desktop that lets no program set global shortcuts"),
        u"This desktop does not let programs set global shortcuts"},
    {"hotKeysNotOfferedDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.hot-keys-not-offered-description",
         "Shortcuts settings pane: tells the user to bind the listed commands in the desktop's keyboard settings"),
        u"Bind these commands to keys in the desktop's own keyboard settings:"},
    {"globalSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.global-section",
         "Shortcuts settings pane: title of the global section"),
        u"Global Shortcuts"},
    {"globalSectionDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.global-section-description",
         "Shortcuts settings pane: description of the global section"),
        u"Use keyboard shortcuts to capture from anywhere."},
    {"fnAccessibilityHint", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.fn-accessibility-hint",
         "Shortcuts settings pane: warning shown when a shortcut that uses the Fn key is set while accessibility "
         "permission is missing"),
        u"Shortcuts that use the Fn key need Accessibility permission to work from other apps."},
    {"enableShortcutsTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.enable-shortcuts-title",
         "Shortcuts settings pane: title of the enable shortcuts setting"),
        u"Enable Shortcuts"},
    {"enableShortcutsDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.enable-shortcuts-description",
         "Shortcuts settings pane: description line of the enable shortcuts shortcut row"),
        u"Capture from any app"},
    {"disableShortcutsTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.disable-shortcuts-title",
         "Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off"),
        u"Disable Keyboard Shortcuts?"},
    {"disableShortcutsMessage", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.disable-shortcuts-message",
         "Shortcuts settings pane: title and message of the alert that confirms turning the global shortcuts off"),
        u"You won't be able to capture screenshots or recordings using keyboard shortcuts from any app. You'll need to open Dezavovuru V manually to use capture features."},
    {"captureSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-section",
         "Shortcuts settings pane: title of the capture section"),
        u"Capture Shortcuts"},
    {"captureFullscreenDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-fullscreen-description",
         "Shortcuts settings pane: description line of the capture fullscreen shortcut row"),
        u"Capture entire screen instantly"},
    {"captureAreaDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-area-description",
         "Shortcuts settings pane: description line of the capture area shortcut row"),
        u"Select a region to capture"},
    {"captureRepeatAreaDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-repeat-area-description",
         "Shortcuts settings pane: description line of the capture repeat area shortcut row"),
        u"Capture the previously selected area again"},
    {"captureAreaAnnotateDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-area-annotate-description",
         "Shortcuts settings pane: description line of the capture area annotate shortcut row"),
        u"Select a region, annotate in place, then finish with Ctrl+S or Enter"},
    {"captureActiveWindowDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-active-window-description",
         "Shortcuts settings pane: description line of the capture active window shortcut row"),
        u"Instantly captures the focused window, no selection step"},
    {"scrollingCaptureDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.scrolling-capture-description",
         "Shortcuts settings pane: description line of the scrolling capture shortcut row"),
        u"Guided session for long screenshots"},
    {"objectCutoutDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.object-cutout-description",
         "Shortcuts settings pane: description line of the capture subject shortcut row (cuts the subject out of its background)"),
        u"Select an area, isolate the subject, and optionally auto-crop"},
    {"applicationCaptureTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-capture-title",
         "Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area "
         "capture overlay and application window recording inside the recording selection"),
        u"Application Capture"},
    {"applicationCaptureDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-capture-description",
         "Shortcuts settings pane: description line of the application capture shortcut row"),
        u"Single key (A) pairs with Capture Area; modifier combo (Ctrl+Shift+A)\nworks independently."},
    {"applicationRecordingTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-recording-title",
         "Shortcuts settings pane: titles of the single-key shortcuts that toggle application capture inside the area "
         "capture overlay and application window recording inside the recording selection"),
        u"Application Recording"},
    {"applicationRecordingDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-recording-description",
         "Shortcuts settings pane: description line of the application recording shortcut row"),
        u"Single key (A) pairs with Record Screen; modifier combo (Ctrl+Shift+A)\nworks independently."},
    {"captureTextDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.capture-text-description",
         "Shortcuts settings pane: description line of the capture text shortcut row"),
        u"Extract text from screen region"},
    {"smartElementCaptureDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.smart-element-capture-description",
         "Shortcuts settings pane: description line of the smart element capture shortcut row"),
        u"Live-highlight an accessible UI element, then click to capture it"},
    {"recordingSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.recording-section",
         "Shortcuts settings pane: title of the recording section"),
        u"Recording Shortcuts"},
    {"recordVideoDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.record-video-description",
         "Shortcuts settings pane: description line of the record video shortcut row"),
        u"Start or stop screen recording"},
    {"pauseResumeRecordingDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.pause-resume-recording-description",
         "Shortcuts settings pane: description line of the pause resume recording shortcut row"),
        u"Pause or resume an active recording. Optional. Recommended: Ctrl+Shift+Space."},
    {"togglePenRecordingDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.toggle-pen-recording-description",
         "Shortcuts settings pane: description line of the toggle pen recording shortcut row"),
        u"Toggle drawing toolbar and overlays. Optional."},
    {"restartRecordingDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.restart-recording-description",
         "Shortcuts settings pane: description line of the restart recording shortcut row"),
        u"Restart/Re-record from scratch. Optional."},
    {"deleteRecordingDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.delete-recording-description",
         "Shortcuts settings pane: description line of the delete recording shortcut row"),
        u"Delete active recording and cancel. Optional."},
    {"activeOnlyWhileRecording", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.active-only-while-recording",
         "Shortcuts settings pane: footnote of the optional shortcuts that act on a running recording (pause and "
         "resume, drawing toolbar, restart, delete), which hold their global hot key only while a recording runs"),
        u"Active only while recording"},
    {"toolsSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.tools-section",
         "Shortcuts settings pane: title of the tools section"),
        u"Tools Shortcuts"},
    {"openAnnotateDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.open-annotate-description",
         "Shortcuts settings pane: description line of the open annotate shortcut row"),
        u"Open image annotation editor"},
    {"openVideoEditorDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.open-video-editor-description",
         "Shortcuts settings pane: description line of the open video editor shortcut row"),
        u"Open video editing tools"},
    {"cloudUploadsDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.cloud-uploads-description",
         "Shortcuts settings pane: description line of the cloud uploads shortcut row"),
        u"Toggle cloud upload history"},
    {"shortcutListDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.shortcut-list-description",
         "Shortcuts settings pane: description line of the shortcut list shortcut row"),
        u"Open keyboard shortcuts overlay"},
    {"historySection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.history-section",
         "Shortcuts settings pane: title of the history section; also shown by the shortcut cheat-sheet overlay"),
        u"History Shortcuts"},
    {"historySectionDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.history-section-description",
         "Shortcuts settings pane: description of the history section"),
        u"Manage keyboard shortcuts for capture history browser and floating mode toggle."},
    {"openHistoryDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.open-history-description",
         "Shortcuts settings pane: description line of the open history shortcut row"),
        u"Open the capture history browser"},
    {"quickAccessSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.quick-access-section",
         "Shortcuts settings pane: title of the quick access section; also shown by the shortcut cheat-sheet overlay"),
        u"Quick Access"},
    {"quickAccessSectionDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.quick-access-section-description",
         "Shortcuts settings pane: description of the quick access section"),
        u"Shortcuts active while a Quick Access preview is on screen."},
    {"editLatestCapture", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.edit-latest-capture",
         "Shortcuts settings pane: edit latest capture; also shown by the shortcut cheat-sheet overlay"),
        u"Edit latest capture"},
    {"editLatestCaptureDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.edit-latest-capture-description",
         "Shortcuts settings pane: description line of the edit latest capture shortcut row"),
        u"Open the editor for the most recent capture while its preview is showing"},
    {"cardActionsSection", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.card-actions-section",
         "Shortcuts settings pane: title of the card actions section"),
        u"Quick Access Card Actions"},
    {"cardActionsSectionDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.card-actions-section-description",
         "Shortcuts settings pane: description of the card actions section"),
        u"Hover a Quick Access card, then press a shortcut to run that action. These keys only work while the pointer is over a card."},
    {"cardActionsEnableTitle", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.card-actions-enable-title",
         "Shortcuts settings pane: the one switch for all card action shortcuts"),
        u"Card action shortcuts"},
    {"cardActionsEnableDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.card-actions-enable-description",
         "Shortcuts settings pane: the one switch for all card action shortcuts"),
        u"Turn every card shortcut on or off at once"},
    {"cardActionsHoverFootnote", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.card-actions-hover-footnote",
         "Shortcuts settings pane: card actions hover footnote; also shown by the shortcut cheat-sheet overlay"),
        u"Active only while hovering a card"},
    {"recorderHint", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.recorder-hint",
         "Shortcuts settings pane: hint under the rows with shortcut recorders"),
        u"Click a shortcut button to record new keys. Use Backspace/Delete while recording to clear keys. Use the row toggle to turn a shortcut off. Press Esc to cancel."},
    {"setShortcut", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.set-shortcut",
         "Shortcuts settings pane: caption of an empty shortcut recorder button"),
        u"Set shortcut"},
    {"setKey", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.set-key",
         "Shortcuts settings pane: caption of an empty single-key recorder button"),
        u"Set key"},
    {"annotateActionsDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.annotate-actions-description",
         "Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool "
         "shortcuts, and of the read-only reference of standard macOS shortcuts in the editor"),
        u"Shortcuts for common actions inside the annotation editor."},
    {"copyAndCloseDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.copy-and-close-description",
         "Shortcuts settings pane: description line of the copy and close shortcut row"),
        u"Copy annotated image to clipboard and close"},
    {"togglePinDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.toggle-pin-description",
         "Shortcuts settings pane: description line of the toggle pin shortcut row"),
        u"Pin or unpin the annotation window"},
    {"cloudUploadDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.cloud-upload-description",
         "Shortcuts settings pane: description line of the cloud upload shortcut row"),
        u"Upload annotated image to cloud"},
    {"autoRedactSensitiveDataDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.auto-redact-sensitive-data-description",
         "Shortcuts settings pane: description line of the auto redact sensitive data shortcut row"),
        u"Find sensitive text locally and add editable blur annotations"},
    {"annotationToolDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.annotation-tool-description",
         "Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool "
         "shortcuts, and of the read-only reference of standard macOS shortcuts in the editor"),
        u"Single-key shortcuts for switching tools in the annotation editor."},
    {"singleKeyHint", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.single-key-hint",
         "Shortcuts settings pane: hint under the rows with single-key recorders"),
        u"Click to record. Use Backspace/Delete while recording to clear keys. Use the row toggle to turn a shortcut off. Esc to cancel."},
    {"referenceDescription", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.reference-description",
         "Shortcuts settings pane: descriptions of the sections of editor action shortcuts, of single-key tool "
         "shortcuts, and of the read-only reference of standard macOS shortcuts in the editor"),
        u"Standard desktop shortcuts used in the annotation editor."},
    {"resetToDefaults", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.reset-to-defaults",
         "Shortcuts settings pane: button that resets the shortcut settings"),
        u"Reset to Defaults"},
    {"keyboardSettingsUnavailable", QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.keyboard-settings-unavailable",
         "Shortcuts settings pane: shown when the desktop's keyboard shortcut settings could not be opened"),
        u"The keyboard shortcut settings of this desktop could not be opened. Open them from the desktop's settings."},
};

constexpr Area kShortcutsAreas[] = {
    {"SystemShortcuts", "system-shortcuts.", "Shortcuts", kSystemShortcuts},
    {"ShortcutOverlay", "shortcut-overlay.", "Shortcuts", kShortcutOverlay},
    {"ShortcutRecorder", "shortcut-recorder.", "Shortcuts", kShortcutRecorder},
    {"ShortcutValidation", "shortcut-validation.", "Shortcuts", kShortcutValidation},
    {"PreferencesShortcuts", "preferences-shortcuts.", "Shortcuts", kPreferencesShortcuts},
};

} // namespace

std::span<const Area> tables::shortcuts()
{
    return kShortcutsAreas;
}

DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCaptureArea)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCopyArea)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCaptureFullscreen)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCopyFullscreen)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSDadevovizaOptions)

DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, title)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, subtitle)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, closeHelp)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, customizeInSettings)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, captureSection)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, toolsSection)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, annotateActions)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, annotateToolKeys)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, annotateReference)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, insideAnnotateEditor)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, saveDone)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, saveAs)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, undo)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, redo)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, deleteAnnotation)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, cancelDeselect)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, confirmCrop)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, nudgeAnnotation)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, nudgeTenPixels)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, dadevovizaAndRecording)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, recordingOnly)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, dadevovizaOnly)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, copyAndClose)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, togglePin)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, cloudUpload)
DZ_L10N_TEXT(ShortcutOverlay, kShortcutOverlay, autoRedactSensitiveData)

QString ShortcutOverlay::applicationCapture(const QString& key)
{
    DZ_L10N_FORMAT(kShortcutOverlay, applicationCapture, key);
}


QString ShortcutOverlay::applicationRecording(const QString& key)
{
    DZ_L10N_FORMAT(kShortcutOverlay, applicationRecording, key);
}

DZ_L10N_TEXT(ShortcutRecorder, kShortcutRecorder, pressKeys)
DZ_L10N_TEXT(ShortcutRecorder, kShortcutRecorder, clickToRecord)
DZ_L10N_TEXT(ShortcutRecorder, kShortcutRecorder, turnOnToEdit)

QString ShortcutRecorder::usedBy(const QString& name)
{
    DZ_L10N_FORMAT(kShortcutRecorder, usedBy, name);
}

DZ_L10N_TEXT(ShortcutRecorder, kShortcutRecorder, modifierRequired)
DZ_L10N_TEXT(ShortcutRecorder, kShortcutRecorder, keyNotSupported)

DZ_L10N_TEXT(ShortcutValidation, kShortcutValidation, quickAccessModifierRequired)
DZ_L10N_TEXT(ShortcutValidation, kShortcutValidation, quickAccessFnUnsupported)

QString ShortcutValidation::alreadyUsedBy(const QString& name)
{
    DZ_L10N_FORMAT(kShortcutValidation, alreadyUsedBy, name);
}


QString ShortcutValidation::quickAccessShadowsGlobal(const QString& name)
{
    DZ_L10N_FORMAT(kShortcutValidation, quickAccessShadowsGlobal, name);
}


QString ShortcutValidation::alreadyUsedByInAnnotate(const QString& name)
{
    DZ_L10N_FORMAT(kShortcutValidation, alreadyUsedByInAnnotate, name);
}


QString ShortcutValidation::matchesSystemConflict(const QString& name)
{
    DZ_L10N_FORMAT(kShortcutValidation, matchesSystemConflict, name);
}

QString ShortcutValidation::boundByDesktopAs(const QString& key)
{
    DZ_L10N_FORMAT(kShortcutValidation, boundByDesktopAs, key);
}

DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, actionRequired)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, systemShortcuts)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, systemConflictTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, systemConflictDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, howToDisable)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, openKeyboardShortcutsSettings)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, noConflictsDetected)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, noConflictsDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, conflictsUnchecked)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, conflictsUncheckedDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, hotKeysNotOffered)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, hotKeysNotOfferedDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, globalSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, globalSectionDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, fnAccessibilityHint)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, enableShortcutsTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, enableShortcutsDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, disableShortcutsTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, disableShortcutsMessage)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureFullscreenDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureAreaDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureRepeatAreaDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureAreaAnnotateDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureActiveWindowDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, scrollingCaptureDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, objectCutoutDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, applicationCaptureTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, applicationCaptureDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, applicationRecordingTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, applicationRecordingDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, captureTextDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, smartElementCaptureDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, recordingSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, recordVideoDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, pauseResumeRecordingDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, togglePenRecordingDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, restartRecordingDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, deleteRecordingDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, activeOnlyWhileRecording)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, toolsSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, openAnnotateDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, openVideoEditorDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cloudUploadsDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, shortcutListDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, historySection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, historySectionDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, openHistoryDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, quickAccessSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, quickAccessSectionDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, editLatestCapture)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, editLatestCaptureDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cardActionsSection)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cardActionsSectionDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cardActionsEnableTitle)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cardActionsEnableDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cardActionsHoverFootnote)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, recorderHint)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, setShortcut)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, setKey)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, annotateActionsDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, copyAndCloseDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, togglePinDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, cloudUploadDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, autoRedactSensitiveDataDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, annotationToolDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, singleKeyHint)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, referenceDescription)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, resetToDefaults)
DZ_L10N_TEXT(PreferencesShortcuts, kPreferencesShortcuts, keyboardSettingsUnavailable)
DZ_L10N_TEXT(ShortcutValidation, kShortcutValidation, heldByAnotherProgram)

} // namespace L10n
