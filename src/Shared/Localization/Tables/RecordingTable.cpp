#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/GIF.h"
#include "Shared/Localization/Texts/KeystrokePosition.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/RecordingAnnotation.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Recording" strings table.

namespace L10n {
namespace {

constexpr Entry kRecordingToolbar[] = {
    {"formatSection", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.format-section",
         "Recording toolbar: section title in the recording toolbar settings"),
        u"Format"},
    {"systemAudio", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.system-audio",
         "Recording toolbar: setting label"),
        u"System Audio"},
    {"microphoneInput", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.microphone-input",
         "Recording toolbar: label of the microphone input picker"),
        u"Microphone"},
    {"showKeystrokes", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.show-keystrokes",
         "Recording toolbar: setting label"),
        u"Show Keystrokes"},
    {"showCursor", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.show-cursor",
         "Recording toolbar: setting label"),
        u"Show Cursor"},
    {"record", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.record",
         "Recording toolbar: title of the primary record button"),
        u"Record"},
    {"startRecordingHint", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.start-recording-hint",
         "Recording toolbar: accessibility hint of the record button"),
        u"Begins screen recording with current settings"},
    {"stop", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.stop",
         "Recording toolbar: title of the stop button of the status bar"),
        u"Stop"},
    {"stopRecordingHint", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.stop-recording-hint",
         "Recording toolbar: accessibility hint of the stop button"),
        u"Stops and saves the recording"},
    {"statusBarAccessibility", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.status-bar-accessibility",
         "Recording toolbar: accessibility label of the status bar"),
        u"Recording status bar"},
    {"recordingInProgress", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.recording-in-progress",
         "Accessibility label for recording status indicator while active"),
        u"Recording in progress"},
    {"recordingPaused", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.recording-paused",
         "Recording toolbar: accessibility label of the status indicator while paused"),
        u"Recording paused"},
    {"resumeRecording", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.resume-recording",
         "Recording toolbar: accessibility label of the resume button"),
        u"Resume recording"},
    {"pauseRecording", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.pause-recording",
         "Recording toolbar: accessibility label of the pause button"),
        u"Pause recording"},
    {"enableAnnotations", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.enable-annotations",
         "Recording toolbar: accessibility label of the button that turns live annotation on"),
        u"Enable annotations"},
    {"disableAnnotations", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.disable-annotations",
         "Recording toolbar: accessibility label of the button that turns live annotation off"),
        u"Disable annotations"},
    {"outputGIF", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.output-gif",
         "Recording toolbar: output mode label"),
        u"GIF"},
    {"qualityHigh", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.quality-high",
         "Recording toolbar: quality preset label"),
        u"High"},
    {"qualityMedium", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.quality-medium",
         "Recording toolbar: quality preset label"),
        u"Medium"},
    {"qualityLow", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.quality-low",
         "Recording toolbar: quality preset label"),
        u"Low"},
    {"clickToStop", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.click-to-stop",
         "Recording controls: tooltip of the menu-bar item while the menu-bar item acts as the stop control. %@ is the "
         "elapsed recording time as displayed."),
        u"Click to stop recording (%@)", "@"},
    {"stopRecordingAccessibility", QT_TRANSLATE_NOOP3("Recording", "recording-toolbar.stop-recording-accessibility",
         "Recording controls: accessibility label of the stop button of the recording bar. %@ is the elapsed recording "
         "time as displayed."),
        u"Stop recording - Duration: %@", "@"},
};

constexpr Entry kKeystrokePosition[] = {
    {"bottomCenter", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.bottom-center",
         "Position of the keystroke badges during a recording"),
        u"Bottom Center"},
    {"bottomLeft", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.bottom-left",
         "Position of the keystroke badges during a recording"),
        u"Bottom Left"},
    {"bottomRight", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.bottom-right",
         "Position of the keystroke badges during a recording"),
        u"Bottom Right"},
    {"topCenter", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.top-center",
         "Position of the keystroke badges during a recording"),
        u"Top Center"},
    {"topLeft", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.top-left",
         "Position of the keystroke badges during a recording"),
        u"Top Left"},
    {"topRight", QT_TRANSLATE_NOOP3("Recording", "keystroke-position.top-right",
         "Position of the keystroke badges during a recording"),
        u"Top Right"},
};

