#pragma once

#include "Shared/Localization/L10nCore.h"

// The simplified recording panel and recording bar, and the messages of an interrupted recording.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::OvetRecord {
QString camera();
QString clickEffect();
QString download();
// After a download: where the copy went.
QString downloadedTo(const QString& path);
QString dragToMove();
QString editRecording();
QString equipmentMalfunction();
QString finishAndCopy();
QString highlightEffect();
QString insufficientStorage();
QString mouseEffects();
QString mp4();
QString notRecordedInGIF();
QString pause();
QString play();
QString recordScreen();
// The copy a download writes to `copy` failed for `reason`.
QString downloadFailed(const QString& copy, const QString& reason);
// A GIF conversion failed: why, then the folder that keeps the recorded video.
QString recordingKeptIn(const QString& reason, const QString& folder);
QString savingRecording();
QString speaker();
QString stoppedAndSaved();
QString unableToRecord();
} // namespace L10n::OvetRecord
