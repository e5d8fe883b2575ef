#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Localization/Texts/VideoEditorTimeline.h"
#include "Shared/Localization/Texts/VideoExport.h"
#include "Shared/Localization/Texts/ZoomCompositor.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "VideoEditor" strings table.

namespace L10n {
namespace {

constexpr Entry kVideoEditor[] = {
    {"invalidFileTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.invalid-file-title",
         "Video editor: title of the alert when a dropped or chosen file cannot be edited"),
        u"Invalid File"},
    {"dropVideoHereToEdit", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-video-here-to-edit",
         "Video editor: the empty editor's title, subtitle and button"),
        u"Drop a video here to edit"},
    {"supportsVideoFormats", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.supports-video-formats",
         "Video editor: the empty editor's title, subtitle and button"),
        u"Supports MOV, MP4, GIF, and other video formats"},
    {"browseFiles", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.browse-files",
         "Video editor: the empty editor's title, subtitle and button"),
        u"Browse Files..."},
    {"unsupportedFileType", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.unsupported-file-type",
         "Video editor: message of the invalid file alert when the file type is not supported"),
        u"Unsupported file type"},
    {"fileNameEmpty", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-name-empty",
         "Video editor: error when the recording is renamed to an empty name"),
        u"Filename cannot be empty"},
    {"fileNameTaken", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-name-taken",
         "Video editor: error when the recording is renamed to the name of a file that exists"),
        u"A file with this name already exists"},
    {"fileNameInvalid", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-name-invalid",
         "Video editor: error when the new name of the recording holds a slash or a NUL character"),
        u"A file name cannot contain “/” or a NUL character"},
    {"fileRenameFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-rename-failed",
         "Video editor: error when the recording could not be renamed: %1$@ is its name, %2$@ the new name, %3$@ the "
         "system's reason"),
        u"“%1$@” could not be renamed to “%2$@”: %3$@", "@@@"},
    {"couldNotReadFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.could-not-read-file",
         "Video editor: message of the invalid file alert when the file cannot be read"),
        u"Could not read file"},
    {"fileNotFound", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-not-found",
         "Video editor: message of the invalid file alert when the file does not exist"),
        u"File not found"},
    {"selectValidVideoOrGIFFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.select-valid-video-or-gif-file",
         "Video editor: message of the invalid file alert asking for a video or GIF file"),
        u"Please select a valid video or GIF file"},
    {"exportingVideo", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.exporting-video",
         "Video editor: title of the export progress overlay"),
        u"Exporting Video"},
    {"zoomLevel", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.zoom-level",
         "Label for zoom level controls in the video editor"),
        u"Zoom Level"},
    {"zoomCenter", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.zoom-center",
         "Label for zoom center controls in the video editor"),
        u"Zoom Center"},
    {"topLeft", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.top-left",
         "Label for the top-left zoom center preset"),
        u"Top Left"},
    {"topRight", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.top-right",
         "Label for the top-right zoom center preset"),
        u"Top Right"},
    {"center", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.center",
         "Label for the center zoom preset"),
        u"Center"},
    {"bottomLeft", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.bottom-left",
         "Label for the bottom-left zoom center preset"),
        u"Bottom Left"},
    {"bottomRight", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.bottom-right",
         "Label for the bottom-right zoom center preset"),
        u"Bottom Right"},
    {"zooms", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.zooms",
         "Label for the zoom track in the video editor timeline"),
        u"Zooms"},
    {"addZoomHere", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.add-zoom-here",
         "Context menu label for adding a zoom segment at the hovered location"),
        u"Add Zoom Here"},
    {"addZoomAtPlayhead", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.add-zoom-at-playhead",
         "Context menu label for adding a zoom segment at the playhead"),
        u"Add Zoom at Playhead"},
    {"disableZoom", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.disable-zoom",
         "Context menu label for disabling a zoom segment"),
        u"Disable Zoom"},
    {"enableZoom", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.enable-zoom",
         "Context menu label for enabling a zoom segment"),
        u"Enable Zoom"},
    {"deleteZoom", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.delete-zoom",
         "Context menu label for deleting a zoom segment"),
        u"Delete Zoom"},
    {"removeAllZooms", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.remove-all-zooms",
         "Context menu label for removing every zoom segment"),
        u"Remove All Zooms"},
    {"clickToAdd", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.click-to-add",
         "Placeholder label shown on the zoom track"),
        u"Click to add"},
    {"speeds", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.speeds",
         "Label for the speed (timelapse) track in the video editor timeline"),
        u"Speed"},
    {"addSpeedHere", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.add-speed-here",
         "Context menu label for adding a speed segment at the hovered location"),
        u"Add Speed Here"},
    {"addSpeedAtPlayhead", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.add-speed-at-playhead",
         "Context menu label for adding a speed segment at the playhead"),
        u"Add Speed at Playhead"},
    {"disableSpeed", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.disable-speed",
         "Context menu label for disabling a speed segment"),
        u"Disable Speed"},
    {"enableSpeed", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.enable-speed",
         "Context menu label for enabling a speed segment"),
        u"Enable Speed"},
    {"deleteSpeed", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.delete-speed",
         "Context menu label for deleting a speed segment"),
        u"Delete Speed"},
    {"removeAllSpeeds", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.remove-all-speeds",
         "Context menu label for removing every speed segment"),
        u"Remove All Speeds"},
    {"speedClickToAdd", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.speed-click-to-add",
         "Placeholder label shown on the speed track"),
        u"Drag to set speed"},
    {"speedTrackTooltip", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.speed-track-tooltip",
         "Tooltip describing the speed track"),
        u"Speed up or slow down a region (timelapse)"},
    {"speedZoomOverlapHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.speed-zoom-overlap-hint",
         "Informational hint when a speed segment overlaps a zoom segment"),
        u"This region overlaps a zoom — the zoom plays at the adjusted speed."},
    {"zoomItem", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.zoom-item",
         "Header title for the selected zoom item in the video editor sidebar"),
        u"Zoom Item"},
    {"followMouse", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.follow-mouse",
         "Label for the automatic zoom mode that follows the cursor"),
        u"Follow Mouse"},
    {"manual", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.manual",
         "Label for the manual zoom mode"),
        u"Manual"},
    {"autoMode", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.auto",
         "Label for the automatic zoom mode"),
        u"Auto"},
    {"mouseTrackingDataUnavailable", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.mouse-tracking-data-unavailable",
         "Warning title shown when mouse tracking data is not available for follow-mouse zooms"),
        u"Mouse tracking data unavailable"},
    {"followMouseOnlyWorksWithDidoRazozavoru", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.follow-mouse-only-works-with-vuroscreenshot",
         "Warning message shown when follow-mouse zoom mode is unavailable"),
        u"Follow Mouse only works with videos recorded by Dezavovuru V after mouse tracking was added."},
    {"followMouseActiveDescription", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.follow-mouse-active-description",
         "Description shown when follow-mouse zoom mode is active"),
        u"Camera position follows the recorded mouse path only while this zoom item is active."},
    {"manualModeDescription", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.manual-mode-description",
         "Description shown when manual zoom mode is active and mouse tracking data is available"),
        u"Manual mode keeps camera framing fixed. Switch to Auto when this zoom item should follow the mouse."},
    {"noZoomSelected", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.no-zoom-selected",
         "Empty state title shown when no zoom segment is selected"),
        u"No Zoom Selected"},
    {"pressZToAddZoom", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.press-z-to-add-zoom",
         "Empty state description shown when no zoom segment is selected"),
        u"Press Z to add a zoom at the playhead, or click a zoom item in the timeline."},
    {"followSpeed", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.follow-speed",
         "Label for the follow speed control"),
        u"Follow Speed"},
    {"followSpeedDescription", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.follow-speed-description",
         "Description shown for the follow speed control"),
        u"Lower values feel calmer. Higher values react faster when the cursor changes direction."},
    {"fast", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.fast",
         "Preset label for a fast zoom transition"),
        u"Fast"},
    {"balanced", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.balanced",
         "Preset label for a balanced zoom transition"),
        u"Balanced"},
    {"smooth", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.smooth",
         "Preset label for a smooth zoom transition"),
        u"Smooth"},
    {"transitionSmoothness", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.transition-smoothness",
         "Label for the zoom transition smoothness control"),
        u"Transition Smoothness"},
    {"transitionAppliesDescription", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.transition-applies-description",
         "Description shown for the zoom transition smoothness control"),
        u"Applies to all zoom items in this editor. Higher values feel calmer when entering or leaving zoom."},
    {"focusMargin", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.focus-margin",
         "Label for the focus margin control"),
        u"Focus Margin"},
    {"focusMarginDescription", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.focus-margin-description",
         "Description shown for the focus margin control"),
        u"Adds a stability zone so tiny cursor motion does not keep nudging the camera."},
    {"manualCameraControlOnlyInManualMode", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.manual-camera-control-only-in-manual-mode",
         "Description shown below zoom center controls"),
        u"Manual camera control is available only in Manual mode."},
    {"save", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save",
         "Video editor: the title of the primary action, \"Save\" when the editor holds a temporary capture and \"Convert\" when "
         "it holds an existing file"),
        u"Save"},
    {"convert", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.convert",
         "Video editor: the title of the primary action, \"Save\" when the editor holds a temporary capture and \"Convert\" when "
         "it holds an existing file"),
        u"Convert"},
    {"unsavedChangesTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.unsaved-changes-title",
         "Video editor, title: the alert shown when the editor closes with unsaved edits"),
        u"Unsaved Changes"},
    {"unsavedChangesMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.unsaved-changes-message",
         "Video editor, message: the alert shown when the editor closes with unsaved edits"),
        u"You have unsaved video edits. Do you want to save before closing?"},
    {"dontSave", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.dont-save",
         "Video editor: the alert shown when the editor closes with unsaved edits"),
        u"Don't Save"},
    {"saveEditedVideoTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-edited-video-title",
         "Video editor, title: the choice of how an edited file is saved"),
        u"Save Edited Video"},
    {"replaceOriginal", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.replace-original",
         "Video editor: the choice of how an edited file is saved"),
        u"Replace Original"},
    {"saveAsCopy", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-as-copy",
         "Video editor: the choice of how an edited file is saved"),
        u"Save as Copy"},
    {"copyOverEditedVideo", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.copy-over-edited-video",
         "Video editor: why a copy is not saved when its chosen file is the video being edited"),
        u"A copy cannot replace the video being edited. Choose another name, or use Replace Original."},
    {"fileAlreadyExistsTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-already-exists-title",
         "Video editor: title of the alert when the destination file exists"),
        u"File Already Exists"},
    {"saveGIFTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-gif-title",
         "Video editor, title: titles of the save panels (\"Save Resized GIF\" also of the GIF resize alert)"),
        u"Save GIF"},
    {"saveVideoTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-video-title",
         "Video editor, title: titles of the save panels (\"Save Resized GIF\" also of the GIF resize alert)"),
        u"Save Video"},
    {"chooseWhereToSaveFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.choose-where-to-save-file",
         "Video editor: message of the save panels"),
        u"Choose where to save the file"},
    {"chooseWhereToSaveEditedVideo", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.choose-where-to-save-edited-video",
         "Video editor: message of the save panel of an edited video"),
        u"Choose where to save the edited video"},
    {"fileNameLabel", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-name-label",
         "Video editor: label of the name field of the save panels"),
        u"File Name:"},
    {"preparingSave", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.preparing-save",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Preparing save..."},
    {"preparingExport", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.preparing-export",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Preparing export..."},
    {"exporting", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.exporting",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Exporting..."},
    {"resizingFrames", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.resizing-frames",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Resizing frames..."},
    {"finalizing", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.finalizing",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Finalizing..."},
    {"noChangesTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.no-changes-title",
         "Video editor, title: the alert when a GIF resize keeps the same size"),
        u"No Changes"},
    {"gifDimensionsNotChanged", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.gif-dimensions-not-changed",
         "Video editor: the alert when a GIF resize keeps the same size"),
        u"The GIF dimensions haven't changed. Select a different size preset to resize."},
    {"saveResizedGIFTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-resized-gif-title",
         "Video editor, title: titles of the save panels (\"Save Resized GIF\" also of the GIF resize alert)"),
        u"Save Resized GIF"},
    {"resizingGIF", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.resizing-gif",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Resizing GIF..."},
    {"saveVideoCopyTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-video-copy-title",
         "Video editor, title: titles of the save panels (\"Save Resized GIF\" also of the GIF resize alert)"),
        u"Save Video Copy"},
    {"processingVideo", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.processing-video",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Processing video..."},
    {"applyingEffects", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.applying-effects",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Applying effects..."},
    {"encodingFrames", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.encoding-frames",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Encoding frames..."},
    {"completing", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.completing",
         "Video editor: the progress messages of saving, exporting and resizing a GIF"),
        u"Completing..."},
    {"exportFailedTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.export-failed-title",
         "Video editor: title of the alert when an export fails"),
        u"Export Failed"},
    {"cannotReplaceOriginalTitle", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.cannot-replace-original-title",
         "Video editor: title of the alert when the source file may not be replaced"),
        u"Cannot Replace Original"},
    {"gifInfo", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.gif-info",
         "Section title for GIF metadata in the video editor"),
        u"GIF Info"},
    {"keepOriginal", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.keep-original",
         "Label for keeping the original audio while exporting video"),
        u"Keep Original"},
    {"mute", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.mute",
         "Label for muting audio while exporting video"),
        u"Mute"},
    {"customVolume", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.custom-volume",
         "Label for using a custom audio volume while exporting video"),
        u"Custom Volume"},
    {"audioVolume", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.audio-volume",
         "Label for a single mixed audio volume control in the video editor"),
        u"Volume"},
    {"systemAudio", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.system-audio",
         "Label for the system audio volume control in the video editor"),
        u"System Audio"},
    {"systemAudioShort", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.system-audio-short",
         "Short label for system audio in the video editor audio summary"),
        u"Sys"},
    {"microphoneAudio", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.microphone-audio",
         "Label for the microphone volume control in the video editor"),
        u"Microphone"},
    {"microphoneAudioShort", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.microphone-audio-short",
         "Short label for microphone audio in the video editor audio summary"),
        u"Mic"},
    {"videoDetails", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.video-details",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Video Details"},
    {"zoomEffects", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.zoom-effects",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Zoom Effects"},
    {"smartCamera", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.smart-camera",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Smart Camera"},
    {"segments", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.segments",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Segments"},
    {"mouseSamples", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.mouse-samples",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Mouse Samples"},
    {"sampleRate", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.sample-rate",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Sample Rate"},
    {"coordSpace", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.coord-space",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Coord Space"},
    {"autoSegments", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.auto-segments",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Auto Segments"},
    {"showVideoInfoHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.show-video-info-hint",
         "Video editor: toolbar tooltip of the button that shows the video details sidebar, with its key"),
        u"Show Video Info (I)"},
    {"hideVideoInfoHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.hide-video-info-hint",
         "Video editor: toolbar tooltip of the button that hides the video details sidebar, with its key"),
        u"Hide Video Info (I)"},
    {"filenamePlaceholder", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.filename-placeholder",
         "Video editor: placeholder of the rename field in the toolbar"),
        u"Filename"},
    {"showLeftSidebarHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.show-left-sidebar-hint",
         "Video editor: toolbar tooltip of the button that shows the left sidebar, with its shortcut"),
        u"Show Left Sidebar (Ctrl+B)"},
    {"hideLeftSidebarHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.hide-left-sidebar-hint",
         "Video editor: toolbar tooltip of the button that hides the left sidebar, with its shortcut"),
        u"Hide Left Sidebar (Ctrl+B)"},
    {"showRightSidebarHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.show-right-sidebar-hint",
         "Video editor: toolbar tooltip of the button that shows the right sidebar, with its shortcut"),
        u"Show Right Sidebar (Ctrl+Shift+B)"},
    {"hideRightSidebarHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.hide-right-sidebar-hint",
         "Video editor: toolbar tooltip of the button that hides the right sidebar, with its shortcut"),
        u"Hide Right Sidebar (Ctrl+Shift+B)"},
    {"undoShortcutHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.undo-shortcut-hint",
         "Video editor: toolbar tooltip of the undo button, with its shortcut"),
        u"Undo (Ctrl+Z)"},
    {"redoShortcutHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.redo-shortcut-hint",
         "Video editor: toolbar tooltip of the redo button, with its shortcut"),
        u"Redo (Ctrl+Shift+Z)"},
    {"aspectRatio", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.aspect-ratio",
         "Video editor: the video details sidebar, which shows the recording's metadata"),
        u"Aspect Ratio"},
    {"failedToLoadFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.failed-to-load-file",
         "Video editor: error when a dropped or chosen file cannot be loaded; %@ is the lower-level error message"),
        u"Failed to load file: %@", "@"},
    {"failedToPrepareFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.failed-to-prepare-file",
         "Video editor: error when a dropped file cannot be prepared for editing; %@ is the lower-level error message"),
        u"Failed to prepare file: %@", "@"},
    {"fileCannotBeOpened", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-cannot-be-opened",
         "Video editor: message of the invalid file alert when a video cannot be read because its index is missing or damaged (for example a recording that was cut off); %@ is the file name"),
        u"“%@” can't be opened: its index is missing or damaged", "@"},
    {"framesCount", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.frames-count",
         "Label showing the number of GIF frames. %d is the frame count."),
        u"%d frames", "d"},
    {"smallerFileSizeHint", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.smaller-file-size-hint",
         "Hint shown for the approximate file size reduction after resizing. %d is the percentage reduction."),
        u"~%d%% smaller file size", "d"},
    {"originalDimensionsLabel", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.original-dimensions-label",
         "Label for the original export dimension preset. The two %d values are width and height."),
        u"Original (%d×%d)", "dd"},
    {"additionalAudioTrackShort", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.additional-audio-track-short",
         "Short label for an additional audio track in the video editor. %d is the 1-based track index."),
        u"A%d", "d"},
    {"additionalAudioTrack", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.additional-audio-track",
         "Label for an additional audio track in the video editor. %d is the 1-based track index."),
        u"Audio Track %d", "d"},
    {"fileAlreadyExistsMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.file-already-exists-message",
         "Video editor: message of the alert when the destination file already exists; %@ is the file name"),
        u"A file named \"%@\" already exists in the destination folder.", "@"},
    {"saveEditedVideoMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.save-edited-video-message",
         "Video editor: message of the alert that asks how to save the edited video; %@ is the file name"),
        u"How would you like to save the edited video \"%@\"?", "@"},
    {"cannotReplaceOriginalMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.cannot-replace-original-message",
         "Video editor: message of the alert when the source file cannot be replaced; %@ is the lower-level error message"),
        u"Dezavovuru V doesn't have write access to this file location. Save as a copy instead.\n\n%@", "@"},
    {"resizeGifMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.resize-gif-message",
         "Video editor: message of the alert before a GIF is resized; %@ is the file name, the first two %d the source width and "
         "height, the last two %d the target width and height"),
        u"Resize \"%@\" from %d×%d to %d×%d?", "@dddd"},
    {"dropNotLocalFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-not-local-file",
         "Video editor: message of the invalid file alert when the dropped item is not a file on this computer"),
        u"Only files on this computer can be edited"},
    {"dropFileMissing", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-file-missing",
         "Video editor: why a dropped file could not be copied, after \"Failed to prepare file: \""),
        u"The file does not exist."},
    {"dropNotRegularFile", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-not-regular-file",
         "Video editor: why a dropped item could not be copied: a folder, a pipe or a device"),
        u"It is not a regular file."},
    {"dropFileTooLarge", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-file-too-large",
         "Video editor: why a dropped file could not be copied; the first %@ is its size, the second the largest size copied"),
        u"The file is %@, more than the %@ that can be opened.", "@@"},
    {"dropFileUnreadable", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-file-unreadable",
         "Video editor: why a dropped file could not be copied; %@ is the system's reason"),
        u"The file could not be read: %@", "@"},
    {"dropFolderNotCreated", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-folder-not-created",
         "Video editor: why a dropped file could not be copied; %@ is the system's reason"),
        u"The working folder could not be created: %@", "@"},
    {"dropCopyNotWritten", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.drop-copy-not-written",
         "Video editor: why a dropped file could not be copied; %@ is the system's reason"),
        u"The copy could not be written: %@", "@"},
    {"uploadExportedVideoMessage", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.upload-exported-video-message",
         "Video editor: message of the alert that offers to upload a file just saved"),
        u"Would you like to upload the exported video to cloud?"},
    {"uploadingToCloud", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor.uploading-to-cloud",
         "Video editor: the progress message while a file just saved is uploaded"),
        u"Uploading to cloud..."},
};