constexpr Entry kRecording[] = {
    {"saveLocationAccessRequiredTitle", QT_TRANSLATE_NOOP3("Recording", "recording.save-location-access-required-title",
         "Recording: alert title when access to the save folder is missing"),
        u"Save Location Access Required"},
    {"saveLocationAccessRequiredMessage", QT_TRANSLATE_NOOP3("Recording", "recording.save-location-access-required-message",
         "Recording: alert message when access to the save folder is missing"),
        u"Dezavovuru V needs a save folder permission to continue. Please choose a folder in onboarding or grant it now."},
    {"chooseSaveLocationMessage", QT_TRANSLATE_NOOP3("Recording", "recording.choose-save-location-message",
         "Recording: prompt of the folder chooser when a recording flow asks for the export folder"),
        u"Choose where Dezavovuru V should save screenshots and recordings"},
    {"screenPermissionDenied", QT_TRANSLATE_NOOP3("Recording", "recording.error.screen-permission-denied",
         "Error description when screen recording permission is denied"),
        u"Screen recording permission denied"},
    {"microphonePermissionDenied", QT_TRANSLATE_NOOP3("Recording", "recording.error.microphone-permission-denied",
         "Error description when microphone permission is denied"),
        u"Microphone permission denied"},
    {"noDisplayFound", QT_TRANSLATE_NOOP3("Recording", "recording.error.no-display-found",
         "Error description when no display matches the selected recording area"),
        u"No display found"},
    {"failedToStartWriting", QT_TRANSLATE_NOOP3("Recording", "recording.error.failed-to-start-writing",
         "Error description when the asset writer fails to start"),
        u"Failed to start writing"},
    {"noOutputURL", QT_TRANSLATE_NOOP3("Recording", "recording.error.no-output-url",
         "Error description when the recording output URL is missing"),
        u"No output URL"},
    {"cannotAddVideoWriterInput", QT_TRANSLATE_NOOP3("Recording", "recording.error.cannot-add-video-writer-input",
         "Error description when the video writer input cannot be added"),
        u"Cannot add video writer input"},
    {"cannotAddSystemAudioWriterInput", QT_TRANSLATE_NOOP3("Recording", "recording.error.cannot-add-system-audio-writer-input",
         "Error description when the system audio writer input cannot be added"),
        u"Cannot add system audio writer input"},
    {"cannotAddMicrophoneWriterInput", QT_TRANSLATE_NOOP3("Recording", "recording.error.cannot-add-microphone-writer-input",
         "Error description when the microphone writer input cannot be added"),
        u"Cannot add microphone writer input"},
    {"selectionOutsideDisplayBounds", QT_TRANSLATE_NOOP3("Recording", "recording.error.selection-outside-display-bounds",
         "Error description when the selected recording area is outside the display bounds"),
        u"Selection area is outside display bounds"},
    {"cancelled", QT_TRANSLATE_NOOP3("Recording", "recording.error.cancelled",
         "Error description when recording is cancelled"),
        u"Recording cancelled"},
    {"setupFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.setup-failed",
         "Recording errors: error description when recording setup fails. %@ is the lower-level error message."),
        u"Setup failed: %@", "@"},
    {"writeFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.write-failed",
         "Recording errors: error description when writing the recording fails. %@ is the lower-level error message."),
        u"Write failed: %@", "@"},
    {"displayFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.display-failed",
         "Recording errors: alert detail when the screen could not be captured, with what the user can do"),
        u"The screen could not be captured. Check that you are in a graphical session and try again."},
    {"displayConnectionFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.display-connection-failed",
         "Recording errors: alert detail when the connection to the display failed, with what the user can do"),
        u"The screen could not be captured: the display connection failed. Check that you are in a graphical session and try again."},
    {"sharingDialogUnanswered", QT_TRANSLATE_NOOP3("Recording", "recording.error.sharing-dialog-unanswered",
         "Recording errors: alert detail when the desktop's screen sharing dialog got no answer in time, with what the "
         "user can do"),
        u"The screen could not be captured: the desktop's screen sharing dialog got no answer. Record again and choose a screen in the dialog."},
    {"soundFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.sound-failed",
         "Recording errors: alert detail when the system audio could not be recorded, with what the user can do"),
        u"The system audio could not be recorded. Check the sound settings and try again."},
    {"soundConnectionFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.sound-connection-failed",
         "Recording errors: alert detail when the sound server could not be reached, with what the user can do"),
        u"The sound could not be recorded: the sound server could not be reached. Check that PulseAudio or PipeWire is running and try again."},
    {"microphoneFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.microphone-failed",
         "Recording errors: alert detail when the microphone could not be started, with what the user can do"),
        u"The microphone could not be started. Check that it is connected and not used by another program."},
    {"cameraFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.camera-failed",
         "Recording errors: alert detail when the camera could not be started, with what the user can do"),
        u"The camera could not be started. Check that it is connected and not used by another program."},
    {"diskFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.disk-failed",
         "Recording errors: alert detail when the recording file could not be written, with what the user can do"),
        u"The recording could not be written. Check the save folder in Settings and try again."},
    {"diskFull", QT_TRANSLATE_NOOP3("Recording", "recording.error.disk-full",
         "Recording errors: alert detail when the disk is full, with what the user can do"),
        u"The recording could not be written: the disk is full. Free some space or choose another folder in Settings."},
    {"diskNoPermission", QT_TRANSLATE_NOOP3("Recording", "recording.error.disk-no-permission",
         "Recording errors: alert detail when the save folder may not be written to, with what the user can do"),
        u"The recording could not be written: there is no permission to write to the folder. Choose another folder in Settings."},
    {"withDetail", QT_TRANSLATE_NOOP3("Recording", "recording.error.with-detail",
         "Recording errors: alert detail; %1$@ is the text saying what failed, %2$@ the technical reason"),
        u"%1$@ (%2$@)", "@@"},
    {"shareableContentLoadFailed", QT_TRANSLATE_NOOP3("Recording", "recording.error.shareable-content-load-failed",
         "Recording errors: error description when the shareable screen content cannot be loaded. %@ is the underlying "
         "error message."),
        u"The screen content to record could not be loaded: %@", "@"},
    {"systemAudioWithoutSoundServer", QT_TRANSLATE_NOOP3("Recording", "recording.notice.system-audio-without-sound-server",
         "Notice shown before the recording countdown when system sound is switched on but no sound server runs"),
        u"System sound can't be recorded: no sound server is running. Recording without it."},
    {"microphoneWithoutSoundServer", QT_TRANSLATE_NOOP3("Recording", "recording.notice.microphone-without-sound-server",
         "Notice shown before the recording countdown when the microphone is switched on but no sound server runs"),
        u"The microphone can't be recorded: no sound server is running. Recording without it."},
    {"soundWithoutSoundServer", QT_TRANSLATE_NOOP3("Recording", "recording.notice.sound-without-sound-server",
         "Notice shown before the recording countdown when system sound and the microphone are switched on but no sound "
         "server runs"),
        u"System sound and the microphone can't be recorded: no sound server is running. Recording without them."},
    {"unplayableRecordingKept", QT_TRANSLATE_NOOP3("Recording", "recording.unplayable-recording-kept",
         "Recording: error toast when the finished recording cannot be played; the file is kept. %@ is the folder that "
         "holds it."),
        u"The recording can't be played. Its file was kept in %@", "@"},
    {"interruptedRecordingSaved", QT_TRANSLATE_NOOP3("Recording", "recording.interrupted-recording-saved",
         "Recording: toast at start-up when a recording that the last run of the program did not get to stop (it was "
         "killed or crashed) has been finished and saved. %@ is the saved file's path (several are separated by commas)."),
        u"A recording that was cut short has been saved: %@", "@"},
    {"gifConversionCutShort", QT_TRANSLATE_NOOP3("Recording", "recording.gif-conversion-cut-short",
         "Recording: toast at start-up when the last run of the program ended (it was killed, crashed or quit) while it "
         "was turning a recording into a GIF; no GIF was made and the recorded video was kept and added to the history. %@ "
         "is the video's path (several are separated by commas)."),
        u"Dezavovuru V ended before the GIF was made. The recording was kept as a video: %@", "@"},
    {"sharedScreenLacksArea", QT_TRANSLATE_NOOP3("Recording", "recording.error.shared-screen-lacks-area",
         "Recording errors: alert detail when the screen the desktop shares for the recording does not hold the recorded "
         "area; %1$@ is the shared screen's name, %2$@ the name of the screen that holds the area"),
        u"The shared screen (%1$@) does not hold the recorded area: choose %2$@ when asked.", "@@"},
    {"recordingKeptOutsideSaveFolder", QT_TRANSLATE_NOOP3("Recording", "recording.kept-outside-save-folder",
         "Recording: error toast when the save folder could not take the finished recording; the first %@ is why, the "
         "second the path of the file that keeps the recording"),
        u"%@\nThe recording was kept as %@.", "@@"},
};

