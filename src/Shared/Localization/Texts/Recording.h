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
// A switched-on sound source left out of a recording because no sound server runs.
QString systemAudioWithoutSoundServer();
QString microphoneWithoutSoundServer();
QString soundWithoutSoundServer();
// The finished recording does not play; `folder` holds the file that was kept.
QString unplayableRecordingKept(const QString& folder);
} // namespace L10n::Recording