constexpr Entry kVideoEditorTimeline[] = {
    {"extractingFrames", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor-timeline.extracting-frames",
         "Loading label shown while the video timeline frame strip is extracting thumbnails"),
        u"Extracting frames..."},
};

constexpr Entry kVideoExport[] = {
    {"sessionCreationFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.session-creation-failed",
         "Video export error: the export cannot be set up"),
        u"Failed to create export session"},
    {"exportFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.export-failed",
         "Video export error: the export fails"),
        u"Video export failed"},
    {"writeFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.write-failed",
         "Video export error: the exported video could not be written; the first %@ is the file name, the second the folder's path, the third the system's reason"),
        u"“%@” could not be written to the folder “%@”: %@", "@@@"},
    {"sourceChanged", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.source-changed",
         "Video export error: the video file was replaced or rewritten after the editor opened it"),
        u"The video file has changed since it was opened in the editor. Open it again to edit the current file."},
    {"rangePastEnd", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.range-past-end",
         "Video export error: the kept range of the edit runs past the end of the video file"),
        u"The edit asks for more of the video than the file holds. Open the video again to edit it."},
};

constexpr Entry kZoomCompositor[] = {
    {"noVideoTrack", QT_TRANSLATE_NOOP3("VideoEditor", "zoom-compositor.no-video-track",
         "Video export zoom effects error: the export finds no usable video track"),
        u"Video file format is incompatible or corrupted. Please try re-recording."},
    {"compositionFailed", QT_TRANSLATE_NOOP3("VideoEditor", "zoom-compositor.composition-failed",
         "Video export zoom effects error: applying the zoom effects fails"),
        u"Failed to apply zoom effects. The video may be corrupted or in an unsupported format."},
    {"trackMismatch", QT_TRANSLATE_NOOP3("VideoEditor", "zoom-compositor.track-mismatch",
         "Video export zoom effects: error when the compositor cannot find the expected track; the first %@ is the expected "
         "track identifier, the second %@ the available track identifiers, joined by \", \""),
        u"Track ID mismatch: expected %@, available: %@. Please try re-exporting.", "@@"},
};

