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
QString clickToStop(const QString& duration);
QString stopRecordingAccessibility(const QString& duration);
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
QString setupFailed(const QString& message);
QString writeFailed(const QString& message);
QString shareableContentLoadFailed(const QString& message);
} // namespace Recording

// Live annotation during a recording.
namespace RecordingAnnotation {
QString persist();
QString autoClear(const QString& toolName);
QString lastCount(qint64 count);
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
QString sizeOutOfRange();
QString conversionCancelled();
QString writeFailed(const QString& reason);
} // namespace GIF

// Microphone permission alerts, the microphone menu and its device names.
namespace Microphone {
QString accessRequiredTitle();
QString preferencesMessage();
QString recordingMessage();
QString continueWithoutMic();
QString doNotUse();
QString options();
QString chooseInput();
QString systemDefault();
QString unavailable();
} // namespace Microphone

// Camera permission alerts, the camera menu, the camera bubble and its device names.
namespace Camera {
QString accessRequiredTitle();
QString preferencesMessage();
QString recordingMessage();
QString doNotUse();
QString disconnected();
QString on();
QString off();
QString options();
QString systemDefault();
QString unavailable();
QString continuity();
} // namespace Camera

// The simplified recording panel and recording bar, and the messages of an interrupted recording.
namespace OvetRecord {
QString camera();
QString clickEffect();
QString dragToMove();
QString equipmentMalfunction();
QString highlightEffect();
QString insufficientStorage();
QString mouseEffects();
QString mp4();
QString notRecordedInGIF();
QString recordScreen();
QString savingRecording();
QString speaker();
QString stoppedAndSaved();
QString unableToRecord();
} // namespace OvetRecord

} // namespace L10n
