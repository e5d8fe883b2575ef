#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/AppIdentity.h"
#include "Shared/Localization/Texts/Appearance.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/RelativeTime.h"
#include "Shared/Localization/Texts/SettingsStore.h"
#include "Shared/Localization/Texts/CaptureHistory.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Common" strings table.

using namespace Qt::StringLiterals;

namespace L10n {
namespace {

constexpr Entry kActions[] = {
    {"captureArea", QT_TRANSLATE_NOOP3("Common", "action.capture-area",
         "Action name of the area screenshot, in shortcut lists, menus and settings"),
        u"Dezavovuru"},
    {"captureRepeatArea", QT_TRANSLATE_NOOP3("Common", "action.capture-repeat-area",
         "Action name that captures the last selected area again, in shortcut lists, menus and settings"),
        u"Repeat Area Dezavovuru"},
    {"captureAreaAnnotate", QT_TRANSLATE_NOOP3("Common", "action.capture-area-annotate",
         "Action name that captures an area and marks it up in place, in shortcut lists, menus and settings"),
        u"Capture Markup"},
    {"captureFullscreen", QT_TRANSLATE_NOOP3("Common", "action.capture-fullscreen",
         "Action name that captures the whole screen, in shortcut lists, menus and settings"),
        u"Capture Fullscreen"},
    {"captureActiveWindow", QT_TRANSLATE_NOOP3("Common", "action.capture-active-window",
         "Action name that captures the active window at once, in shortcut lists, menus and settings"),
        u"Capture Active Window"},
    {"scrollingCapture", QT_TRANSLATE_NOOP3("Common", "action.scrolling-capture",
         "Action name of the scrolling capture, in shortcut lists, menus and settings"),
        u"Scrollshot"},
    {"captureTextOCR", QT_TRANSLATE_NOOP3("Common", "action.capture-text-ocr",
         "Action name of the text recognition capture, in shortcut lists, menus and settings"),
        u"Image to Text"},
    {"captureSmartElement", QT_TRANSLATE_NOOP3("Common", "action.capture-smart-element",
         "Action name of the smart element capture, in shortcut lists, menus and settings"),
        u"Smart Element Capture"},
    {"captureSubject", QT_TRANSLATE_NOOP3("Common", "action.capture-subject",
         "Action name of the capture with the subject cut out, in shortcut lists, menus and settings"),
        u"Capture Subject"},
    {"recordVideo", QT_TRANSLATE_NOOP3("Common", "action.record-video",
         "Action name that starts a screen recording, in shortcut lists, menus and settings"),
        u"Record Video"},
    {"pauseResumeRecording", QT_TRANSLATE_NOOP3("Common", "action.pause-resume-recording",
         "Action name of the optional shortcut that pauses and resumes a recording"),
        u"Pause/Resume Recording"},
    {"togglePenRecording", QT_TRANSLATE_NOOP3("Common", "action.toggle-pen-recording",
         "Action name that shows or hides the drawing overlay during a recording"),
        u"Toggle Pen/Annotations"},
    {"restartRecording", QT_TRANSLATE_NOOP3("Common", "action.restart-recording",
         "Action name that restarts the recording session"),
        u"Re-record / Restart"},
    {"deleteRecording", QT_TRANSLATE_NOOP3("Common", "action.delete-recording",
         "Action name that cancels and deletes the active recording"),
        u"Delete / Cancel"},
    {"openAnnotate", QT_TRANSLATE_NOOP3("Common", "action.open-annotate",
         "Action name that opens the annotation editor"),
        u"Open Annotate"},
    {"openVideoEditor", QT_TRANSLATE_NOOP3("Common", "action.open-video-editor",
         "Action name that opens the video editor"),
        u"Open Video Editor"},
    {"cloudUploads", QT_TRANSLATE_NOOP3("Common", "action.cloud-uploads",
         "Action name that opens the cloud uploads window"),
        u"Cloud Uploads"},
    {"showShortcutList", QT_TRANSLATE_NOOP3("Common", "action.show-shortcut-list",
         "Action name that opens the shortcut cheat sheet"),
        u"Show Shortcut List"},
    {"showQuickAccessOverlay", QT_TRANSLATE_NOOP3("Common", "action.show-quick-access-overlay",
         "Action name that shows the quick access overlay; also the title of the show-quick-access after-capture action"),
        u"Show Quick Access Overlay"},
    {"openHistory", QT_TRANSLATE_NOOP3("Common", "action.open-history",
         "Action name that opens the capture history"),
        u"Open History"},
};

constexpr Entry kCommon[] = {
    {"continueAction", QT_TRANSLATE_NOOP3("Common", "common.continue",
         "Generic continue button title"),
        u"Continue"},
    {"close", QT_TRANSLATE_NOOP3("Common", "common.close",
         "Generic close button title"),
        u"Close"},
    {"off", QT_TRANSLATE_NOOP3("Common", "common.off",
         "Label shown when a shortcut or feature is turned off"),
        u"Off"},
    {"width", QT_TRANSLATE_NOOP3("Common", "common.width",
         "Generic label for width"),
        u"Width"},
    {"height", QT_TRANSLATE_NOOP3("Common", "common.height",
         "Generic label for height"),
        u"Height"},
    {"on", QT_TRANSLATE_NOOP3("Common", "common.on",
         "Label shown when a shortcut or feature is turned on"),
        u"On"},
    {"display", QT_TRANSLATE_NOOP3("Common", "common.display",
         "Generic display (screen) label"),
        u"Display"},
    {"cancel", QT_TRANSLATE_NOOP3("Common", "common.cancel",
         "Generic cancel button title"),
        u"Cancel"},
    {"ok", QT_TRANSLATE_NOOP3("Common", "common.ok",
         "Generic confirmation button title"),
        u"OK"},
    {"notGranted", QT_TRANSLATE_NOOP3("Common", "common.not-granted",
         "Status of a permission or access that has not been granted"),
        u"Not Granted"},
    {"openSettings", QT_TRANSLATE_NOOP3("Common", "common.open-settings",
         "Button that opens the system settings"),
        u"Open Settings"},
    {"refresh", QT_TRANSLATE_NOOP3("Common", "common.refresh",
         "Generic refresh button title"),
        u"Refresh"},
    {"disable", QT_TRANSLATE_NOOP3("Common", "common.disable",
         "Generic destructive button title that turns a feature off"),
        u"Disable"},
    {"openSystemSettings", QT_TRANSLATE_NOOP3("Common", "common.open-system-settings",
         "Button that opens the system settings"),
        u"Open System Settings"},
    {"resetToDefault", QT_TRANSLATE_NOOP3("Common", "common.reset-to-default",
         "Generic button title to reset a setting to its default value"),
        u"Reset to Default"},
    {"importAction", QT_TRANSLATE_NOOP3("Common", "common.import",
         "Generic import button title"),
        u"Import"},
    {"exportAction", QT_TRANSLATE_NOOP3("Common", "common.export",
         "Generic export button title"),
        u"Export"},
    {"share", QT_TRANSLATE_NOOP3("Common", "common.share",
         "Generic share button title"),
        u"Share"},
    {"saveAs", QT_TRANSLATE_NOOP3("Common", "common.save-as",
         "Generic save-as button title"),
        u"Save as..."},
    {"save", QT_TRANSLATE_NOOP3("Common", "common.save",
         "Generic save button title"),
        u"Save"},
    {"none", QT_TRANSLATE_NOOP3("Common", "common.none",
         "Generic none option label"),
        u"None"},
    {"reset", QT_TRANSLATE_NOOP3("Common", "common.reset",
         "Generic reset button title"),
        u"Reset"},
    {"done", QT_TRANSLATE_NOOP3("Common", "common.done",
         "Generic done button title"),
        u"Done"},
    {"apply", QT_TRANSLATE_NOOP3("Common", "common.apply",
         "Generic apply button title"),
        u"Apply"},
    {"deleteAction", QT_TRANSLATE_NOOP3("Common", "common.delete",
         "Generic delete button title"),
        u"Delete"},
    {"overwrite", QT_TRANSLATE_NOOP3("Common", "common.overwrite",
         "Generic button title that replaces an existing file"),
        u"Overwrite"},
    {"undo", QT_TRANSLATE_NOOP3("Common", "common.undo",
         "Generic undo button title"),
        u"Undo"},
    {"redo", QT_TRANSLATE_NOOP3("Common", "common.redo",
         "Generic redo button title"),
        u"Redo"},
    {"copiedToClipboard", QT_TRANSLATE_NOOP3("Common", "common.copied-to-clipboard",
         "Toast shown after content was copied to the clipboard"),
        u"Copied to clipboard"},
    {"copy", QT_TRANSLATE_NOOP3("Common", "common.copy",
         "Generic copy button title"),
        u"Copy"},
    {"open", QT_TRANSLATE_NOOP3("Common", "common.open",
         "Generic open button title"),
        u"Open"},
    {"restore", QT_TRANSLATE_NOOP3("Common", "common.restore",
         "Generic restore button title"),
        u"Restore"},
    {"openInFinder", QT_TRANSLATE_NOOP3("Common", "common.open-in-finder",
         "Button or tooltip title that shows a file in the file manager"),
        u"Open in File Manager"},
    {"moveToTrash", QT_TRANSLATE_NOOP3("Common", "common.move-to-trash",
         "Generic destructive button title that moves a file to the Trash"),
        u"Move to Trash"},
    {"renameFile", QT_TRANSLATE_NOOP3("Common", "common.rename-file",
         "Button or tooltip title that renames a file"),
        u"Rename file"},
    {"file", QT_TRANSLATE_NOOP3("Common", "common.file",
         "Generic file field label"),
        u"File"},
    {"name", QT_TRANSLATE_NOOP3("Common", "common.name",
         "Generic name field label"),
        u"Name"},
    {"path", QT_TRANSLATE_NOOP3("Common", "common.path",
         "Generic path field label"),
        u"Path"},
    {"size", QT_TRANSLATE_NOOP3("Common", "common.size",
         "Generic size field label"),
        u"Size"},
    {"format", QT_TRANSLATE_NOOP3("Common", "common.format",
         "Generic format field label"),
        u"Format"},
    {"resolution", QT_TRANSLATE_NOOP3("Common", "common.resolution",
         "Generic resolution field label"),
        u"Resolution"},
    {"aspectRatio", QT_TRANSLATE_NOOP3("Common", "common.aspect-ratio",
         "Generic aspect ratio field label"),
        u"Aspect Ratio"},
    {"duration", QT_TRANSLATE_NOOP3("Common", "common.duration",
         "Generic duration field label"),
        u"Duration"},
    {"created", QT_TRANSLATE_NOOP3("Common", "common.created",
         "Generic creation date field label"),
        u"Created"},
    {"modified", QT_TRANSLATE_NOOP3("Common", "common.modified",
         "Generic modification date field label"),
        u"Modified"},
    {"status", QT_TRANSLATE_NOOP3("Common", "common.status",
         "Generic status field label"),
        u"Status"},
    {"currentSize", QT_TRANSLATE_NOOP3("Common", "common.current-size",
         "Generic current file size label"),
        u"Current Size"},
    {"estimatedSize", QT_TRANSLATE_NOOP3("Common", "common.estimated-size",
         "Generic estimated file size label"),
        u"Estimated Size"},
    {"quality", QT_TRANSLATE_NOOP3("Common", "common.quality",
         "Generic quality section title"),
        u"Quality"},
    {"dimensions", QT_TRANSLATE_NOOP3("Common", "common.dimensions",
         "Generic dimensions section title"),
        u"Dimensions"},
    {"audio", QT_TRANSLATE_NOOP3("Common", "common.audio",
         "Generic audio section title"),
        u"Audio"},
    {"video", QT_TRANSLATE_NOOP3("Common", "common.video",
         "Generic video section title"),
        u"Video"},
    {"background", QT_TRANSLATE_NOOP3("Common", "common.background",
         "Generic background section title"),
        u"Background"},
    {"colors", QT_TRANSLATE_NOOP3("Common", "common.colors",
         "Generic colors section title"),
        u"Colors"},
    {"gradients", QT_TRANSLATE_NOOP3("Common", "common.gradients",
         "Generic gradients section title"),
        u"Gradients"},
    {"wallpapers", QT_TRANSLATE_NOOP3("Common", "common.wallpapers",
         "Generic wallpapers section title"),
        u"Wallpapers"},
    {"padding", QT_TRANSLATE_NOOP3("Common", "common.padding",
         "Generic padding section title"),
        u"Padding"},
    {"shadow", QT_TRANSLATE_NOOP3("Common", "common.shadow",
         "Generic shadow section title"),
        u"Shadow"},
    {"corners", QT_TRANSLATE_NOOP3("Common", "common.corners",
         "Generic corners section title"),
        u"Corners"},
    {"rotation", QT_TRANSLATE_NOOP3("Common", "common.rotation",
         "Generic rotation section title"),
        u"Rotation"},
    {"perspective", QT_TRANSLATE_NOOP3("Common", "common.perspective",
         "Generic perspective section title"),
        u"Perspective"},
    {"style", QT_TRANSLATE_NOOP3("Common", "common.style",
         "Generic style section title"),
        u"Style"},
    {"fill", QT_TRANSLATE_NOOP3("Common", "common.fill",
         "Generic fill section title"),
        u"Fill"},
    {"text", QT_TRANSLATE_NOOP3("Common", "common.text",
         "Generic text section title"),
        u"Text"},
    {"color", QT_TRANSLATE_NOOP3("Common", "common.color",
         "Generic color section title"),
        u"Color"},
    {"stroke", QT_TRANSLATE_NOOP3("Common", "common.stroke",
         "Generic stroke section title"),
        u"Stroke"},
    {"free", QT_TRANSLATE_NOOP3("Common", "common.free",
         "Generic free-form option label"),
        u"Free"},
    {"dates", QT_TRANSLATE_NOOP3("Common", "common.dates",
         "Generic dates section title"),
        u"Dates"},
    {"low", QT_TRANSLATE_NOOP3("Common", "common.low",
         "Generic low option label"),
        u"Low"},
    {"medium", QT_TRANSLATE_NOOP3("Common", "common.medium",
         "Generic medium option label"),
        u"Medium"},
    {"high", QT_TRANSLATE_NOOP3("Common", "common.high",
         "Generic high option label"),
        u"High"},
    {"original", QT_TRANSLATE_NOOP3("Common", "common.original",
         "Generic original option label"),
        u"Original"},
    {"favorite", QT_TRANSLATE_NOOP3("Common", "common.favorite",
         "Title of the favourite colours section"),
        u"Favorite"},
    {"dragColorsHere", QT_TRANSLATE_NOOP3("Common", "common.drag-colors-here",
         "Instruction shown in the drop zones of the favourite colours section"),
        u"Drag colors here"},
    {"custom", QT_TRANSLATE_NOOP3("Common", "common.custom",
         "Generic custom option label"),
        u"Custom"},
    {"active", QT_TRANSLATE_NOOP3("Common", "common.active",
         "Generic active state label"),
        u"Active"},
    {"ready", QT_TRANSLATE_NOOP3("Common", "common.ready",
         "Generic ready state label"),
        u"Ready"},
    {"enabled", QT_TRANSLATE_NOOP3("Common", "common.enabled",
         "Generic enabled state label"),
        u"Enabled"},
    {"disabled", QT_TRANSLATE_NOOP3("Common", "common.disabled",
         "Generic disabled state label"),
        u"Disabled"},
    {"withShortcut", QT_TRANSLATE_NOOP3("Common", "common.with-shortcut",
         "Button titles and tooltips that show their shortcut. The first %@ is the title, the second %@ the shortcut as "
         "displayed."),
        u"%@ (%@)", "@@"},
    {"featureNotAvailableYet", QT_TRANSLATE_NOOP3("Common", "common.feature-not-available-yet",
         "Toast shown when a command reaches a feature this version does not have yet; %@ is the feature's name"),
        u"%@ is not available yet", "@"},
    {"unsupportedLink", QT_TRANSLATE_NOOP3("Common", "common.unsupported-link",
         "Toast shown when a didorazozavoru link names nothing the program can do"),
        u"This Dezavovuru V link is not supported"},
    {"unknownAction", QT_TRANSLATE_NOOP3("Common", "common.unknown-action",
         "Toast shown when a start asks for an action (--action=NAME) the program does not have; %@ is the name as given"),
        u"Dezavovuru V has no action named %@", "@"},
    {"privateFolderUnavailable", QT_TRANSLATE_NOOP3("Common", "common.private-folder-unavailable",
         "Error when the program's own temporary folder (made for this user alone, for the files it hands to other "
         "programs or stages for an upload) cannot be used, for example because another account made it or it is a "
         "link; %@ is the folder's path"),
        u"Dezavovuru V can't use its private temporary folder %@, where it keeps the files it hands to other programs.", "@"},
    {"openFailed", QT_TRANSLATE_NOOP3("Common", "common.open-failed",
         "Error when the desktop could not open a file the program handed to it (Open in a share menu): no default "
         "application is set up for it, or the one it started failed; %@ is the file's name"),
        u"The desktop could not open “%@”: no application for it is set up, or the one it started failed.", "@"},
    {"revealFailed", QT_TRANSLATE_NOOP3("Common", "common.reveal-failed",
         "Error when neither a file manager nor the desktop's handler for folders could show a file the program "
         "handed to it (Open in File Manager in a share menu); %@ is the file's name"),
        u"The desktop could not show “%@”: no file manager answered, and nothing opens its folder.", "@"},
    {"clipboardOwnerDidNotAnswer", QT_TRANSLATE_NOOP3("Common", "common.clipboard-owner-did-not-answer",
         "Error shown when the program that holds the clipboard did not hand over its contents in time (a paste or an upload from the clipboard)"),
        u"The program that holds the clipboard did not answer"},
    {"clipboardReadFailed", QT_TRANSLATE_NOOP3("Common", "common.clipboard-read-failed",
         "Error shown when the clipboard's contents could not be read (no display, or contents too large)"),
        u"The clipboard could not be read"},
};

constexpr Entry kAppearance[] = {
    {"system", QT_TRANSLATE_NOOP3("Common", "appearance.system",
         "Appearance mode that follows the system, under the theme thumbnails"),
        u"System"},
    {"light", QT_TRANSLATE_NOOP3("Common", "appearance.light",
         "Light appearance mode, under the theme thumbnails"),
        u"Light"},
    {"dark", QT_TRANSLATE_NOOP3("Common", "appearance.dark",
         "Dark appearance mode, under the theme thumbnails"),
        u"Dark"},
};

constexpr Entry kAppIdentity[] = {
    {"invalidSignature", QT_TRANSLATE_NOOP3("Common", "app-identity.invalid-signature",
         "Install health issue: the application bundle fails code-signature validation"),
        u"This installation does not pass signature validation."},
    {"quarantined", QT_TRANSLATE_NOOP3("Common", "app-identity.quarantined",
         "Identity issue message when app is quarantined"),
        u"This app still has the quarantine flag. Reinstall with the installer script or remove quarantine before granting "
         "permissions."},
    {"healthy", QT_TRANSLATE_NOOP3("Common", "app-identity.healthy",
         "Identity summary when no issues exist"),
        u"App identity is healthy."},
    {"unexpectedBundleIdentifier", QT_TRANSLATE_NOOP3("Common", "app-identity.unexpected-bundle-id",
         "Identity issue message. First %@ is expected bundle identifier. Second %@ is current bundle identifier."),
        u"Expected bundle ID %@, found %@.", "@@"},
    {"outsideApplications", QT_TRANSLATE_NOOP3("Common", "app-identity.outside-applications",
         "Identity issue message. %@ is the current app bundle path."),
        u"Install Dezavovuru V with its installer before granting permissions. Current path: %@", "@"},
};

constexpr Entry kSettingsStore[] = {
    {"restored", QT_TRANSLATE_NOOP3("Common", "common.settings-store.restored",
         "Toast at start-up when the settings file was damaged and the previous copy of it was read instead"),
        u"Your settings file could not be read. The previous settings were restored."},
    {"lost", QT_TRANSLATE_NOOP3("Common", "common.settings-store.lost",
         "Toast at start-up when the settings file was damaged and no readable earlier copy existed"),
        u"Your settings file could not be read and no earlier copy was found. Settings were reset to their defaults."},
    {"notSaved", QT_TRANSLATE_NOOP3("Common", "common.settings-store.not-saved",
         "Toast, once per run, when a changed setting could not be written to disk; %@ is the system's reason "
         "(for example: No space left on device)"),
        u"Your settings could not be saved: %@", "@"},
    {"configurationNotUpdated", QT_TRANSLATE_NOOP3("Common", "common.settings-store.config-not-updated",
         "Toast, once per run, when config.toml could not be updated after a setting changed; %@ is the system's "
         "reason (for example: no space left on the device)"),
        u"config.toml could not be updated with your settings: %@", "@"},
};

constexpr Entry kCaptureHistory[] = {
    {"notRecorded", QT_TRANSLATE_NOOP3("Common", "common.capture-history.not-recorded",
         "Toast when new captures cannot be written to the history database (another program holds it locked, "
         "or its folder is read-only); %@ is the database's reason (for example: database is locked)"),
        u"The capture history is not being recorded: %@. New captures are kept and added once the database can be written again.", "@"},
    {"notRecordedUntilQuit", QT_TRANSLATE_NOOP3("Common", "common.capture-history.not-recorded-until-quit",
         "Toast when new captures cannot be written to the history database and cannot be kept on the disk for a later start "
         "either (its folder is read-only); %@ is the database's reason (for example: attempt to write a readonly database)"),
        u"The capture history is not being recorded: %@. New captures are added once the database can be written again; "
        u"until then they are kept only while Dezavovuru V runs.",
        "@"},
};

constexpr Entry kRelativeTime[] = {
    {"yearsAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.years-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole years have passed since the moment"),
        u"%n year ago", {}, u"%n years ago"},
    {"inYears", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-years",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole years ahead"),
        u"in %n year", {}, u"in %n years"},
    {"yearsAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.years-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole years have passed since the moment"),
        u"%n yr. ago", {}, u"%n yr. ago"},
    {"inYearsShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-years-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole years ahead"),
        u"in %n yr.", {}, u"in %n yr."},
    {"monthsAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.months-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole months have passed since the moment"),
        u"%n month ago", {}, u"%n months ago"},
    {"inMonths", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-months",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole months ahead"),
        u"in %n month", {}, u"in %n months"},
    {"monthsAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.months-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole months have passed since the moment"),
        u"%n mo. ago", {}, u"%n mo. ago"},
    {"inMonthsShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-months-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole months ahead"),
        u"in %n mo.", {}, u"in %n mo."},
    {"weeksAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.weeks-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole weeks have passed since the moment"),
        u"%n week ago", {}, u"%n weeks ago"},
    {"inWeeks", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-weeks",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole weeks ahead"),
        u"in %n week", {}, u"in %n weeks"},
    {"weeksAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.weeks-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole weeks have passed since the moment"),
        u"%n wk. ago", {}, u"%n wk. ago"},
    {"inWeeksShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-weeks-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole weeks ahead"),
        u"in %n wk.", {}, u"in %n wk."},
    {"daysAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.days-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole days have passed since the moment"),
        u"%n day ago", {}, u"%n days ago"},
    {"inDays", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-days",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole days ahead"),
        u"in %n day", {}, u"in %n days"},
    {"daysAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.days-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole days have passed since the moment"),
        u"%n day ago", {}, u"%n days ago"},
    {"inDaysShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-days-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole days ahead"),
        u"in %n day", {}, u"in %n days"},
    {"hoursAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.hours-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole hours have passed since the moment"),
        u"%n hour ago", {}, u"%n hours ago"},
    {"inHours", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-hours",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole hours ahead"),
        u"in %n hour", {}, u"in %n hours"},
    {"hoursAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.hours-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole hours have passed since the moment"),
        u"%n hr. ago", {}, u"%n hr. ago"},
    {"inHoursShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-hours-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole hours ahead"),
        u"in %n hr.", {}, u"in %n hr."},
    {"minutesAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.minutes-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole minutes have passed since the moment"),
        u"%n minute ago", {}, u"%n minutes ago"},
    {"inMinutes", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-minutes",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole minutes ahead"),
        u"in %n minute", {}, u"in %n minutes"},
    {"minutesAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.minutes-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole minutes have passed since the moment"),
        u"%n min. ago", {}, u"%n min. ago"},
    {"inMinutesShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-minutes-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole minutes ahead"),
        u"in %n min.", {}, u"in %n min."},
    {"secondsAgo", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.seconds-ago",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): %n whole seconds have passed since the moment"),
        u"%n second ago", {}, u"%n seconds ago"},
    {"inSeconds", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-seconds",
         "How long ago or ahead a moment is, units spelled out (the history carousel card, the About and General panes): the moment lies %n whole seconds ahead"),
        u"in %n second", {}, u"in %n seconds"},
    {"secondsAgoShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.seconds-ago-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): %n whole seconds have passed since the moment"),
        u"%n sec. ago", {}, u"%n sec. ago"},
    {"inSecondsShort", QT_TRANSLATE_N_NOOP3("Common", "common.relative-time.in-seconds-short",
         "How long ago or ahead a moment is, abbreviated units (the expanded history grid card, the cloud upload list): the moment lies %n whole seconds ahead"),
        u"in %n sec.", {}, u"in %n sec."},
};

