#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The process-wide stores behind [general], [updates], [diagnostics], [menu_bar], as the configuration file reads and writes them.
// Enumerations travel as their raw values. A member left empty is a service this process does not
// have: its key exports the built-in value (or the plain settings key) and importing it changes
// nothing beyond the settings store.
struct VuroConfigurationGeneralStores {
    // Language: any identifier onto an offered one ("en-GB" → "en", "zh-TW" → "zh-Hant"), none
    // when it names no offered language; the system's preferred languages, most wanted first;
    // selecting one ("" follows the system) stores the override for the next start.
    std::function<std::optional<QString>(const QString& identifier)> normalizedLanguageIdentifier;
    std::function<QStringList()> systemPreferredLanguages;
    std::function<void(const QString& identifier)> selectLanguage;

    // The appearance choice, "System", "Light" or "Dark"; stores it and recomputes the scheme.
    std::function<void(const QString& mode)> setPreferredAppearance;

    // Shows or removes the status item at once (after GeneralSettingKeys::showMenuBarIcon is stored).
    std::function<void(bool visible)> setMenuBarIconVisible;

    // The login item: true only for the production install with an enabled entry; setting it
    // registers or removes the entry (failures are logged by the item's owner).
    std::function<bool()> isLoginItemEnabled;
    std::function<void(bool enabled)> setLoginItemEnabled;

    // The export folder: its current path (storing the default under GeneralSettingKeys::exportLocation first when
    // none is stored) and the default folder's path.
    std::function<QString()> exportLocationPath;
    std::function<QString()> defaultExportDirectory;

    // The updater's switches and channel ("stable", "beta").
    std::function<bool()> automaticallyChecksForUpdates;
    std::function<void(bool)> setAutomaticallyChecksForUpdates;
    std::function<bool()> automaticallyDownloadsUpdates;
    std::function<void(bool)> setAutomaticallyDownloadsUpdates;
    std::function<QString()> updateChannel;

    // The status-bar menu: icon style raw value, item kinds' raw values in menu order, hidden kinds.
    std::function<QString()> menuBarIconStyle;
    std::function<QStringList()> menuBarItemOrder;
    std::function<QStringList()> menuBarHiddenItems;
    // Sets the style ("custom" without a custom icon file sets "default") and saves.
    std::function<void(const QString& style)> setMenuBarIconStyle;
    // Known kinds only; an absent list keeps its part; the store normalises and saves.
    std::function<void(const std::optional<QStringList>& order, const std::optional<QStringList>& hiddenItems)>
        applyMenuBarConfiguration;
};