constexpr Area kVideoEditorAreas[] = {
    {"VideoEditor", "video-editor.", "VideoEditor", kVideoEditor},
    {"VideoEditorTimeline", "video-editor-timeline.", "VideoEditor", kVideoEditorTimeline},
    {"VideoExport", "video-export.", "VideoEditor", kVideoExport},
    {"ZoomCompositor", "zoom-compositor.", "VideoEditor", kZoomCompositor},
};

} // namespace

std::span<const Area> tables::videoEditor()
{
    return kVideoEditorAreas;
}

DZ_L10N_TEXT(VideoEditor, kVideoEditor, invalidFileTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, dropVideoHereToEdit)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, supportsVideoFormats)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, browseFiles)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, unsupportedFileType)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileNameEmpty)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileNameTaken)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileNameInvalid)
QString VideoEditor::fileRenameFailed(const QString& from, const QString& to, const QString& reason)
{
    DZ_L10N_FORMAT(kVideoEditor, fileRenameFailed, from, to, reason);
}
DZ_L10N_TEXT(VideoEditor, kVideoEditor, couldNotReadFile)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileNotFound)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, selectValidVideoOrGIFFile)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, exportingVideo)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, zoomLevel)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, zoomCenter)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, topLeft)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, topRight)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, center)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, bottomLeft)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, bottomRight)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, zooms)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, addZoomHere)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, addZoomAtPlayhead)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, disableZoom)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, enableZoom)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, deleteZoom)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, removeAllZooms)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, clickToAdd)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, speeds)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, addSpeedHere)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, addSpeedAtPlayhead)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, disableSpeed)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, enableSpeed)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, deleteSpeed)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, removeAllSpeeds)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, speedClickToAdd)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, speedTrackTooltip)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, speedZoomOverlapHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, zoomItem)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, followMouse)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, manual)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, autoMode)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, mouseTrackingDataUnavailable)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, followMouseOnlyWorksWithDidoRazozavoru)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, followMouseActiveDescription)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, manualModeDescription)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, noZoomSelected)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, pressZToAddZoom)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, followSpeed)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, followSpeedDescription)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fast)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, balanced)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, smooth)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, transitionSmoothness)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, transitionAppliesDescription)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, focusMargin)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, focusMarginDescription)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, manualCameraControlOnlyInManualMode)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, save)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, convert)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, unsavedChangesTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, unsavedChangesMessage)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, dontSave)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveEditedVideoTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, replaceOriginal)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveAsCopy)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, copyOverEditedVideo)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileAlreadyExistsTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveGIFTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveVideoTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, chooseWhereToSaveFile)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, chooseWhereToSaveEditedVideo)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, fileNameLabel)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, preparingSave)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, preparingExport)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, exporting)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, resizingFrames)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, finalizing)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, noChangesTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, gifDimensionsNotChanged)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveResizedGIFTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, resizingGIF)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, saveVideoCopyTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, processingVideo)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, applyingEffects)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, encodingFrames)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, completing)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, exportFailedTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, cannotReplaceOriginalTitle)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, gifInfo)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, keepOriginal)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, mute)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, customVolume)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, audioVolume)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, systemAudio)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, systemAudioShort)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, microphoneAudio)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, microphoneAudioShort)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, videoDetails)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, zoomEffects)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, smartCamera)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, segments)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, mouseSamples)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, sampleRate)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, coordSpace)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, autoSegments)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, showVideoInfoHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, hideVideoInfoHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, filenamePlaceholder)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, showLeftSidebarHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, hideLeftSidebarHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, showRightSidebarHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, hideRightSidebarHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, undoShortcutHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, redoShortcutHint)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, aspectRatio)
QString VideoEditor::failedToLoadFile(const QString& reason) { DZ_L10N_FORMAT(kVideoEditor, failedToLoadFile, reason); }
QString VideoEditor::failedToPrepareFile(const QString& reason) { DZ_L10N_FORMAT(kVideoEditor, failedToPrepareFile, reason); }
QString VideoEditor::fileCannotBeOpened(const QString& fileName) { DZ_L10N_FORMAT(kVideoEditor, fileCannotBeOpened, fileName); }
QString VideoEditor::framesCount(qint64 frames) { DZ_L10N_FORMAT(kVideoEditor, framesCount, frames); }
QString VideoEditor::smallerFileSizeHint(qint64 percent) { DZ_L10N_FORMAT(kVideoEditor, smallerFileSizeHint, percent); }
QString VideoEditor::originalDimensionsLabel(qint64 width, qint64 height)
{
    DZ_L10N_FORMAT(kVideoEditor, originalDimensionsLabel, width, height);
}
QString VideoEditor::additionalAudioTrackShort(qint64 track) { DZ_L10N_FORMAT(kVideoEditor, additionalAudioTrackShort, track); }
QString VideoEditor::additionalAudioTrack(qint64 track) { DZ_L10N_FORMAT(kVideoEditor, additionalAudioTrack, track); }
QString VideoEditor::fileAlreadyExistsMessage(const QString& fileName) { DZ_L10N_FORMAT(kVideoEditor, fileAlreadyExistsMessage, fileName); }
QString VideoEditor::saveEditedVideoMessage(const QString& fileName) { DZ_L10N_FORMAT(kVideoEditor, saveEditedVideoMessage, fileName); }
QString VideoEditor::cannotReplaceOriginalMessage(const QString& reason)
{
    DZ_L10N_FORMAT(kVideoEditor, cannotReplaceOriginalMessage, reason);
}
QString VideoEditor::resizeGifMessage(const QString& fileName, qint64 sourceWidth, qint64 sourceHeight, qint64 targetWidth,
    qint64 targetHeight)
{
    DZ_L10N_FORMAT(kVideoEditor, resizeGifMessage, fileName, sourceWidth, sourceHeight, targetWidth, targetHeight);
}
DZ_L10N_TEXT(VideoEditor, kVideoEditor, uploadExportedVideoMessage)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, uploadingToCloud)

