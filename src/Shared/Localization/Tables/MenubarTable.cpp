#include "Shared/Localization/L10nMenubar.h"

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
};

constexpr Area kAreas[] = {
    {"Menu", "menu.", "Menubar", kMenu},
};

} // namespace

std::span<const Area> tables::menubar()
{
    return kAreas;
}

DZ_L10N_TEXT(Menu, kMenu, recordScreen)
DZ_L10N_TEXT(Menu, kMenu, editVideo)
DZ_L10N_TEXT(Menu, kMenu, keyboardShortcuts)
DZ_L10N_TEXT(Menu, kMenu, grantPermission)
DZ_L10N_TEXT(Menu, kMenu, checkForUpdates)
DZ_L10N_TEXT(Menu, kMenu, preferences)
DZ_L10N_TEXT(Menu, kMenu, quitDidoRazozavoru)

QString Menu::stopRecording(const QString& duration)
{
    DZ_L10N_FORMAT(kMenu, stopRecording, duration);
}

} // namespace L10n
