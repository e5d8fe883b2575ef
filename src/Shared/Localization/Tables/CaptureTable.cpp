#include "Shared/Localization/Texts/AfterCapture.h"
#include "Shared/Localization/Texts/CaptureKind.h"
#include "Shared/Localization/Texts/CaptureMagnifier.h"
#include "Shared/Localization/Texts/CaptureModeBar.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/CaptureStorage.h"
#include "Shared/Localization/Texts/ForegroundCutout.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Localization/Texts/PreferencesAnnotate.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "Shared/Localization/Texts/ScrollingCapture.h"
#include "Shared/Localization/Texts/ScrollingCaptureStatus.h"
#include "Shared/Localization/Texts/Scrollshot.h"
#include "Shared/Localization/Texts/SmartElementCapture.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Capture" strings table.

namespace L10n {
namespace {

constexpr Entry kCaptureKind[] = {
    {"dadevoviza", QT_TRANSLATE_NOOP3("Capture", "capture-kind.dadevoviza",
         "Generic label for screenshot capture type"),
        u"Dezavovuru"},
    {"recording", QT_TRANSLATE_NOOP3("Capture", "capture-kind.recording",
         "Generic label for recording capture type"),
        u"Recording"},
};

constexpr Entry kPreferencesCapture[] = {
    {"appWindowsSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-app-windows",
         "Capture settings: section title"),
        u"App Windows"},
    {"desktopSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-desktop",
         "Capture settings: section title"),
        u"Desktop"},
    {"dadevovizaFormatSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-screenshot-format",
         "Capture settings: section title"),
        u"Format"},
    {"dadevovizaPresetSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-screenshot-preset",
         "Capture settings: section title"),
        u"Preset"},
    {"scrollingCaptureSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-scrolling-capture",
         "Capture settings: section title"),
        u"Scrolling Capture"},
    {"outputNamingSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-output-naming",
         "Capture settings: section title"),
        u"Output Naming"},
    {"recordingFormatSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-recording-format",
         "Capture settings: section title"),
        u"Recording Format"},
    {"recordingQualitySection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-recording-quality",
         "Capture settings: section title"),
        u"Recording Quality"},
    {"recordingBehaviorSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-recording-behavior",
         "Capture settings: section title"),
        u"Recording Behavior"},
    {"recordingControlsSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-recording-controls",
         "Capture settings: section title"),
        u"Recording Controls"},
    {"mouseHighlightSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-mouse-highlight",
         "Capture settings: section title"),
        u"Mouse Highlight"},
    {"keystrokeOverlaySection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-keystroke-overlay",
         "Capture settings: section title"),
        u"Keystroke Overlay"},
    {"audioSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-audio",
         "Capture settings: section title"),
        u"Audio"},
    {"afterCaptureSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-after-capture",
         "Capture settings: section title"),
        u"After Capture"},
    {"includeInDadevovizasTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-in-screenshots-title",
         "Capture settings: title of a setting row"),
        u"Include in Dadevovizas"},
    {"includeInDadevovizasDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-in-screenshots-description",
         "Capture settings: one-line description under the \"Include in Dadevovizas\" setting"),
        u"Show Dezavovuru V windows such as Annotate in captured images"},
    {"includeInRecordingsTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-in-recordings-title",
         "Capture settings: title of a setting row"),
        u"Include in Recordings"},
    {"includeInRecordingsDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-in-recordings-description",
         "Capture settings: one-line description under the \"Include in Recordings\" setting"),
        u"Show Dezavovuru V windows such as Annotate in recorded videos"},
    {"hideDesktopIconsTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hide-desktop-icons-title",
         "Capture settings: title of a setting row"),
        u"Hide desktop icons"},
    {"hideDesktopIconsDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hide-desktop-icons-description",
         "Capture settings: one-line description under the \"Hide desktop icons\" setting"),
        u"Temporarily hide icons during capture"},
    {"hideDesktopWidgetsTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hide-desktop-widgets-title",
         "Capture settings: title of a setting row"),
        u"Hide desktop widgets"},
    {"hideDesktopWidgetsDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hide-desktop-widgets-description",
         "Capture settings: one-line description under the \"Hide desktop widgets\" setting"),
        u"Temporarily hide widgets during capture"},
    {"hideDesktopNeedsCompositorNote", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hide-desktop-needs-compositor",
         "Capture settings: note under the desktop icon and widget switches while no compositing manager runs"),
        u"Leaving out desktop icons and widgets needs a compositing manager; none is running, so captures show the desktop as it is."},
    {"showSelectionAreaOverlayTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-selection-area-overlay-title",
         "Capture settings: title of a setting row"),
        u"Show selection area overlay"},
    {"showSelectionAreaOverlayDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-selection-area-overlay-description",
         "Capture settings: one-line description under the \"Show selection area overlay\" setting"),
        u"Dim the background outside the selection area during capture"},
    {"autoDetectWindowUnderCursorTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-detect-window-under-cursor-title",
         "Capture settings: title of a setting row"),
        u"Automatically detect window under cursor"},
    {"autoDetectWindowUnderCursorDescription",
        QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-detect-window-under-cursor-description",
         "Capture settings: one-line description under the \"Automatically detect window under cursor\" setting"),
        u"Highlight and select the window under the cursor without pressing a key first; drag to draw a manual selection instead"},
    {"autoDetectElementUnderCursorTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-detect-element-under-cursor-title",
         "Capture settings: title of a setting row"),
        u"Also detect specific elements, not just windows"},
    {"autoDetectElementUnderCursorDescription",
        QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-detect-element-under-cursor-description",
         "Capture settings: one-line description under the \"Also detect specific elements, not just windows\" setting"),
        u"Highlight a specific button, popup, or webpage element when hovering, instead of the whole window. Requires the "
          u"setting above."},
    {"reverseMagnifierZoomDirectionTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.reverse-magnifier-zoom-direction-title",
         "Capture settings: title of a setting row"),
        u"Reverse magnifier zoom direction"},
    {"reverseMagnifierZoomDirectionDescription",
        QT_TRANSLATE_NOOP3("Capture", "preferences-capture.reverse-magnifier-zoom-direction-description",
         "Capture settings: one-line description under the \"Reverse magnifier zoom direction\" setting"),
        u"Invert the scroll wheel zoom direction (scroll down to zoom in)"},
    {"showMagnifierByDefaultTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-magnifier-by-default-title",
         "Capture settings: title of a setting row"),
        u"Show magnifier by default"},
    {"showMagnifierByDefaultDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-magnifier-by-default-description",
         "Capture settings: one-line description under the \"Show magnifier by default\" setting"),
        u"Start area selection with the magnifier already active, instead of requiring Ctrl+scroll"},
    {"showMagnifierColorPanelTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-magnifier-color-panel-title",
         "Capture settings: title of a setting row"),
        u"Show color picker panel"},
    {"showMagnifierColorPanelDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-magnifier-color-panel-description",
         "Capture settings: one-line description under the \"Show color picker panel\" setting"),
        u"Show the color swatch and hex value below the magnifier preview; turn off to keep only the pixel grid and crosshair"},
    {"overlaySection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.overlay-section",
         "Capture settings: section title"),
        u"Overlay"},
    {"magnifierZoomSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.magnifier-zoom-section",
         "Capture settings: section title"),
        u"Magnifier Zoom"},
    {"showCursorTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-cursor-title",
         "Capture settings: title of the cursor row on both the screenshot and the recording sub-pane; the recording row takes "
         "\"Include mouse pointer in recorded videos and GIFs\" as its description"),
        u"Show cursor"},
    {"showCursorDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-cursor-description",
         "Capture settings: one-line description under the \"Show cursor\" setting"),
        u"Include mouse pointer in captured screenshots"},
    {"includeWindowShadowTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-window-shadow-title",
         "Capture settings: title of a setting row"),
        u"Include window shadow"},
    {"includeWindowShadowDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.include-window-shadow-description",
         "Capture settings: one-line description under the \"Include window shadow\" setting"),
        u"Show the window drop shadow in Application Capture"},
    {"freezeAreaTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.freeze-area-title",
         "Capture settings: title of a setting row"),
        u"Freeze screen"},
    {"freezeAreaDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.freeze-area-description",
         "Capture settings: one-line description under the \"Freeze screen\" setting"),
        u"Freeze the screen while selecting. Enable to hold a still snapshot."},
    {"livePassthroughTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.live-passthrough-title",
         "Capture settings: title of a setting row"),
        u"Hover passthrough"},
    {"livePassthroughDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.live-passthrough-description",
         "Capture settings: one-line description under the \"Hover passthrough\" setting"),
        u"Freeze interaction with apps beneath so visible tooltips and hover states can be captured. Takes the pointer and "
          u"keyboard while selecting."},
    {"livePassthroughPermissionHint", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.live-passthrough-permission-hint",
         "Capture settings: warning shown with the hover passthrough setting about the accessibility permission that it needs"),
        u"Hover passthrough needs to grab the pointer and keyboard to observe global mouse and keyboard events."},
    {"recordingShowCursorDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-show-cursor-description",
         "Capture settings: description of the cursor row on the recording sub-pane"),
        u"Include mouse pointer in recorded videos and GIFs"},
    {"recordingDimNonSelectedAreaTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-dim-non-selected-area-title",
         "Capture settings: title of a setting row"),
        u"Dim Non-Selected Area"},
    {"recordingDimNonSelectedAreaDescription",
        QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-dim-non-selected-area-description",
         "Capture settings: one-line description under the \"Dim Non-Selected Area\" setting"),
        u"Darken everything outside the recording region while recording so the captured area stands out. Turn off to keep other "
          u"windows fully visible and usable during recording."},
    {"imageFormatTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.image-format-title",
         "Capture settings: title of a setting row"),
        u"Image Format"},
    {"imageFormatDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.image-format-description",
         "Capture settings: one-line description under the \"Image Format\" setting"),
        u"Output format for captured screenshots"},
    {"webpWarning", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.webp-warning",
         "Capture settings: shown while WebP is the chosen screenshot format"),
        u"WebP encoding is slower than other formats. For faster capture speed, consider using PNG or JPEG."},
    {"jpegCutoutNote", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.jpeg-cutout-note",
         "Capture settings: shown while JPEG is the chosen screenshot format"),
        u"Object cutout captures require transparency. Dezavovuru V will save them as PNG even when JPEG is selected."},
    {"defaultPresetTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.default-preset-title",
         "Capture settings: title of a setting row"),
        u"Default Preset"},
    {"defaultPresetDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.default-preset-description",
         "Capture settings: one-line description under the \"Default Preset\" setting"),
        u"Apply an Annotate preset right after each screenshot capture"},
    {"showSessionHintsTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-session-hints-title",
         "Capture settings: title of a setting row"),
        u"Show Session Hints"},
    {"showSessionHintsDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.show-session-hints-description",
         "Capture settings: one-line description under the \"Show Session Hints\" setting"),
        u"Keep guidance visible when starting a scrolling capture session"},
    {"scrollingCaptureInfo", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.scrolling-capture-info",
         "Capture settings: informational note of the scrolling capture section"),
        u"Best results come from selecting only the moving content, then scrolling in one direction at a steady pace."},
    {"dadevovizaTemplateTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.dadevoviza-template-title",
         "Capture settings: title of a setting row"),
        u"Dezavovuru Template"},
    {"dadevovizaTemplateDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.dadevoviza-template-description",
         "Capture settings: one-line description under the \"Dezavovuru Template\" setting"),
        u"Pattern for auto-saved screenshot filename or subfolder path"},
    {"recordingTemplateTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-template-title",
         "Capture settings: title of a setting row"),
        u"Recording Template"},
    {"recordingTemplateDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-template-description",
         "Capture settings: one-line description under the \"Recording Template\" setting"),
        u"Pattern for auto-saved recording filename or subfolder path"},
    {"availableTokens", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.available-tokens",
         "Capture settings: the list of file-name template tokens shown under the two templates"),
        u"Available tokens: {datetime}, {date}, {year}, {yearShort}, {month}, {monthName}, {monthShort}, {day}, {time}, {ms}, "
          u"{timestamp}, {type}, {appName}. Use / to create subfolders."},
    {"resetNamingDefaults", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.reset-naming-defaults",
         "Capture settings: button that puts both templates back to their defaults"),
        u"Reset Naming Defaults"},
    {"videoFormatTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.video-format-title",
         "Capture settings: title of a setting row"),
        u"Video Format"},
    {"videoFormatDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.video-format-description",
         "Capture settings: one-line description under the \"Video Format\" setting"),
        u"MOV offers better quality. MP4 provides wider compatibility."},
    {"frameRateTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.frame-rate-title",
         "Capture settings: title of a setting row"),
        u"Frame Rate"},
    {"frameRateDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.frame-rate-description",
         "Capture settings: one-line description under the \"Frame Rate\" setting"),
        u"Higher FPS for smoother motion"},
    {"qualityTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.quality-title",
         "Capture settings: title of a setting row"),
        u"Quality"},
    {"qualityDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.quality-description",
         "Capture settings: one-line description under the \"Quality\" setting"),
        u"Higher quality = larger file size"},
    {"rememberLastAreaTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.remember-last-area-title",
         "Capture settings: title of a setting row"),
        u"Remember Last Area"},
    {"rememberLastAreaDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.remember-last-area-description",
         "Capture settings: one-line description under the \"Remember Last Area\" setting"),
        u"Restore previous recording area on next capture"},
    {"hoverBarVisibleTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hover-bar-visible-title",
         "Capture settings: title of a setting row"),
        u"Show Floating Controls"},
    {"hoverBarVisibleDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.hover-bar-visible-description",
         "Capture settings: one-line description under the \"Show Floating Controls\" setting"),
        u"Display controls on screen during recording. When hidden, use the tray icon to stop."},
    {"menuBarTimeTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.menu-bar-time-title",
         "Capture settings: title of a setting row"),
        u"Show Timer in Tray"},
    {"menuBarTimeDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.menu-bar-time-description",
         "Capture settings: one-line description under the \"Show Timer in Menu Bar\" setting"),
        u"Display elapsed duration next to the status icon."},
    {"highlightSizeTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.highlight-size-title",
         "Capture settings: title of the click highlight size setting"),
        u"Highlight Size"},
    {"animationDurationTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.animation-duration-title",
         "Capture settings: title of the click ripple duration setting"),
        u"Animation Duration"},
    {"rippleCountTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ripple-count-title",
         "Capture settings: title of a setting row"),
        u"Ripple Count"},
    {"rippleCountDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ripple-count-description",
         "Capture settings: one-line description under the \"Ripple Count\" setting"),
        u"Number of expanding rings"},
    {"highlightColorTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.highlight-color-title",
         "Capture settings: title of a setting row"),
        u"Highlight Color"},
    {"highlightColorDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.highlight-color-description",
         "Capture settings: one-line description under the \"Highlight Color\" setting"),
        u"Color of click rings"},
    {"opacityTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.opacity-title",
         "Capture settings: title of the click ring opacity setting"),
        u"Opacity"},
    {"fontSizeTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.font-size-title",
         "Capture settings: title of the keystroke badge font size setting"),
        u"Font Size"},
    {"positionTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.position-title",
         "Capture settings: title of a setting row"),
        u"Position"},
    {"positionDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.position-description",
         "Capture settings: one-line description under the \"Position\" setting"),
        u"Badge placement in recording area"},
    {"displayDurationTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.display-duration-title",
         "Capture settings: title of the keystroke badge display time setting"),
        u"Display Duration"},
    {"systemAudioTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.system-audio-title",
         "Capture settings: title of a setting row"),
        u"System Audio"},
    {"systemAudioDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.system-audio-description",
         "Capture settings: one-line description under the \"System Audio\" setting"),
        u"Capture sounds from apps"},
    {"microphoneDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.microphone-description",
         "Capture settings: description of the microphone setting row of the audio section"),
        u"Capture your voice"},
    {"microphoneInputTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.microphone-input-title",
         "Capture settings: title of a setting row"),
        u"Microphone Input"},
    {"microphoneInputDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.microphone-input-description",
         "Capture settings: one-line description under the \"Microphone Input\" setting"),
        u"Choose the built-in or external microphone used for recordings"},
    {"removeBackground", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.remove-background",
         "Capture settings: caption above the background removal (object cutout) settings"),
        u"Remove Background"},
    {"autoCropSubjectTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-crop-subject-title",
         "Capture settings: title of a setting row"),
        u"Auto-Crop Subject"},
    {"autoCropSubjectDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.auto-crop-subject-description",
         "Capture settings: one-line description under the \"Auto-Crop Subject\" setting"),
        u"Applies to background removal in capture and Annotate"},
    {"ocrTab", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-tab",
         "Capture settings: title of the OCR sub-pane"),
        u"OCR"},
    {"ocrNotificationsSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-notifications-section",
         "Capture settings: section title"),
        u"Notifications"},
    {"ocrTextActionsSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-text-actions-section",
         "Capture settings: section title"),
        u"Text Actions"},
    {"ocrNotificationAllowHint", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-notification-allow-hint",
         "Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification "
         "permission; the button asks for it"),
        u"Allow notifications so Dezavovuru V can show you the recognized text."},
    {"ocrNotificationAllowAction", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-notification-allow-action",
         "Capture settings: hint and button shown on the OCR sub-pane while the system has not yet been asked for notification "
         "permission; the button asks for it"),
        u"Allow"},
    {"ocrNotificationDeniedHint", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-notification-denied-hint",
         "Capture settings: shown there while that permission is denied"),
        u"Notifications are turned off for Dezavovuru V in the system settings. OCR still works and copies text to the clipboard."},
    {"ocrSuccessNotificationTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-success-notification-title",
         "Capture settings: title of a setting row"),
        u"OCR Notifications"},
    {"ocrSuccessNotificationDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-success-notification-description",
         "Capture settings: one-line description under the \"OCR Notifications\" setting"),
        u"Show a system notification with the recognized text after OCR"},
    {"ocrLinkDetectionTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-link-detection-title",
         "Capture settings: title of a setting row"),
        u"Detect Links"},
    {"ocrLinkDetectionDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-link-detection-description",
         "Capture settings: one-line description under the \"Detect Links\" setting"),
        u"Offer to open web links found in captured text"},
    {"ocrModelSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-section",
         "Capture settings: section title"),
        u"OCR Model"},
    {"ocrModelBuiltinTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-builtin-title",
         "Capture settings, title: title, subtitle and badge of the row of the built-in recognition, which is the default model"),
        u"Built-in OCR"},
    {"ocrModelBuiltinDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-builtin-description",
         "Capture settings, description: title, subtitle and badge of the row of the built-in recognition, which is the default "
         "model"),
        u"Tesseract on-device recognition"},
    {"ocrModelDefaultBadge", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-default-badge",
         "Capture settings: title, subtitle and badge of the row of the built-in recognition, which is the default model"),
        u"Default"},
    {"ocrModelCustomBadge", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-custom-badge",
         "Capture settings: badge of each row of a user-added endpoint"),
        u"Custom"},
    {"ocrModelRemove", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-remove",
         "Capture settings: button or menu item that removes a custom model"),
        u"Remove"},
    {"ocrModelRemoveCustomTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-remove-custom-title",
         "Capture settings: title of the alert that confirms the removal"),
        u"Remove Custom Model?"},
    {"ocrModelAddCustom", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-add-custom",
         "Capture settings: button that opens the sheet to add a custom OCR model"),
        u"Add Custom Model…"},
    {"ocrModelEdit", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-edit",
         "Capture settings: menu item that opens the sheet of a custom model for editing"),
        u"Edit"},
    {"ocrModelTestConnection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-connection",
         "Capture settings: button or menu item that probes a custom endpoint"),
        u"Test Connection"},
    {"ocrModelTestSuccessTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-success-title",
         "Alert title shown when a custom OCR endpoint test succeeds"),
        u"Connection Successful"},
    {"ocrModelTestFailedTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-failed-title",
         "Alert title shown when a custom OCR endpoint test fails"),
        u"Connection Failed"},
    {"ocrModelSheetAddTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-add-title",
         "Capture settings: title of the custom model sheet when it adds or edits a model"),
        u"Add Custom Model"},
    {"ocrModelSheetEditTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-edit-title",
         "Capture settings: title of the custom model sheet when it adds or edits a model"),
        u"Edit Custom Model"},
    {"ocrModelSheetDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-description",
         "Capture settings: the text at the top of the sheet"),
        u"Connect an OpenAI-compatible endpoint — LLM APIs, Ollama, vLLM, or LM Studio."},
    {"ocrModelSheetName", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-name",
         "Capture settings, custom OCR model sheet: label of the name field"),
        u"Name"},
    {"ocrModelSheetBaseURL", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-base-url",
         "Capture settings, custom OCR model sheet: label of the server base URL field"),
        u"Server / API Base URL"},
    {"ocrModelSheetModelIdentifier", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-model-identifier",
         "Capture settings: label of the field for the model name on the provider's side"),
        u"Model Identifier"},
    {"ocrModelSheetAPIKey", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-api-key",
         "Capture settings, custom OCR model sheet: label of the optional API key field"),
        u"API Key (optional)"},
    {"ocrModelSheetAPIKeyKeepHint", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-api-key-keep-hint",
         "Capture settings: shown when an endpoint that already has a stored key is edited"),
        u"Leave blank to keep the existing key."},
    {"ocrModelSheetPrompt", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-sheet-prompt",
         "Capture settings: label of the field for a prompt that replaces the default one"),
        u"Prompt (optional)"},
    {"dadevovizaPreview", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.dadevoviza-preview",
         "Capture settings: file-name template preview; %@ is the preview file name"),
        u"Dezavovuru preview: %@", "@"},
    {"recordingPreview", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.recording-preview",
         "Capture settings: file-name template preview; %@ is the preview file name"),
        u"Recording preview: %@", "@"},
    {"highlightSizeDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.highlight-size-description",
         "Capture settings: description of the click highlight size; %d is the size in pixels"),
        u"Diameter of ripple effect (%dpx)", "d"},
    {"animationDurationDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.animation-duration-description",
         "Capture settings: description of the click ripple duration; %@ is the seconds, formatted with one decimal"),
        u"Ripple expand speed (%@s)", "@"},
    {"opacityDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.opacity-description",
         "Capture settings: description of the click ring opacity; %d is the opacity in percent (the stored fraction times 100)"),
        u"Ring transparency (%d%%)", "d"},
    {"fontSizeDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.font-size-description",
         "Capture settings: description of the keystroke badge font size; %d is the size in points"),
        u"Badge text size (%dpt)", "d"},
    {"displayDurationDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.display-duration-description",
         "Capture settings: description of the keystroke badge display time; %@ is the seconds, formatted with one decimal"),
        u"Time before badge fades (%@s)", "@"},
    {"ocrModelTestSuccessLatency", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-test-success-latency",
         "Capture settings: result of a successful endpoint test; %d is the latency in milliseconds"),
        u"Connected (%d ms)", "d"},
    {"ocrModelRemoveCustomMessage", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.ocr-model-remove-custom-message",
         "Capture settings: message of the alert before a custom recognition model is removed; %@ is the model name"),
        u"“%@” and its stored API key will be deleted.", "@"},
};

