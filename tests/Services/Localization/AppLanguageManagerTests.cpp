#include "Services/Localization/AppLanguageManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/L10nCore.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"
#include "support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct Languages {
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    QStringList preferred{u"en-US"_s};
    int relaunches = 0;

    AppLanguageManager make(QStringList localizations = {u"en"_s, u"vi"_s, u"ja"_s})
    {
        return AppLanguageManager({defaults, std::move(localizations), [this] { return preferred; }, [this](AppRelaunchReopening) {
                                       ++relaunches;
                                       return std::expected<void, AppRelaunchError>();
                                   }});
    }
};

QStringList ids(const QList<AppLanguageOption>& options)
{
    QStringList out;
    for (const auto& o : options)
        out << o.identifier;
    return out;
}

} // namespace

TEST(AppLanguageManager, NormalizesIdentifiersOntoOfferedLanguages)
{
    const struct { std::optional<QString> in; std::optional<QString> out; } cases[] = {
        {u"zh-HK"_s, u"zh-Hant"_s}, {u"zh-TW"_s, u"zh-Hant"_s},  {u"zh-Hant-MO"_s, u"zh-Hant"_s},
        {u"ZH-HANT"_s, u"zh-Hant"_s}, {u"zh-Hant-HK"_s, u"zh-Hant"_s}, {u"zh_TW"_s, u"zh-Hant"_s},
        {u"zh-CN"_s, u"zh-Hans"_s}, {u"zh-SG"_s, u"zh-Hans"_s},  {u"zh-Hans-HK"_s, u"zh-Hans"_s},
        {u"en-GB"_s, u"en"_s},      {u"de-CH"_s, u"de"_s},       {u"fr_FR"_s, u"fr"_s},
        {u"zh"_s, std::nullopt},    {u"pt-BR"_s, std::nullopt},  {u"it"_s, std::nullopt},
        {u""_s, std::nullopt},      {std::nullopt, std::nullopt}, {u"C"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLanguageManager::normalizedLanguageIdentifier(c.in), c.out) << c.in.value_or(u"(none)"_s);
}

TEST(AppLanguageManager, OffersTheLocalizedLanguagesInOrder)
{
    Languages l;
    const AppLanguageManager manager = l.make({u"ja"_s, u"en"_s, u"vi"_s, u"pt"_s});
    EXPECT_EQ(ids(manager.availableOptions()), (QStringList{u"en"_s, u"vi"_s, u"ja"_s}));
    ASSERT_TRUE(manager.option(u"ko"_s));
    EXPECT_EQ(manager.option(u"ko"_s)->displayName, u"한국어"_s);
    EXPECT_FALSE(manager.option(u"pt"_s));
}

TEST(AppLanguageManager, SystemResolvedIdentifierFallsBackToEnglish)
{
    Languages l;
    const AppLanguageManager manager = l.make();
    const struct { QStringList preferred; QString resolved; } cases[] = {
        {{}, u"en"_s},
        {{u"pt-BR"_s}, u"en"_s},
        {{u"ko-KR"_s}, u"en"_s},  // offered, but no translation
        {{u"pt-BR"_s, u"ja-JP"_s}, u"ja"_s},
        {{u"vi_VN"_s, u"ja"_s}, u"vi"_s},
    };
    for (const auto& c : cases) {
        l.preferred = c.preferred;
        EXPECT_EQ(manager.systemResolvedIdentifier(), c.resolved) << c.preferred.join(u',');
    }
}

TEST(AppLanguageManager, StoredOverrideIsReadNormalized)
{
    const struct { QVariant stored; QString override; } cases[] = {
        {QVariant(), u""_s},
        {QVariantList{u"zh-TW"_s, u"en"_s}, u"zh-Hant"_s},
        {QVariantList{u"vi"_s}, u"vi"_s},
        {QVariantList{}, u""_s},
        {QVariantList{u"pt-BR"_s}, u""_s},
        {QVariantList{qint64(3)}, u""_s},
        {QVariant(u"vi"_s), u""_s},
    };
    for (const auto& c : cases) {
        Languages l;
        if (c.stored.isValid())
            l.defaults.set(AppLanguageManager::overrideKey, c.stored);
        EXPECT_EQ(AppLanguageManager::currentOverrideIdentifier(l.defaults), c.override) << c.stored.toString();
        EXPECT_EQ(l.make().selectedLanguageIdentifier(), c.override);
    }
}

TEST(AppLanguageManager, SelectionStoresTheOverrideAndTellsOfARelaunch)
{
    Languages l;
    AppLanguageManager manager = l.make();
    QSignalSpy spy(&manager, &AppLanguageManager::selectedLanguageIdentifierChanged);
    EXPECT_FALSE(manager.requiresRelaunch(u"en"_s));
    EXPECT_FALSE(manager.requiresRelaunch(u""_s));
    EXPECT_TRUE(manager.requiresRelaunch(u"vi"_s));

    manager.selectLanguage(u""_s);  // the current selection: nothing written
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(l.defaults.hasStoredValue(AppLanguageManager::overrideKey));

    manager.selectLanguage(u"vi"_s);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(manager.requiresRelaunch());
    EXPECT_EQ(manager.activeEffectiveLanguageIdentifier(), u"en"_s);
    EXPECT_EQ(manager.activeOCRLanguageIdentifier(), u"en"_s);
    EXPECT_EQ(UserDefaults(l.home.paths().userDefaultsFile()).stringArray(AppLanguageManager::overrideKey),
              QStringList{u"vi"_s});

    manager.selectLanguage(u""_s);  // back to the system: removed, not an empty list
    EXPECT_FALSE(manager.requiresRelaunch());
    EXPECT_FALSE(UserDefaults(l.home.paths().userDefaultsFile()).hasStoredValue(AppLanguageManager::overrideKey));

    EXPECT_TRUE(manager.relaunchApplication());
    EXPECT_EQ(l.relaunches, 1);
}

TEST(AppLanguageManager, RelaunchWithoutARelauncherIsAnError)
{
    Languages l;
    AppLanguageManager manager({l.defaults, {u"en"_s}, {}, {}});
    const auto result = manager.relaunchApplication();
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.error().description().isEmpty());
}

