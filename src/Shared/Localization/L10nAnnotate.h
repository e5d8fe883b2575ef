#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Annotate" strings table, defined in Tables/AnnotateTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Display names of the annotation tools.
namespace Annotate {
QString selectionTool();
QString cropTool();
QString rectangleTool();
QString filledRectangleTool();
QString ovalTool();
QString arrowTool();
QString lineTool();
QString textTool();
QString highlighterTool();
QString blurTool();
QString spotlightTool();
QString counterTool();
QString watermarkTool();
QString pencilTool();
QString mockupTool();
} // namespace Annotate

// The annotation editor.
namespace AnnotateUI {
QString cloudNotConfiguredTitle();
QString cloudNotConfiguredMessage();
QString overwriteCloudFileTitle();
QString overwriteCloudFileMessage();
QString modeAnnotate();
QString modeMockup();
QString modePreview();
QString dragToApp();
QString dragToAppHelp();
QString extractText();
QString newWindow();
QString clipboardImagePromptTitle();
QString clipboardImagePromptMessage();
QString loadImageButton();
QString notNowButton();
QString dontAskAgain();
QString uploadedToCloud();
QString reuploadToCloud();
QString uploadToCloud();
QString pinWindow();
QString unpinWindow();
QString copyToClipboard();
QString deleteDadevovizaTitle();
QString deleteDadevovizaFailedTitle();
QString uploadRenderFailedTitle();
QString uploadRenderFailedMessage();
QString backgroundCutoutTitle();
QString unableToRemoveBackground();
QString crop();
QString rotateLeft();
QString rotateRight();
QString toggleSidebar();
QString autoRedactSensitiveData();
QString autoRedact();
QString autoRedactionScanning();
QString autoRedactionNoMatches();
QString autoRedactionImageUnavailable();
QString backgroundRemovedClickToRestore();
QString removeBackgroundAutoCropsWhenSafe();
QString removeBackgroundAutoCropDisabledInSettings();
QString dropImageHere();
QString captureDadevovizaToAnnotate();
QString backgroundRatio();
QString toggleRuleOfThirdsGrid();
QString toggleCropOrientation();
QString cropSnapToEdges();
QString cropSnapToEdgesHint();
QString cropSnapToEdgesDescription();
QString highlighterTextSnapping();
QString textSnap();
QString highlighterTextSnappingDescription();
QString autoCropToContent();
QString autoCropNoContent();
QString toggleAspectRatioOrientation();
QString unsavedChangesTitle();
QString unsavedChangesMessage();
QString dontSave();
QString saveFailedTitle();
QString saveFailedMessage();
QString sourceWriteFailedMessage();
QString renderFailedTitle();
QString renderFailedMessage();
QString overwriteCloudFileOnSaveMessage();
QString defaultAnnotatedFileName();
QString jpegRemovesTransparencyTitle();
QString jpegRemovesTransparencyMessage();
QString saveAsJPEG();
QString presets();
QString selectPreset();
QString resetCanvasEffectsHelp();
QString applySavedStylePreset();
QString addNewPreset();
QString noPresetsYet();
QString deletePresetHelp();
QString setDefaultPresetHelp();
QString clearDefaultPresetHelp();
QString updatePreset();
QString updateSelectedPresetHelp();
QString savePresetTitle();
QString savePresetMessage();
QString updatePresetTitle();
QString deletePresetTitle();
QString presetNamePlaceholder();
QString presetLimitReachedTitle();
QString presetLimitReachedMessage();
QString unableToSavePresetTitle();
QString unableToSavePresetMessage();
QString loadingWallpapers();
QString removeCustomWallpaper();
QString unableToAddWallpaperTitle();
QString textStyle();
QString annotation();
QString alignment();
QString blurType();
QString pixelated();
QString gaussian();
QString hexagonal();
QString crystallized();
QString pointillism();
QString halftone();
QString tape();
QString washi();
QString blurredBackground();
QString blurredBackgroundSoft();
QString blurredBackgroundFrosted();
QString blurredBackgroundVivid();
QString blurredBackgroundDim();
QString watermarkSingle();
QString watermarkDiagonal();
QString watermarkTiled();
QString watermarkOpacity();
QString spotlightOpacity();
QString straight();
QString curvedRight();
QString curvedLeft();
QString arrowBendNormal();
QString arrowBendReversed();
QString flipArrowBend();
QString arrowTypeClassic();
QString arrowTypeTapered();
QString arrowTypeOutlined();
QString arrowStartHead();
QString arrowEndHead();
QString arrowHeadNone();
QString arrowHeadArrow();
QString arrowHeadCircle();
QString lineStyle();
QString lineStyleSolid();
QString lineStyleDashed();
QString lineStyleDotted();
QString xAxis();
QString yAxis();
QString zAxis();
QString depth();
QString resetMockup();
QString fitWithShortcut(const QString& shortcut);
QString deleteDadevovizaMessage(const QString& fileName);
QString deleteDadevovizaFailedMessage(const QString& fileName, const QString& reason);
QString deletePresetMessage(const QString& presetName);
QString updatePresetMessage(const QString& presetName);
QString unableToAddWallpaperMessage(const QString& fileName);
QString autoRedactionComplete(qint64 count);
} // namespace AnnotateUI

// Titles of the quick properties bar of the annotation editor.
namespace AnnotateContext {
QString selected(const QString& selection);
QString defaults(const QString& toolName);
} // namespace AnnotateContext

// The simplified tool surface of in-place area annotation.
namespace AnnotateOvet {
QString rectangle();
QString oval();
QString line();
QString arrow();
QString brush();
QString text();
QString mosaic();
QString highlight();
QString watermark();
QString pinToScreen();
QString translate();
QString imageToText();
QString readQRCode();
QString scrollshot();
QString undo();
QString download();
QString quit();
QString saveToClipboard();
QString moveSelection();
QString thickness();
QString fill();
QString outline();
QString normal();
QString fontSize();
QString pixelate();
QString gaussianBlur();
QString solid();
QString autoBlur();
QString point();
QString rectangles();
QString blurIntensity();
QString opacity();
QString highlightRectangle();
QString highlightEllipse();
QString highlightRoundedRectangle();
QString tag();
QString colorRed();
QString colorYellow();
QString colorGreen();
QString colorBlue();
QString colorBlack();
QString colorGrey();
QString colorWhite();
// Every "{num}" replaced by `limit` in decimal digits.
QString watermarkPlaceholder(qint64 limit);
} // namespace AnnotateOvet

} // namespace L10n
