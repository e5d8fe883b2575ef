#include "Shared/Localization/Texts/AppIdentity.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/Scrollshot.h"

#include "support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const L10n::Entry& entryOf(std::string_view key)
{
    const L10n::Entry* e = L10n::entry(key);
    if (!e)
        throw std::runtime_error("no entry " + std::string(key));
    return *e;
}

// A translation of the entry `key` in the table `context` (its own table unless a test says otherwise).
TranslatedMessage translated(std::string_view key, const QString& translation, std::optional<QString> context = std::nullopt)
{
    const L10n::Entry& e = entryOf(key);
    return {context.value_or(QString::fromUtf8(L10n::tableName(key).value().data())), e.key(), e.comment(), translation};
}

// A translations folder of the test's own; every lookup of the process goes there.
struct TranslationsFolder : testing::Test {
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        L10n::setTranslationsFolder(dir.path());
    }

    void write(const QString& language, const std::vector<TranslatedMessage>& messages, const QString& name = {})
    {
        const QString file = dir.filePath(name.isEmpty() ? u"dezavovuru_"_s + language + u".qm"_s : name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        const auto written = writeTranslationFile(file, language, messages);
        ASSERT_TRUE(written.has_value()) << written.error().toStdString();
    }
};

using L10nLookup = TranslationsFolder;
using L10nChosenLanguage = TranslationsFolder;

} // namespace