constexpr Entry kGIF[] = {
    {"invalidVideo", QT_TRANSLATE_NOOP3("Recording", "gif.invalid-video",
         "GIF conversion error: the video to convert is invalid or empty"),
        u"Invalid or empty video file"},
    {"noFramesFromVideo", QT_TRANSLATE_NOOP3("Recording", "gif.no-frames-from-video",
         "GIF conversion error: no frame can be extracted from the video"),
        u"Could not extract any frames from video"},
    {"cannotReadSource", QT_TRANSLATE_NOOP3("Recording", "gif.cannot-read-source",
         "GIF conversion error: the GIF source file cannot be read"),
        u"Cannot read GIF file"},
    {"noFramesInGIF", QT_TRANSLATE_NOOP3("Recording", "gif.no-frames-in-gif",
         "GIF conversion error: the GIF file has no frames"),
        u"GIF contains no frames"},
    {"cannotCreateOutputFile", QT_TRANSLATE_NOOP3("Recording", "gif.cannot-create-output-file",
         "GIF conversion error: the GIF output file cannot be created"),
        u"Failed to create GIF output file"},
    {"finalizeFailed", QT_TRANSLATE_NOOP3("Recording", "gif.finalize-failed",
         "GIF conversion error: GIF generation or resizing cannot be finalised"),
        u"Failed to finalize GIF file"},
    {"finalizeResizedFailed", QT_TRANSLATE_NOOP3("Recording", "gif.finalize-resized-failed",
         "GIF conversion error: a resized GIF cannot be finalised"),
        u"Failed to finalize resized GIF"},
    {"sizeOutOfRange", QT_TRANSLATE_NOOP3("Recording", "gif.size-out-of-range",
         "GIF conversion error: the picture or the loop count is larger than a GIF file can hold"),
        u"The GIF would be larger than 65535 pixels on a side"},
    {"conversionCancelled", QT_TRANSLATE_NOOP3("Recording", "gif.conversion-cancelled",
         "GIF conversion error: the conversion was cancelled"),
        u"GIF conversion cancelled"},
    {"writeFailed", QT_TRANSLATE_NOOP3("Recording", "gif.write-failed",
         "GIF conversion error: the GIF file cannot be written. %@ is the system's error message."),
        u"Failed to write GIF file: %@", "@"},
};

