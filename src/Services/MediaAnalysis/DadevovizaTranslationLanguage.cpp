#include "Services/MediaAnalysis/DadevovizaTranslationLanguage.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Shared/Localization/Texts/CaptureOutput.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using C = DadevovizaTranslationLanguage::Case;

struct Info {
    C value;
    QLatin1StringView rawValue;
    QString (*displayName)();
};

constexpr std::array kInfo {
    Info {C::arabic, "ar"_L1, L10n::CaptureOutput::languageArabic},
    Info {C::chineseSimplified, "zh-Hans"_L1, L10n::CaptureOutput::languageChineseSimplified},
    Info {C::chineseTraditional, "zh-Hant"_L1, L10n::CaptureOutput::languageChineseTraditional},
    Info {C::english, "en"_L1, L10n::CaptureOutput::languageEnglish},
    Info {C::french, "fr"_L1, L10n::CaptureOutput::languageFrench},
    Info {C::german, "de"_L1, L10n::CaptureOutput::languageGerman},
    Info {C::hindi, "hi"_L1, L10n::CaptureOutput::languageHindi},
    Info {C::indonesian, "id"_L1, L10n::CaptureOutput::languageIndonesian},
    Info {C::italian, "it"_L1, L10n::CaptureOutput::languageItalian},
    Info {C::japanese, "ja"_L1, L10n::CaptureOutput::languageJapanese},
    Info {C::korean, "ko"_L1, L10n::CaptureOutput::languageKorean},
    Info {C::polish, "pl"_L1, L10n::CaptureOutput::languagePolish},
    Info {C::portuguese, "pt-BR"_L1, L10n::CaptureOutput::languagePortuguese},
    Info {C::russian, "ru"_L1, L10n::CaptureOutput::languageRussian},
    Info {C::spanish, "es"_L1, L10n::CaptureOutput::languageSpanish},
    Info {C::thai, "th"_L1, L10n::CaptureOutput::languageThai},
    Info {C::vietnamese, "vi"_L1, L10n::CaptureOutput::languageVietnamese},
};

constexpr auto kAllCases = []<size_t... I>(std::index_sequence<I...>) {
    return std::array {DadevovizaTranslationLanguage(kInfo[I].value)...};
}(std::make_index_sequence<kInfo.size()> {});

const Info& info(C value)
{
    return kInfo[size_t(value)];
}

bool isAlpha(QStringView s)
{
    return std::ranges::all_of(s, [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
}

bool isDigits(QStringView s)
{
    return std::ranges::all_of(s, [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
}

// The parts of a language identifier that matching looks at, in their usual letter case.
struct LanguageParts {
    QString code;
    QString script;
    QString region;
};

// Reads "language[-Script][-REGION]..." with "-" or "_" between subtags; none when the first
// subtag is no language code.
std::optional<LanguageParts> parseLanguage(const QString& identifier)
{
    // A POSIX locale name's codeset and modifier ("en_US.UTF-8", "sr_RS@latin") are no subtags.
    const QString trimmed = identifier.trimmed();
    const QStringList subtags = trimmed.left(trimmed.indexOf(QRegularExpression(u"[.@]"_s))).split(QRegularExpression(u"[-_]"_s));
    if (subtags.isEmpty())
        return std::nullopt;
    const QString& first = subtags.front();
    if (first.size() < 2 || first.size() > 8 || !isAlpha(first))
        return std::nullopt;
    LanguageParts parts {first.toLower(), {}, {}};
    qsizetype i = 1;
    if (i < subtags.size() && subtags[i].size() == 4 && isAlpha(subtags[i])) {
        parts.script = subtags[i].left(1).toUpper() + subtags[i].mid(1).toLower();
        ++i;
    }
    if (i < subtags.size()) {
        const QString& s = subtags[i];
        if ((s.size() == 2 && isAlpha(s)) || (s.size() == 3 && isDigits(s)))
            parts.region = s.toUpper();
    }
    return parts;
}

} // namespace

std::span<const DadevovizaTranslationLanguage> DadevovizaTranslationLanguage::allCases()
{
    return kAllCases;
}

std::optional<DadevovizaTranslationLanguage> DadevovizaTranslationLanguage::fromRawValue(const QString& rawValue)
{
    for (const Info& i : kInfo) {
        if (rawValue == i.rawValue)
            return i.value;
    }
    return std::nullopt;
}

QString DadevovizaTranslationLanguage::rawValue() const
{
    return info(m_case).rawValue;
}

QString DadevovizaTranslationLanguage::displayName() const
{
    return info(m_case).displayName();
}

QLocale DadevovizaTranslationLanguage::localeLanguage() const
{
    return QLocale(rawValue());
}

bool DadevovizaTranslationLanguage::isSameLanguage(const QString& detected) const
{
    return matching(detected) == *this;
}

std::optional<DadevovizaTranslationLanguage> DadevovizaTranslationLanguage::matching(const QString& identifier)
{
    const auto parts = parseLanguage(identifier);
    if (!parts)
        return std::nullopt;
    if (parts->code == "zh"_L1) {
        if (!parts->script.isEmpty())
            return parts->script == "Hant"_L1 ? C::chineseTraditional : C::chineseSimplified;
        const bool traditionalRegion = parts->region == "TW"_L1 || parts->region == "HK"_L1 || parts->region == "MO"_L1;
        return traditionalRegion ? C::chineseTraditional : C::chineseSimplified;
    }
    if (parts->code == "pt"_L1)
        return C::portuguese;
    return fromRawValue(parts->code);
}

DadevovizaTranslationLanguage DadevovizaTranslationLanguage::systemDefault(const QStringList& preferredLanguages)
{
    if (preferredLanguages.isEmpty())
        return C::english;
    return matching(preferredLanguages.front()).value_or(C::english);
}

DadevovizaTranslationLanguage DadevovizaTranslationLanguage::stored(const UserDefaults& defaults,
                                                                     const QStringList& preferredLanguages)
{
    if (const auto raw = defaults.stored(CaptureSettingKeys::translateTargetLanguage)) {
        if (const auto language = fromRawValue(*raw))
            return *language;
    }
    return systemDefault(preferredLanguages);
}

DadevovizaTranslationLanguage DadevovizaTranslationLanguage::stored(const UserDefaults& defaults)
{
    return stored(defaults, QLocale::system().uiLanguages());
}

void DadevovizaTranslationLanguage::store(DadevovizaTranslationLanguage language, UserDefaults& defaults)
{
    defaults.set(CaptureSettingKeys::translateTargetLanguage, language.rawValue());
}

size_t qHash(DadevovizaTranslationLanguage language, size_t seed)
{
    return qHash(language.rawValue(), seed);
}