constexpr Area kCommonAreas[] = {
    {"Actions", "action.", "Common", kActions},
    {"Common", "common.", "Common", kCommon},
    {"Appearance", "appearance.", "Common", kAppearance},
    {"AppIdentity", "app-identity.", "Common", kAppIdentity},
    {"SettingsStore", "common.settings-store.", "Common", kSettingsStore},
    {"RelativeTime", "common.relative-time.", "Common", kRelativeTime},
    {"CaptureHistory", "common.capture-history.", "Common", kCaptureHistory},
};

} // namespace

std::span<const Area> tables::common()
{
    return kCommonAreas;
}

DZ_L10N_TEXT(Actions, kActions, captureArea)
DZ_L10N_TEXT(Actions, kActions, captureRepeatArea)
DZ_L10N_TEXT(Actions, kActions, captureAreaAnnotate)
DZ_L10N_TEXT(Actions, kActions, captureFullscreen)
DZ_L10N_TEXT(Actions, kActions, captureActiveWindow)
DZ_L10N_TEXT(Actions, kActions, scrollingCapture)
DZ_L10N_TEXT(Actions, kActions, captureTextOCR)
DZ_L10N_TEXT(Actions, kActions, captureSmartElement)
DZ_L10N_TEXT(Actions, kActions, captureSubject)
DZ_L10N_TEXT(Actions, kActions, recordVideo)
DZ_L10N_TEXT(Actions, kActions, pauseResumeRecording)
DZ_L10N_TEXT(Actions, kActions, togglePenRecording)
DZ_L10N_TEXT(Actions, kActions, restartRecording)
DZ_L10N_TEXT(Actions, kActions, deleteRecording)
DZ_L10N_TEXT(Actions, kActions, openAnnotate)
DZ_L10N_TEXT(Actions, kActions, openVideoEditor)
DZ_L10N_TEXT(Actions, kActions, cloudUploads)
DZ_L10N_TEXT(Actions, kActions, showShortcutList)
DZ_L10N_TEXT(Actions, kActions, showQuickAccessOverlay)
DZ_L10N_TEXT(Actions, kActions, openHistory)