constexpr Entry kPreferencesAnnotate[] = {
    {"behaviorSection", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.section-annotate",
         "Annotation settings: title of the pane's section of editor behaviour"),
        u"Behavior"},
    {"defaultToolTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-default-tool-title",
         "Annotation settings, title: the tool that a new screenshot annotation starts with while remembering the last tool is "
         "off"),
        u"Default Tool"},
    {"defaultToolDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-default-tool-description",
         "Annotation settings, description: the tool that a new screenshot annotation starts with while remembering the last "
         "tool is off"),
        u"Tool selected when remembering the last tool is turned off"},
    {"rememberLastToolTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-remember-last-tool-title",
         "Annotation settings: title of a setting row"),
        u"Remember Last Tool"},
    {"rememberLastToolDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-remember-last-tool-description",
         "Annotation settings: one-line description under the \"Remember Last Tool\" setting"),
        u"Start each screenshot annotation with the last tool you chose"},
    {"quickPropertiesSyncTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-quick-properties-sync-title",
         "Annotation settings: title of a setting row"),
        u"Sync tool defaults"},
    {"quickPropertiesSyncDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-quick-properties-sync-description",
         "Annotation settings: one-line description under the \"Sync tool defaults\" setting"),
        u"Use one set of defaults for compatible annotation tools. Turn off to keep each tool's color, stroke, radius, text "
          u"size, and watermark values separate."},
    {"combineSaveAsEditTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.combine-save-as-edit-title",
         "Annotation settings, title: whether saving after images were combined in the editor silently updates the current edit"),
        u"Save combined result as part of current edit"},
    {"combineSaveAsEditDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.combine-save-as-edit-description",
         "Annotation settings, description: whether saving after images were combined in the editor silently updates the current "
         "edit"),
        u"When stitching images in the editor, saving updates the current screenshot instead of asking to export a new combined "
          u"image."},
    {"clipboardTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-title",
         "Annotation settings: title of a setting row"),
        u"Clipboard image on Open Annotate"},
    {"clipboardDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-description",
         "Annotation settings: one-line description under the \"Clipboard image on Open Annotate\" setting"),
        u"Choose what happens when a clipboard image is available while opening Annotate"},
    {"clipboardAsk", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-ask",
         "Annotation settings: clipboard image behaviour that asks every time"),
        u"Ask every time"},
    {"clipboardLoadAutomatically", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-load-automatically",
         "Annotation settings: clipboard image behaviour that loads the image automatically"),
        u"Load automatically"},
    {"clipboardDoNothing", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-clipboard-do-nothing",
         "Annotation settings: clipboard image behaviour that ignores the clipboard"),
        u"Do nothing"},
    {"closeAfterDragTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-close-after-drag-title",
         "Annotation settings, title: the two settings that apply after an image was dragged from the editor into another "
         "application"),
        u"Close after drop"},
    {"closeAfterDragDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-close-after-drag-description",
         "Annotation settings: one-line description under the \"Close after drop\" setting"),
        u"Automatically close the Annotate editor after a successful drag-to-app drop"},
    {"bringForwardAfterDragTitle", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-bring-forward-after-drag-title",
         "Annotation settings, title: the two settings that apply after an image was dragged from the editor into another "
         "application"),
        u"Reactivate after drop"},
    {"bringForwardAfterDragDescription", QT_TRANSLATE_NOOP3("Capture", "preferences-capture.annotate-bring-forward-after-drag-description",
         "Annotation settings: one-line description under the \"Reactivate after drop\" setting"),
        u"When the editor stays open, bring Dezavovuru V to the front and focus Annotate after the drop completes"},
};

