#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <expected>
#include <functional>
#include <optional>

class UserDefaults;

// One language the program offers.
struct AppLanguageOption {
    QString identifier;   // "en", "zh-Hans"
    QString displayName;  // in that language
    QString greeting;

    bool operator==(const AppLanguageOption&) const = default;
    // The ten offered languages, in picker order.
    static const std::array<AppLanguageOption, 10>& supported();
};

struct AppRelaunchError {
    QString message;
    QString description() const { return message; }
};

// What a relaunched instance opens once it has started.
enum class AppRelaunchReopening { nothing, generalSettings };

// The in-program language override: the user's choice is stored as the one-element text array
// GeneralSettingKeys::languages in the user defaults, read by the next start before any text is shown. GUI thread.
class AppLanguageManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selectedLanguageIdentifier READ selectedLanguageIdentifier NOTIFY selectedLanguageIdentifierChanged)
public:
    static constexpr QLatin1StringView overrideKey = latin1Key<GeneralSettingKeys::languages>;
    // Starts a new instance and ends this one; answers an error when the new one did not start.
    using Relauncher = std::function<std::expected<void, AppRelaunchError>()>;
    // The same, the new instance opening what it is given.
    using ReopeningRelauncher = std::function<std::expected<void, AppRelaunchError>(AppRelaunchReopening)>;

    struct Dependencies {
        UserDefaults& defaults;
        QStringList localizations;                         // languages with a translation ("en" always)
        std::function<QStringList()> preferredLanguages;  // the system's, most wanted first
        ReopeningRelauncher relaunch;
    };

    explicit AppLanguageManager(Dependencies dependencies, QObject* parent = nullptr);

    // Over the user defaults, the translation files of L10n::translationsFolder(), the system's UI
    // languages and the relauncher the application installed.
    static AppLanguageManager& shared();
    // The application's way to relaunch itself (its single-instance hand-over); set once at start-up.
    static void installRelauncher(ReopeningRelauncher relauncher);
    // "en" plus every language with a "dezavovuru_<id>.qm" in `folder`.
    static QStringList localizationsIn(const QString& folder);

    // The stored override, normalized; "" when none or not an offered language.
    static QString currentOverrideIdentifier(const UserDefaults& defaults);
    // Any language identifier onto an offered one ("zh-TW" → "zh-Hant", "de-CH" → "de"); none for none or "".
    static std::optional<QString> normalizedLanguageIdentifier(const std::optional<QString>& identifier);
    // The offered language the system's preferences choose among `available`; "en" when none.
    static QString resolvedSystemIdentifier(const QList<AppLanguageOption>& available, const QStringList& preferred);

    QString selectedLanguageIdentifier() const { return m_selected; }
    const QList<AppLanguageOption>& availableOptions() const { return m_available; }
    QString systemResolvedIdentifier() const;
    std::optional<AppLanguageOption> systemResolvedOption() const { return option(systemResolvedIdentifier()); }
    QString effectiveIdentifier(const QString& identifier) const;
    // The language this process shows (and hands to text recognition).
    QString activeEffectiveLanguageIdentifier() const { return effectiveIdentifier(m_active); }
    QString activeOCRLanguageIdentifier() const { return activeEffectiveLanguageIdentifier(); }
    bool requiresRelaunch() const { return requiresRelaunch(m_selected); }
    bool requiresRelaunch(const QString& identifier) const;
    std::optional<AppLanguageOption> option(const QString& identifier) const;

    // "" follows the system. Stores the choice unless it is the current one.
    void selectLanguage(const QString& identifier);
    std::expected<void, AppRelaunchError> relaunchApplication(AppRelaunchReopening reopening = AppRelaunchReopening::nothing);

signals:
    void selectedLanguageIdentifierChanged(const QString& identifier);

private:
    Dependencies m_deps;
    QList<AppLanguageOption> m_available;
    QString m_active;    // the override in force when the process started
    QString m_selected;
};