DZ_L10N_TEXT(Common, kCommon, continueAction)
DZ_L10N_TEXT(Common, kCommon, close)
DZ_L10N_TEXT(Common, kCommon, off)
DZ_L10N_TEXT(Common, kCommon, width)
DZ_L10N_TEXT(Common, kCommon, height)
DZ_L10N_TEXT(Common, kCommon, on)
DZ_L10N_TEXT(Common, kCommon, display)
DZ_L10N_TEXT(Common, kCommon, cancel)
DZ_L10N_TEXT(Common, kCommon, ok)
DZ_L10N_TEXT(Common, kCommon, notGranted)
DZ_L10N_TEXT(Common, kCommon, openSettings)
DZ_L10N_TEXT(Common, kCommon, refresh)
DZ_L10N_TEXT(Common, kCommon, disable)
DZ_L10N_TEXT(Common, kCommon, openSystemSettings)
DZ_L10N_TEXT(Common, kCommon, resetToDefault)
DZ_L10N_TEXT(Common, kCommon, importAction)
DZ_L10N_TEXT(Common, kCommon, exportAction)
DZ_L10N_TEXT(Common, kCommon, share)
DZ_L10N_TEXT(Common, kCommon, saveAs)
DZ_L10N_TEXT(Common, kCommon, save)
DZ_L10N_TEXT(Common, kCommon, none)
DZ_L10N_TEXT(Common, kCommon, reset)
DZ_L10N_TEXT(Common, kCommon, done)
DZ_L10N_TEXT(Common, kCommon, apply)
DZ_L10N_TEXT(Common, kCommon, deleteAction)
DZ_L10N_TEXT(Common, kCommon, overwrite)
DZ_L10N_TEXT(Common, kCommon, undo)
DZ_L10N_TEXT(Common, kCommon, redo)
DZ_L10N_TEXT(Common, kCommon, copiedToClipboard)
DZ_L10N_TEXT(Common, kCommon, clipboardOwnerDidNotAnswer)
DZ_L10N_TEXT(Common, kCommon, clipboardReadFailed)
DZ_L10N_TEXT(Common, kCommon, copy)
DZ_L10N_TEXT(Common, kCommon, open)
DZ_L10N_TEXT(Common, kCommon, restore)
DZ_L10N_TEXT(Common, kCommon, openInFinder)
DZ_L10N_TEXT(Common, kCommon, moveToTrash)
DZ_L10N_TEXT(Common, kCommon, renameFile)
DZ_L10N_TEXT(Common, kCommon, file)
DZ_L10N_TEXT(Common, kCommon, name)
DZ_L10N_TEXT(Common, kCommon, path)
DZ_L10N_TEXT(Common, kCommon, size)
DZ_L10N_TEXT(Common, kCommon, format)
DZ_L10N_TEXT(Common, kCommon, resolution)
DZ_L10N_TEXT(Common, kCommon, aspectRatio)
DZ_L10N_TEXT(Common, kCommon, duration)
DZ_L10N_TEXT(Common, kCommon, created)
DZ_L10N_TEXT(Common, kCommon, modified)
DZ_L10N_TEXT(Common, kCommon, status)
DZ_L10N_TEXT(Common, kCommon, currentSize)
DZ_L10N_TEXT(Common, kCommon, estimatedSize)
DZ_L10N_TEXT(Common, kCommon, quality)
DZ_L10N_TEXT(Common, kCommon, dimensions)
DZ_L10N_TEXT(Common, kCommon, audio)
DZ_L10N_TEXT(Common, kCommon, video)
DZ_L10N_TEXT(Common, kCommon, background)
DZ_L10N_TEXT(Common, kCommon, colors)
DZ_L10N_TEXT(Common, kCommon, gradients)
DZ_L10N_TEXT(Common, kCommon, wallpapers)
DZ_L10N_TEXT(Common, kCommon, padding)
DZ_L10N_TEXT(Common, kCommon, shadow)
DZ_L10N_TEXT(Common, kCommon, corners)
DZ_L10N_TEXT(Common, kCommon, rotation)
DZ_L10N_TEXT(Common, kCommon, perspective)
DZ_L10N_TEXT(Common, kCommon, style)
DZ_L10N_TEXT(Common, kCommon, fill)
DZ_L10N_TEXT(Common, kCommon, text)
DZ_L10N_TEXT(Common, kCommon, color)
DZ_L10N_TEXT(Common, kCommon, stroke)
DZ_L10N_TEXT(Common, kCommon, free)
DZ_L10N_TEXT(Common, kCommon, dates)
DZ_L10N_TEXT(Common, kCommon, low)
DZ_L10N_TEXT(Common, kCommon, medium)
DZ_L10N_TEXT(Common, kCommon, high)
DZ_L10N_TEXT(Common, kCommon, original)
DZ_L10N_TEXT(Common, kCommon, favorite)
DZ_L10N_TEXT(Common, kCommon, dragColorsHere)
DZ_L10N_TEXT(Common, kCommon, custom)
DZ_L10N_TEXT(Common, kCommon, active)
DZ_L10N_TEXT(Common, kCommon, ready)
DZ_L10N_TEXT(Common, kCommon, unsupportedLink)
DZ_L10N_TEXT(Common, kCommon, enabled)
DZ_L10N_TEXT(Common, kCommon, disabled)

