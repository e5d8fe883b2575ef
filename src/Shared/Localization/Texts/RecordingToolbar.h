#pragma once

#include "Shared/Localization/L10nCore.h"

// The recording toolbar and the recording status bar.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::RecordingToolbar {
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
} // namespace L10n::RecordingToolbar