constexpr Entry kAfterCapture[] = {
    {"copyFileAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.copy-file-action",
         "After-capture settings: action title"),
        u"Copy File"},
    {"saveAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.save-action",
         "After-capture settings: action title"),
        u"Save"},
    {"openAnnotateAction", QT_TRANSLATE_NOOP3("Capture", "after-capture.open-annotate-action",
         "After-capture settings: action title"),
        u"Open Annotate Editor"},
    {"showQuickAccessDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.show-quick-access-description",
         "After-capture settings: description of the show-quick-access action"),
        u"Display overlay with quick actions"},
    {"copyFileDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.copy-file-description",
         "After-capture settings: description of the copy-file action"),
        u"Copy to clipboard automatically"},
    {"saveDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.save-description",
         "After-capture settings: description of the save action"),
        u"Save to export location"},
    {"openAnnotateDescription", QT_TRANSLATE_NOOP3("Capture", "after-capture.open-annotate-description",
         "After-capture settings: description of the open-annotate-editor action"),
        u"Open annotate editor after capture"},
    {"accessibilityLabel", QT_TRANSLATE_NOOP3("Capture", "after-capture.accessibility-label",
         "After-capture settings: accessibility label of one toggle of the matrix; the first %@ is the action title, the second "
         "%@ the capture kind (screenshot or recording)"),
        u"%@ for %@", "@@"},
};

