// The translations the build compiles: every offered language ships one, and each holds every text
// of the catalogue with the English text's placeholders, every form of its counted texts, and
// every text looked up in place.

#include "App/ApplicationRelaunch.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/Network/HTTPResponseParser.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/Update/UpdateFeed.h"
#include "Shared/Localization/L10nCore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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
        {u"fr"_s, {u"Capture"_s, u"Hindi"_s, u"STABLE"_s, u"%n min"_s}},
        {u"es"_s, {u"General"_s, u"Color"_s, u"Manual"_s, u"Hindi"_s, u"BETA"_s, u"%n min"_s}},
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

namespace {

// An error's description as the services build it, and the catalogue text it should come out as.
struct ErrorText {
    std::string_view key;
    QString description;
    QString argument;  // what fills the text's placeholder, empty for a text without one
};

} // namespace

// The error descriptions the services build reach the user in alerts, toasts and status lines, so
// they come out in the language in use. A text keeps the value it first had in a process: the
// checks run in a copy of this program that installs German before it looks any text up.
TEST(ShippedTranslations, ErrorDescriptionsComeOutInTheLanguageInUse)
{
    static constexpr const char* inCopy = "DZ_TRANSLATED_ERRORS_COPY";
    if (!qEnvironmentVariableIsSet(inCopy)) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(inCopy), u"1"_s);
        // The copy runs the one test whatever shard this program runs.
        env.remove(u"GTEST_SHARD_INDEX"_s);
        env.remove(u"GTEST_TOTAL_SHARDS"_s);
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {u"--gtest_filter=ShippedTranslations.ErrorDescriptionsComeOutInTheLanguageInUse"_s});
        ASSERT_TRUE(copy.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(copy.readAll());
        EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
        return;
    }

    L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
    ASSERT_TRUE(L10n::installLanguage(u"de"_s));
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(DZ_TRANSLATIONS_DIR "/dezavovuru_de.qm")));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UserDefaults defaults(dir.filePath(u"defaults.json"_s));
    AppLanguageManager languages({defaults, {u"en"_s}, {}, {}});
    const SandboxFileAccessPlatform fileAccess = completedSandboxFileAccessPlatform({});
    HTTPResponseParser notHTTP;
    notHTTP.feed("SSH-2.0-OpenSSH_9.6\r\n\r\n");
    HTTPResponseParser cutShort;
    cutShort.feed("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
    cutShort.finish();
    using SyncCode = VuroConfigurationSyncError::Code;
    using SessionCode = URLSessionError::Code;

    const ErrorText cases[] = {
        {"preferences-general.language-relaunch-unavailable", languages.relaunchApplication().error().description(), {}},
        {"preferences-general.language-relaunch-not-started",
            ApplicationRelaunch{dir.filePath(u"missing"_s), dir.path(), {}}.startAfterThisProcessEnds().error().description(), {}},
        {"preferences-advanced.config-changed-since-confirmation", VuroConfigurationSyncError{}.description(), {}},
        {"preferences-advanced.config-unwritable", VuroConfigurationSyncError{SyncCode::fileUnwritable, u"disk full"_s}.description(),
            u"disk full"_s},
        {"file-access.folder-does-not-exist", fileAccess.createBookmark(dir.filePath(u"Gone"_s)).error().description(), u"Gone"_s},
        {"file-access.file-does-not-exist", fileAccess.createFileBookmark(dir.filePath(u"gone.toml"_s)).error().description(),
            u"gone.toml"_s},
        {"menu.update-feed-invalid", parseUpdateFeed("<rss><item>").error(), {}},
        {"network.cancelled", URLSessionError{SessionCode::cancelled}.description(), {}},
        {"network.request-failed-with-reason", URLSessionError{SessionCode::transportFailed, 0, u"refused"_s}.description(),
            u"refused"_s},
        {"network.response-not-http", notHTTP.error(), {}},
        {"network.response-incomplete", cutShort.error(), {}},
        {"ocr.keychain-save-failed", OCRKeychainError{OCRKeychainError::Code::saveFailed, 36, std::nullopt}.description(), u"36"_s},
    };
    static const QRegularExpression placeholder(u"%(?:l?d|@)"_s);
    for (const ErrorText& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        const L10n::Entry* entry = L10n::entry(c.key);
        ASSERT_NE(entry, nullptr);
        const std::string table(L10n::tableName(c.key).value_or(L10n::defaultTable));
        const QString translation = german.translate(table.c_str(), entry->source.key, entry->source.comment);
        ASSERT_FALSE(translation.isEmpty());
        // The words around the placeholder are German; what fills it is the service's own detail.
        const QStringList around = translation.split(placeholder);
        EXPECT_TRUE(c.description.startsWith(around.first())) << c.description.toStdString();
        EXPECT_TRUE(c.description.endsWith(around.last())) << c.description.toStdString();
        if (!c.argument.isEmpty())
            EXPECT_EQ(c.description, QString(translation).replace(placeholder, c.argument));
        else if (around.size() == 1)
            EXPECT_EQ(c.description, translation);
    }
}
