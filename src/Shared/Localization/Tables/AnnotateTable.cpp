#include "Shared/Localization/Texts/Annotate.h"
#include "Shared/Localization/Texts/AnnotateContext.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Annotate" strings table.

namespace L10n {
namespace {

constexpr Entry kAnnotate[] = {
    {"selectionTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.selection",
         "Annotation tool display name"),
        u"Selection"},
    {"cropTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.crop",
         "Annotation tool display name"),
        u"Crop"},
    {"rectangleTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.rectangle",
         "Annotation tool display name"),
        u"Rectangle"},
    {"filledRectangleTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.filled-rectangle",
         "Annotation tool display name"),
        u"Filled Rectangle"},
    {"ovalTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.oval",
         "Annotation tool display name"),
        u"Oval"},
    {"arrowTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.arrow",
         "Annotation tool display name"),
        u"Arrow"},
    {"lineTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.line",
         "Annotation tool display name"),
        u"Line"},
    {"textTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.text",
         "Annotation tool display name"),
        u"Text"},
    {"highlighterTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.highlighter",
         "Annotation tool display name"),
        u"Highlighter"},
    {"blurTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.blur",
         "Annotation tool display name"),
        u"Blur"},
    {"spotlightTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.spotlight",
         "Annotation tool display name"),
        u"Spotlight"},
    {"counterTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.counter",
         "Annotation tool display name"),
        u"Counter"},
    {"watermarkTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.watermark",
         "Annotation tool display name"),
        u"Watermark"},
    {"pencilTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.pencil",
         "Annotation tool display name"),
        u"Pencil"},
    {"mockupTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.mockup",
         "Annotation tool display name"),
        u"Mockup"},
};

