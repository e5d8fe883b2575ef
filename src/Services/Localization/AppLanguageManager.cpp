#include "Services/Localization/AppLanguageManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

AppLanguageManager::ReopeningRelauncher& installedRelauncher()
{
    static AppLanguageManager::ReopeningRelauncher relauncher;
    return relauncher;
}

std::optional<QString> normalized(const QString& input)
{
    const QString id = input.toLower().replace(u'_', u'-');
    if (id.contains(u"hant"_s) || id.startsWith(u"zh-tw"_s) || id.startsWith(u"zh-hk"_s) || id.startsWith(u"zh-mo"_s))
        return u"zh-Hant"_s;
    if (id.contains(u"hans"_s) || id.startsWith(u"zh-cn"_s) || id.startsWith(u"zh-sg"_s))
        return u"zh-Hans"_s;
    for (const auto prefix : {u"en", u"vi", u"es", u"ja", u"ko", u"ru", u"fr", u"de"})
        if (id.startsWith(QStringView(prefix)))
            return QStringView(prefix).toString();
    return std::nullopt;
}

} // namespace

const std::array<AppLanguageOption, 10>& AppLanguageOption::supported()
{
    static const std::array<AppLanguageOption, 10> options{{
        {u"en"_s, u"English"_s, u"Hello"_s},
        {u"vi"_s, u"Tiếng Việt"_s, u"Xin chào"_s},
        {u"zh-Hans"_s, u"简体中文"_s, u"欢迎"_s},
        {u"zh-Hant"_s, u"繁體中文"_s, u"歡迎"_s},
        {u"es"_s, u"Español"_s, u"Hola"_s},
        {u"ja"_s, u"日本語"_s, u"ようこそ"_s},
        {u"ko"_s, u"한국어"_s, u"안녕하세요"_s},
        {u"ru"_s, u"Русский"_s, u"Привет"_s},
        {u"fr"_s, u"Français"_s, u"Bonjour"_s},
        {u"de"_s, u"Deutsch"_s, u"Hallo"_s},
    }};
    return options;
}

AppLanguageManager::AppLanguageManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    for (const AppLanguageOption& option : AppLanguageOption::supported())
        if (m_deps.localizations.contains(option.identifier))
            m_available << option;
    m_active = currentOverrideIdentifier(m_deps.defaults);
    m_selected = m_active;
}

AppLanguageManager& AppLanguageManager::shared()
{
    static auto* instance = new AppLanguageManager({
        UserDefaults::shared(),
        localizationsIn(L10n::translationsFolder()),
        [] { return QLocale::system().uiLanguages(); },
        [](AppRelaunchReopening reopening) -> std::expected<void, AppRelaunchError> {
            if (!installedRelauncher())
                return std::unexpected(AppRelaunchError{L10n::PreferencesGeneral::languageRelaunchUnavailable()});
            return installedRelauncher()(reopening);
        },
    });
    return *instance;
}

void AppLanguageManager::installRelauncher(ReopeningRelauncher relauncher)
{
    installedRelauncher() = std::move(relauncher);
}

QStringList AppLanguageManager::localizationsIn(const QString& folder)
{
    QStringList ids{QString::fromLatin1(L10n::sourceLanguage.data(), qsizetype(L10n::sourceLanguage.size()))};
    static const QRegularExpression name(u"^dezavovuru_(.+)\\.qm$"_s);
    for (const QString& file : QDir(folder).entryList({u"dezavovuru_*.qm"_s}, QDir::Files | QDir::Readable)) {
        const QString id = name.match(file).captured(1);
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids;
}

QString AppLanguageManager::currentOverrideIdentifier(const UserDefaults& defaults)
{
    const std::optional<QStringList> stored = defaults.stringArray(GeneralSettingKeys::languages.name());
    if (!stored || stored->isEmpty())
        return {};
    return normalized(stored->first()).value_or(QString());
}

std::optional<QString> AppLanguageManager::normalizedLanguageIdentifier(const std::optional<QString>& identifier)
{
    if (!identifier || identifier->isEmpty())
        return std::nullopt;
    return normalized(*identifier);
}

QString AppLanguageManager::resolvedSystemIdentifier(const QList<AppLanguageOption>& available, const QStringList& preferred)
{
    for (const QString& language : preferred) {
        const std::optional<QString> id = normalized(language);
        if (!id)
            continue;
        for (const AppLanguageOption& option : available)
            if (option.identifier == *id)
                return *id;
    }
    return u"en"_s;
}

QString AppLanguageManager::systemResolvedIdentifier() const
{
    return resolvedSystemIdentifier(m_available, m_deps.preferredLanguages ? m_deps.preferredLanguages() : QStringList());
}

QString AppLanguageManager::effectiveIdentifier(const QString& identifier) const
{
    if (const auto id = normalizedLanguageIdentifier(identifier))
        return *id;
    return systemResolvedIdentifier();
}

bool AppLanguageManager::requiresRelaunch(const QString& identifier) const
{
    return effectiveIdentifier(identifier) != effectiveIdentifier(m_active);
}

std::optional<AppLanguageOption> AppLanguageManager::option(const QString& identifier) const
{
    for (const AppLanguageOption& o : m_available)
        if (o.identifier == identifier)
            return o;
    for (const AppLanguageOption& o : AppLanguageOption::supported())
        if (o.identifier == identifier)
            return o;
    return std::nullopt;
}

void AppLanguageManager::selectLanguage(const QString& identifier)
{
    if (identifier == m_selected)
        return;
    m_selected = identifier;
    emit selectedLanguageIdentifierChanged(m_selected);
    // UserDefaults writes through at once, so a relaunch right after reads the new value.
    if (identifier.isEmpty())
        m_deps.defaults.remove(GeneralSettingKeys::languages);
    else
        m_deps.defaults.set(GeneralSettingKeys::languages, QVariantList{identifier});
}

std::expected<void, AppRelaunchError> AppLanguageManager::relaunchApplication(AppRelaunchReopening reopening)
{
    if (!m_deps.relaunch)
        return std::unexpected(AppRelaunchError{L10n::PreferencesGeneral::languageRelaunchUnavailable()});
    return m_deps.relaunch(reopening);
}
