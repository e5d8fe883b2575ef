#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"

#include <QLocale>

#include <vector>

OnboardingLocalizationController::OnboardingLocalizationController(AppLanguageManager& languageManager, QObject* parent)
    : QObject(parent), m_manager(languageManager), m_selected(languageManager.selectedLanguageIdentifier())
{
}

void OnboardingLocalizationController::selectLanguage(const QString& identifier)
{
    m_selected = identifier;
    emit selectedLanguageIdentifierChanged(identifier);
}

QString OnboardingLocalizationController::string(const QString& key, const QString& defaultValue, const QString& comment) const
{
    // The catalogue's note tells its translations apart, so a text of the catalogue is asked for with it.
    if (comment.isEmpty()) {
        const QByteArray k = key.toUtf8();
        if (const L10n::Entry* entry = L10n::entry(std::string_view(k.constData(), std::size_t(k.size()))))
            return L10n::string(key, defaultValue, effectiveLanguageIdentifier(), entry->comment());
    }
    return L10n::string(key, defaultValue, effectiveLanguageIdentifier(), comment);
}

QString OnboardingLocalizationController::format(const QString& key, const QString& defaultValue, const QString& comment,
                                                 std::initializer_list<L10n::Argument> arguments) const
{
    QLocale locale(effectiveLanguageIdentifier());
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    std::vector<L10n::Argument> inserted;
    inserted.reserve(arguments.size());
    for (const L10n::Argument& argument : arguments)
        inserted.push_back(argument.isText() ? argument : L10n::Argument(locale.toString(argument.integer())));
    return L10n::formatted(string(key, defaultValue, comment), inserted);
}

void OnboardingLocalizationController::commitLanguageSelection()
{
    if (m_selected != m_manager.selectedLanguageIdentifier())
        m_manager.selectLanguage(m_selected);
}

std::expected<void, AppRelaunchError> OnboardingLocalizationController::relaunchApplication()
{
    return m_manager.relaunchApplication();
}
