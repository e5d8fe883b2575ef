#pragma once

#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/L10nCore.h"

#include <QObject>
#include <QString>

#include <expected>
#include <initializer_list>
#include <optional>

// The language chosen during the onboarding, shown at once: every onboarding text is looked up in
// the chosen language's translation at each read, while the program's own language changes only
// when the choice is committed to the language manager at the end (and the program relaunched).
// Views re-read their texts on selectedLanguageIdentifierChanged. GUI thread only.
class OnboardingLocalizationController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selectedLanguageIdentifier READ selectedLanguageIdentifier NOTIFY selectedLanguageIdentifierChanged)
public:
    // Starts at the manager's current selection (the stored override, "" when none).
    explicit OnboardingLocalizationController(AppLanguageManager& languageManager, QObject* parent = nullptr);

    // "de", "zh-Hans", or "" to follow the system.
    QString selectedLanguageIdentifier() const { return m_selected; }
    QList<AppLanguageOption> availableOptions() const { return m_manager.availableOptions(); }
    QString systemResolvedIdentifier() const { return m_manager.systemResolvedIdentifier(); }
    std::optional<AppLanguageOption> systemResolvedOption() const { return m_manager.systemResolvedOption(); }
    // The selection normalised, or the system's language when it is empty or not an offered one.
    QString effectiveLanguageIdentifier() const { return m_manager.effectiveIdentifier(m_selected); }
    // Whether the selection's language differs from the one the running process shows.
    bool requiresRelaunchOnCompletion() const { return m_manager.requiresRelaunch(m_selected); }

    // Takes the choice (always announced); stores nothing.
    void selectLanguage(const QString& identifier);

    // The text of `key` in the effective language, `defaultValue` when its translation lacks it. An
    // empty `comment` takes the catalogue's note of the key, when the catalogue has it.
    QString string(const QString& key, const QString& defaultValue, const QString& comment = {}) const;
    // string() with `arguments` inserted; integers are written in the effective language's locale.
    QString format(const QString& key, const QString& defaultValue, const QString& comment,
                   std::initializer_list<L10n::Argument> arguments) const;

    // Hands the selection to the manager (which stores it) unless it is the manager's already.
    void commitLanguageSelection();
    // The manager's relaunch: a new instance starts and this one ends; the error when it did not.
    std::expected<void, AppRelaunchError> relaunchApplication();

signals:
    void selectedLanguageIdentifierChanged(const QString& identifier);

private:
    AppLanguageManager& m_manager;
    QString m_selected;
};