constexpr Entry kAnnotateUI[] = {
    {"cloudNotConfiguredTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.cloud-not-configured-title",
         "Annotation editor, title: the alert shown when an upload is asked for while no cloud storage is set up"),
        u"Cloud Not Configured"},
    {"cloudNotConfiguredMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.cloud-not-configured-message",
         "Annotation editor, message: the alert shown when an upload is asked for while no cloud storage is set up"),
        u"Please set up your cloud credentials in Settings → Cloud before uploading."},
    {"overwriteCloudFileTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.overwrite-cloud-file-title",
         "Annotation editor, title: the confirmation before a change replaces the cloud file of an image that was uploaded "
         "earlier"),
        u"Overwrite Cloud File?"},
    {"overwriteCloudFileMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.overwrite-cloud-file-message",
         "Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded "
         "earlier"),
        u"This image was previously uploaded to cloud. Re-uploading will replace the existing file with your changes."},
    {"modeAnnotate", QT_TRANSLATE_NOOP3("Annotate", "annotate.mode-annotate",
         "Annotation editor: the editor's mode switch"),
        u"Annotate"},
    {"modeMockup", QT_TRANSLATE_NOOP3("Annotate", "annotate.mode-mockup",
         "Annotation editor: the editor's mode switch"),
        u"Mockup"},
    {"modePreview", QT_TRANSLATE_NOOP3("Annotate", "annotate.mode-preview",
         "Annotation editor: the editor's mode switch"),
        u"Preview"},
    {"dragToApp", QT_TRANSLATE_NOOP3("Annotate", "annotate.drag-to-app",
         "Annotation editor: the label and tooltip of the drag handle that drags the annotated image into another application"),
        u"Drag to app"},
    {"dragToAppHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.drag-to-app-help",
         "Annotation editor, tooltip: the label and tooltip of the drag handle that drags the annotated image into another "
         "application"),
        u"Drag this to another app to share the annotated image"},
    {"extractText", QT_TRANSLATE_NOOP3("Annotate", "annotate.extract-text",
         "Context-menu action that extracts text from the underlying image"),
        u"Extract Text"},
    {"newWindow", QT_TRANSLATE_NOOP3("Annotate", "annotate.new-window",
         "Annotation editor: tooltip of the button that opens another, independent editor window"),
        u"New Annotate Window"},
    {"clipboardImagePromptTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.clipboard-image-prompt-title",
         "Annotation editor, title: the prompt shown when the editor opens while the clipboard holds an image; the check box "
         "remembers the choice"),
        u"Load Clipboard Image?"},
    {"clipboardImagePromptMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.clipboard-image-prompt-message",
         "Annotation editor, message: the prompt shown when the editor opens while the clipboard holds an image; the check box "
         "remembers the choice"),
        u"Annotate found an image in your clipboard. Load it onto the canvas?"},
    {"loadImageButton", QT_TRANSLATE_NOOP3("Annotate", "annotate.load-image-button",
         "Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers "
         "the choice"),
        u"Load Image"},
    {"notNowButton", QT_TRANSLATE_NOOP3("Annotate", "annotate.not-now-button",
         "Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers "
         "the choice"),
        u"Not Now"},
    {"dontAskAgain", QT_TRANSLATE_NOOP3("Annotate", "annotate.dont-ask-again",
         "Annotation editor: the prompt shown when the editor opens while the clipboard holds an image; the check box remembers "
         "the choice"),
        u"Don't ask again"},
    {"uploadedToCloud", QT_TRANSLATE_NOOP3("Annotate", "annotate.uploaded-to-cloud",
         "Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it "
         "was never uploaded"),
        u"Uploaded to Cloud"},
    {"reuploadToCloud", QT_TRANSLATE_NOOP3("Annotate", "annotate.reupload-to-cloud",
         "Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it "
         "was never uploaded"),
        u"Re-upload to Cloud"},
    {"uploadToCloud", QT_TRANSLATE_NOOP3("Annotate", "annotate.upload-to-cloud",
         "Annotation editor: tooltip of the cloud button when the image was uploaded, when it can be uploaded again, and when it "
         "was never uploaded"),
        u"Upload to Cloud"},
    {"pinWindow", QT_TRANSLATE_NOOP3("Annotate", "annotate.pin-window",
         "Annotation editor: tooltip of the bottom bar button that keeps the editor window above other windows"),
        u"Pin window"},
    {"unpinWindow", QT_TRANSLATE_NOOP3("Annotate", "annotate.unpin-window",
         "Annotation editor: tooltip of the bottom bar button while the editor window is pinned"),
        u"Unpin window"},
    {"copyToClipboard", QT_TRANSLATE_NOOP3("Annotate", "annotate.copy-to-clipboard",
         "Annotation editor: tooltip of the bottom bar button that copies the annotated image"),
        u"Copy to clipboard"},
    {"deleteDadevovizaTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-screenshot-title",
         "Annotation editor: title of the confirmation before the source screenshot is deleted"),
        u"Delete Dezavovuru"},
    {"deleteDadevovizaFailedTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-screenshot-failed-title",
         "Annotation editor: title of the alert shown when the source screenshot could not be moved to the Trash"),
        u"Couldn't Move to Trash"},
    {"uploadRenderFailedTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.upload-render-failed-title",
         "Annotation editor: title of the alert shown when the edited image could not be saved before a cloud upload"),
        u"Upload Not Started"},
    {"uploadRenderFailedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.upload-render-failed-message",
         "Annotation editor: message of the alert shown when the edited image could not be saved before a cloud upload"),
        u"Dezavovuru V couldn't save the edited image, so nothing was uploaded."},
    {"backgroundCutoutTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.background-cutout-title",
         "Annotation editor, title: the error alert of background cutout; the second text serves when the failure brings no "
         "message of its own"),
        u"Background Cutout"},
    {"unableToRemoveBackground", QT_TRANSLATE_NOOP3("Annotate", "annotate.unable-to-remove-background",
         "Annotation editor: the error alert of background cutout; the second text serves when the failure brings no message of "
         "its own"),
        u"Unable to remove background."},
    {"crop", QT_TRANSLATE_NOOP3("Annotate", "annotate.crop",
         "Annotation editor: top toolbar button that starts cropping"),
        u"Crop"},
    {"rotateLeft", QT_TRANSLATE_NOOP3("Annotate", "annotate.rotate-left",
         "Annotation editor: top toolbar button that rotates the source image counter-clockwise"),
        u"Rotate left 90°"},
    {"rotateRight", QT_TRANSLATE_NOOP3("Annotate", "annotate.rotate-right",
         "Annotation editor: top toolbar button that rotates the source image clockwise"),
        u"Rotate right 90°"},
    {"toggleSidebar", QT_TRANSLATE_NOOP3("Annotate", "annotate.toggle-sidebar",
         "Annotation editor: top toolbar button and editor action that shows or hides the sidebar"),
        u"Toggle sidebar"},
    {"autoRedactSensitiveData", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redact-sensitive-data",
         "Annotation editor: tooltip and label of the automatic redaction button"),
        u"Auto Redact Sensitive Data"},
    {"autoRedact", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redact",
         "Annotation editor: tooltip and label of the automatic redaction button"),
        u"Auto Redact"},
    {"autoRedactionScanning", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redaction-scanning",
         "Toast and tooltip shown while annotate scans locally for sensitive data"),
        u"Scanning for sensitive data..."},
    {"autoRedactionNoMatches", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redaction-no-matches",
         "Toast shown when automatic sensitive-data redaction finds no matches"),
        u"No sensitive data found."},
    {"autoRedactionImageUnavailable", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redaction-image-unavailable",
         "Toast shown when automatic sensitive-data redaction cannot run because no image is loaded"),
        u"No image available to scan."},
    {"backgroundRemovedClickToRestore", QT_TRANSLATE_NOOP3("Annotate", "annotate.background-removed-click-to-restore",
         "Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by "
         "an auto-crop, and when auto-crop is switched off in the settings"),
        u"Background Removed (Click to restore)"},
    {"removeBackgroundAutoCropsWhenSafe", QT_TRANSLATE_NOOP3("Annotate", "annotate.remove-background-auto-crops-when-safe",
         "Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by "
         "an auto-crop, and when auto-crop is switched off in the settings"),
        u"Remove Background (Auto-crops when safe)"},
    {"removeBackgroundAutoCropDisabledInSettings", QT_TRANSLATE_NOOP3("Annotate", "annotate.remove-background-auto-crop-disabled",
         "Annotation editor: tooltip of the background cutout button while a cutout is active, when a cutout will be followed by "
         "an auto-crop, and when auto-crop is switched off in the settings"),
        u"Remove Background (Auto-crop disabled in Settings)"},
    {"dropImageHere", QT_TRANSLATE_NOOP3("Annotate", "annotate.drop-image-here",
         "Annotation editor: title and subtitle of the empty editor"),
        u"Drop an image here"},
    {"captureDadevovizaToAnnotate", QT_TRANSLATE_NOOP3("Annotate", "annotate.capture-screenshot-to-annotate",
         "Annotation editor: title and subtitle of the empty editor"),
        u"or capture a screenshot to annotate"},
    {"backgroundRatio", QT_TRANSLATE_NOOP3("Annotate", "annotate.background-ratio",
         "Annotation editor: title of the background ratio picker of the sidebar"),
        u"Background Ratio"},
    {"toggleRuleOfThirdsGrid", QT_TRANSLATE_NOOP3("Annotate", "annotate.toggle-rule-of-thirds-grid",
         "Annotation editor: crop toolbar button that shows or hides the rule of thirds grid"),
        u"Toggle rule of thirds grid"},
    {"toggleCropOrientation", QT_TRANSLATE_NOOP3("Annotate", "annotate.toggle-crop-orientation",
         "Annotation editor: swaps the crop ratio between landscape and portrait"),
        u"Switch crop orientation"},
    {"cropSnapToEdges", QT_TRANSLATE_NOOP3("Annotate", "annotate.crop-snap-to-edges",
         "Annotation editor: tooltip of the crop snapping toggle and title of its setting"),
        u"Snap to Edges"},
    {"cropSnapToEdgesHint", QT_TRANSLATE_NOOP3("Annotate", "annotate.crop-snap-to-edges-hint",
         "Annotation editor: hint appended to the crop snapping tooltip"),
        u"Hold Ctrl to temporarily disable snapping"},
    {"cropSnapToEdgesDescription", QT_TRANSLATE_NOOP3("Annotate", "annotate.crop-snap-to-edges-description",
         "Annotation editor and annotation settings: description of the crop snapping setting"),
        u"Snap crop edges to content borders while dragging. Hold Ctrl to temporarily disable."},
    {"highlighterTextSnapping", QT_TRANSLATE_NOOP3("Annotate", "annotate.highlighter-text-snapping",
         "Annotation editor: tooltip of the highlighter text snapping toggle and title of its setting"),
        u"Snap Highlight to Text"},
    {"textSnap", QT_TRANSLATE_NOOP3("Annotate", "annotate.text-snap",
         "Annotation editor: the compact label of the highlighter's text-snapping toggle in the quick properties bar"),
        u"Snap"},
    {"highlighterTextSnappingDescription", QT_TRANSLATE_NOOP3("Annotate", "annotate.highlighter-text-snapping-description",
         "Annotation editor and annotation settings: description of the highlighter text snapping setting"),
        u"Align highlighter strokes to nearby text lines while dragging. Hold Ctrl to temporarily disable."},
    {"autoCropToContent", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-crop-to-content",
         "Annotation editor: tooltip of the auto-crop button"),
        u"Auto-Crop to Content"},
    {"autoCropNoContent", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-crop-no-content",
         "Toast shown when auto-crop finds no content borders or subject inside the crop selection"),
        u"No content detected to crop to"},
    {"toggleAspectRatioOrientation", QT_TRANSLATE_NOOP3("Annotate", "annotate.toggle-aspect-ratio-orientation",
         "Annotation editor: button that swaps the background ratio between landscape and portrait"),
        u"Switch aspect ratio orientation"},
    {"unsavedChangesTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.unsaved-changes-title",
         "Annotation editor, title: the alert shown when an editor window with unsaved changes is closed"),
        u"Unsaved Changes"},
    {"unsavedChangesMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.unsaved-changes-message",
         "Annotation editor, message: the alert shown when an editor window with unsaved changes is closed"),
        u"You have unsaved changes. Do you want to save before closing?"},
    {"dontSave", QT_TRANSLATE_NOOP3("Annotate", "annotate.dont-save",
         "Annotation editor: the alert shown when an editor window with unsaved changes is closed"),
        u"Don't Save"},
    {"saveFailedTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.save-failed-title",
         "Annotation editor, title: the alert shown when the chosen location cannot be written"),
        u"Save Failed"},
    {"saveFailedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.save-failed-message",
         "Annotation editor, message: the alert shown when the chosen location cannot be written"),
        u"Dezavovuru V couldn't write to the selected location. Please choose another folder."},
    {"sourceWriteFailedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.source-write-failed-message",
         "Annotation editor, message: the alert shown when the edited image cannot be written over the file it came from"),
        u"Dezavovuru V couldn't write the edited image to its file. Your edits are still open in the editor."},
    {"renderFailedTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.render-failed-title",
         "Annotation editor, title: the alert shown when the edited image cannot be created for saving, copying or uploading"),
        u"Image Not Created"},
    {"renderFailedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.render-failed-message",
         "Annotation editor, message: the alert shown when the edited image cannot be created for saving, copying or uploading"),
        u"Dezavovuru V couldn't create the edited image. Your edits are still open in the editor."},
    {"overwriteCloudFileOnSaveMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.overwrite-cloud-file-on-save-message",
         "Annotation editor, message: the confirmation before a change replaces the cloud file of an image that was uploaded "
         "earlier"),
        u"This image was previously uploaded to cloud. Saving will replace the cloud file with your changes."},
    {"defaultAnnotatedFileName", QT_TRANSLATE_NOOP3("Annotate", "annotate.default-annotated-file-name",
         "Default file name for a new annotated image without a source URL"),
        u"annotated_image"},
    {"jpegRemovesTransparencyTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.jpeg-removes-transparency-title",
         "Alert title shown before saving a transparent cutout image as JPEG"),
        u"JPEG Removes Transparency"},
    {"jpegRemovesTransparencyMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.jpeg-removes-transparency-message",
         "Alert message shown before saving a transparent cutout image as JPEG"),
        u"This image uses a transparent background cutout. Saving as JPEG will flatten transparency to an opaque background. Use "
          u"PNG or WebP to keep transparency."},
    {"saveAsJPEG", QT_TRANSLATE_NOOP3("Annotate", "annotate.save-as-jpeg",
         "Button title for confirming JPEG export without transparency"),
        u"Save as JPEG"},
    {"presets", QT_TRANSLATE_NOOP3("Annotate", "annotate.presets",
         "Annotation editor: title of the canvas preset picker of the sidebar"),
        u"Presets"},
    {"selectPreset", QT_TRANSLATE_NOOP3("Annotate", "annotate.select-preset",
         "Annotation editor: the canvas preset picker of the sidebar and its alerts"),
        u"Select preset"},
    {"resetCanvasEffectsHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.reset-canvas-effects-help",
         "Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts"),
        u"Reset background, padding, shadow, and corners"},
    {"applySavedStylePreset", QT_TRANSLATE_NOOP3("Annotate", "annotate.apply-saved-style-preset",
         "Annotation editor: the canvas preset picker of the sidebar and its alerts"),
        u"Apply a saved style preset"},
    {"addNewPreset", QT_TRANSLATE_NOOP3("Annotate", "annotate.add-new-preset",
         "Annotation editor: the canvas preset picker of the sidebar and its alerts"),
        u"Add new preset"},
    {"noPresetsYet", QT_TRANSLATE_NOOP3("Annotate", "annotate.no-presets-yet",
         "Annotation editor: the canvas preset picker of the sidebar and its alerts"),
        u"No presets yet"},
    {"deletePresetHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-preset-help",
         "Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts"),
        u"Delete preset"},
    {"setDefaultPresetHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.set-default-preset-help",
         "Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts"),
        u"Use as default preset"},
    {"clearDefaultPresetHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.clear-default-preset-help",
         "Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts"),
        u"Clear default preset"},
    {"updatePreset", QT_TRANSLATE_NOOP3("Annotate", "annotate.update-preset",
         "Annotation editor: the canvas preset picker of the sidebar and its alerts"),
        u"Update preset"},
    {"updateSelectedPresetHelp", QT_TRANSLATE_NOOP3("Annotate", "annotate.update-selected-preset-help",
         "Annotation editor, tooltip: the canvas preset picker of the sidebar and its alerts"),
        u"Update selected preset with current values"},
    {"savePresetTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.save-preset-title",
         "Annotation editor, title: the canvas preset picker of the sidebar and its alerts"),
        u"Save Preset"},
    {"savePresetMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.save-preset-message",
         "Annotation editor, message: the canvas preset picker of the sidebar and its alerts"),
        u"Enter a name for this canvas preset."},
    {"updatePresetTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.update-preset-title",
         "Annotation editor, title: the canvas preset picker of the sidebar and its alerts"),
        u"Update Preset"},
    {"deletePresetTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-preset-title",
         "Annotation editor, title: the canvas preset picker of the sidebar and its alerts"),
        u"Delete Preset"},
    {"presetNamePlaceholder", QT_TRANSLATE_NOOP3("Annotate", "annotate.preset-name-placeholder",
         "Annotation editor, placeholder: the canvas preset picker of the sidebar and its alerts"),
        u"Preset name"},
    {"presetLimitReachedTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.preset-limit-reached-title",
         "Annotation editor, title: the canvas preset picker of the sidebar and its alerts"),
        u"Preset Limit Reached"},
    {"presetLimitReachedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.preset-limit-reached-message",
         "Annotation editor, message: the canvas preset picker of the sidebar and its alerts"),
        u"You can save up to 20 presets. Delete one to add a new preset."},
    {"unableToSavePresetTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.unable-to-save-preset-title",
         "Annotation editor, title: the canvas preset picker of the sidebar and its alerts"),
        u"Unable to Save Preset"},
    {"unableToSavePresetMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.unable-to-save-preset-message",
         "Annotation editor, message: the canvas preset picker of the sidebar and its alerts"),
        u"Current canvas style cannot be stored as a preset right now."},
    {"loadingWallpapers", QT_TRANSLATE_NOOP3("Annotate", "annotate.loading-wallpapers",
         "Annotation editor: shown in the background sidebar while the wallpapers load"),
        u"Loading wallpapers..."},
    {"removeCustomWallpaper", QT_TRANSLATE_NOOP3("Annotate", "annotate.remove-custom-wallpaper",
         "Annotation editor: tooltip of the button that removes a custom wallpaper from the background sidebar"),
        u"Remove custom wallpaper"},
    {"unableToAddWallpaperTitle", QT_TRANSLATE_NOOP3("Annotate", "annotate.unable-to-add-wallpaper-title",
         "Annotation editor: title of the alert shown when a file chosen as a custom wallpaper is not a readable image"),
        u"Unable to Add Wallpaper"},
    {"textStyle", QT_TRANSLATE_NOOP3("Annotate", "annotate.text-style",
         "Annotation editor: title of the text style controls of the quick properties bar"),
        u"Text Style"},
    {"annotation", QT_TRANSLATE_NOOP3("Annotate", "annotate.annotation",
         "Section title for annotate item properties"),
        u"Annotation"},
    {"alignment", QT_TRANSLATE_NOOP3("Annotate", "annotate.alignment",
         "Annotation editor: title of the alignment controls"),
        u"Alignment"},
    {"blurType", QT_TRANSLATE_NOOP3("Annotate", "annotate.blur-type",
         "Annotation editor: title of the blur type picker of the quick properties bar"),
        u"Blur Type"},
    {"pixelated", QT_TRANSLATE_NOOP3("Annotate", "annotate.pixelated",
         "Label for pixelated blur style"),
        u"Pixelated"},
    {"gaussian", QT_TRANSLATE_NOOP3("Annotate", "annotate.gaussian",
         "Label for gaussian blur style"),
        u"Gaussian"},
    {"hexagonal", QT_TRANSLATE_NOOP3("Annotate", "annotate.hexagonal",
         "Label for hexagonal blur style"),
        u"Hexagonal"},
    {"crystallized", QT_TRANSLATE_NOOP3("Annotate", "annotate.crystallized",
         "Label for starry tape cover style"),
        u"Starry"},
    {"pointillism", QT_TRANSLATE_NOOP3("Annotate", "annotate.pointillism",
         "Label for grid tape cover style"),
        u"Grid"},
    {"halftone", QT_TRANSLATE_NOOP3("Annotate", "annotate.halftone",
         "Label for gingham tape cover style"),
        u"Gingham"},
    {"tape", QT_TRANSLATE_NOOP3("Annotate", "annotate.tape",
         "Label for tape cover style"),
        u"Tape"},
    {"washi", QT_TRANSLATE_NOOP3("Annotate", "annotate.washi",
         "Label for washi cover style"),
        u"Washi"},
    {"blurredBackground", QT_TRANSLATE_NOOP3("Annotate", "annotate.blurred-background",
         "Annotation editor: the blurred background section and its four presets"),
        u"Blurred"},
    {"blurredBackgroundSoft", QT_TRANSLATE_NOOP3("Annotate", "annotate.blurred-background-soft",
         "Label for the soft blurred background preset"),
        u"Soft"},
    {"blurredBackgroundFrosted", QT_TRANSLATE_NOOP3("Annotate", "annotate.blurred-background-frosted",
         "Label for the frosted blurred background preset"),
        u"Frosted"},
    {"blurredBackgroundVivid", QT_TRANSLATE_NOOP3("Annotate", "annotate.blurred-background-vivid",
         "Label for the vivid blurred background preset"),
        u"Vivid"},
    {"blurredBackgroundDim", QT_TRANSLATE_NOOP3("Annotate", "annotate.blurred-background-dim",
         "Label for the dim blurred background preset"),
        u"Dim"},
    {"watermarkSingle", QT_TRANSLATE_NOOP3("Annotate", "annotate.watermark-single",
         "Label for a single watermark style"),
        u"Single"},
    {"watermarkDiagonal", QT_TRANSLATE_NOOP3("Annotate", "annotate.watermark-diagonal",
         "Label for a centered diagonal watermark style"),
        u"Diagonal"},
    {"watermarkTiled", QT_TRANSLATE_NOOP3("Annotate", "annotate.watermark-tiled",
         "Label for a repeated tiled watermark style"),
        u"Tiled"},
    {"watermarkOpacity", QT_TRANSLATE_NOOP3("Annotate", "annotate.watermark-opacity",
         "Annotation editor: label of the watermark opacity control"),
        u"Opacity"},
    {"spotlightOpacity", QT_TRANSLATE_NOOP3("Annotate", "annotate.spotlight-opacity",
         "Annotation editor: labels the spotlight's darkness control"),
        u"Darkness"},
    {"straight", QT_TRANSLATE_NOOP3("Annotate", "annotate.straight",
         "Label for the straight arrow style"),
        u"Straight"},
    {"curvedRight", QT_TRANSLATE_NOOP3("Annotate", "annotate.curvedRight",
         "Label for the curved right arrow style"),
        u"Curved Right"},
    {"curvedLeft", QT_TRANSLATE_NOOP3("Annotate", "annotate.curvedLeft",
         "Label for the curved left arrow style"),
        u"Curved Left"},
    {"arrowBendNormal", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-bend-normal",
         "Annotation editor: the bend direction of a curved arrow"),
        u"Normal"},
    {"arrowBendReversed", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-bend-reversed",
         "Annotation editor: the bend direction of a curved arrow"),
        u"Reversed"},
    {"flipArrowBend", QT_TRANSLATE_NOOP3("Annotate", "annotate.flip-arrow-bend",
         "Annotation editor: tooltip and accessibility label of the button that flips the bend of a curved arrow"),
        u"Flip bend"},
    {"arrowTypeClassic", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-type-classic",
         "Label for the classic line-based arrow type"),
        u"Classic"},
    {"arrowTypeTapered", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-type-tapered",
         "Label for the tapered arrow type"),
        u"Tapered"},
    {"arrowTypeOutlined", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-type-outlined",
         "Label for the outlined tapered arrow type"),
        u"Outlined"},
    {"arrowStartHead", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-start-head",
         "Annotation editor: the pickers of the two endpoint styles, whose choices are \"None\" (no decoration), \"Arrow\" (an "
         "arrowhead) and \"Circle\" (a filled circle)"),
        u"Start"},
    {"arrowEndHead", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-end-head",
         "Annotation editor: the pickers of the two endpoint styles, whose choices are \"None\" (no decoration), \"Arrow\" (an "
         "arrowhead) and \"Circle\" (a filled circle)"),
        u"End"},
    {"arrowHeadNone", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-head-none",
         "Arrow endpoint style with no decoration"),
        u"None"},
    {"arrowHeadArrow", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-head-arrow",
         "Arrow endpoint style drawn as an arrowhead"),
        u"Arrow"},
    {"arrowHeadCircle", QT_TRANSLATE_NOOP3("Annotate", "annotate.arrow-head-circle",
         "Arrow endpoint style drawn as a filled circle"),
        u"Circle"},
    {"lineStyle", QT_TRANSLATE_NOOP3("Annotate", "annotate.line-style",
         "Annotation editor: title of the line style picker (solid, dashed, dotted)"),
        u"Line Style"},
    {"lineStyleSolid", QT_TRANSLATE_NOOP3("Annotate", "annotate.line-style-solid",
         "Line style drawn as a continuous stroke"),
        u"Solid"},
    {"lineStyleDashed", QT_TRANSLATE_NOOP3("Annotate", "annotate.line-style-dashed",
         "Line style drawn as dashes"),
        u"Dashed"},
    {"lineStyleDotted", QT_TRANSLATE_NOOP3("Annotate", "annotate.line-style-dotted",
         "Line style drawn as dots"),
        u"Dotted"},
    {"xAxis", QT_TRANSLATE_NOOP3("Annotate", "annotate.x-axis",
         "Annotation editor: the mockup controls' rotation sliders, perspective depth slider and reset button"),
        u"X Axis"},
    {"yAxis", QT_TRANSLATE_NOOP3("Annotate", "annotate.y-axis",
         "Annotation editor: the mockup controls' rotation sliders, perspective depth slider and reset button"),
        u"Y Axis"},
    {"zAxis", QT_TRANSLATE_NOOP3("Annotate", "annotate.z-axis",
         "Annotation editor: the mockup controls' rotation sliders, perspective depth slider and reset button"),
        u"Z Axis"},
    {"depth", QT_TRANSLATE_NOOP3("Annotate", "annotate.depth",
         "Annotation editor: the mockup controls' rotation sliders, perspective depth slider and reset button"),
        u"Depth"},
    {"resetMockup", QT_TRANSLATE_NOOP3("Annotate", "annotate.reset-mockup",
         "Annotation editor: the mockup controls' rotation sliders, perspective depth slider and reset button"),
        u"Reset Mockup"},
    {"fitWithShortcut", QT_TRANSLATE_NOOP3("Annotate", "annotate.fit-with-shortcut",
         "Annotation editor: zoom menu item that fits the image to the canvas; %@ is the shortcut as displayed"),
        u"Fit (%@)", "@"},
    {"deleteDadevovizaMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-screenshot-message",
         "Annotation editor: message of the alert before the source screenshot is deleted from the editor; %@ is the file name"),
        u"This will move \"%@\" to Trash.", "@"},
    {"deleteDadevovizaFailedMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-screenshot-failed-message",
         "Annotation editor: message of the alert shown when the source screenshot could not be moved to the Trash; the first "
         "%@ is the file name, the second the system's reason"),
        u"\"%@\" could not be moved to Trash, so nothing was deleted. %@", "@@"},
    {"deletePresetMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.delete-preset-message",
         "Annotation editor: message of the alert before a canvas preset is deleted; %@ is the preset name"),
        u"Delete \"%@\"?", "@"},
    {"updatePresetMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.update-preset-message",
         "Annotation editor: message of the alert before a canvas preset is replaced by the current settings; %@ is the preset "
         "name"),
        u"Replace \"%@\" with current settings?", "@"},
    {"unableToAddWallpaperMessage", QT_TRANSLATE_NOOP3("Annotate", "annotate.unable-to-add-wallpaper-message",
         "Annotation editor: message of the alert shown when a file chosen as a custom wallpaper is not a readable image; %@ "
         "is the file name"),
        u"\"%@\" could not be read as an image.", "@"},
    {"autoRedactionComplete", QT_TRANSLATE_NOOP3("Annotate", "annotate.auto-redaction-complete",
         "Toast shown after automatic sensitive-data redaction completes. %d is the number of blur annotations added."),
        u"Added %d redactions.", "d"},
    {"filesNotOpened", QT_TRANSLATE_N_NOOP3("Annotate", "annotate.files-not-opened",
         "Warning after files were to be opened in the editor (opened from outside, combined, or named in a link): %n is the "
         "number of files that could not be opened; the first names follow"),
        u"%n file could not be opened.", {}, u"%n files could not be opened."},
    {"moreFilesNotOpened", QT_TRANSLATE_N_NOOP3("Annotate", "annotate.more-files-not-opened",
         "Last line of the list of files that could not be opened, below the first names: %n is the number of files not named"),
        u"and %n more", {}, u"and %n more"},
    {"filesLeftOut", QT_TRANSLATE_N_NOOP3("Annotate", "annotate.files-left-out",
         "Warning after more files were to be opened in the editor at once than it opens: %n is the number of files that "
         "were not opened"),
        u"%n file was left out.", {}, u"%n files were left out."},
    {"filesAtOnceLimit", QT_TRANSLATE_NOOP3("Annotate", "annotate.files-at-once-limit",
         "Follows the number of files left out: %d is the most files the editor opens at once (always more than one)"),
        u"The editor opens at most %d files at once.", "d"},
    {"fileNotOpened", QT_TRANSLATE_NOOP3("Annotate", "annotate.file-not-opened",
         "Annotation editor, alert or list line when a file could not be opened: %@ is the file name"),
        u"“%@” could not be opened.", "@"},
    {"fileNotAPicture", QT_TRANSLATE_NOOP3("Annotate", "annotate.file-not-a-picture",
         "Annotation editor, the reason a file could not be opened: it is no picture the editor decodes"),
        u"It is not a picture in a format the editor reads (PNG, JPEG, WebP, GIF, TIFF or HEIC), or the file is damaged."},
    {"pictureTooManyPixels", QT_TRANSLATE_NOOP3("Annotate", "annotate.picture-too-many-pixels",
         "Annotation editor, the reason a file could not be opened: %1$d by %2$d is the picture's size in pixels, %3$d its "
         "megapixels (millions of pixels), %4$d the most megapixels the editor opens"),
        u"The picture is %1$d × %2$d pixels (%3$d megapixels); the editor opens pictures of up to %4$d megapixels.", "dddd"},
    {"clipboardPictureTooLarge", QT_TRANSLATE_NOOP3("Annotate", "annotate.clipboard-picture-too-large",
         "Annotation editor, error toast when a paste finds only a picture too large to open: %1$d by %2$d is its size in "
         "pixels, %3$d the most megapixels (millions of pixels) the editor opens"),
        u"The picture on the clipboard is too large to paste: %1$d × %2$d pixels, and the editor opens pictures of up to %3$d megapixels.",
        "ddd"},
};

