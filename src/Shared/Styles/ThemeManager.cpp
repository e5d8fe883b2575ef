#include "Shared/Styles/ThemeManager.h"

#include "Shared/Settings/GeneralSettings.h"
#include "Shared/Styles/ApplicationTheme.h"

#include "Platform/PlatformServices.h"
#include "Platform/Desktop/SystemAppearance.h"
#include "Platform/Core/UserDefaults.h"

ThemeManager::ThemeManager(UserDefaults& defaults, SystemAppearance& system, ApplicationTheme* application, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_system(system)
    , m_application(application)
{
    connect(&m_system, &SystemAppearance::colorSchemeChanged, this, &ThemeManager::updateSystemAppearance);
    updateSystemAppearance();
}

ThemeManager& ThemeManager::shared()
{
    // Never destroyed: windows may ask until the very end of the run.
    static ThemeManager* manager = new ThemeManager(UserDefaults::shared(), *PlatformServices::shared().appearance, new ApplicationTheme);
    return *manager;
}

AppearanceMode ThemeManager::preferredAppearance() const
{
    const std::optional<QString> raw = m_defaults.stored(GeneralSettingKeys::appearanceMode);
    return raw ? appearanceModeFromRaw(*raw).value_or(AppearanceMode::system) : AppearanceMode::system;
}

void ThemeManager::setPreferredAppearance(AppearanceMode mode)
{
    m_defaults.set(GeneralSettingKeys::appearanceMode, toRaw(mode).toString());
    updateSystemAppearance();
}

std::optional<ColorScheme> ThemeManager::nsAppearance() const
{
    switch (preferredAppearance()) {
    case AppearanceMode::system:
        return std::nullopt;
    case AppearanceMode::light:
        return ColorScheme::light;
    case AppearanceMode::dark:
        return ColorScheme::dark;
    }
    return std::nullopt;
}

ColorScheme ThemeManager::currentSystemColorScheme() const
{
    return m_system.colorScheme() == SystemColorScheme::dark ? ColorScheme::dark : ColorScheme::light;
}

void ThemeManager::updateSystemAppearance()
{
    // Our own palette changes are announced by a source that follows the application palette;
    // they say nothing new about the desktop.
    if (m_updating)
        return;
    m_updating = true;
    const AppearanceMode mode = preferredAppearance();
    // Such a source must read the platform's palette, not ours.
    if (m_application && mode == AppearanceMode::system)
        m_application->restorePlatformPalette();
    ColorScheme scheme = ColorScheme::light;
    switch (mode) {
    case AppearanceMode::light:
        scheme = ColorScheme::light;
        break;
    case AppearanceMode::dark:
        scheme = ColorScheme::dark;
        break;
    case AppearanceMode::system:
        scheme = currentSystemColorScheme();
        break;
    }
    if (m_application)
        m_application->apply(scheme);
    m_updating = false;
    if (scheme == m_systemAppearance)
        return;
    m_systemAppearance = scheme;
    emit systemAppearanceChanged(scheme);
}
