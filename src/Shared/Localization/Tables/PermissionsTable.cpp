#include "Shared/Localization/Texts/FileAccess.h"
#include "Shared/Localization/Texts/PermissionRow.h"
#include "Shared/Localization/Texts/PreferencesPermissions.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Permissions" strings table.

namespace L10n {
namespace {

constexpr Entry kFileAccess[] = {
    {"chooseFolderPrompt", QT_TRANSLATE_NOOP3("Permissions", "file-access.choose-folder-prompt",
         "Folder access: confirm-button title of the open panel that asks the user for a folder"),
        u"Choose Folder"},
    {"bookmarkSaveFailedTitle", QT_TRANSLATE_NOOP3("Permissions", "file-access.bookmark-save-failed-title",
         "Folder access: alert title when the folder bookmark cannot be stored"),
        u"Folder Access Not Granted"},
    {"bookmarkSaveFailedMessage", QT_TRANSLATE_NOOP3("Permissions", "file-access.bookmark-save-failed-message",
         "Folder access: alert message when the folder bookmark cannot be stored"),
        u"Dezavovuru V could not persist access to this folder. Please choose the folder again and confirm permission."},
    {"folderDoesNotExist", QT_TRANSLATE_NOOP3("Permissions", "file-access.folder-does-not-exist",
         "Folder access: reason the program cannot remember a chosen folder. %@ is the folder's name."),
        u"The folder “%@” does not exist.", "@"},
    {"fileDoesNotExist", QT_TRANSLATE_NOOP3("Permissions", "file-access.file-does-not-exist",
         "Folder access: reason the program cannot remember a chosen file. %@ is the file's name."),
        u"The file “%@” does not exist.", "@"},
};

constexpr Entry kPermissionRow[] = {
    {"screenRecordingUnavailableHint", QT_TRANSLATE_NOOP3("Permissions", "permission-row.screen-recording-unavailable-hint",
         "Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)"),
        u"Dezavovuru V cannot read the screen. Start it in an X11 session (with DISPLAY set), then try again."},
    {"required", QT_TRANSLATE_NOOP3("Permissions", "permission-row.required",
         "Permission rows of the permissions pane: badge of a required permission"),
        u"Required"},
    {"granted", QT_TRANSLATE_NOOP3("Permissions", "permission-row.granted",
         "Permission rows of the permissions pane: status badge of a permission that has been granted"),
        u"Granted"},
    {"optional", QT_TRANSLATE_NOOP3("Permissions", "permission-row.optional",
         "Onboarding permission rows: badge of a permission the program works without"),
        u"Optional"},
};

constexpr Entry kPreferencesPermissions[] = {
    {"intro", QT_TRANSLATE_NOOP3("Permissions", "preferences-permissions.intro",
         "Permissions settings pane: introduction at the top of the pane"),
        u"Dezavovuru V requires certain permissions to capture your screen and audio."},
};

constexpr Area kPermissionsAreas[] = {
    {"FileAccess", "file-access.", "Permissions", kFileAccess},
    {"PermissionRow", "permission-row.", "Permissions", kPermissionRow},
    {"PreferencesPermissions", "preferences-permissions.", "Permissions", kPreferencesPermissions},
};

} // namespace

std::span<const Area> tables::permissions()
{
    return kPermissionsAreas;
}

DZ_L10N_TEXT(FileAccess, kFileAccess, chooseFolderPrompt)
DZ_L10N_TEXT(FileAccess, kFileAccess, bookmarkSaveFailedTitle)
DZ_L10N_TEXT(FileAccess, kFileAccess, bookmarkSaveFailedMessage)
DZ_L10N_TEXT(PermissionRow, kPermissionRow, screenRecordingUnavailableHint)

DZ_L10N_TEXT(PermissionRow, kPermissionRow, required)
DZ_L10N_TEXT(PermissionRow, kPermissionRow, granted)
DZ_L10N_TEXT(PermissionRow, kPermissionRow, optional)

DZ_L10N_TEXT(PreferencesPermissions, kPreferencesPermissions, intro)

// Error descriptions.
QString FileAccess::folderDoesNotExist(const QString& name) { DZ_L10N_FORMAT(kFileAccess, folderDoesNotExist, name); }
QString FileAccess::fileDoesNotExist(const QString& name) { DZ_L10N_FORMAT(kFileAccess, fileDoesNotExist, name); }

} // namespace L10n