TEST(L10nTableName, TheFirstMatchingPrefixChoosesTheTable)
{
    const struct {
        std::string_view key;
        std::optional<std::string_view> table;
    } cases[] = {
        {"preferences.tab.general", "Settings"},
        {"preferences-quick-access.sound-effects-description", "QuickAccess"},
        {"preferences-capture.annotate-clipboard-title", "Capture"},
        {"menu.preferences", "Menubar"},
        {"action.show-quick-access-overlay", "Common"},
        {"recording-toolbar.format-section", "Recording"},
        {"annotate-context.selected", "Annotate"},
        {"annotate.tool.crop", "Annotate"},
        // "scrolling-capture." does not match: the character after "scrolling-capture" is "-".
        {"scrolling-capture-status.auto-scroll-needs-accessibility", "Capture"},
        {"smart-element-capture.needs-accessibility", "Capture"},
        {"preferences.general.title", std::nullopt},
        {"Common.cancel", std::nullopt},
        {"common", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::tableName(c.key), c.table) << c.key;

    const L10n::TableMapping overlapping[] = {{"a.", "First"}, {"a.b.", "Inner"}, {"a.", "Second"}};
    EXPECT_EQ(L10n::tableName("a.b.c", overlapping), "First");
    EXPECT_EQ(L10n::tableName("b.c", overlapping), std::nullopt);
}

TEST(L10nTableName, PrefixesAreDisjointAndNameTheFourteenTables)
{
    const auto mappings = L10n::tableMappings();
    EXPECT_EQ(mappings.size(), 59u);
    std::set<std::string_view> tables;
    for (const auto& m : mappings) {
        tables.insert(m.tableName);
        EXPECT_TRUE(m.prefix.ends_with('.')) << m.prefix;
        for (const auto& other : mappings) {
            if (&other == &m)
                continue;
            EXPECT_FALSE(other.prefix.starts_with(m.prefix)) << m.prefix << " begins " << other.prefix;
        }
    }
    const std::set<std::string_view> expected {"Common", "Combine", "Menubar", "WhatsNew", "Onboarding", "Permissions", "Settings",
        "Capture", "Shortcuts", "Cloud", "QuickAccess", "Recording", "Annotate", "VideoEditor"};
    EXPECT_EQ(tables, expected);
}

TEST_F(L10nLookup, WithoutTranslationsEveryTextIsItsEnglishDefault)
{
    EXPECT_EQ(L10n::Preferences::generalTab(), u"General"_s);
    EXPECT_EQ(L10n::Common::cancel(), u"Cancel"_s);
    EXPECT_EQ(L10n::PreferencesHistory::panelSizeSmall(), u"S"_s);
    EXPECT_EQ(L10n::PreferencesHistory::clearHistoryConfirm(), L10n::PreferencesHistory::clearSelection());
    EXPECT_EQ(L10n::OCR::remoteErrorUnauthorized(), u"The custom OCR endpoint rejected the request — check the API key"_s);
    EXPECT_EQ(L10n::Menu::preferences(), u"Settings…"_s);
    // A key of no table, and a key its table lacks.
    EXPECT_EQ(L10n::string(u"preferences.general.title"_s, u"Title"_s, u"c"_s), u"Title"_s);
    EXPECT_EQ(L10n::string(u"common.no-such-text"_s, u"Nothing"_s, u"c"_s), u"Nothing"_s);
}

TEST_F(L10nLookup, ATranslationIsFoundInTheTableItsPrefixSelects)
{
    write(u"de"_s,
        {
            translated("common.apply", u"Anwenden"_s),
            translated("menu.edit-video", u"Video bearbeiten …"_s),
            translated("annotate.tool.crop", u"Zuschneiden"_s),
            // In another table than its prefix selects: never found.
            translated("common.ok", u"Jawohl"_s, u"Settings"_s),
            {u"Localizable"_s, u"preferences.general.title"_s, u"c"_s, u"Titel"_s},
            translated("common.with-shortcut", u"%2$@ · %1$@"_s),
            translated("menu.stop-recording", u"Aufnahme beenden (%1$@)"_s),
            // Its placeholder does not fit the integer argument.
            translated("combine.image-index", u"Bild %@"_s),
        });
    ASSERT_TRUE(L10n::installLanguage(u"de"_s));

    // Looked up afresh: a fixed text read earlier in the process keeps its first value.
    EXPECT_EQ(L10n::text(entryOf("common.apply")), u"Anwenden"_s);
    EXPECT_EQ(L10n::text(entryOf("menu.edit-video")), u"Video bearbeiten …"_s);
    EXPECT_EQ(L10n::text(entryOf("annotate.tool.crop")), u"Zuschneiden"_s);
    EXPECT_EQ(L10n::Common::ok(), u"OK"_s);
    EXPECT_EQ(L10n::string(u"preferences.general.title"_s, u"Title"_s, u"c"_s), u"Titel"_s);
    EXPECT_EQ(L10n::Common::withShortcut(u"Kopieren"_s, u"Ctrl+C"_s), u"Ctrl+C · Kopieren"_s);
    EXPECT_EQ(L10n::Menu::stopRecording(u"00:05"_s), u"Aufnahme beenden (00:05)"_s);
    EXPECT_EQ(L10n::Combine::image(2), u"Image 2"_s);
}

TEST_F(L10nLookup, AFixedTextKeepsItsFirstValueWhileTheChosenLanguageFollowsAtOnce)
{
    write(u"de"_s, {translated("common.close", u"Schließen"_s)});
    EXPECT_EQ(L10n::Common::close(), u"Close"_s);

    ASSERT_TRUE(L10n::installLanguage(u"de"_s));
    EXPECT_EQ(L10n::Common::close(), u"Close"_s);
    EXPECT_EQ(L10n::text(entryOf("common.close")), u"Schließen"_s);
    EXPECT_EQ(L10n::text(entryOf("common.close"), u"de"_s), u"Schließen"_s);
}

TEST_F(L10nLookup, ThePreferredLanguageWithATranslationIsInstalled)
{
    write(u"de"_s, {translated("common.close", u"Schließen"_s)});
    const L10n::Entry& close = entryOf("common.close");
    const struct {
        QStringList preferred;
        std::optional<QString> installed;
        QString text;
    } cases[] = {
        {{}, std::nullopt, u"Close"_s},
        // English comes first: its defaults are the texts.
        {{u"en-US"_s, u"de"_s}, std::nullopt, u"Close"_s},
        {{u"fr_FR"_s, u"de_DE"_s}, u"de"_s, u"Schließen"_s},
        {{u"../de"_s}, std::nullopt, u"Close"_s},
    };
    for (const auto& c : cases) {
        L10n::setTranslationsFolder(dir.path());
        EXPECT_EQ(L10n::installPreferredLanguage(c.preferred), c.installed) << c.preferred.join(u',').toStdString();
        EXPECT_EQ(L10n::text(close), c.text) << c.preferred.join(u',').toStdString();
    }
}

TEST_F(L10nLookup, QtsOwnTextsFollowTheInstalledLanguageWhereQtHasThem)
{
    // Qt's translations come with the project's packages; Vietnamese is not among them.
    const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFileInfo(qtTexts + u"/qtbase_de.qm"_s).isFile()) << qtTexts.toStdString();
    const struct {
        QString language;
        bool translated;
    } cases[] = {{u"de"_s, true}, {u"ja"_s, true}, {u"zh-Hant"_s, true}, {u"zh-Hans"_s, true}, {u"vi"_s, false}};
    for (const auto& c : cases) {
        L10n::setTranslationsFolder(dir.path());
        write(c.language, {translated("common.close", u"x"_s)});
        ASSERT_TRUE(L10n::installLanguage(c.language)) << c.language.toStdString();
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        EXPECT_EQ(lookIn != u"Look in:"_s, c.translated) << c.language.toStdString() << " " << lookIn.toStdString();
    }
    L10n::setTranslationsFolder(dir.path());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Look in:"_s);
    // Traditional and Simplified Chinese are two translations.
    ASSERT_NE(L10n::qtTranslator(u"zh-Hant"_s), nullptr);
    ASSERT_NE(L10n::qtTranslator(u"zh-Hans"_s), nullptr);
    EXPECT_NE(L10n::qtTranslator(u"zh-Hant"_s)->translate("QFileDialog", "Look in:"),
              L10n::qtTranslator(u"zh-Hans"_s)->translate("QFileDialog", "Look in:"));
}