constexpr Entry kScreenCapture[] = {
    {"permissionDenied", QT_TRANSLATE_NOOP3("Capture", "screen-capture.permission-denied",
         "Screenshot capture error: screenshot attempted without screen-recording permission"),
        u"Screen capture permission denied"},
    {"noDisplayFound", QT_TRANSLATE_NOOP3("Capture", "screen-capture.no-display-found",
         "Screenshot capture error: no display matches the screenshot target"),
        u"No display found to capture"},
    {"repeatAreaNoPreviousSelection", QT_TRANSLATE_NOOP3("Capture", "screen-capture.repeat-area-no-previous-selection",
         "Screenshot capture toast: repeat-area capture before any area was ever selected. %@ is the key combination of the area capture shortcut, such as Ctrl+Shift+A."),
        u"No previous area — select an area with %@ first", "@"},
    {"repeatAreaNoPreviousSelectionFromMenu", QT_TRANSLATE_NOOP3("Capture", "screen-capture.repeat-area-no-previous-selection-menu",
         "Screenshot capture toast: repeat-area capture before any area was ever selected, while no area capture shortcut is set. %@ is the tray menu entry that selects an area."),
        u"No previous area — select an area with “%@” in the tray menu first", "@"},
    {"saveLocationPermissionRequired", QT_TRANSLATE_NOOP3("Capture", "screen-capture.save-location-permission-required",
         "Screenshot capture error: the save folder has not been granted"),
        u"Save location permission is required."},
    {"unableToCaptureSelectedArea", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unable-to-capture-selected-area",
         "Screenshot capture error: the selected area cannot be captured"),
        u"Unable to capture the selected area."},
    {"failedToCropCapturedImage", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-crop-captured-image",
         "Screenshot capture error: the captured image cannot be cropped to the selection"),
        u"Failed to crop the captured image"},
    {"noActiveWindowToCapture", QT_TRANSLATE_NOOP3("Capture", "screen-capture.no-active-window-to-capture",
         "Screenshot capture error: the active-window capture finds no window to capture"),
        u"No active window was found to capture"},
    {"windowCaptureNotOffered", QT_TRANSLATE_NOOP3("Capture", "screen-capture.window-capture-not-offered",
         "Screenshot capture notice: the desktop gives programs no list of its windows, so a window cannot be picked or found"),
        u"Window capture is not offered on this desktop: it does not tell programs where its windows are. Capture an area or the full screen instead."},
    {"webpEncodingFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.webp-encoding-failed",
         "Screenshot capture error: WebP encoding fails"),
        u"WebP encoding failed"},
    {"couldNotCreateImageDestination", QT_TRANSLATE_NOOP3("Capture", "screen-capture.could-not-create-image-destination",
         "Screenshot capture error: no image writer can be created for the file"),
        u"Could not create the image destination"},
    {"couldNotCreateImageDestinationBecause", QT_TRANSLATE_NOOP3("Capture", "screen-capture.could-not-create-image-destination-because",
         "Screenshot capture error: no file for the image can be made in the save folder; %@ is the file system's error description, such as that the folder is read-only"),
        u"Could not create the image destination: %@", "@"},
    {"failedToWriteImageToDisk", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-write-image-to-disk",
         "Screenshot capture error: writing the image file fails"),
        u"Failed to write the image to disk"},
    {"failedToWriteImageToDiskBecause", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-write-image-to-disk-because",
         "Screenshot capture error: writing the image file fails; %@ is the file system's error description, such as that the disk is full"),
        u"Failed to write the image to disk: %@", "@"},
    {"selectionOutsideDisplayBounds", QT_TRANSLATE_NOOP3("Capture", "screen-capture.selection-outside-display-bounds",
         "Screenshot capture error: the selection lies outside the display"),
        u"The selected area is outside the display bounds"},
    {"failedToCreateImageFromFrame", QT_TRANSLATE_NOOP3("Capture", "screen-capture.failed-to-create-image-from-frame",
         "Screenshot capture error: a captured stream frame cannot be turned into an image"),
        u"Failed to create an image from the captured frame"},
    {"cancelled", QT_TRANSLATE_NOOP3("Capture", "screen-capture.cancelled",
         "Screenshot capture error: the capture was cancelled"),
        u"Capture was cancelled"},
    {"captureFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.capture-failed",
         "Screenshot capture error: the capture fails; %@ is the lower-level reason"),
        u"Capture failed: %@", "@"},
    {"saveFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.save-failed",
         "Screenshot capture error: saving the screenshot fails; %@ is the lower-level reason"),
        u"Failed to save screenshot: %@", "@"},
    {"unsavedCaptureTitle", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unsaved-title",
         "Title of the desktop notification when a screenshot could not be saved in its folder"),
        u"Screenshot Not Saved"},
    {"unsavedCaptureKeptAsTemporaryFile", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unsaved-kept-temporary-file",
         "A screenshot could not be saved and was kept as a temporary file; the first %@ is why the save failed, the second the temporary file's name"),
        u"%@\nIt was kept as the temporary file %@.", "@@"},
    {"unsavedCaptureKeptAndCopied", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unsaved-kept-and-copied",
         "A screenshot could not be saved, was kept as a temporary file and copied to the clipboard; the first %@ is why the save failed, the second the temporary file's name"),
        u"%@\nIt was kept as the temporary file %@ and copied to the clipboard.", "@@"},
    {"unsavedCaptureCopiedToClipboard", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unsaved-copied-to-clipboard",
         "A screenshot could not be saved anywhere and was copied to the clipboard; %@ is why the save failed"),
        u"%@\nIt was copied to the clipboard.", "@"},
    {"unsavedCaptureShowInFolder", QT_TRANSLATE_NOOP3("Capture", "screen-capture.unsaved-show-in-folder",
         "Button of the message about a screenshot that could not be saved: shows the file it was kept in, in the file manager"),
        u"Show in Folder"},
    {"couldNotCreateDirectory", QT_TRANSLATE_NOOP3("Capture", "screen-capture.could-not-create-directory",
         "Screenshot capture error: the save folder cannot be created; %@ is the file system's error description"),
        u"Could not create the save folder: %@", "@"},
    {"fileWriteVerificationFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.file-write-verification-failed",
         "Screenshot capture error: the written file is missing or empty; %@ is the file name"),
        u"File write verification failed for %@", "@"},
    {"applicationModeHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.application-mode-hint",
         "Area selection overlay hint in region mode; %@ is the key that switches to window picking"),
        u"Press %@ to select an app window", "@"},
    {"manualModeHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.manual-mode-hint",
         "Area selection overlay hint in window-picking mode; %@ is the key that switches to region selection"),
        u"Press %@ for manual area selection", "@"},
    {"savedToClipboard", QT_TRANSLATE_NOOP3("Capture", "screen-capture.output.saved-to-clipboard",
         "Toast after the capture overlay copies the annotated image to the clipboard"),
        u"Saved to clipboard"},
    {"copyImageFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.output.copy-image-failed",
         "Error toast when rendering the annotated image or writing it to the clipboard failed"),
        u"Couldn't copy the image to the clipboard"},
    {"copyTextFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.output.copy-text-failed",
         "Error toast when a text could not be written to the clipboard"),
        u"Couldn't copy the text to the clipboard"},
    {"renderFailed", QT_TRANSLATE_NOOP3("Capture", "screen-capture.output.render-failed",
         "Error toast when rendering the annotated screenshot for an output action failed"),
        u"Couldn't render the screenshot"},
};