QString Common::withShortcut(const QString& title, const QString& shortcut)
{
    DZ_L10N_FORMAT(kCommon, withShortcut, title, shortcut);
}

QString Common::featureNotAvailableYet(const QString& feature)
{
    DZ_L10N_FORMAT(kCommon, featureNotAvailableYet, feature);
}

QString Common::unknownAction(const QString& name)
{
    DZ_L10N_FORMAT(kCommon, unknownAction, name);
}

QString Common::privateFolderUnavailable(const QString& folder)
{
    DZ_L10N_FORMAT(kCommon, privateFolderUnavailable, folder);
}

QString Common::openFailed(const QString& fileName)
{
    DZ_L10N_FORMAT(kCommon, openFailed, fileName);
}

QString Common::revealFailed(const QString& fileName)
{
    DZ_L10N_FORMAT(kCommon, revealFailed, fileName);
}

DZ_L10N_TEXT(Appearance, kAppearance, system)
DZ_L10N_TEXT(Appearance, kAppearance, light)
DZ_L10N_TEXT(Appearance, kAppearance, dark)

DZ_L10N_TEXT(AppIdentity, kAppIdentity, invalidSignature)
DZ_L10N_TEXT(AppIdentity, kAppIdentity, quarantined)
DZ_L10N_TEXT(AppIdentity, kAppIdentity, healthy)