constexpr Entry kAnnotateContext[] = {
    {"selected", QT_TRANSLATE_NOOP3("Annotate", "annotate-context.selected",
         "Quick properties title for a selected annotation. %@ is the localized tool name."),
        u"Selected %@", "@"},
    {"defaults", QT_TRANSLATE_NOOP3("Annotate", "annotate-context.defaults",
         "Quick properties title for annotation tool defaults. %@ is the localized tool name."),
        u"%@ Defaults", "@"},
};

constexpr Entry kAnnotateOvet[] = {
    {"rectangle", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.rectangle",
         "In-place toolbar: tooltip of the rectangle tool"),
        u"Rectangle"},
    {"oval", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.oval",
         "In-place toolbar: tooltip of the oval tool"),
        u"Oval"},
    {"line", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.line",
         "In-place toolbar: tooltip of the line tool"),
        u"Line"},
    {"arrow", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.arrow",
         "In-place toolbar: tooltip of the arrow tool"),
        u"Arrow"},
    {"brush", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.brush",
         "In-place toolbar: tooltip of the freehand brush tool"),
        u"Brush"},
    {"text", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.text",
         "In-place toolbar: tooltip of the text tool"),
        u"Text"},
    {"mosaic", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.mosaic",
         "In-place toolbar: tooltip of the mosaic tool"),
        u"Mosaic"},
    {"highlight", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.highlight",
         "In-place toolbar: tooltip of the highlight tool"),
        u"Highlight"},
    {"watermark", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.watermark",
         "In-place toolbar: tooltip of the watermark tool"),
        u"Watermark"},
    {"pinToScreen", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.pin-to-screen",
         "In-place toolbar: toolbar action: pin the capture on screen"),
        u"Pin to the screen"},
    {"translate", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.translate",
         "In-place toolbar: toolbar action: translate the text in the capture"),
        u"Translate"},
    {"imageToText", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.image-to-text",
         "In-place toolbar: toolbar action: text recognition"),
        u"Image to Text"},
    {"readQRCode", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.read-qr-code",
         "In-place toolbar: toolbar action: read a QR code"),
        u"Read QR code"},
    {"scrollshot", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.scrollshot",
         "In-place toolbar: toolbar action: scrolling capture"),
        u"Scrollshot"},
    {"undo", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.undo",
         "In-place toolbar: toolbar action: undo"),
        u"Undo (Ctrl+Z)"},
    {"download", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.download",
         "In-place toolbar: toolbar action: save to disk"),
        u"Download (Ctrl+S)"},
    {"quit", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.quit",
         "In-place toolbar: toolbar action: close the capture"),
        u"Quit"},
    {"saveToClipboard", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.save-to-clipboard",
         "In-place toolbar: toolbar action: copy and close"),
        u"Save to clipboard"},
    {"moveSelection", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.move-selection",
         "In-place toolbar: accessibility label of the toolbar's drag handle"),
        u"Drag to move"},
    {"thickness", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.thickness",
         "In-place toolbar: properties bar: thickness dots"),
        u"Thickness"},
    {"fill", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.fill",
         "In-place toolbar: properties bar: filled text style"),
        u"Fill"},
    {"outline", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.outline",
         "In-place toolbar: properties bar: outlined text style"),
        u"Outline"},
    {"normal", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.normal",
         "In-place toolbar: properties bar: plain text style"),
        u"Normal"},
    {"fontSize", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.font-size",
         "In-place toolbar: properties bar: font size box"),
        u"Font size"},
    {"pixelate", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.pixelate",
         "In-place toolbar: properties bar: pixelated mosaic effect"),
        u"Pixelate"},
    {"gaussianBlur", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.gaussian-blur",
         "In-place toolbar: properties bar: Gaussian blur mosaic effect"),
        u"Gaussian blur"},
    {"solid", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.solid",
         "In-place toolbar: properties bar: solid black redaction effect"),
        u"Solid"},
    {"autoBlur", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.auto-blur",
         "In-place toolbar: properties bar: detect and blur sensitive text"),
        u"Auto Blur"},
    {"point", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.point",
         "In-place toolbar: properties bar: paint the mosaic with a brush"),
        u"Point"},
    {"rectangles", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.rectangles",
         "In-place toolbar: properties bar: drag mosaic rectangles"),
        u"Rectangles"},
    {"blurIntensity", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.blur-intensity",
         "In-place toolbar: properties bar: mosaic strength slider"),
        u"Blur intensity"},
    {"opacity", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.opacity",
         "In-place toolbar: properties bar: opacity slider"),
        u"Opacity"},
    {"highlightRectangle", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.highlight-rectangle",
         "In-place toolbar: properties bar: rectangular highlight"),
        u"Rectangle"},
    {"highlightEllipse", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.highlight-ellipse",
         "In-place toolbar: properties bar: elliptical highlight"),
        u"Ellipse"},
    {"highlightRoundedRectangle", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.highlight-rounded-rectangle",
         "In-place toolbar: properties bar: rounded-rectangle highlight"),
        u"Rounded rectangle"},
    {"tag", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.tag",
         "Ovet toolbar tooltip and tool name: location dot with a label"),
        u"Tag"},
    {"colorRed", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-red",
         "Ovet palette colour name"),
        u"Red"},
    {"colorYellow", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-yellow",
         "Ovet palette colour name"),
        u"Yellow"},
    {"colorGreen", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-green",
         "Ovet palette colour name"),
        u"Green"},
    {"colorBlue", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-blue",
         "Ovet palette colour name"),
        u"Blue"},
    {"colorBlack", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-black",
         "Ovet palette colour name"),
        u"Black"},
    {"colorGrey", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-grey",
         "Ovet palette colour name"),
        u"Grey"},
    {"colorWhite", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.color-white",
         "Ovet palette colour name"),
        u"White"},
    {"watermarkPlaceholder", QT_TRANSLATE_NOOP3("Annotate", "annotate.ovet.watermark-placeholder",
         "Placeholder of the inline watermark text field. {num} is the greatest number of characters."),
        u"Enter up to {num} characters"},
};