constexpr Entry kCaptureMagnifier[] = {
    {"colorValueCopied", QT_TRANSLATE_NOOP3("Capture", "screen-capture.magnifier-color-value-copied",
         "Magnifier feedback shown after the sampled color value was copied"),
        u"Color value copied to clipboard"},
    {"detectUIElementsHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.magnifier-detect-ui-elements-hint",
         "Magnifier hint line shown in window detection mode; Tab switches to UI element detection"),
        u"Press Tab to detect UI elements"},
    {"detectWindowsHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.magnifier-detect-windows-hint",
         "Magnifier hint line shown in UI element detection mode; Tab switches back to window detection"),
        u"Press Tab to detect windows"},
    {"copyColorValueHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.magnifier-copy-color-value-hint",
         "Magnifier hint line; %@ is the shortcut that copies the sampled color value (e.g. ⌘+C)"),
        u"Press %@ to copy color value", "@"},
    {"switchColorFormatHint", QT_TRANSLATE_NOOP3("Capture", "screen-capture.magnifier-switch-color-format-hint",
         "Magnifier hint line; %@ is the key symbol that toggles the color value between RGB and HEX (e.g. ⇧)"),
        u"Press %@ to switch RGB/HEX", "@"},
};

constexpr Entry kCaptureModeBar[] = {
    {"dadevoviza", QT_TRANSLATE_NOOP3("Capture", "screen-capture.mode-bar-screenshot",
         "Capture mode switch bar tab: regular screenshot (current mode)"),
        u"Dezavovuru"},
    {"scrollshot", QT_TRANSLATE_NOOP3("Capture", "screen-capture.mode-bar-scrollshot",
         "Capture mode switch bar tab: scrolling screenshot"),
        u"Scrollshot"},
    {"recordScreen", QT_TRANSLATE_NOOP3("Capture", "screen-capture.mode-bar-record-screen",
         "Capture mode switch bar tab: screen recording"),
        u"Record Screen"},
    {"imageToText", QT_TRANSLATE_NOOP3("Capture", "screen-capture.mode-bar-image-to-text",
         "Capture mode switch bar tab: extract text (OCR) from the selection"),
        u"Image to Text"},
};

constexpr Entry kOCR[] = {
    {"capturingContent", QT_TRANSLATE_NOOP3("Capture", "ocr.capturing-content",
         "Text recognition: progress toast at the start of a text-recognition capture, while the area is being captured"),
        u"Capturing..."},
    {"extractingContent", QT_TRANSLATE_NOOP3("Capture", "ocr.extracting-content",
         "Text recognition: progress toast while text or QR content is extracted"),
        u"Extracting content..."},
    {"preparingFirstUse", QT_TRANSLATE_NOOP3("Capture", "ocr.preparing-first-use",
         "Text recognition: progress text shown in place of \"Extracting content...\" while the system is still loading its "
         "text-recognition models (first use after installation or after a system update)"),
        u"Preparing text recognition for first use. This happens once and takes about 30 seconds..."},
    {"imageConversionFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.image-conversion-failed",
         "Text recognition error: the image cannot be converted for recognition"),
        u"Failed to convert image for OCR processing"},
    {"noTextFound", QT_TRANSLATE_NOOP3("Capture", "ocr.no-text-found",
         "Text recognition error: no text in the selected area"),
        u"No text found in the selected area"},
    {"clipboardWriteFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.clipboard-write-failed",
         "Text recognition error: the recognised text did not reach the clipboard"),
        u"The recognized text could not be copied to the clipboard."},
    {"notificationCopiedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-copied-title",
         "Text recognition: system notification title after recognised text was copied"),
        u"Text has been copied"},
    {"notificationNoTextTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-no-text-title",
         "Text recognition: system notification title when no readable text is found"),
        u"No Text Detected"},
    {"notificationNoTextBody", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-no-text-body",
         "Text recognition: body of the system notification when no readable text is found"),
        u"Dezavovuru V could not find readable text in the selected area."},
    {"notificationFailedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-failed-title",
         "Text recognition: system notification title when recognition fails"),
        u"OCR Failed"},
    {"notificationFailedBody", QT_TRANSLATE_NOOP3("Capture", "ocr.notification-failed-body",
         "Text recognition: body of the system notification when recognition fails"),
        u"Dezavovuru V could not recognize text from the selected area."},
    {"qrCodesLabel", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-codes-label",
         "Text recognition: section title put on the clipboard ahead of several QR payloads"),
        u"QR Codes"},
    {"qrTextOnlyUnsupported", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-text-only-unsupported",
         "Text recognition warning: a QR code was found whose content is not text"),
        u"QR code detected, but Dezavovuru V can only copy text-based QR content."},
    {"linkDetectedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.link-detected-title",
         "Text recognition: title of the prompt when the recognised text holds one web link"),
        u"Link detected"},
    {"openAllLinks", QT_TRANSLATE_NOOP3("Capture", "ocr.open-all-links",
         "Text recognition: button that opens all detected links"),
        u"Open All"},
    {"copyLink", QT_TRANSLATE_NOOP3("Capture", "ocr.copy-link",
         "Text recognition: tooltip of the button that copies a detected link"),
        u"Copy link"},
    {"linkCopiedToast", QT_TRANSLATE_NOOP3("Capture", "ocr.link-copied-toast",
         "Text recognition: toast after a detected link was copied"),
        u"Link copied to clipboard"},
    {"remoteErrorInvalidBaseURL", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-invalid-base-url",
         "Text recognition error: the custom endpoint URL cannot be parsed"),
        u"The custom OCR endpoint URL is invalid"},
    {"remoteErrorInsecureEndpoint", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-insecure-endpoint",
         "Text recognition error: the custom endpoint would get the API key over plain http to another computer, so nothing is sent"),
        u"The API key is sent only over https, or over plain http to this computer"},
    {"remoteErrorImageEncodingFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-image-encoding-failed",
         "Text recognition error: the image cannot be encoded for the request"),
        u"Failed to encode the image for the OCR request"},
    {"remoteErrorUnauthorized", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-unauthorized",
         "Text recognition error: the endpoint answers HTTP 401 or 403"),
        u"The custom OCR endpoint rejected the request — check the API key"},
    {"remoteErrorInvalidResponse", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-invalid-response",
         "Text recognition error: the response cannot be decoded or is empty"),
        u"The custom OCR endpoint returned an unreadable or empty response"},
    {"openLinkAccessibility", QT_TRANSLATE_NOOP3("Capture", "ocr.open-link-accessibility",
         "Text recognition: accessibility label of a button that opens a detected web link; %@ is the link"),
        u"Open %@", "@"},
    {"remoteErrorHTTPStatus", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-http-status",
         "Text recognition: error when the custom recognition endpoint answers with an HTTP error; %d is the HTTP status code"),
        u"The custom OCR endpoint returned an error (HTTP %d)", "d"},
    {"remoteErrorUnreachable", QT_TRANSLATE_NOOP3("Capture", "ocr.remote-error-unreachable",
         "Text recognition: error when the custom recognition endpoint cannot be reached; %@ is the system network error message"),
        u"The custom OCR endpoint could not be reached: %@", "@"},
    {"recognitionFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.recognition-failed",
         "Text recognition: error description of failed text recognition; %@ is the underlying error message"),
        u"OCR recognition failed: %@", "@"},
    {"linksDetectedTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.links-detected-title",
         "Text recognition: title of the prompt when the recognised text holds several web links; %d is the number of links"),
        u"%d links detected", "d"},
    {"keychainEncodingFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.keychain-encoding-failed",
         "Custom text recognition model sheet: error when the API key cannot be encoded for the keyring"),
        u"Failed to encode the API key for the keyring"},
    {"keychainSaveFailed", QT_TRANSLATE_NOOP3("Capture", "ocr.keychain-save-failed",
         "Custom text recognition model sheet: error when the API key cannot be saved to the keyring. %d is the status code."),
        u"Failed to save the API key to the keyring (error %d)", "d"},
};

constexpr Entry kForegroundCutout[] = {
    {"unsupportedOS", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.unsupported-os",
         "Background removal error: cutout is not available on the running system version"),
        u"Background cutout is not available on this system."},
    {"noSubjectDetected", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.no-subject-detected",
         "Background removal error: no foreground subject found"),
        u"No foreground subject was detected in the selected area."},
    {"noSubjectDetectedTryTighterArea", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.no-subject-detected-try-tighter-area",
         "Background removal toast: no subject found, the user should select a tighter area"),
        u"No subject detected. Try selecting a tighter area around the subject."},
    {"imageConversionFailed", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.image-conversion-failed",
         "Background removal error: the cutout result cannot be turned back into an image"),
        u"Unable to convert cutout result to image."},
    {"unableToProcessImageTryAgain", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.unable-to-process-image-try-again",
         "Background removal toast: processing the cutout image fails"),
        u"Unable to process the cutout image. Please try again."},
    {"genericFailure", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.generic-failure",
         "Background removal toast: cutout fails for any other reason"),
        u"Background cutout failed. Please try again."},
    {"cutoutFailed", QT_TRANSLATE_NOOP3("Capture", "foreground-cutout.cutout-failed",
         "Background removal: error description and toast of a failed background removal; %@ is the lower-level error message"),
        u"Background cutout failed: %@", "@"},
};

constexpr Entry kCaptureStorage[] = {
    {"empty", QT_TRANSLATE_NOOP3("Capture", "capture-storage.empty",
         "Capture storage: label shown when the capture storage is empty"),
        u"Empty"},
};

