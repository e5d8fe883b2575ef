// The translations the build compiles: every offered language ships one, and each holds every text
// of the catalogue with the English text's placeholders, every form of its counted texts, and
// every text looked up in place.

#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/L10nCore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Whether a translation may keep `english` as it stands: it holds only the product's words, names
// of formats, services and files, placeholders, numbers and signs.
bool mayStayAsItIs(const QString& english)
{
    static const QRegularExpression kept(
        u"Dezavovuru V|Dezavovuru|Dadevovizas|Dadevoviza|config\\.toml|PNG|JPEG|WebP|GIF|MP4|MOV|HEVC|H\\.264|OCR|QR|"
        "FPS|AWS|S3|Cloudflare|R2|Google Drive|OK|%(?:\\d+\\$)?(?:l?d|@)|[\\d\\W_]+"_s);
    return QString(english).remove(kept).isEmpty();
}

// Words a language writes as English does.
QStringList sameWordsIn(const QString& language)
{
    static const std::map<QString, QStringList> same {
        {u"de"_s, {u"Format"_s, u"Status"_s, u"Optional"_s, u"Hindi"_s, u"App"_s, u"BETA"_s}},
        {u"fr"_s, {u"Capture"_s, u"Hindi"_s, u"STABLE"_s}},
        {u"es"_s, {u"General"_s, u"Color"_s, u"Manual"_s, u"Hindi"_s, u"BETA"_s}},
        {u"vi"_s, {u"Video"_s}},
    };
    const auto found = same.find(language);
    return found == same.end() ? QStringList() : found->second;
}

// The placeholders of `text` in order of kind, however the translation orders its words.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(u"%(?:\\d+\\$)?(?:l?d|@)|%%|\\{[a-z_]+\\}"_s);
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

} // namespace

TEST(ShippedTranslations, EveryOfferedLanguageShipsAWholeTranslation)
{
    const QStringList shipped = AppLanguageManager::localizationsIn(QStringLiteral(DZ_TRANSLATIONS_DIR));
    for (const AppLanguageOption& option : AppLanguageOption::supported()) {
        SCOPED_TRACE(option.identifier.toStdString());
        ASSERT_TRUE(shipped.contains(option.identifier));
        if (option.identifier == u"en"_s)
            continue;
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(DZ_TRANSLATIONS_DIR "/dezavovuru_") + option.identifier + u".qm"_s));
        for (const L10n::Area& area : L10n::areas()) {
            for (const L10n::Entry& e : area.entries) {
                const std::string table(L10n::tableName(e.source.key).value_or(L10n::defaultTable));
                const QString english = e.englishDefault.toString();
                const QString text = translator.translate(table.c_str(), e.source.key, e.source.comment);
                if (text.isEmpty()) {
                    ADD_FAILURE() << "untranslated: " << e.source.key;
                    continue;
                }
                EXPECT_EQ(placeholders(text), placeholders(english)) << e.source.key;
                EXPECT_EQ(text.count(u'\n'), english.count(u'\n')) << e.source.key;
                if (!mayStayAsItIs(english) && !sameWordsIn(option.identifier).contains(english))
                    EXPECT_NE(text, english) << "left in English: " << e.source.key;
                // A counted text has a form for each plural class of the language, each showing the count.
                for (const int count : e.isCounted() ? std::vector{1, 2, 3, 5, 11, 21, 22, 101} : std::vector<int>())
                    EXPECT_TRUE(translator.translate(table.c_str(), e.source.key, e.source.comment, count).contains(u"%n"_s))
                        << e.source.key << " for " << count;
            }
        }
        // The texts looked up where they are shown, by key.
        for (const L10n::InPlaceText& t : L10n::inPlaceTexts()) {
            const std::string table(L10n::tableName(t.source.key).value_or(L10n::defaultTable));
            const QString english = t.englishDefault.toString();
            const QString text = translator.translate(table.c_str(), t.source.key, t.source.comment);
            if (text.isEmpty()) {
                ADD_FAILURE() << "untranslated: " << t.source.key;
                continue;
            }
            if (!mayStayAsItIs(english) && !sameWordsIn(option.identifier).contains(english))
                EXPECT_NE(text, english) << "left in English: " << t.source.key;
        }
    }
}
