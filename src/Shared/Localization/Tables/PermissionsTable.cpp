#include "Shared/Localization/L10nPermissions.h"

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
};

constexpr Entry kPermissionRow[] = {
    {"screenRecordingUnavailableHint", QT_TRANSLATE_NOOP3("Permissions", "permission-row.screen-recording-unavailable-hint",
         "Permission screens: what the user can do when the program cannot read the screen (there is no settings pane to open)"),
        u"Dezavovuru V cannot read the screen. Start it in an X11 session (with DISPLAY set), then try again."},
};

constexpr Area kAreas[] = {
    {"FileAccess", "file-access.", "Permissions", kFileAccess},
    {"PermissionRow", "permission-row.", "Permissions", kPermissionRow},
};

} // namespace

std::span<const Area> tables::permissions()
{
    return kAreas;
}

DZ_L10N_TEXT(FileAccess, kFileAccess, chooseFolderPrompt)
DZ_L10N_TEXT(FileAccess, kFileAccess, bookmarkSaveFailedTitle)
DZ_L10N_TEXT(FileAccess, kFileAccess, bookmarkSaveFailedMessage)
DZ_L10N_TEXT(PermissionRow, kPermissionRow, screenRecordingUnavailableHint)

} // namespace L10n