constexpr Entry kRecordingAnnotation[] = {
    {"persist", QT_TRANSLATE_NOOP3("Recording", "recording-annotation.persist",
         "Live annotation during recording: option that keeps annotations until they are cleared by hand"),
        u"Persist"},
    {"autoClear", QT_TRANSLATE_NOOP3("Recording", "recording-annotation.auto-clear",
         "Live annotation during a recording: header of the auto-clear menu. %@ is the display name of the tool the "
         "menu belongs to."),
        u"Auto-clear: %@", "@"},
    {"lastCount", QT_TRANSLATE_NOOP3("Recording", "recording-annotation.last-count",
         "Live annotation during a recording: auto-clear option that keeps the last N annotations. %d is N, the number "
         "of annotations kept."),
        u"Last %d", "d"},
    {"pictureStillWhileDrawing", QT_TRANSLATE_NOOP3("Recording", "recording-annotation.picture-still-while-drawing",
         "Live annotation during a recording, shown once when a drawing tool is chosen on a desktop whose windows "
         "cannot be see-through or shaped: the recorded area shows a still picture until the selection tool is chosen"),
        u"The recorded picture is paused while you draw. Choose the selection tool to continue."},
};

constexpr Entry kMicrophone[] = {
    {"accessRequiredTitle", QT_TRANSLATE_NOOP3("Recording", "microphone.access-required-title",
         "Microphone permission alerts and microphone menu: title of the alert about missing microphone permission"),
        u"Microphone Access Required"},
    {"preferencesMessage", QT_TRANSLATE_NOOP3("Recording", "microphone.preferences-message",
         "Microphone permission alerts and microphone menu: its message when the microphone is switched on from the "
         "preferences or the record panel"),
        u"Dezavovuru V needs microphone permission. Please allow it in the privacy settings of your system."},
    {"recordingMessage", QT_TRANSLATE_NOOP3("Recording", "microphone.recording-message",
         "Microphone permission alert: its message when a recording is being started"),
        u"Dezavovuru V needs microphone permission to record audio. Please grant access in the system settings."},
    {"notFoundTitle", QT_TRANSLATE_NOOP3("Recording", "microphone.not-found-title",
         "Alert when the microphone is switched on (in the preferences or the record panel) and the sound server "
         "lists no microphone: its title"),
        u"No Microphone Found"},
    {"notFoundMessage", QT_TRANSLATE_NOOP3("Recording", "microphone.not-found-message",
         "Alert when the microphone is switched on (in the preferences or the record panel) and the sound server "
         "lists no microphone: its message"),
        u"Dezavovuru V found no microphone. Connect one, or check the input devices in the sound settings of your system."},
    {"continueWithoutMic", QT_TRANSLATE_NOOP3("Recording", "microphone.continue-without-mic",
         "Microphone permission alert: button that records without the microphone"),
        u"Continue Without Mic"},
    {"doNotUse", QT_TRANSLATE_NOOP3("Recording", "microphone.do-not-use",
         "Microphone permission alerts and microphone menu: menu option that turns microphone capture off"),
        u"Do Not Use Microphone"},
    {"options", QT_TRANSLATE_NOOP3("Recording", "microphone.options",
         "Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the "
         "microphone options button"),
        u"Microphone options"},
    {"chooseInput", QT_TRANSLATE_NOOP3("Recording", "microphone.choose-input",
         "Microphone permission alerts and microphone menu: accessibility label and accessibility hint of the "
         "microphone options button"),
        u"Choose a microphone input"},
    {"systemDefault", QT_TRANSLATE_NOOP3("Recording", "microphone.system-default",
         "Microphone permission alerts and microphone menu: the first entry of the device list, which follows the "
         "system's current default input"),
        u"System Default Microphone"},
    {"unavailable", QT_TRANSLATE_NOOP3("Recording", "microphone.unavailable",
         "Microphone permission alerts and microphone menu: name shown for a remembered input device that is not "
         "connected now"),
        u"Unavailable"},
};