DZ_L10N_TEXT(VideoEditor, kVideoEditor, dropNotLocalFile)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, dropFileMissing)
DZ_L10N_TEXT(VideoEditor, kVideoEditor, dropNotRegularFile)
QString VideoEditor::dropFileTooLarge(const QString& size, const QString& maxSize)
{
    DZ_L10N_FORMAT(kVideoEditor, dropFileTooLarge, size, maxSize);
}
QString VideoEditor::dropFileUnreadable(const QString& reason) { DZ_L10N_FORMAT(kVideoEditor, dropFileUnreadable, reason); }
QString VideoEditor::dropFolderNotCreated(const QString& reason) { DZ_L10N_FORMAT(kVideoEditor, dropFolderNotCreated, reason); }
QString VideoEditor::dropCopyNotWritten(const QString& reason) { DZ_L10N_FORMAT(kVideoEditor, dropCopyNotWritten, reason); }

DZ_L10N_TEXT(VideoEditorTimeline, kVideoEditorTimeline, extractingFrames)

DZ_L10N_TEXT(VideoExport, kVideoExport, sessionCreationFailed)
DZ_L10N_TEXT(VideoExport, kVideoExport, exportFailed)
QString VideoExport::writeFailed(const QString& fileName, const QString& folder, const QString& reason)
{
    DZ_L10N_FORMAT(kVideoExport, writeFailed, fileName, folder, reason);
}
DZ_L10N_TEXT(VideoExport, kVideoExport, sourceChanged)
DZ_L10N_TEXT(VideoExport, kVideoExport, rangePastEnd)

DZ_L10N_TEXT(ZoomCompositor, kZoomCompositor, noVideoTrack)
DZ_L10N_TEXT(ZoomCompositor, kZoomCompositor, compositionFailed)
QString ZoomCompositor::trackMismatch(const QString& expected, const QString& available)
{
    DZ_L10N_FORMAT(kZoomCompositor, trackMismatch, expected, available);
}

} // namespace L10n
