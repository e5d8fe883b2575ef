#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Recording" strings table, defined in Tables/RecordingTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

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

// Live annotation during a recording.
namespace RecordingAnnotation {
QString persist();
} // namespace RecordingAnnotation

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

} // namespace L10n
