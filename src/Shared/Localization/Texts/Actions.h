#pragma once

#include "Shared/Localization/L10nCore.h"

// Names of the capture and application actions, wherever they are offered.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::Actions {
QString captureArea();
QString captureRepeatArea();
QString captureAreaAnnotate();
QString captureFullscreen();
QString captureActiveWindow();
QString scrollingCapture();
QString captureTextOCR();
QString captureSmartElement();
QString captureSubject();
QString recordVideo();
QString pauseResumeRecording();
QString togglePenRecording();
QString restartRecording();
QString deleteRecording();
QString openAnnotate();
QString openVideoEditor();
QString cloudUploads();
QString showShortcutList();
QString showQuickAccessOverlay();
QString openHistory();
} // namespace L10n::Actions