TEST_F(L10nLookup, ACountedTextTakesTheFormItsLanguageUsesForTheCount)
{
    TranslatedMessage russian = translated("scrolling-capture.ovet.frames-left-out", {});
    russian.numerusForms = {u"%n кадр пропущен"_s, u"%n кадра пропущены"_s, u"%n кадров пропущено"_s};
    write(u"ru"_s, {russian});
    const QString rest = u" could not be matched and %1 left out. The image holds what was stitched; scroll more slowly to keep every line."_s;
    const struct {
        int count;
        QString english, russian;
    } cases[] = {
        {1, u"1 frame"_s + rest.arg(u"was"_s), u"1 кадр пропущен"_s},
        {2, u"2 frames"_s + rest.arg(u"were"_s), u"2 кадра пропущены"_s},
        {5, u"5 frames"_s + rest.arg(u"were"_s), u"5 кадров пропущено"_s},
        {21, u"21 frames"_s + rest.arg(u"were"_s), u"21 кадр пропущен"_s},
        {1012, u"1012 frames"_s + rest.arg(u"were"_s), u"1012 кадров пропущено"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::Scrollshot::framesLeftOut(c.count), c.english) << c.count;
    ASSERT_TRUE(L10n::installLanguage(u"ru"_s));
    for (const auto& c : cases)
        EXPECT_EQ(L10n::Scrollshot::framesLeftOut(c.count), c.russian) << c.count;
}

TEST_F(L10nChosenLanguage, AnswersInTheNamedLanguage)
{
    write(u"de"_s, {translated("common.done", u"Fertig"_s)});
    write(u"vi"_s, {translated("common.done", u"Xong"_s)});
    // A file that a path-like identifier would reach outside the naming scheme.
    write(u"de"_s, {translated("common.done", u"Entkommen"_s)}, u"dezavovuru_../escape.qm"_s);
    // Qt would fall back to it for a language without a file of its own; we never do.
    write(u"de"_s, {translated("common.done", u"Ohne Sprache"_s)}, u"dezavovuru.qm"_s);
    const L10n::Entry& done = entryOf("common.done");
    auto inLanguage = [&](const QString& language) { return L10n::string(done.key(), u"Done"_s, language, done.comment()); };

    const struct {
        QString language;
        QString text;
    } cases[] = {
        {u"de"_s, u"Fertig"_s},
        {u"vi"_s, u"Xong"_s},
        {u"de"_s, u"Fertig"_s},
        {u""_s, u"Done"_s},
        {u"fr"_s, u"Done"_s},
        {u"en"_s, u"Done"_s},
        {u"../escape"_s, u"Done"_s},
        {u"de/../vi"_s, u"Done"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inLanguage(c.language), c.text) << c.language.toStdString();

    // With German in force, an unknown or empty identifier answers in German, English in English.
    ASSERT_TRUE(L10n::installLanguage(u"de"_s));
    EXPECT_EQ(inLanguage(u""_s), u"Fertig"_s);
    EXPECT_EQ(inLanguage(u"fr"_s), u"Fertig"_s);
    EXPECT_EQ(inLanguage(u"en"_s), u"Done"_s);
    EXPECT_EQ(inLanguage(u"vi"_s), u"Xong"_s);
    EXPECT_FALSE(L10n::installLanguage(u"fr"_s));
}

TEST(L10nFormat, InsertsEachPlaceholderKind)
{
    using A = L10n::Argument;
    const struct {
        QString format;
        std::vector<A> arguments;
        QString text;
    } cases[] = {
        {u"%@ (%@)"_s, {A(u"Copy"_s), A(u"Ctrl+C"_s)}, u"Copy (Ctrl+C)"_s},
        {u"Ring transparency (%d%%)"_s, {A(40)}, u"Ring transparency (40%)"_s},
        {u"~%d%% smaller file size"_s, {A(35)}, u"~35% smaller file size"_s},
        {u"Original (%d×%d)"_s, {A(3840), A(2160)}, u"Original (3840×2160)"_s},
        {u"%ld items"_s, {A(qint64(1) << 40)}, u"1099511627776 items"_s},
        {u"%lld, %i"_s, {A(1), A(-2)}, u"1, -2"_s},
        {u"%2$@ then %1$@"_s, {A(u"a"_s), A(u"b"_s)}, u"b then a"_s},
        {u"%2$d/%1$@/%2$d"_s, {A(u"x"_s), A(7)}, u"7/x/7"_s},
        {u"100%% done"_s, {}, u"100% done"_s},
        {u"Text with\n\"quotes\""_s, {}, u"Text with\n\"quotes\""_s},
        // Nothing to insert: the placeholder stays as written.
        {u"%@ and %@"_s, {A(u"only"_s)}, u"only and %@"_s},
        {u"%s %5d %0$@ %"_s, {A(1)}, u"%s %5d %0$@ %"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::formatted(c.format, c.arguments), c.text) << c.format.toStdString();

    EXPECT_EQ(L10n::format(u"video-editor.no-such-format"_s, u"Original (%d×%d)"_s, u"c"_s, {1920, 1080}), u"Original (1920×1080)"_s);

    // Integers follow the locale but are never grouped.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(L10n::formatted(u"%d"_s, std::vector<A> {A(3840)}), u"3840"_s);
    QLocale::setDefault(QLocale::c());
}

TEST(L10nFormat, AGroupedCountTakesTheLocalesDigitGrouping)
{
    const QLocale saved;
    const struct {
        QLocale locale;
        qint64 count;
        QString text;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), 1234, u"1.234 uploads"_s},
        {QLocale(QLocale::German, QLocale::Germany), 999, u"999 uploads"_s},
        {QLocale(QLocale::German, QLocale::Germany), 0, u"0 uploads"_s},
        {QLocale(QLocale::German, QLocale::Germany), 1, u"1 upload"_s},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, u"2 uploads"_s},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1234567, u"1,234,567 uploads"_s},
        {QLocale(QLocale::French, QLocale::France), 12000, u"12\u202F000 uploads"_s},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(L10n::PreferencesCloudHistory::uploadsCount(c.count), c.text) << c.locale.name().toStdString();
    }
    // A plain integer beside it stays ungrouped.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(L10n::formatted(u"%d of %d"_s, std::vector<L10n::Argument> {L10n::GroupedCount {4096}, 4096}), u"4.096 of 4096"_s);
    QLocale::setDefault(saved);
}