QString AppIdentity::unexpectedBundleIdentifier(const QString& found)
{
    // The first value is always the production identifier.
    DZ_L10N_FORMAT(kAppIdentity, unexpectedBundleIdentifier, u"com.vuro.dadevoviza"_s, found);
}

QString AppIdentity::outsideApplications(const QString& path)
{
    DZ_L10N_FORMAT(kAppIdentity, outsideApplications, path);
}

DZ_L10N_TEXT(SettingsStore, kSettingsStore, restored)
DZ_L10N_TEXT(SettingsStore, kSettingsStore, lost)

QString SettingsStore::notSaved(const QString& reason)
{
    DZ_L10N_FORMAT(kSettingsStore, notSaved, reason);
}

QString SettingsStore::configurationNotUpdated(const QString& reason)
{
    DZ_L10N_FORMAT(kSettingsStore, configurationNotUpdated, reason);
}

QString CaptureHistory::notRecorded(const QString& reason)
{
    DZ_L10N_FORMAT(kCaptureHistory, notRecorded, reason);
}

QString CaptureHistory::notRecordedUntilQuit(const QString& reason)
{
    DZ_L10N_FORMAT(kCaptureHistory, notRecordedUntilQuit, reason);
}


DZ_L10N_COUNTED(RelativeTime, kRelativeTime, yearsAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inYears)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, yearsAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inYearsShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, monthsAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inMonths)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, monthsAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inMonthsShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, weeksAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inWeeks)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, weeksAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inWeeksShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, daysAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inDays)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, daysAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inDaysShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, hoursAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inHours)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, hoursAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inHoursShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, minutesAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inMinutes)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, minutesAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inMinutesShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, secondsAgo)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inSeconds)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, secondsAgoShort)
DZ_L10N_COUNTED(RelativeTime, kRelativeTime, inSecondsShort)

} // namespace L10n
