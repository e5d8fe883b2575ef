#pragma once

#include "Shared/Localization/L10nCore.h"

// Alerts of the recording flows and descriptions of recording errors.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::Recording {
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
// What a failed recording could not do and what the user can do about it.
QString displayFailed();
QString displayConnectionFailed();
// The desktop's screen sharing dialog was left without an answer until the wait ran out.
QString sharingDialogUnanswered();
QString soundFailed();
QString soundConnectionFailed();
QString microphoneFailed();
QString cameraFailed();
QString diskFailed();
QString diskFull();
QString diskNoPermission();
// `text` followed by the technical `detail`.
QString withDetail(const QString& text, const QString& detail);
// A switched-on sound source left out of a recording because no sound server runs.
QString systemAudioWithoutSoundServer();
QString microphoneWithoutSoundServer();
QString soundWithoutSoundServer();
// The finished recording does not play; `folder` holds the file that was kept.
QString unplayableRecordingKept(const QString& folder);
// A recording the last run did not get to stop was finished and saved as `files`.
QString interruptedRecordingSaved(const QString& files);
// The last run ended while it turned a recording into a GIF: no GIF, the `videos` were kept.
QString gifConversionCutShort(const QString& videos);
// The screen the desktop shares for a recording does not hold its area, which `areaScreen` holds.
QString sharedScreenLacksArea(const QString& sharedScreen, const QString& areaScreen);
// The save folder did not take the finished recording for `reason`; `file` is where it was kept.
QString recordingKeptOutsideSaveFolder(const QString& reason, const QString& file);
} // namespace L10n::Recording