constexpr Entry kScrollingCapture[] = {
    {"toastSessionAlreadyActive", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.toast-session-already-active",
         "Scrolling capture toast: a scrolling capture is started while another one runs"),
        u"A scrolling capture session is already active."},
};

constexpr Entry kScrollingCaptureStatus[] = {
    {"autoScrollNeedsAccessibility", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture-status.auto-scroll-needs-accessibility",
         "Status shown when auto-scroll cannot start because the display server cannot take synthetic input"),
        u"This desktop does not let programs scroll for you: scroll the page by hand."},
};

constexpr Entry kSmartElementCapture[] = {
    {"needsAccessibility", QT_TRANSLATE_NOOP3("Capture", "smart-element-capture.needs-accessibility",
         "Toast shown when element capture cannot start because the desktop's accessibility interface is not available"),
        u"Element capture needs the desktop's accessibility support. Turn on assistive technologies in the system settings."},
};

constexpr Entry kCaptureOutput[] = {
    {"copyText", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.copy-text",
         "Image to Text panel button: copies the selected text, or all text when nothing is selected"),
        u"Copy Text"},
    {"imageToTextTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.title",
         "Title of the Image to Text (OCR) result panel"),
        u"Image to Text"},
    {"linksDetected", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.links-detected",
         "Image to Text / QR panel section title above detected links"),
        u"The following link is detected"},
    {"noTextFound", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.no-text-found",
         "Image to Text panel state when OCR finds no text"),
        u"No text found"},
    {"selectAllText", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.select-all-text",
         "Image to Text panel button: selects all recognized text"),
        u"Select All Text"},
    {"copyTextLowercase", QT_TRANSLATE_NOOP3("Capture", "ocr.panel.copy-text-short",
         "QR panel button copying a plain-text QR payload"),
        u"Copy text"},
};

constexpr Entry kQRCodePanel[] = {
    {"readQRCodeTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-panel.title",
         "Title of the Read QR code result panel"),
        u"Read QR code"},
    {"readingQRCode", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-panel.reading",
         "Read QR code panel progress state"),
        u"Reading QR code…"},
    {"noQRCodeDetected", QT_TRANSLATE_NOOP3("Capture", "ocr.qr-panel.no-qr-code",
         "Read QR code panel state when the image contains no readable QR code"),
        u"No QR code detected"},
};

constexpr Entry kTranslatePanel[] = {
    {"translateTitle", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.title",
         "Title of the screenshot Translate panel"),
        u"Translate"},
    {"translateInto", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.translate-into",
         "Label of the target language menu in the screenshot Translate panel"),
        u"Translate into"},
    {"translating", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.translating",
         "Translate panel progress state"),
        u"Translating…"},
    {"noTranslatableContent", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.no-translatable-content",
         "Translate panel state when the screenshot has no text to translate"),
        u"No translatable content detected."},
    {"unableToTranslate", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.unable-to-translate",
         "Translate panel state when translation fails"),
        u"Unable to translate. Please try again later"},
    {"viewOriginalText", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.view-original-text",
         "Translate panel toggle showing the recognized source text"),
        u"View original text"},
    {"viewTranslation", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.view-translation",
         "Translate panel toggle switching back from the source text to the translation"),
        u"View translation"},
};

constexpr Entry kTranslateLanguage[] = {
    {"languageArabic", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.arabic",
         "Translate target language"),
        u"Arabic"},
    {"languageChineseSimplified", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.chinese-simplified",
         "Translate target language"),
        u"Chinese, Simplified"},
    {"languageChineseTraditional", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.chinese-traditional",
         "Translate target language"),
        u"Chinese, Traditional"},
    {"languageEnglish", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.english",
         "Translate target language"),
        u"English"},
    {"languageFrench", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.french",
         "Translate target language"),
        u"French"},
    {"languageGerman", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.german",
         "Translate target language"),
        u"German"},
    {"languageHindi", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.hindi",
         "Translate target language"),
        u"Hindi"},
    {"languageIndonesian", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.indonesian",
         "Translate target language"),
        u"Indonesian"},
    {"languageItalian", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.italian",
         "Translate target language"),
        u"Italian"},
    {"languageJapanese", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.japanese",
         "Translate target language"),
        u"Japanese"},
    {"languageKorean", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.korean",
         "Translate target language"),
        u"Korean"},
    {"languagePolish", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.polish",
         "Translate target language"),
        u"Polish"},
    {"languagePortuguese", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.portuguese",
         "Translate target language"),
        u"Portuguese"},
    {"languageRussian", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.russian",
         "Translate target language"),
        u"Russian"},
    {"languageSpanish", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.spanish",
         "Translate target language"),
        u"Spanish"},
    {"languageThai", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.thai",
         "Translate target language"),
        u"Thai"},
    {"languageVietnamese", QT_TRANSLATE_NOOP3("Capture", "ocr.translate.language.vietnamese",
         "Translate target language"),
        u"Vietnamese"},
};

constexpr Entry kScrollshot[] = {
    {"startScrollshot", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.start",
         "Scrolling capture: button that starts the scrollshot of the selected area"),
        u"Start Scrollshot"},
    {"needHelp", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.need-help",
         "Scrolling capture: help button that shows and hides the card of tips"),
        u"Need help?"},
    {"helpTitle", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.help-title",
         "Scrolling capture help card: title above the tips"),
        u"How to capture a scrollshot"},
    {"helpSelectArea", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.help-select-area",
         "Scrolling capture help card: first tip, about the area to select"),
        u"The selected area should have contents that can be scrolled. "
        u"Please try to avoid scrollbars, floating contents, animations or videos."},
    {"helpScrollSteadily", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.help-scroll-steadily",
         "Scrolling capture help card: second tip, about scrolling steadily"),
        u"Please don't scroll too fast, and keep it steady during the process. Scroll vertically, and try not to zigzag."},
    {"helpAfterDone", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.help-after-done",
         "Scrolling capture help card: third tip, about what can be done with the result"),
        u"After the screenshot is done, you can copy, download or edit the image"},
    {"autoscroll", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.autoscroll",
         "Scrolling capture: pill button that starts automatic scrolling"),
        u"Autoscroll"},
    {"stopScrolling", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.stop-scrolling",
         "Scrolling capture: pill button that stops automatic scrolling"),
        u"Stop Scrolling"},
    {"edit", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.edit",
         "Scrolling capture result bar: button that opens the stitched image in the annotation editor"),
        u"Edit"},
    {"download", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.download",
         "Scrolling capture result bar: button that saves the stitched image to a file"),
        u"Download"},
    {"close", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.close",
         "Scrolling capture result bar: button that ends the scrolling capture without keeping the image"),
        u"Close"},
    {"copyToClipboard", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.copy-to-clipboard",
         "Scrolling capture result bar: button that copies the stitched image to the clipboard and finishes"),
        u"Copy to Clipboard"},
    {"scrollOrAutoscrollHint", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.scroll-or-autoscroll-hint",
         "Scrolling capture message bubble: hint shown while the capture waits for the first scroll"),
        u"Slowly scroll up or down the page, or click \"Autoscroll\" to start"},
    {"reachedBottom", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.reached-bottom",
         "Scrolling capture message bubble: scrolling brought no new content because the page ends"),
        u"You've reached the bottom of this page"},
    {"scrollingTooFast", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.scrolling-too-fast",
         "Scrolling capture message bubble: the new content could not be joined to the image because the page moved too far"),
        u"You're scrolling too fast. Please go back to where the scrollshot stopped and try again"},
    {"maximumSizeReached", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.maximum-size-reached",
         "Scrolling capture message bubble: the stitched image reached its size limit and the capture stopped"),
        u"Maximum screenshot size reached."},
    {"scrollVertically", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.scroll-vertically",
         "Scrolling capture message bubble: a horizontal scroll was ignored"),
        u"Please scroll vertically"},
    {"unableToRecognize", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.unable-to-recognize",
         "Scrolling capture message bubble: a scroll in both directions could not be followed"),
        u"Unable to recognize selected area. Please slow down or try again"},
    {"unableToScrollshot", QT_TRANSLATE_NOOP3("Capture", "scrolling-capture.ovet.unable-to-scrollshot",
         "Scrolling capture message bubble: capturing, joining or exporting the image failed"),
        u"Unable to scrollshot. Please try again"},
    {"framesLeftOut", QT_TRANSLATE_N_NOOP3("Capture", "scrolling-capture.ovet.frames-left-out",
         "Scrolling capture toast after the image was copied, saved, uploaded or opened in the editor: %n is the number of frames that could not be joined to the image and are missing from it"),
        u"%n frame could not be matched and was left out. The image holds what was stitched; scroll more slowly to keep every line.", {},
        u"%n frames could not be matched and were left out. The image holds what was stitched; scroll more slowly to keep every line."},
};