constexpr Entry kCamera[] = {
    {"accessRequiredTitle", QT_TRANSLATE_NOOP3("Recording", "camera.access-required-title",
         "Camera permission alerts, camera menu and camera bubble: title of the alert about missing camera permission"),
        u"Camera Access Required"},
    {"preferencesMessage", QT_TRANSLATE_NOOP3("Recording", "camera.preferences-message",
         "Camera permission alerts, camera menu and camera bubble: its message when the camera is switched on from the "
         "record panel"),
        u"Dezavovuru V needs camera permission. Please allow it in the privacy settings of your system."},
    {"recordingMessage", QT_TRANSLATE_NOOP3("Recording", "camera.recording-message",
         "Camera permission alerts, camera menu and camera bubble: its message when a recording is being started, and "
         "also the description of the recording error for missing camera permission"),
        u"Dezavovuru V needs camera permission to add camera video to the recording. Please grant access in the system settings."},
    {"doNotUse", QT_TRANSLATE_NOOP3("Recording", "camera.do-not-use",
         "Camera permission alerts, camera menu and camera bubble: menu option that turns camera capture off"),
        u"Do Not Use Camera"},
    {"disconnected", QT_TRANSLATE_NOOP3("Recording", "camera.disconnected",
         "Camera permission alerts, camera menu and camera bubble: shown in the camera bubble while the chosen camera "
         "is not available"),
        u"Camera disconnected. Waiting to reconnect…"},
    {"on", QT_TRANSLATE_NOOP3("Recording", "camera.on",
         "Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture "
         "is on or off"),
        u"Camera on"},
    {"off", QT_TRANSLATE_NOOP3("Recording", "camera.off",
         "Camera permission alerts, camera menu and camera bubble: tooltips of the camera button while camera capture "
         "is on or off"),
        u"Camera off"},
    {"options", QT_TRANSLATE_NOOP3("Recording", "camera.options",
         "Camera permission alerts, camera menu and camera bubble: accessibility label of the camera options button"),
        u"Camera options"},
    {"systemDefault", QT_TRANSLATE_NOOP3("Recording", "camera.system-default",
         "Camera menu: name of the entry for the system default video device"),
        u"System Default Camera"},
    {"unavailable", QT_TRANSLATE_NOOP3("Recording", "camera.unavailable",
         "Camera menu: name of a remembered camera that is not connected now"),
        u"Unavailable"},
    {"continuity", QT_TRANSLATE_NOOP3("Recording", "camera.continuity",
         "Camera menu: name of a phone camera used as a continuity camera"),
        u"Continuity Camera"},
};

