#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "VideoEditor" strings table, defined in Tables/VideoEditorTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The video editor.
namespace VideoEditor {
QString invalidFileTitle();
QString dropVideoHereToEdit();
QString supportsVideoFormats();
QString browseFiles();
QString unsupportedFileType();
QString couldNotReadFile();
QString fileNotFound();
QString selectValidVideoOrGIFFile();
QString exportingVideo();
QString zoomLevel();
QString zoomCenter();
QString topLeft();
QString topRight();
QString center();
QString bottomLeft();
QString bottomRight();
QString zooms();
QString addZoomHere();
QString addZoomAtPlayhead();
QString disableZoom();
QString enableZoom();
QString deleteZoom();
QString removeAllZooms();
QString clickToAdd();
QString speeds();
QString addSpeedHere();
QString addSpeedAtPlayhead();
QString disableSpeed();
QString enableSpeed();
QString deleteSpeed();
QString removeAllSpeeds();
QString speedClickToAdd();
QString speedTrackTooltip();
QString speedZoomOverlapHint();
QString zoomItem();
QString followMouse();
QString manual();
QString autoMode();
QString mouseTrackingDataUnavailable();
QString followMouseOnlyWorksWithDidoRazozavoru();
QString followMouseActiveDescription();
QString manualModeDescription();
QString noZoomSelected();
QString pressZToAddZoom();
QString followSpeed();
QString followSpeedDescription();
QString fast();
QString balanced();
QString smooth();
QString transitionSmoothness();
QString transitionAppliesDescription();
QString focusMargin();
QString focusMarginDescription();
QString manualCameraControlOnlyInManualMode();
QString save();
QString convert();
QString unsavedChangesTitle();
QString unsavedChangesMessage();
QString dontSave();
QString saveEditedVideoTitle();
QString replaceOriginal();
QString saveAsCopy();
QString fileAlreadyExistsTitle();
QString saveGIFTitle();
QString saveVideoTitle();
QString chooseWhereToSaveFile();
QString chooseWhereToSaveEditedVideo();
QString fileNameLabel();
QString preparingSave();
QString preparingExport();
QString exporting();
QString resizingFrames();
QString finalizing();
QString noChangesTitle();
QString gifDimensionsNotChanged();
QString saveResizedGIFTitle();
QString resizingGIF();
QString saveVideoCopyTitle();
QString processingVideo();
QString applyingEffects();
QString encodingFrames();
QString completing();
QString exportFailedTitle();
QString cannotReplaceOriginalTitle();
QString gifInfo();
QString keepOriginal();
QString mute();
QString customVolume();
QString audioVolume();
QString systemAudio();
QString systemAudioShort();
QString microphoneAudio();
QString microphoneAudioShort();
QString videoDetails();
QString zoomEffects();
QString smartCamera();
QString segments();
QString mouseSamples();
QString sampleRate();
QString coordSpace();
QString autoSegments();
QString showVideoInfoHint();
QString hideVideoInfoHint();
QString filenamePlaceholder();
QString showLeftSidebarHint();
QString hideLeftSidebarHint();
QString showRightSidebarHint();
QString hideRightSidebarHint();
QString undoShortcutHint();
QString redoShortcutHint();
QString aspectRatio();
QString failedToLoadFile(const QString& reason);
QString failedToPrepareFile(const QString& reason);
QString framesCount(qint64 frames);
QString smallerFileSizeHint(qint64 percent);
QString originalDimensionsLabel(qint64 width, qint64 height);
QString additionalAudioTrackShort(qint64 track);
QString additionalAudioTrack(qint64 track);
QString fileAlreadyExistsMessage(const QString& fileName);
QString saveEditedVideoMessage(const QString& fileName);
QString cannotReplaceOriginalMessage(const QString& reason);
QString resizeGifMessage(const QString& fileName, qint64 sourceWidth, qint64 sourceHeight, qint64 targetWidth, qint64 targetHeight);
} // namespace VideoEditor

// The video editor timeline.
namespace VideoEditorTimeline {
QString extractingFrames();
} // namespace VideoEditorTimeline

// Video export.
namespace VideoExport {
QString sessionCreationFailed();
QString exportFailed();
} // namespace VideoExport

// The zoom effects of video export.
namespace ZoomCompositor {
QString noVideoTrack();
QString compositionFailed();
QString trackMismatch(const QString& expected, const QString& available);
} // namespace ZoomCompositor

} // namespace L10n