constexpr Area kCaptureAreas[] = {
    {"CaptureKind", "capture-kind.", "Capture", kCaptureKind},
    {"PreferencesCapture", "preferences-capture.", "Capture", kPreferencesCapture},
    {"PreferencesAnnotate", "preferences-capture.", "Capture", kPreferencesAnnotate},
    {"AfterCapture", "after-capture.", "Capture", kAfterCapture},
    {"ScreenCapture", "screen-capture.", "Capture", kScreenCapture},
    {"CaptureMagnifier", "screen-capture.", "Capture", kCaptureMagnifier},
    {"CaptureModeBar", "screen-capture.", "Capture", kCaptureModeBar},
    {"OCR", "ocr.", "Capture", kOCR},
    {"ForegroundCutout", "foreground-cutout.", "Capture", kForegroundCutout},
    {"CaptureStorage", "capture-storage.", "Capture", kCaptureStorage},
    {"ScrollingCapture", "scrolling-capture.", "Capture", kScrollingCapture},
    {"ScrollingCaptureStatus", "scrolling-capture-status.", "Capture", kScrollingCaptureStatus},
    {"SmartElementCapture", "smart-element-capture.", "Capture", kSmartElementCapture},
    {"CaptureOutput", "ocr.panel.", "Capture", kCaptureOutput},
    {"TranslateLanguage", "ocr.translate.language.", "Capture", kTranslateLanguage},
    {"QRCodePanel", "ocr.qr-panel.", "Capture", kQRCodePanel},
    {"TranslatePanel", "ocr.translate.", "Capture", kTranslatePanel},
    {"Scrollshot", "scrolling-capture.ovet.", "Capture", kScrollshot},
};

} // namespace

std::span<const Area> tables::capture()
{
    return kCaptureAreas;
}

DZ_L10N_TEXT(CaptureKind, kCaptureKind, dadevoviza)
DZ_L10N_TEXT(CaptureKind, kCaptureKind, recording)

DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, appWindowsSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, desktopSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, dadevovizaFormatSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, dadevovizaPresetSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, scrollingCaptureSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, outputNamingSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingFormatSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingQualitySection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingBehaviorSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingControlsSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, mouseHighlightSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, keystrokeOverlaySection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, audioSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, afterCaptureSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeInDadevovizasTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeInDadevovizasDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeInRecordingsTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeInRecordingsDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hideDesktopIconsTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hideDesktopIconsDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hideDesktopWidgetsTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hideDesktopWidgetsDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hideDesktopNeedsCompositorNote)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showSelectionAreaOverlayTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showSelectionAreaOverlayDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoDetectWindowUnderCursorTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoDetectWindowUnderCursorDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoDetectElementUnderCursorTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoDetectElementUnderCursorDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, reverseMagnifierZoomDirectionTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, reverseMagnifierZoomDirectionDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showMagnifierByDefaultTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showMagnifierByDefaultDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showMagnifierColorPanelTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showMagnifierColorPanelDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, overlaySection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, magnifierZoomSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showCursorTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showCursorDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeWindowShadowTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, includeWindowShadowDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, freezeAreaTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, freezeAreaDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, livePassthroughTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, livePassthroughDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, livePassthroughPermissionHint)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingShowCursorDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingDimNonSelectedAreaTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingDimNonSelectedAreaDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, imageFormatTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, imageFormatDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, webpWarning)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, jpegCutoutNote)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, defaultPresetTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, defaultPresetDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showSessionHintsTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, showSessionHintsDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, scrollingCaptureInfo)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, dadevovizaTemplateTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, dadevovizaTemplateDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingTemplateTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, recordingTemplateDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, availableTokens)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, resetNamingDefaults)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, videoFormatTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, videoFormatDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, frameRateTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, frameRateDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, qualityTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, qualityDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, rememberLastAreaTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, rememberLastAreaDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hoverBarVisibleTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, hoverBarVisibleDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, menuBarTimeTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, menuBarTimeDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, highlightSizeTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, animationDurationTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, rippleCountTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, rippleCountDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, highlightColorTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, highlightColorDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, opacityTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, fontSizeTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, positionTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, positionDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, displayDurationTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, systemAudioTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, systemAudioDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, microphoneDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, microphoneInputTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, microphoneInputDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, removeBackground)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoCropSubjectTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, autoCropSubjectDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrTab)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrNotificationsSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrTextActionsSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrNotificationAllowHint)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrNotificationAllowAction)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrNotificationDeniedHint)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrSuccessNotificationTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrSuccessNotificationDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrLinkDetectionTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrLinkDetectionDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelBuiltinTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelBuiltinDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelDefaultBadge)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelCustomBadge)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelRemove)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelRemoveCustomTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelAddCustom)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelEdit)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelTestConnection)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelTestSuccessTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelTestFailedTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetAddTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetEditTitle)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetDescription)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetName)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetBaseURL)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetModelIdentifier)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetAPIKey)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetAPIKeyKeepHint)
DZ_L10N_TEXT(PreferencesCapture, kPreferencesCapture, ocrModelSheetPrompt)
QString PreferencesCapture::dadevovizaPreview(const QString& fileName) { DZ_L10N_FORMAT(kPreferencesCapture, dadevovizaPreview, fileName); }
QString PreferencesCapture::recordingPreview(const QString& fileName) { DZ_L10N_FORMAT(kPreferencesCapture, recordingPreview, fileName); }
QString PreferencesCapture::highlightSizeDescription(qint64 pixels)
{
    DZ_L10N_FORMAT(kPreferencesCapture, highlightSizeDescription, pixels);
}
QString PreferencesCapture::animationDurationDescription(const QString& seconds)
{
    DZ_L10N_FORMAT(kPreferencesCapture, animationDurationDescription, seconds);
}
QString PreferencesCapture::opacityDescription(qint64 percent) { DZ_L10N_FORMAT(kPreferencesCapture, opacityDescription, percent); }
QString PreferencesCapture::fontSizeDescription(qint64 points) { DZ_L10N_FORMAT(kPreferencesCapture, fontSizeDescription, points); }
QString PreferencesCapture::displayDurationDescription(const QString& seconds)
{
    DZ_L10N_FORMAT(kPreferencesCapture, displayDurationDescription, seconds);
}
QString PreferencesCapture::ocrModelTestSuccessLatency(qint64 milliseconds)
{
    DZ_L10N_FORMAT(kPreferencesCapture, ocrModelTestSuccessLatency, milliseconds);
}
QString PreferencesCapture::ocrModelRemoveCustomMessage(const QString& modelName)
{
    DZ_L10N_FORMAT(kPreferencesCapture, ocrModelRemoveCustomMessage, modelName);
}

DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, behaviorSection)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, defaultToolTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, defaultToolDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, rememberLastToolTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, rememberLastToolDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, quickPropertiesSyncTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, quickPropertiesSyncDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, combineSaveAsEditTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, combineSaveAsEditDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardAsk)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardLoadAutomatically)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, clipboardDoNothing)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, closeAfterDragTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, closeAfterDragDescription)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, bringForwardAfterDragTitle)
DZ_L10N_TEXT(PreferencesAnnotate, kPreferencesAnnotate, bringForwardAfterDragDescription)

DZ_L10N_TEXT(AfterCapture, kAfterCapture, copyFileAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, saveAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, openAnnotateAction)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, showQuickAccessDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, copyFileDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, saveDescription)
DZ_L10N_TEXT(AfterCapture, kAfterCapture, openAnnotateDescription)
QString AfterCapture::accessibilityLabel(const QString& action, const QString& captureKind)
{
    DZ_L10N_FORMAT(kAfterCapture, accessibilityLabel, action, captureKind);
}

DZ_L10N_TEXT(ScreenCapture, kScreenCapture, permissionDenied)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, noDisplayFound)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, saveLocationPermissionRequired)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, unableToCaptureSelectedArea)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToCropCapturedImage)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, noActiveWindowToCapture)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, windowCaptureNotOffered)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, webpEncodingFailed)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, couldNotCreateImageDestination)
QString ScreenCapture::couldNotCreateImageDestinationBecause(const QString& reason)
{
    DZ_L10N_FORMAT(kScreenCapture, couldNotCreateImageDestinationBecause, reason);
}
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToWriteImageToDisk)
QString ScreenCapture::failedToWriteImageToDiskBecause(const QString& reason)
{
    DZ_L10N_FORMAT(kScreenCapture, failedToWriteImageToDiskBecause, reason);
}
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, unsavedCaptureShowInFolder)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, selectionOutsideDisplayBounds)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, failedToCreateImageFromFrame)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, cancelled)
QString ScreenCapture::repeatAreaNoPreviousSelection(const QString& shortcut)
{
    DZ_L10N_FORMAT(kScreenCapture, repeatAreaNoPreviousSelection, shortcut);
}
QString ScreenCapture::repeatAreaNoPreviousSelectionFromMenu(const QString& menuEntry)
{
    DZ_L10N_FORMAT(kScreenCapture, repeatAreaNoPreviousSelectionFromMenu, menuEntry);
}
QString ScreenCapture::captureFailed(const QString& reason) { DZ_L10N_FORMAT(kScreenCapture, captureFailed, reason); }
QString ScreenCapture::saveFailed(const QString& reason) { DZ_L10N_FORMAT(kScreenCapture, saveFailed, reason); }
QString ScreenCapture::unsavedCaptureKeptAsTemporaryFile(const QString& reason, const QString& fileName)
{
    DZ_L10N_FORMAT(kScreenCapture, unsavedCaptureKeptAsTemporaryFile, reason, fileName);
}
QString ScreenCapture::unsavedCaptureKeptAndCopied(const QString& reason, const QString& fileName)
{
    DZ_L10N_FORMAT(kScreenCapture, unsavedCaptureKeptAndCopied, reason, fileName);
}
QString ScreenCapture::unsavedCaptureCopiedToClipboard(const QString& reason)
{
    DZ_L10N_FORMAT(kScreenCapture, unsavedCaptureCopiedToClipboard, reason);
}
QString ScreenCapture::couldNotCreateDirectory(const QString& reason)
{
    DZ_L10N_FORMAT(kScreenCapture, couldNotCreateDirectory, reason);
}
QString ScreenCapture::fileWriteVerificationFailed(const QString& fileName)
{
    DZ_L10N_FORMAT(kScreenCapture, fileWriteVerificationFailed, fileName);
}
QString ScreenCapture::applicationModeHint(const QString& shortcut)
{
    DZ_L10N_FORMAT(kScreenCapture, applicationModeHint, shortcut);
}
QString ScreenCapture::manualModeHint(const QString& shortcut) { DZ_L10N_FORMAT(kScreenCapture, manualModeHint, shortcut); }