constexpr Entry kOvetRecord[] = {
    {"camera", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.camera",
         "Simplified recording panel: label of the camera device menu"),
        u"Camera"},
    {"clickEffect", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.click-effect",
         "Simplified recording panel: mouse effects menu item for the ripple on mouse clicks"),
        u"Click effect"},
    {"download", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.download",
         "Recording result window: button that saves the recording to a chosen location"),
        u"Download"},
    {"downloadedTo", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.downloaded-to",
         "Recording result window: toast after a download; %@ is the path of the copy"),
        u"Copy saved to %@", "@"},
    {"dragToMove", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.drag-to-move",
         "Simplified recording bar: tooltip of the grip that moves the bar"),
        u"Drag to move"},
    {"editRecording", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.edit-recording",
         "Recording result window: button that opens the recording in the video editor"),
        u"Edit screen recording"},
    {"equipmentMalfunction", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.equipment-malfunction",
         "Message shown when a recording stops because a capture device failed"),
        u"Screen recording has stopped due to equipment malfunction."},
    {"finishAndCopy", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.finish-and-copy",
         "Recording result window: button that copies the recording to the clipboard and closes the preview"),
        u"Finish and Copy to Clipboard"},
    {"highlightEffect", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.highlight-effect",
         "Simplified recording panel: mouse effects menu item for the halo following the pointer"),
        u"Highlight effect"},
    {"insufficientStorage", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.insufficient-storage",
         "Message shown when a recording stops because the disk is full"),
        u"Screen recording has stopped due to insufficient storage."},
    {"mouseEffects", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.mouse-effects",
         "Simplified recording panel: title of the mouse effects menu"),
        u"Mouse Effects"},
    {"mp4", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.mp4",
         "Simplified recording panel: display name of the video output format in the format row"),
        u"MP4"},
    {"notRecordedInGIF", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.not-recorded-in-gif",
         "Simplified recording panel: tooltip of the speaker and microphone tiles while GIF output is chosen"),
        u"Not recorded in GIF"},
    {"pause", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.pause",
         "Recording result preview: pause button"),
        u"Pause"},
    {"play", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.play",
         "Recording result preview: play button"),
        u"Play"},
    {"recordScreen", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.record-screen",
         "Simplified recording panel: accessibility title of the panel"),
        u"Record Screen"},
    {"downloadFailed", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.download-failed",
         "Recording result window: error toast when the downloaded copy cannot be written; %1$@ is the path of the copy, "
         "%2$@ the system's reason"),
        u"The copy %1$@ could not be saved: %2$@", "@@"},
    {"recordingKeptIn", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.recording-kept-in",
         "Recording result window: toast after the GIF conversion failed; the first %@ is why, the second the folder that keeps the recorded video"),
        u"%@\nThe recording was kept in %@.", "@@"},
    {"savingRecording", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.saving-recording",
         "Simplified recording bar: tooltip of the stop button while the recording is being saved"),
        u"Saving recording…"},
    {"speaker", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.speaker",
         "Simplified recording panel: label of the system audio toggle"),
        u"Speaker"},
    {"stoppedAndSaved", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.stopped-and-saved",
         "Message shown when the system stopped a recording and what was recorded was saved"),
        u"Screen recording has stopped and saved locally"},
    {"unableToRecord", QT_TRANSLATE_NOOP3("Recording", "recording.ovet.unable-to-record",
         "Message shown when a recording fails to start, to stop or to capture the screen"),
        u"Unable to record screen. Please try again"},
};

constexpr Area kRecordingAreas[] = {
    {"RecordingToolbar", "recording-toolbar.", "Recording", kRecordingToolbar},
    {"KeystrokePosition", "keystroke-position.", "Recording", kKeystrokePosition},
    {"Recording", "recording.", "Recording", kRecording},
    {"GIF", "gif.", "Recording", kGIF},
    {"RecordingAnnotation", "recording-annotation.", "Recording", kRecordingAnnotation},
    {"Microphone", "microphone.", "Recording", kMicrophone},
    {"Camera", "camera.", "Recording", kCamera},
    {"OvetRecord", "recording.ovet.", "Recording", kOvetRecord},
};

} // namespace

std::span<const Area> tables::recording()
{
    return kRecordingAreas;
}

DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, formatSection)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, systemAudio)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, microphoneInput)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, showKeystrokes)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, showCursor)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, record)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, startRecordingHint)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, stop)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, stopRecordingHint)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, statusBarAccessibility)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, recordingInProgress)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, recordingPaused)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, resumeRecording)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, pauseRecording)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, enableAnnotations)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, disableAnnotations)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, outputGIF)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, qualityHigh)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, qualityMedium)
DZ_L10N_TEXT(RecordingToolbar, kRecordingToolbar, qualityLow)

DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, bottomCenter)
DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, bottomLeft)
DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, bottomRight)
DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, topCenter)
DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, topLeft)
DZ_L10N_TEXT(KeystrokePosition, kKeystrokePosition, topRight)

DZ_L10N_TEXT(Recording, kRecording, saveLocationAccessRequiredTitle)
DZ_L10N_TEXT(Recording, kRecording, saveLocationAccessRequiredMessage)
DZ_L10N_TEXT(Recording, kRecording, chooseSaveLocationMessage)
DZ_L10N_TEXT(Recording, kRecording, screenPermissionDenied)
DZ_L10N_TEXT(Recording, kRecording, microphonePermissionDenied)
DZ_L10N_TEXT(Recording, kRecording, noDisplayFound)
DZ_L10N_TEXT(Recording, kRecording, failedToStartWriting)
DZ_L10N_TEXT(Recording, kRecording, noOutputURL)
DZ_L10N_TEXT(Recording, kRecording, cannotAddVideoWriterInput)
DZ_L10N_TEXT(Recording, kRecording, cannotAddSystemAudioWriterInput)
DZ_L10N_TEXT(Recording, kRecording, cannotAddMicrophoneWriterInput)
DZ_L10N_TEXT(Recording, kRecording, selectionOutsideDisplayBounds)
DZ_L10N_TEXT(Recording, kRecording, cancelled)

DZ_L10N_TEXT(GIF, kGIF, invalidVideo)
DZ_L10N_TEXT(GIF, kGIF, noFramesFromVideo)
DZ_L10N_TEXT(GIF, kGIF, cannotReadSource)
DZ_L10N_TEXT(GIF, kGIF, noFramesInGIF)
DZ_L10N_TEXT(GIF, kGIF, cannotCreateOutputFile)
DZ_L10N_TEXT(GIF, kGIF, finalizeFailed)
DZ_L10N_TEXT(GIF, kGIF, finalizeResizedFailed)
DZ_L10N_TEXT(GIF, kGIF, sizeOutOfRange)
DZ_L10N_TEXT(GIF, kGIF, conversionCancelled)

DZ_L10N_TEXT(RecordingAnnotation, kRecordingAnnotation, persist)
DZ_L10N_TEXT(RecordingAnnotation, kRecordingAnnotation, pictureStillWhileDrawing)

DZ_L10N_TEXT(Microphone, kMicrophone, accessRequiredTitle)
DZ_L10N_TEXT(Microphone, kMicrophone, preferencesMessage)
DZ_L10N_TEXT(Microphone, kMicrophone, recordingMessage)
DZ_L10N_TEXT(Microphone, kMicrophone, notFoundTitle)
DZ_L10N_TEXT(Microphone, kMicrophone, notFoundMessage)
DZ_L10N_TEXT(Microphone, kMicrophone, continueWithoutMic)
DZ_L10N_TEXT(Microphone, kMicrophone, doNotUse)
DZ_L10N_TEXT(Microphone, kMicrophone, options)
DZ_L10N_TEXT(Microphone, kMicrophone, chooseInput)
DZ_L10N_TEXT(Microphone, kMicrophone, systemDefault)
DZ_L10N_TEXT(Microphone, kMicrophone, unavailable)

DZ_L10N_TEXT(Camera, kCamera, accessRequiredTitle)
DZ_L10N_TEXT(Camera, kCamera, preferencesMessage)
DZ_L10N_TEXT(Camera, kCamera, recordingMessage)
DZ_L10N_TEXT(Camera, kCamera, doNotUse)
DZ_L10N_TEXT(Camera, kCamera, disconnected)
DZ_L10N_TEXT(Camera, kCamera, on)
DZ_L10N_TEXT(Camera, kCamera, off)
DZ_L10N_TEXT(Camera, kCamera, options)
DZ_L10N_TEXT(Camera, kCamera, systemDefault)
DZ_L10N_TEXT(Camera, kCamera, unavailable)
DZ_L10N_TEXT(Camera, kCamera, continuity)

QString RecordingToolbar::clickToStop(const QString& duration)
{
    DZ_L10N_FORMAT(kRecordingToolbar, clickToStop, duration);
}