TEST(AppLanguageManager, LocalizationsAreTheTranslationFiles)
{
    QTemporaryDir folder;
    for (const QString name : {u"dezavovuru_vi.qm"_s, u"dezavovuru_zh-Hans.qm"_s, u"other_ja.qm"_s, u"dezavovuru_fr.ts"_s}) {
        QFile f(folder.filePath(name));
        f.open(QIODevice::WriteOnly);
    }
    QStringList found = AppLanguageManager::localizationsIn(folder.path());
    found.sort();
    EXPECT_EQ(found, (QStringList{u"en"_s, u"vi"_s, u"zh-Hans"_s}));
    EXPECT_EQ(AppLanguageManager::localizationsIn(folder.filePath(u"absent"_s)), QStringList{u"en"_s});
}

// The choice made in one run is the language the next run's start-up installs before any text.
TEST(AppLanguageManager, OverrideIsTheNextStartsLanguage)
{
    QTemporaryDir translations;
    ASSERT_TRUE(writeTranslationFile(translations.filePath(u"dezavovuru_vi.qm"_s), u"vi"_s,
                                     {{u"Common"_s, u"common.cancel"_s, u"Cancel button"_s, u"Hủy"_s}}));
    const QString previousFolder = L10n::translationsFolder();
    L10n::setTranslationsFolder(translations.path());

    TempHome home;
    {
        UserDefaults defaults(home.paths().userDefaultsFile());
        AppLanguageManager manager({defaults, AppLanguageManager::localizationsIn(translations.path()),
                                    [] { return QStringList{u"en"_s}; }, {}});
        ASSERT_EQ(ids(manager.availableOptions()), (QStringList{u"en"_s, u"vi"_s}));
        manager.selectLanguage(u"vi"_s);
    }

    // The next start: a fresh store over the same file, as main() reads it.
    UserDefaults next(home.paths().userDefaultsFile());
    const QString chosen = AppLanguageManager::currentOverrideIdentifier(next);
    EXPECT_EQ(chosen, u"vi"_s);
    EXPECT_EQ(L10n::installPreferredLanguage({chosen}), u"vi"_s);
    EXPECT_EQ(L10n::string(u"common.cancel"_s, u"Cancel"_s, u"Cancel button"_s), u"Hủy"_s);

    L10n::setTranslationsFolder(previousFolder);
    EXPECT_EQ(L10n::string(u"common.cancel"_s, u"Cancel"_s, u"Cancel button"_s), u"Cancel"_s);
}