TEST(L10nFormat, ArgumentKindsFollowThePositions)
{
    const struct {
        QString format;
        std::optional<std::string> kinds;
    } cases[] = {
        {u"No placeholder, 100%%"_s, ""},
        {u"%@ (%@)"_s, "@@"},
        {u"Upload failed (HTTP %d): %@"_s, "d@"},
        {u"%2$@ is %1$ld"_s, "d@"},
        {u"%1$@ twice %1$@"_s, "@"},
        {u"%1$@ then %1$d"_s, std::nullopt},
        {u"only %2$@"_s, std::nullopt},
        {u"%s"_s, std::nullopt},
        {u"trailing %"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::argumentKinds(c.format), c.kinds) << c.format.toStdString();
}

TEST(L10nFormatters, InsertTheirValuesInOrder)
{
    EXPECT_EQ(L10n::Menu::stopRecording(u"01:23"_s), u"Stop Recording (01:23)"_s);
    EXPECT_EQ(L10n::Combine::image(1), u"Image 1"_s);
    EXPECT_EQ(L10n::Common::withShortcut(u"Copy"_s, u"Ctrl+C"_s), u"Copy (Ctrl+C)"_s);
    EXPECT_EQ(L10n::AppIdentity::unexpectedBundleIdentifier(u"missing"_s), u"Expected bundle ID com.vuro.dadevoviza, found missing."_s);
    EXPECT_EQ(L10n::AppIdentity::outsideApplications(u"/home/a/Downloads/dezavovuru"_s),
        u"Install Dezavovuru V with its installer before granting permissions. Current path: /home/a/Downloads/dezavovuru"_s);
}
