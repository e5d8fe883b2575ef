#include "Platform/Core/UserDefaults.h"
#include "Services/MediaAnalysis/DadevovizaTranslationLanguage.h"
#include "support/TempHome.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using L = DadevovizaTranslationLanguage;
using C = DadevovizaTranslationLanguage::Case;

std::string name(std::optional<L> language)
{
    return language ? language->rawValue().toStdString() : "none";
}

TEST(DadevovizaTranslationLanguage, ListsSeventeenCasesInMenuOrderWithTheirCodesAndNames)
{
    const struct {
        C value;
        QString rawValue;
        QString displayName;
    } expected[] = {
        {C::arabic, u"ar"_s, u"Arabic"_s},
        {C::chineseSimplified, u"zh-Hans"_s, u"Chinese, Simplified"_s},
        {C::chineseTraditional, u"zh-Hant"_s, u"Chinese, Traditional"_s},
        {C::english, u"en"_s, u"English"_s},
        {C::french, u"fr"_s, u"French"_s},
        {C::german, u"de"_s, u"German"_s},
        {C::hindi, u"hi"_s, u"Hindi"_s},
        {C::indonesian, u"id"_s, u"Indonesian"_s},
        {C::italian, u"it"_s, u"Italian"_s},
        {C::japanese, u"ja"_s, u"Japanese"_s},
        {C::korean, u"ko"_s, u"Korean"_s},
        {C::polish, u"pl"_s, u"Polish"_s},
        {C::portuguese, u"pt-BR"_s, u"Portuguese"_s},
        {C::russian, u"ru"_s, u"Russian"_s},
        {C::spanish, u"es"_s, u"Spanish"_s},
        {C::thai, u"th"_s, u"Thai"_s},
        {C::vietnamese, u"vi"_s, u"Vietnamese"_s},
    };
    const auto all = L::allCases();
    ASSERT_EQ(all.size(), std::size(expected));
    QSet<L> distinct;
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].rawValue.toStdString());
        EXPECT_EQ(all[i], L(expected[i].value));
        EXPECT_EQ(all[i].rawValue(), expected[i].rawValue);
        EXPECT_EQ(all[i].id(), expected[i].rawValue);
        EXPECT_EQ(all[i].displayName(), expected[i].displayName);
        EXPECT_EQ(L::fromRawValue(expected[i].rawValue), all[i]);
        distinct.insert(all[i]);
    }
    EXPECT_EQ(distinct.size(), qsizetype(all.size()));
}

TEST(DadevovizaTranslationLanguage, RawValuesAreExactAndCaseSensitive)
{
    for (const QString& raw : {u"zh-hans"_s, u"EN"_s, u"pt"_s, u"zh_Hant"_s, u"pt-br"_s, QString(), u" en"_s})
        EXPECT_EQ(L::fromRawValue(raw), std::nullopt) << raw.toStdString();
}

TEST(DadevovizaTranslationLanguage, LocaleLanguageIsMadeFromTheCode)
{
    EXPECT_EQ(L(C::chineseTraditional).localeLanguage().language(), QLocale::Chinese);
    EXPECT_EQ(L(C::chineseTraditional).localeLanguage().script(), QLocale::TraditionalHanScript);
    EXPECT_EQ(L(C::chineseSimplified).localeLanguage().script(), QLocale::SimplifiedHanScript);
    EXPECT_EQ(L(C::portuguese).localeLanguage().language(), QLocale::Portuguese);
    EXPECT_EQ(L(C::portuguese).localeLanguage().territory(), QLocale::Brazil);
    EXPECT_EQ(L(C::vietnamese).localeLanguage().language(), QLocale::Vietnamese);
}

