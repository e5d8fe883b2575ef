#include "Shared/Localization/Texts/Menu.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Menubar" strings table.

namespace L10n {
namespace {

constexpr Entry kMenu[] = {
    {"recordScreen", QT_TRANSLATE_NOOP3("Menubar", "menu.record-screen",
         "Menu bar menu item that starts a screen recording"),
        u"Record Screen"},
    {"editVideo", QT_TRANSLATE_NOOP3("Menubar", "menu.edit-video",
         "Menu bar menu item that opens the video editor"),
        u"Edit Video..."},
    {"keyboardShortcuts", QT_TRANSLATE_NOOP3("Menubar", "menu.keyboard-shortcuts",
         "Menu bar menu item that opens the shortcut list"),
        u"Keyboard Shortcuts"},
    {"grantPermission", QT_TRANSLATE_NOOP3("Menubar", "menu.grant-permission",
         "Menu bar menu item that asks for missing permissions"),
        u"Grant Permission..."},
    {"checkForUpdates", QT_TRANSLATE_NOOP3("Menubar", "menu.check-for-updates",
         "Status bar menu item title for update checking"),
        u"Check for Updates..."},
    {"preferences", QT_TRANSLATE_NOOP3("Menubar", "menu.preferences",
         "Menu bar menu item that opens the settings window"),
        u"Settings…"},
    {"quitDidoRazozavoru", QT_TRANSLATE_NOOP3("Menubar", "menu.quit-vuroscreenshot",
         "Menu bar menu item that quits the application"),
        u"Quit Dezavovuru V"},
    {"stopRecording", QT_TRANSLATE_NOOP3("Menubar", "menu.stop-recording",
         "Menu bar menu: title of the stop item while recording. %@ is the elapsed recording time as displayed."),
        u"Stop Recording (%@)", "@"},
    {"softwareUpdate", QT_TRANSLATE_NOOP3("Menubar", "menu.software-update",
         "Software update: window title of the update check's messages"),
        u"Software Update"},
    {"checkingForUpdates", QT_TRANSLATE_NOOP3("Menubar", "menu.checking-for-updates",
         "Software update: notice shown while a check the user asked for reads the release feed"),
        u"Checking for updates…"},
    {"updatesNotChecked", QT_TRANSLATE_NOOP3("Menubar", "menu.updates-not-checked",
         "Software update: notice shown when the user asks for a check in a copy that does not check for updates (not the installed release)"),
        u"This copy of Dezavovuru V does not check for updates."},
    {"upToDate", QT_TRANSLATE_NOOP3("Menubar", "menu.update-up-to-date",
         "Software update: the check found no newer version. %@ is the version in use."),
        u"You're up to date! Dezavovuru V %@ is the newest version available.", "@"},
    {"updateAvailable", QT_TRANSLATE_NOOP3("Menubar", "menu.update-available",
         "Software update: title of the message about a newer version. %@ is the newer version."),
        u"Dezavovuru V %@ is available.", "@"},
    {"updateAvailableDetail", QT_TRANSLATE_NOOP3("Menubar", "menu.update-available-detail",
         "Software update: text under updateAvailable. %@ is the version in use."),
        u"You have version %@. Open the release page to download it.", "@"},
    {"openReleasePage", QT_TRANSLATE_NOOP3("Menubar", "menu.update-open-release-page",
         "Software update: button that opens the newer version's release page in the browser"),
        u"Open Release Page"},
    {"updateLater", QT_TRANSLATE_NOOP3("Menubar", "menu.update-later",
         "Software update: button that closes the message about a newer version"),
        u"Later"},
    {"updateCheckFailed", QT_TRANSLATE_NOOP3("Menubar", "menu.update-check-failed",
         "Software update: the check the user asked for failed. %@ is the reason."),
        u"The update check failed: %@", "@"},
    {"noTrayHotKeys", QT_TRANSLATE_NOOP3("Menubar", "menu.no-tray-hot-keys",
         "Notice at start on a desktop without a tray, when the program's global shortcuts work"),
        u"No tray found on this desktop: Dezavovuru V runs from its hot keys"},
    {"noTrayCommands", QT_TRANSLATE_NOOP3("Menubar", "menu.no-tray-commands",
         "Notice at start on a desktop without a tray or global shortcuts. %@ is a command line the user binds to a key."),
        u"No tray found on this desktop: bind commands such as %@ to keys in the desktop's keyboard settings (Settings → Shortcuts lists them all)", "@"},
    {"updateFeedInvalid", QT_TRANSLATE_NOOP3("Menubar", "menu.update-feed-invalid",
         "Software update: reason the check failed when the release list cannot be read. %@ is the parser's message."),
        u"The release feed is not valid: %@", "@"},
};

constexpr Area kMenubarAreas[] = {
    {"Menu", "menu.", "Menubar", kMenu},
};

} // namespace

std::span<const Area> tables::menubar()
{
    return kMenubarAreas;
}

DZ_L10N_TEXT(Menu, kMenu, recordScreen)
DZ_L10N_TEXT(Menu, kMenu, editVideo)
DZ_L10N_TEXT(Menu, kMenu, keyboardShortcuts)
DZ_L10N_TEXT(Menu, kMenu, grantPermission)
DZ_L10N_TEXT(Menu, kMenu, checkForUpdates)
DZ_L10N_TEXT(Menu, kMenu, preferences)
DZ_L10N_TEXT(Menu, kMenu, quitDidoRazozavoru)
DZ_L10N_TEXT(Menu, kMenu, softwareUpdate)
DZ_L10N_TEXT(Menu, kMenu, checkingForUpdates)
DZ_L10N_TEXT(Menu, kMenu, updatesNotChecked)
DZ_L10N_TEXT(Menu, kMenu, openReleasePage)
DZ_L10N_TEXT(Menu, kMenu, updateLater)
DZ_L10N_TEXT(Menu, kMenu, noTrayHotKeys)

QString Menu::stopRecording(const QString& duration)
{
    DZ_L10N_FORMAT(kMenu, stopRecording, duration);
}

QString Menu::upToDate(const QString& version)
{
    DZ_L10N_FORMAT(kMenu, upToDate, version);
}

QString Menu::updateAvailable(const QString& version)
{
    DZ_L10N_FORMAT(kMenu, updateAvailable, version);
}

QString Menu::updateAvailableDetail(const QString& currentVersion)
{
    DZ_L10N_FORMAT(kMenu, updateAvailableDetail, currentVersion);
}

QString Menu::updateCheckFailed(const QString& reason)
{
    DZ_L10N_FORMAT(kMenu, updateCheckFailed, reason);
}

QString Menu::noTrayCommands(const QString& command)
{
    DZ_L10N_FORMAT(kMenu, noTrayCommands, command);
}

// Error descriptions.
QString Menu::updateFeedInvalid(const QString& reason) { DZ_L10N_FORMAT(kMenu, updateFeedInvalid, reason); }

} // namespace L10n
