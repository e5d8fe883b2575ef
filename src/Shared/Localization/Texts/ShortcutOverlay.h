#pragma once

#include "Shared/Localization/L10nCore.h"

// The shortcut cheat-sheet overlay.
// Defined in Tables/ShortcutsTable.cpp, the "Shortcuts" strings table.
namespace L10n::ShortcutOverlay {
QString title();
QString subtitle();
QString closeHelp();
QString customizeInSettings();
QString captureSection();
QString toolsSection();
QString annotateActions();
QString annotateToolKeys();
QString annotateReference();
QString insideAnnotateEditor();
QString saveDone();
QString saveAs();
QString undo();
QString redo();
QString deleteAnnotation();
QString cancelDeselect();
QString confirmCrop();
QString nudgeAnnotation();
QString nudgeTenPixels();
QString dadevovizaAndRecording();
QString recordingOnly();
QString dadevovizaOnly();
QString copyAndClose();
QString togglePin();
QString cloudUpload();
QString autoRedactSensitiveData();
QString applicationCapture(const QString& key);
QString applicationRecording(const QString& key);
} // namespace L10n::ShortcutOverlay