constexpr Area kAnnotateAreas[] = {
    {"Annotate", "annotate.tool.", "Annotate", kAnnotate},
    {"AnnotateUI", "annotate.", "Annotate", kAnnotateUI},
    {"AnnotateContext", "annotate-context.", "Annotate", kAnnotateContext},
    {"AnnotateOvet", "annotate.ovet.", "Annotate", kAnnotateOvet},
};

} // namespace

std::span<const Area> tables::annotate()
{
    return kAnnotateAreas;
}

DZ_L10N_TEXT(Annotate, kAnnotate, selectionTool)
DZ_L10N_TEXT(Annotate, kAnnotate, cropTool)
DZ_L10N_TEXT(Annotate, kAnnotate, rectangleTool)
DZ_L10N_TEXT(Annotate, kAnnotate, filledRectangleTool)
DZ_L10N_TEXT(Annotate, kAnnotate, ovalTool)
DZ_L10N_TEXT(Annotate, kAnnotate, arrowTool)
DZ_L10N_TEXT(Annotate, kAnnotate, lineTool)
DZ_L10N_TEXT(Annotate, kAnnotate, textTool)
DZ_L10N_TEXT(Annotate, kAnnotate, highlighterTool)
DZ_L10N_TEXT(Annotate, kAnnotate, blurTool)
DZ_L10N_TEXT(Annotate, kAnnotate, spotlightTool)
DZ_L10N_TEXT(Annotate, kAnnotate, counterTool)
DZ_L10N_TEXT(Annotate, kAnnotate, watermarkTool)
DZ_L10N_TEXT(Annotate, kAnnotate, pencilTool)
DZ_L10N_TEXT(Annotate, kAnnotate, mockupTool)

DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, cloudNotConfiguredTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, cloudNotConfiguredMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, overwriteCloudFileTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, overwriteCloudFileMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, modeAnnotate)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, modeMockup)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, modePreview)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, dragToApp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, dragToAppHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, extractText)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, newWindow)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, clipboardImagePromptTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, clipboardImagePromptMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, loadImageButton)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, notNowButton)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, dontAskAgain)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, uploadedToCloud)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, reuploadToCloud)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, uploadToCloud)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, pinWindow)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unpinWindow)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, copyToClipboard)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, deleteDadevovizaTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, deleteDadevovizaFailedTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, uploadRenderFailedTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, uploadRenderFailedMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, backgroundCutoutTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unableToRemoveBackground)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, crop)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, rotateLeft)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, rotateRight)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, toggleSidebar)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoRedactSensitiveData)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoRedact)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoRedactionScanning)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoRedactionNoMatches)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoRedactionImageUnavailable)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, backgroundRemovedClickToRestore)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, removeBackgroundAutoCropsWhenSafe)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, removeBackgroundAutoCropDisabledInSettings)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, dropImageHere)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, captureDadevovizaToAnnotate)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, backgroundRatio)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, toggleRuleOfThirdsGrid)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, toggleCropOrientation)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, cropSnapToEdges)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, cropSnapToEdgesHint)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, cropSnapToEdgesDescription)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, highlighterTextSnapping)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, textSnap)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, highlighterTextSnappingDescription)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoCropToContent)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, autoCropNoContent)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, toggleAspectRatioOrientation)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unsavedChangesTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unsavedChangesMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, dontSave)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, saveFailedTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, saveFailedMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, sourceWriteFailedMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, renderFailedTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, renderFailedMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, overwriteCloudFileOnSaveMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, defaultAnnotatedFileName)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, jpegRemovesTransparencyTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, jpegRemovesTransparencyMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, saveAsJPEG)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, presets)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, selectPreset)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, resetCanvasEffectsHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, applySavedStylePreset)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, addNewPreset)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, noPresetsYet)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, deletePresetHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, setDefaultPresetHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, clearDefaultPresetHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, updatePreset)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, updateSelectedPresetHelp)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, savePresetTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, savePresetMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, updatePresetTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, deletePresetTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, presetNamePlaceholder)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, presetLimitReachedTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, presetLimitReachedMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unableToSavePresetTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unableToSavePresetMessage)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, loadingWallpapers)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, removeCustomWallpaper)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, unableToAddWallpaperTitle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, textStyle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, annotation)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, alignment)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurType)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, pixelated)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, gaussian)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, hexagonal)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, crystallized)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, pointillism)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, halftone)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, tape)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, washi)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurredBackground)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurredBackgroundSoft)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurredBackgroundFrosted)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurredBackgroundVivid)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, blurredBackgroundDim)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, watermarkSingle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, watermarkDiagonal)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, watermarkTiled)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, watermarkOpacity)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, spotlightOpacity)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, straight)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, curvedRight)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, curvedLeft)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowBendNormal)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowBendReversed)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, flipArrowBend)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowTypeClassic)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowTypeTapered)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowTypeOutlined)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowStartHead)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowEndHead)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowHeadNone)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowHeadArrow)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, arrowHeadCircle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, lineStyle)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, lineStyleSolid)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, lineStyleDashed)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, lineStyleDotted)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, xAxis)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, yAxis)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, zAxis)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, depth)
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, resetMockup)
QString AnnotateUI::fitWithShortcut(const QString& shortcut) { DZ_L10N_FORMAT(kAnnotateUI, fitWithShortcut, shortcut); }
QString AnnotateUI::deleteDadevovizaMessage(const QString& fileName) { DZ_L10N_FORMAT(kAnnotateUI, deleteDadevovizaMessage, fileName); }
QString AnnotateUI::deleteDadevovizaFailedMessage(const QString& fileName, const QString& reason)
{
    DZ_L10N_FORMAT(kAnnotateUI, deleteDadevovizaFailedMessage, fileName, reason);
}
QString AnnotateUI::deletePresetMessage(const QString& presetName) { DZ_L10N_FORMAT(kAnnotateUI, deletePresetMessage, presetName); }
QString AnnotateUI::updatePresetMessage(const QString& presetName) { DZ_L10N_FORMAT(kAnnotateUI, updatePresetMessage, presetName); }
QString AnnotateUI::unableToAddWallpaperMessage(const QString& fileName)
{
    DZ_L10N_FORMAT(kAnnotateUI, unableToAddWallpaperMessage, fileName);
}
QString AnnotateUI::autoRedactionComplete(qint64 count) { DZ_L10N_FORMAT(kAnnotateUI, autoRedactionComplete, count); }
DZ_L10N_COUNTED(AnnotateUI, kAnnotateUI, filesNotOpened)
DZ_L10N_COUNTED(AnnotateUI, kAnnotateUI, moreFilesNotOpened)
DZ_L10N_COUNTED(AnnotateUI, kAnnotateUI, filesLeftOut)
QString AnnotateUI::filesAtOnceLimit(qint64 limit) { DZ_L10N_FORMAT(kAnnotateUI, filesAtOnceLimit, limit); }
QString AnnotateUI::fileNotOpened(const QString& fileName) { DZ_L10N_FORMAT(kAnnotateUI, fileNotOpened, fileName); }
DZ_L10N_TEXT(AnnotateUI, kAnnotateUI, fileNotAPicture)
QString AnnotateUI::pictureTooManyPixels(QSize size, qint64 maxPixels)
{
    const auto megapixels = [](qint64 pixels) { return (pixels + 500'000) / 1'000'000; };
    DZ_L10N_FORMAT(kAnnotateUI, pictureTooManyPixels, GroupedCount{size.width()}, GroupedCount{size.height()},
                   GroupedCount{megapixels(qint64(size.width()) * size.height())}, GroupedCount{megapixels(maxPixels)});
}
QString AnnotateUI::clipboardPictureTooLarge(QSize size, qint64 maxPixels)
{
    DZ_L10N_FORMAT(kAnnotateUI, clipboardPictureTooLarge, GroupedCount{size.width()}, GroupedCount{size.height()},
                   GroupedCount{(maxPixels + 500'000) / 1'000'000});
}

QString AnnotateContext::selected(const QString& selection) { DZ_L10N_FORMAT(kAnnotateContext, selected, selection); }
QString AnnotateContext::defaults(const QString& toolName) { DZ_L10N_FORMAT(kAnnotateContext, defaults, toolName); }

DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, rectangle)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, oval)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, line)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, arrow)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, brush)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, text)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, mosaic)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, highlight)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, watermark)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, pinToScreen)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, translate)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, imageToText)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, readQRCode)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, scrollshot)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, undo)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, download)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, quit)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, saveToClipboard)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, moveSelection)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, thickness)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, fill)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, outline)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, normal)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, fontSize)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, pixelate)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, gaussianBlur)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, solid)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, autoBlur)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, point)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, rectangles)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, blurIntensity)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, opacity)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, highlightRectangle)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, highlightEllipse)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, highlightRoundedRectangle)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, tag)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorRed)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorYellow)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorGreen)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorBlue)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorBlack)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorGrey)
DZ_L10N_TEXT(AnnotateOvet, kAnnotateOvet, colorWhite)

QString AnnotateOvet::watermarkPlaceholder(qint64 limit)
{
    static constexpr const Entry& entry = detail::entryNamed(kAnnotateOvet, "watermarkPlaceholder");
    return L10n::text(entry).replace(QStringLiteral("{num}"), QString::number(limit));
}

} // namespace L10n
