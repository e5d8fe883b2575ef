#pragma once

#include "Shared/Styles/AppearanceMode.h"
#include "Shared/Styles/ColorScheme.h"

#include <QObject>

#include <optional>

class ApplicationTheme;
class SystemAppearance;
class UserDefaults;

// The appearance the user chose (GeneralSettingKeys::appearanceMode) and the colour scheme in
// effect for the program's windows: the chosen one, or the desktop's when following the system.
// GUI thread only.
class ThemeManager : public QObject {
    Q_OBJECT
public:
    // Reads the choice and computes the scheme now; follows `system`'s announcements while both live.
    // With an `application` theme, each computed scheme is applied to the application's palette
    // and icons.
    ThemeManager(UserDefaults& defaults, SystemAppearance& system, ApplicationTheme* application = nullptr, QObject* parent = nullptr);

    // The process's manager over the settings store and the platform's appearance source, applied
    // to the application.
    static ThemeManager& shared();

    // The stored choice; system when absent or not one of the raw values.
    AppearanceMode preferredAppearance() const;
    // Stores the choice, then recomputes the scheme.
    void setPreferredAppearance(AppearanceMode mode);

    // The colour scheme in effect; light until the first computation.
    ColorScheme systemAppearance() const { return m_systemAppearance; }

    // The scheme windows are told to use: none when following the system, else the chosen one.
    std::optional<ColorScheme> nsAppearance() const;

signals:
    // Emitted only when systemAppearance() changes.
    void systemAppearanceChanged(ColorScheme scheme);

private:
    void updateSystemAppearance();
    ColorScheme currentSystemColorScheme() const;

    UserDefaults& m_defaults;
    SystemAppearance& m_system;
    ApplicationTheme* m_application;
    ColorScheme m_systemAppearance = ColorScheme::light;
    bool m_updating = false;
};
