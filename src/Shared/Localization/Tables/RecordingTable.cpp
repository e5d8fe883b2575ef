#include "Shared/Localization/L10nRecording.h"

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
};

constexpr Entry kRecordingAnnotation[] = {
    {"persist", QT_TRANSLATE_NOOP3("Recording", "recording-annotation.persist",
         "Live annotation during recording: option that keeps annotations until they are cleared by hand"),
        u"Persist"},
};

constexpr Area kAreas[] = {
    {"RecordingToolbar", "recording-toolbar.", "Recording", kRecordingToolbar},
    {"KeystrokePosition", "keystroke-position.", "Recording", kKeystrokePosition},
    {"Recording", "recording.", "Recording", kRecording},
    {"GIF", "gif.", "Recording", kGIF},
    {"RecordingAnnotation", "recording-annotation.", "Recording", kRecordingAnnotation},
};

} // namespace

std::span<const Area> tables::recording()
{
    return kAreas;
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

DZ_L10N_TEXT(RecordingAnnotation, kRecordingAnnotation, persist)

} // namespace L10n