QString RecordingToolbar::stopRecordingAccessibility(const QString& duration)
{
    DZ_L10N_FORMAT(kRecordingToolbar, stopRecordingAccessibility, duration);
}

QString Recording::setupFailed(const QString& message)
{
    DZ_L10N_FORMAT(kRecording, setupFailed, message);
}


QString Recording::writeFailed(const QString& message)
{
    DZ_L10N_FORMAT(kRecording, writeFailed, message);
}

QString Recording::withDetail(const QString& text, const QString& detail)
{
    DZ_L10N_FORMAT(kRecording, withDetail, text, detail);
}

QString GIF::writeFailed(const QString& reason)
{
    DZ_L10N_FORMAT(kGIF, writeFailed, reason);
}


QString Recording::shareableContentLoadFailed(const QString& message)
{
    DZ_L10N_FORMAT(kRecording, shareableContentLoadFailed, message);
}

QString Recording::unplayableRecordingKept(const QString& folder)
{
    DZ_L10N_FORMAT(kRecording, unplayableRecordingKept, folder);
}

QString Recording::interruptedRecordingSaved(const QString& files)
{
    DZ_L10N_FORMAT(kRecording, interruptedRecordingSaved, files);
}

QString Recording::gifConversionCutShort(const QString& videos)
{
    DZ_L10N_FORMAT(kRecording, gifConversionCutShort, videos);
}

QString Recording::sharedScreenLacksArea(const QString& sharedScreen, const QString& areaScreen)
{
    DZ_L10N_FORMAT(kRecording, sharedScreenLacksArea, sharedScreen, areaScreen);
}

QString Recording::recordingKeptOutsideSaveFolder(const QString& reason, const QString& file)
{
    DZ_L10N_FORMAT(kRecording, recordingKeptOutsideSaveFolder, reason, file);
}

QString RecordingAnnotation::autoClear(const QString& toolName)
{
    DZ_L10N_FORMAT(kRecordingAnnotation, autoClear, toolName);
}


QString RecordingAnnotation::lastCount(qint64 count)
{
    DZ_L10N_FORMAT(kRecordingAnnotation, lastCount, count);
}

DZ_L10N_TEXT(Recording, kRecording, displayFailed)
DZ_L10N_TEXT(Recording, kRecording, displayConnectionFailed)
DZ_L10N_TEXT(Recording, kRecording, sharingDialogUnanswered)
DZ_L10N_TEXT(Recording, kRecording, soundFailed)
DZ_L10N_TEXT(Recording, kRecording, soundConnectionFailed)
DZ_L10N_TEXT(Recording, kRecording, microphoneFailed)
DZ_L10N_TEXT(Recording, kRecording, cameraFailed)
DZ_L10N_TEXT(Recording, kRecording, diskFailed)
DZ_L10N_TEXT(Recording, kRecording, diskFull)
DZ_L10N_TEXT(Recording, kRecording, diskNoPermission)
DZ_L10N_TEXT(Recording, kRecording, systemAudioWithoutSoundServer)
DZ_L10N_TEXT(Recording, kRecording, microphoneWithoutSoundServer)
DZ_L10N_TEXT(Recording, kRecording, soundWithoutSoundServer)

DZ_L10N_TEXT(OvetRecord, kOvetRecord, camera)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, clickEffect)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, download)

QString OvetRecord::downloadedTo(const QString& path)
{
    DZ_L10N_FORMAT(kOvetRecord, downloadedTo, path);
}

DZ_L10N_TEXT(OvetRecord, kOvetRecord, dragToMove)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, editRecording)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, equipmentMalfunction)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, finishAndCopy)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, highlightEffect)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, insufficientStorage)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, mouseEffects)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, mp4)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, notRecordedInGIF)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, pause)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, play)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, recordScreen)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, savingRecording)

QString OvetRecord::downloadFailed(const QString& copy, const QString& reason)
{
    DZ_L10N_FORMAT(kOvetRecord, downloadFailed, copy, reason);
}

QString OvetRecord::recordingKeptIn(const QString& reason, const QString& folder)
{
    DZ_L10N_FORMAT(kOvetRecord, recordingKeptIn, reason, folder);
}

DZ_L10N_TEXT(OvetRecord, kOvetRecord, speaker)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, stoppedAndSaved)
DZ_L10N_TEXT(OvetRecord, kOvetRecord, unableToRecord)

} // namespace L10n
