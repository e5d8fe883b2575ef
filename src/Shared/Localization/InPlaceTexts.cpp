#include "Shared/Localization/L10nCore.h"

#include <QtGlobal>

// The texts looked up by key where they are shown. Keys without a prefix of a strings table
// belong to the default one ("Localizable"), their English text the key itself.

namespace L10n {
namespace {

constexpr InPlaceText kInPlaceTexts[] = {
    {QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.upload-clipboard-to-cloud", "Global manual cloud upload shortcut"),
        u"Upload Clipboard Image"},
    {QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.upload-clipboard-to-cloud-description",
         "Manual upload global shortcut description"),
        u"Upload the clipboard image to Cloud and copy its link"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.title", "Onboarding language step: title"), u"Choose your language"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.subtitle", "Onboarding language step: line under the title"),
        u"Dezavovuru V can follow your system or preview a specific app language during setup."},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.preferences-hint", "Onboarding language step: where the language is changed later"),
        u"You can change this anytime in Settings → General."},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.apply-later",
         "Onboarding language step: the continue button while the chosen language takes effect after a relaunch"),
        u"Continue and Apply on Finish"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.auto-title", "Onboarding language step: the row that follows the system's language"),
        u"Auto"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.language.auto-description",
         "Onboarding language step: line of the row that follows the system's language; %@ is that language's name"),
        u"Follow the system. Currently %@."},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.title", "Onboarding completion step: title"), u"You're all set!"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.description", "Onboarding completion step: line under the title"),
        u"Dezavovuru V is ready. Access it from the tray or use your keyboard shortcuts."},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.menu-bar", "Onboarding completion step: title of the tray hint"), u"Tray"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.menu-bar-hint", "Onboarding completion step: the tray hint"),
        u"Look for the camera icon in your tray"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.shortcuts-hint", "Onboarding completion step: the shortcuts hint"),
        u"Use your keyboard shortcuts to capture anytime"},
    {QT_TRANSLATE_NOOP3("Common", "common.preferences", "Onboarding completion step: title of the settings hint, the settings window's name"),
        u"Settings"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.preferences-hint", "Onboarding completion step: the settings hint"),
        u"Customize shortcuts, output format, and more"},
    {QT_TRANSLATE_NOOP3("Onboarding", "onboarding.completion.open-preferences",
         "Onboarding completion step: the button that opens the settings window"),
        u"Open Settings"},
    {QT_TRANSLATE_NOOP3("Localizable", "%@: %@", "Quick properties bar: help of the arrow bend tile (action, then the current side)"),
        u"%@: %@"},
    {QT_TRANSLATE_NOOP3("Localizable", "Open in Finder", "History context menu item that shows the capture's file in the file manager"),
        u"Open in File Manager"},
    {QT_TRANSLATE_NOOP3("Localizable", "Copy", "History context menu item that copies the capture"), u"Copy"},
    {QT_TRANSLATE_NOOP3("Localizable", "Edit", "History context menu item that opens the capture in its editor"), u"Edit"},
    {QT_TRANSLATE_NOOP3("Localizable", "Delete", "History context menu item that deletes the capture at once"), u"Delete"},
    {QT_TRANSLATE_NOOP3("Localizable", "File missing", "History card notice over a capture whose file is gone"), u"File missing"},
    {QT_TRANSLATE_NOOP3("Localizable", "Search captures", "History panel: placeholder of the search field"), u"Search captures"},
    {QT_TRANSLATE_NOOP3("Localizable", "App", "About settings pane: the attribution card's label before the program's name"), u"App"},
    {QT_TRANSLATE_NOOP3("Localizable", "Dezavovuru V", "About settings pane: the program's name in the attribution card"),
        u"Dezavovuru V"},
    {QT_TRANSLATE_NOOP3("Localizable", "BETA", "Settings sidebar: the update channel pill while the beta channel is chosen"), u"BETA"},
    {QT_TRANSLATE_NOOP3("Localizable", "STABLE", "Settings sidebar: the update channel pill while the stable channel is chosen"),
        u"STABLE"},
    {QT_TRANSLATE_NOOP3("Localizable", "MOV", "Capture settings pane: the QuickTime choice of the video format picker"), u"MOV"},
    {QT_TRANSLATE_NOOP3("Localizable", "MP4", "Capture settings pane: the MPEG-4 choice of the video format picker"), u"MP4"},
    {QT_TRANSLATE_NOOP3("Localizable", "30 FPS", "Capture settings pane: a choice of the recording frame rate picker"), u"30 FPS"},
    {QT_TRANSLATE_NOOP3("Localizable", "60 FPS", "Capture settings pane: a choice of the recording frame rate picker"), u"60 FPS"},
};

} // namespace

std::span<const InPlaceText> inPlaceTexts()
{
    return kInPlaceTexts;
}

} // namespace L10n