DZ_L10N_TEXT(CaptureMagnifier, kCaptureMagnifier, colorValueCopied)
DZ_L10N_TEXT(CaptureMagnifier, kCaptureMagnifier, detectUIElementsHint)
DZ_L10N_TEXT(CaptureMagnifier, kCaptureMagnifier, detectWindowsHint)
QString CaptureMagnifier::copyColorValueHint(const QString& shortcut)
{
    DZ_L10N_FORMAT(kCaptureMagnifier, copyColorValueHint, shortcut);
}
QString CaptureMagnifier::switchColorFormatHint(const QString& shortcut)
{
    DZ_L10N_FORMAT(kCaptureMagnifier, switchColorFormatHint, shortcut);
}

DZ_L10N_TEXT(CaptureModeBar, kCaptureModeBar, dadevoviza)
DZ_L10N_TEXT(CaptureModeBar, kCaptureModeBar, scrollshot)
DZ_L10N_TEXT(CaptureModeBar, kCaptureModeBar, recordScreen)
DZ_L10N_TEXT(CaptureModeBar, kCaptureModeBar, imageToText)

DZ_L10N_TEXT(OCR, kOCR, capturingContent)
DZ_L10N_TEXT(OCR, kOCR, extractingContent)
DZ_L10N_TEXT(OCR, kOCR, preparingFirstUse)
DZ_L10N_TEXT(OCR, kOCR, imageConversionFailed)
DZ_L10N_TEXT(OCR, kOCR, noTextFound)
DZ_L10N_TEXT(OCR, kOCR, clipboardWriteFailed)
DZ_L10N_TEXT(OCR, kOCR, notificationCopiedTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationNoTextTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationNoTextBody)
DZ_L10N_TEXT(OCR, kOCR, notificationFailedTitle)
DZ_L10N_TEXT(OCR, kOCR, notificationFailedBody)
DZ_L10N_TEXT(OCR, kOCR, qrCodesLabel)
DZ_L10N_TEXT(OCR, kOCR, qrTextOnlyUnsupported)
DZ_L10N_TEXT(OCR, kOCR, linkDetectedTitle)
DZ_L10N_TEXT(OCR, kOCR, openAllLinks)
DZ_L10N_TEXT(OCR, kOCR, copyLink)
DZ_L10N_TEXT(OCR, kOCR, linkCopiedToast)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorInvalidBaseURL)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorInsecureEndpoint)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorImageEncodingFailed)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorUnauthorized)
DZ_L10N_TEXT(OCR, kOCR, remoteErrorInvalidResponse)
QString OCR::openLinkAccessibility(const QString& link) { DZ_L10N_FORMAT(kOCR, openLinkAccessibility, link); }
QString OCR::remoteErrorHTTPStatus(qint64 statusCode) { DZ_L10N_FORMAT(kOCR, remoteErrorHTTPStatus, statusCode); }
QString OCR::remoteErrorUnreachable(const QString& reason) { DZ_L10N_FORMAT(kOCR, remoteErrorUnreachable, reason); }
QString OCR::recognitionFailed(const QString& reason) { DZ_L10N_FORMAT(kOCR, recognitionFailed, reason); }
QString OCR::linksDetectedTitle(qint64 count) { DZ_L10N_FORMAT(kOCR, linksDetectedTitle, count); }

DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, unsupportedOS)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, noSubjectDetected)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, noSubjectDetectedTryTighterArea)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, imageConversionFailed)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, unableToProcessImageTryAgain)
DZ_L10N_TEXT(ForegroundCutout, kForegroundCutout, genericFailure)
QString ForegroundCutout::cutoutFailed(const QString& reason) { DZ_L10N_FORMAT(kForegroundCutout, cutoutFailed, reason); }

DZ_L10N_TEXT(CaptureStorage, kCaptureStorage, empty)

DZ_L10N_TEXT(ScrollingCapture, kScrollingCapture, toastSessionAlreadyActive)

DZ_L10N_TEXT(ScrollingCaptureStatus, kScrollingCaptureStatus, autoScrollNeedsAccessibility)

DZ_L10N_TEXT(SmartElementCapture, kSmartElementCapture, needsAccessibility)

DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, copyText)
DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, linksDetected)
DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, imageToTextTitle)
DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, noTextFound)
DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, selectAllText)
DZ_L10N_TEXT(CaptureOutput, kCaptureOutput, copyTextLowercase)
DZ_L10N_TEXT(CaptureOutput, kQRCodePanel, readQRCodeTitle)
DZ_L10N_TEXT(CaptureOutput, kQRCodePanel, readingQRCode)
DZ_L10N_TEXT(CaptureOutput, kQRCodePanel, noQRCodeDetected)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, translateTitle)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, translateInto)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, translating)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, noTranslatableContent)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, unableToTranslate)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, viewOriginalText)
DZ_L10N_TEXT(CaptureOutput, kTranslatePanel, viewTranslation)
DZ_L10N_TEXT(CaptureOutput, kScreenCapture, savedToClipboard)
DZ_L10N_TEXT(CaptureOutput, kScreenCapture, copyImageFailed)
DZ_L10N_TEXT(CaptureOutput, kScreenCapture, copyTextFailed)
DZ_L10N_TEXT(ScreenCapture, kScreenCapture, unsavedCaptureTitle)
DZ_L10N_TEXT(CaptureOutput, kScreenCapture, renderFailed)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageArabic)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageChineseSimplified)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageChineseTraditional)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageEnglish)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageFrench)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageGerman)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageHindi)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageIndonesian)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageItalian)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageJapanese)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageKorean)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languagePolish)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languagePortuguese)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageRussian)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageSpanish)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageThai)
DZ_L10N_TEXT(CaptureOutput, kTranslateLanguage, languageVietnamese)

DZ_L10N_TEXT(Scrollshot, kScrollshot, startScrollshot)
DZ_L10N_TEXT(Scrollshot, kScrollshot, needHelp)
DZ_L10N_TEXT(Scrollshot, kScrollshot, helpTitle)
DZ_L10N_TEXT(Scrollshot, kScrollshot, helpSelectArea)
DZ_L10N_TEXT(Scrollshot, kScrollshot, helpScrollSteadily)
DZ_L10N_TEXT(Scrollshot, kScrollshot, helpAfterDone)
DZ_L10N_TEXT(Scrollshot, kScrollshot, autoscroll)
DZ_L10N_TEXT(Scrollshot, kScrollshot, stopScrolling)
DZ_L10N_TEXT(Scrollshot, kScrollshot, edit)
DZ_L10N_TEXT(Scrollshot, kScrollshot, download)
DZ_L10N_TEXT(Scrollshot, kScrollshot, close)
DZ_L10N_TEXT(Scrollshot, kScrollshot, copyToClipboard)
DZ_L10N_TEXT(Scrollshot, kScrollshot, scrollOrAutoscrollHint)
DZ_L10N_TEXT(Scrollshot, kScrollshot, reachedBottom)
DZ_L10N_TEXT(Scrollshot, kScrollshot, scrollingTooFast)
DZ_L10N_TEXT(Scrollshot, kScrollshot, maximumSizeReached)
DZ_L10N_TEXT(Scrollshot, kScrollshot, scrollVertically)
DZ_L10N_TEXT(Scrollshot, kScrollshot, unableToRecognize)
DZ_L10N_TEXT(Scrollshot, kScrollshot, unableToScrollshot)
DZ_L10N_COUNTED(Scrollshot, kScrollshot, framesLeftOut)

QString Scrollshot::uploadToCloud()
{
    return AnnotateUI::uploadToCloud();
}

// Error descriptions.
DZ_L10N_TEXT(OCR, kOCR, keychainEncodingFailed)
QString OCR::keychainSaveFailed(qint64 status) { DZ_L10N_FORMAT(kOCR, keychainSaveFailed, status); }

} // namespace L10n
