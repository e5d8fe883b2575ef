#include "Shared/Localization/Texts/WhatsNew.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "WhatsNew" strings table.

namespace L10n {
namespace {

constexpr Entry kWhatsNew[] = {
    {"welcomeTitle", QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.welcome.title", "Feature introduction: heading of the welcome page"),
        u"Welcome to Dezavovuru V"},
    {"welcomeDescription",
        QT_TRANSLATE_NOOP3(
            "WhatsNew", "whats-new.welcome.description", "Feature introduction: text of the welcome page; %1 is the program's version"),
        u"Version %1 brings a new way to capture exactly what you point at."},
    {"smartElementTitle",
        QT_TRANSLATE_NOOP3(
            "WhatsNew", "whats-new.smart-element.title", "Feature introduction: heading of the page about the smart element capture"),
        u"Smart Element Capture"},
    {"smartElementDescription",
        QT_TRANSLATE_NOOP3(
            "WhatsNew", "whats-new.smart-element.description", "Feature introduction: text of the page about the smart element capture"),
        u"Point at a button, a panel or a whole window: it is outlined as you move, and one click captures just that element."},
    {"next", QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.next", "Feature introduction: button that turns to the next page"), u"Next"},
    {"shortcutTitle",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.title",
            "Feature introduction: heading of the page that tells how to start the smart element capture"),
        u"Start It from Anywhere"},
    {"tryItNow",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.try-it-now",
            "Feature introduction: button that closes the introduction and starts the smart element capture"),
        u"Try It Now"},
    {"smartCaptureShortcutOnly",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.shortcut",
            "Feature introduction: how to start the smart element capture when it has a shortcut and no tray menu item"),
        u"Press the shortcut in any program. Escape ends it."},
    {"smartCaptureShortcutOrMenu",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.shortcut-or-menu",
            "Feature introduction: how to start the smart element capture when it has a shortcut and a tray menu item; "
            "%@ is the menu item's title"),
        u"Press the shortcut in any program, or choose %@ in the tray menu. Escape ends it.", "@"},
    {"smartCaptureMenuOrSettings",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.menu-or-settings",
            "Feature introduction: how to start the smart element capture when it has a tray menu item and no shortcut; "
            "%1$@ is the menu item's title, %2$@ the title of the settings pane with the shortcuts"),
        u"Choose %1$@ in the tray menu, or give it a shortcut in Settings, under %2$@, to start it from any program. Escape ends it.",
        "@@"},
    {"smartCaptureSettingsOnly",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.settings",
            "Feature introduction: how to start the smart element capture when it has neither a shortcut nor a tray menu item; "
            "%@ is the title of the settings pane with the shortcuts"),
        u"Give it a shortcut in Settings, under %@, to start it from any program. Escape ends it.", "@"},
    {"smartCaptureMenuOrDesktopCommand",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.menu-or-desktop-command",
            "Feature introduction: how to start the smart element capture when it has a tray menu item and the desktop lets "
            "programs set no global shortcuts; %1$@ is the menu item's title, %2$@ the command line that starts it"),
        u"Choose %1$@ in the tray menu, or bind %2$@ to a key in the desktop's own keyboard settings to start it from any program. "
        u"Escape ends it.",
        "@@"},
    {"smartCaptureDesktopCommandOnly",
        QT_TRANSLATE_NOOP3("WhatsNew", "whats-new.smart-element-shortcut.desktop-command",
            "Feature introduction: how to start the smart element capture when it has no tray menu item and the desktop lets "
            "programs set no global shortcuts; %@ is the command line that starts it"),
        u"Bind %@ to a key in the desktop's own keyboard settings to start it from any program. Escape ends it.", "@"},
};

constexpr Area kWhatsNewAreas[] = {
    {"WhatsNew", "whats-new.", "WhatsNew", kWhatsNew},
};

} // namespace

std::span<const Area> tables::whatsNew()
{
    return kWhatsNewAreas;
}

DZ_L10N_TEXT(WhatsNew, kWhatsNew, smartCaptureShortcutOnly)
QString WhatsNew::smartCaptureShortcutOrMenu(const QString& menuItem)
{
    DZ_L10N_FORMAT(kWhatsNew, smartCaptureShortcutOrMenu, menuItem);
}
QString WhatsNew::smartCaptureMenuOrSettings(const QString& menuItem, const QString& settingsPane)
{
    DZ_L10N_FORMAT(kWhatsNew, smartCaptureMenuOrSettings, menuItem, settingsPane);
}
QString WhatsNew::smartCaptureSettingsOnly(const QString& settingsPane)
{
    DZ_L10N_FORMAT(kWhatsNew, smartCaptureSettingsOnly, settingsPane);
}
QString WhatsNew::smartCaptureMenuOrDesktopCommand(const QString& menuItem, const QString& command)
{
    DZ_L10N_FORMAT(kWhatsNew, smartCaptureMenuOrDesktopCommand, menuItem, command);
}
QString WhatsNew::smartCaptureDesktopCommandOnly(const QString& command)
{
    DZ_L10N_FORMAT(kWhatsNew, smartCaptureDesktopCommandOnly, command);
}

} // namespace L10n