TEST(DadevovizaTranslationLanguage, MatchesIdentifiers)
{
    const struct {
        QString identifier;
        std::optional<L> expected;
    } cases[] = {
        // A named script wins over the region.
        {u"zh-Hant-TW"_s, C::chineseTraditional},
        {u"zh-TW"_s, C::chineseTraditional},
        {u"zh-HK"_s, C::chineseTraditional},
        {u"zh-MO"_s, C::chineseTraditional},
        {u"zh_TW"_s, C::chineseTraditional},
        {u"zh-Hant"_s, C::chineseTraditional},
        {u"zh"_s, C::chineseSimplified},
        {u"zh-CN"_s, C::chineseSimplified},
        {u"zh-SG"_s, C::chineseSimplified},
        {u"zh-Hans-HK"_s, C::chineseSimplified},
        {u"zh-Hans"_s, C::chineseSimplified},
        {u"zh-Latn-TW"_s, C::chineseSimplified},
        {u"pt-PT"_s, C::portuguese},
        {u"pt-BR"_s, C::portuguese},
        {u"pt"_s, C::portuguese},
        {u"en-US"_s, C::english},
        {u"EN"_s, C::english},
        {u"en-GB"_s, C::english},
        {u"en_US.UTF-8"_s, C::english},
        {u"zh_TW.UTF-8"_s, C::chineseTraditional},
        {u"zh_HK@stroke"_s, C::chineseTraditional},
        {u"vi-VN"_s, C::vietnamese},
        {u"ar-EG"_s, C::arabic},
        {u"ja"_s, C::japanese},
        {u"es-419"_s, C::spanish},
        {u"nl"_s, std::nullopt},
        {u"he"_s, std::nullopt},
        {u"und"_s, std::nullopt},
        {u"C"_s, std::nullopt},
        {QString(), std::nullopt},
        {u"-en"_s, std::nullopt},
        {u"42"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(L::matching(c.identifier)), name(c.expected)) << c.identifier.toStdString();
}

TEST(DadevovizaTranslationLanguage, IsSameLanguageOnlyForItsOwnCase)
{
    EXPECT_TRUE(L(C::chineseSimplified).isSameLanguage(u"zh-Hans"_s));
    EXPECT_FALSE(L(C::chineseSimplified).isSameLanguage(u"zh-Hant"_s));
    EXPECT_TRUE(L(C::chineseTraditional).isSameLanguage(u"zh-TW"_s));
    EXPECT_TRUE(L(C::portuguese).isSameLanguage(u"pt-PT"_s));
    EXPECT_TRUE(L(C::english).isSameLanguage(u"en"_s));
    EXPECT_FALSE(L(C::english).isSameLanguage(u"nl"_s));
    EXPECT_FALSE(L(C::english).isSameLanguage(QString()));
    EXPECT_FALSE(L(C::french).isSameLanguage(u"en"_s));
}

TEST(DadevovizaTranslationLanguage, SystemDefaultTakesOnlyTheFirstPreferredLanguage)
{
    const struct {
        QStringList preferred;
        L expected;
    } cases[] = {
        {{}, C::english},
        {{u"fr-FR"_s}, C::french},
        {{u"zh-Hant-HK"_s, u"en"_s}, C::chineseTraditional},
        {{u"nl-NL"_s, u"fr-FR"_s}, C::english},
        {{u""_s, u"de"_s}, C::english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(L::systemDefault(c.preferred)), name(c.expected)) << c.preferred.join(u',').toStdString();
}

TEST(DadevovizaTranslationLanguage, StoredChoiceFallsBackToTheSystemDefaultWithoutWritingIt)
{
    const QString key = u"translate.targetLanguage"_s;
    const struct {
        std::optional<QVariant> stored;
        QStringList preferred;
        L expected;
    } cases[] = {
        {QVariant(u"zh-Hant"_s), {u"de-DE"_s}, C::chineseTraditional},
        {QVariant(u"pt-BR"_s), {}, C::portuguese},
        // Not raw values: the default is used.
        {QVariant(u"zh_TW"_s), {u"de-DE"_s}, C::german},
        {QVariant(u"EN"_s), {u"ja-JP"_s}, C::japanese},
        {QVariant(u""_s), {u"ko"_s}, C::korean},
        // Another kind of value.
        {QVariant(qint64(3)), {u"it"_s}, C::italian},
        {std::nullopt, {u"nl-NL"_s, u"fr-FR"_s}, C::english},
        {std::nullopt, {u"ru-RU"_s}, C::russian},
    };
    for (const auto& c : cases) {
        UserDefaults defaults {QString()};
        if (c.stored)
            ASSERT_TRUE(defaults.set(key, *c.stored));
        EXPECT_EQ(name(L::stored(defaults, c.preferred)), name(c.expected)) << c.preferred.join(u',').toStdString();
        if (c.stored)
            EXPECT_EQ(defaults.value(key), *c.stored);
        else
            EXPECT_FALSE(defaults.hasStoredValue(key));
    }
}

TEST(DadevovizaTranslationLanguage, StoreWritesTheRawValueThatLaterReadsBack)
{
    TempHome home;
    const QString file = home.path() + u"/defaults.json"_s;
    {
        UserDefaults defaults(file);
        L::store(C::chineseSimplified, defaults);
        EXPECT_EQ(defaults.string(u"translate.targetLanguage"_s), u"zh-Hans"_s);
        L::store(C::portuguese, defaults);
    }
    UserDefaults reread(file);
    EXPECT_EQ(reread.string(u"translate.targetLanguage"_s), u"pt-BR"_s);
    EXPECT_EQ(L::stored(reread, {u"en"_s}), L(C::portuguese));
}

} // namespace
