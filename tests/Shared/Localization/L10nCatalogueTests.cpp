#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutRecorder.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"

#include "support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The fourteen strings tables and the default one.
const std::set<std::string_view> kTables {"Common", "Combine", "Menubar", "WhatsNew", "Onboarding", "Permissions", "Settings", "Capture",
    "Shortcuts", "Cloud", "QuickAccess", "Recording", "Annotate", "VideoEditor", L10n::defaultTable};

// (context, source, comment) of one message, as lupdate writes it and as the lookup asks for it, and
// whether it is counted (translated with a form per plural class).
using Message = std::tuple<QString, QString, QString, bool>;

// The entries of the catalogue and the texts looked up in place.
std::multiset<Message> catalogueMessages()
{
    std::multiset<Message> messages;
    for (const L10n::Area& area : L10n::areas()) {
        for (const L10n::Entry& e : area.entries) {
            const auto table = L10n::tableName(e.source.key).value_or(L10n::defaultTable);
            messages.insert({str(table), e.key(), e.comment(), e.isCounted()});
        }
    }
    for (const L10n::InPlaceText& t : L10n::inPlaceTexts())
        messages.insert({str(L10n::tableName(t.source.key).value_or(L10n::defaultTable)), t.key(), t.comment(), false});
    return messages;
}

std::multiset<Message> readTs(QFile& file)
{
    std::multiset<Message> messages;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    bool counted = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name"_s)
                context = xml.readElementText();
            else if (xml.name() == u"source"_s)
                source = xml.readElementText();
            else if (xml.name() == u"comment"_s)
                comment = xml.readElementText();
            else if (xml.name() == u"message"_s) {
                source.clear();
                comment.clear();
                counted = xml.attributes().value(u"numerus"_s) == u"yes"_s;
            }
        } else if (xml.isEndElement() && xml.name() == u"message"_s) {
            messages.insert({context, source, comment, counted});
        }
    }
    return messages;
}

} // namespace

TEST(L10nCatalogue, EveryEntryIsWellFormed)
{
    static const QRegularExpression keyForm(u"^[a-z][a-z0-9-]*(\\.[a-z0-9-]+){0,2}\\.[a-zA-Z0-9-]+$"_s);
    std::set<std::string_view> keys, areaNames;
    for (const L10n::Area& area : L10n::areas()) {
        SCOPED_TRACE(std::string(area.name));
        EXPECT_TRUE(areaNames.insert(area.name).second) << "area listed twice";
        EXPECT_FALSE(area.entries.empty());
        // The area's own prefix selects the table it is meant for; a prefix of no pair means the default table.
        EXPECT_EQ(L10n::tableName(area.keyPrefix).value_or(L10n::defaultTable), area.table);
        EXPECT_TRUE(kTables.contains(area.table)) << area.table;
        std::set<std::string_view> members;
        for (const L10n::Entry& e : area.entries) {
            const std::string_view key = e.source.key;
            SCOPED_TRACE(std::string(key));
            EXPECT_TRUE(keys.insert(key).second) << "key used twice";
            EXPECT_TRUE(members.insert(e.member).second) << "member defined twice";
            EXPECT_TRUE(keyForm.match(e.key()).hasMatch());
            EXPECT_TRUE(key.starts_with(area.keyPrefix));
            EXPECT_EQ(L10n::tableName(key).value_or(L10n::defaultTable), area.table);
            EXPECT_EQ(L10n::entry(key), &e);
            EXPECT_FALSE(e.englishDefault.trimmed().isEmpty());
            EXPECT_FALSE(e.comment().trimmed().isEmpty());
            if (e.isCounted()) {
                // Both English forms show the count and take nothing else.
                for (const QStringView form : {e.englishDefault, e.englishPlural}) {
                    EXPECT_TRUE(form.contains(u"%n"_s)) << form.toString().toStdString();
                    EXPECT_EQ(L10n::argumentKinds(form.toString().remove(u"%n"_s)), "") << form.toString().toStdString();
                }
                EXPECT_FALSE(e.isFormatter());
            } else if (e.isFormatter()) {
                EXPECT_EQ(L10n::argumentKinds(e.englishDefault), std::string(e.arguments));
            } else {
                EXPECT_EQ(L10n::text(e), e.englishDefault.toString());
                // A fixed text is shown as it stands: a placeholder in it would reach the user.
                EXPECT_EQ(L10n::argumentKinds(e.englishDefault).value_or(""), "");
            }
        }
    }
}

namespace {

struct Lookup {
    QString where, key, englishDefault, comment;
};

// The lookups by a literal key in the sources outside the catalogue: `L10n::string` and
// `L10n::format`, and the onboarding's own `string` and `format` of the same shape, with the
// English default and the comment written there (a comment left out or empty is empty).
std::vector<Lookup> literalLookups()
{
    static const QRegularExpression call(
        uR"re((?:L10n::|\.)(?:string|format)\(\s*u"((?:[^"\\]|\\.)+)"_s\s*,\s*u"((?:[^"\\]|\\.)*)"_s(?:\s*,\s*(?:u"((?:[^"\\]|\\.)*)"_s|QString\(\)))?)re"_s);
    std::vector<Lookup> found;
    const QString root = QStringLiteral(DZ_SOURCE_DIR "/src/");
    QDirIterator files(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.mid(root.size()).startsWith(u"Shared/Localization/"_s))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
            const QString where = u"%1:%2"_s.arg(path.mid(root.size())).arg(text.left(m.capturedStart()).count(u'\n') + 1);
            found.push_back({where, m.captured(1), m.captured(2), m.captured(3)});
        }
    }
    return found;
}

} // namespace

// A key looked up where a text is shown is a key of the catalogue or a listed text looked up in
// place, with the same English default and comment: a key in neither reaches no translation.
TEST(L10nCatalogue, EveryKeyLookedUpInPlaceIsInTheCatalogue)
{
    const std::vector<Lookup> lookups = literalLookups();
    ASSERT_TRUE(std::ranges::any_of(lookups, [](const Lookup& l) { return l.key == u"Search captures"_s; }));  // the scan finds them
    QStringList problems;
    for (const Lookup& l : lookups) {
        const QByteArray key = l.key.toUtf8();
        if (const L10n::Entry* e = L10n::entry(std::string_view(key.constData(), std::size_t(key.size())))) {
            if (e->englishDefault != l.englishDefault)
                problems << u"%1: %2 says \"%3\", its entry \"%4\""_s.arg(l.where, l.key, l.englishDefault, e->englishDefault.toString());
            else if (!l.comment.isEmpty() && l.comment != e->comment())
                problems << u"%1: %2 with another comment than its entry's"_s.arg(l.where, l.key);
            continue;
        }
        const auto listed = std::ranges::find_if(L10n::inPlaceTexts(), [&](const L10n::InPlaceText& t) { return t.key() == l.key; });
        if (listed == L10n::inPlaceTexts().end())
            problems << u"%1: %2 is in no catalogue"_s.arg(l.where, l.key);
        else if (listed->englishDefault != l.englishDefault || listed->comment() != l.comment)
            problems << u"%1: %2 is listed with another English text or comment"_s.arg(l.where, l.key);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Each listed text is looked up somewhere, under no key of the catalogue.
    for (const L10n::InPlaceText& t : L10n::inPlaceTexts()) {
        EXPECT_EQ(L10n::entry(t.source.key), nullptr) << t.source.key;
        EXPECT_TRUE(std::ranges::any_of(lookups, [&](const Lookup& l) { return l.key == t.key(); })) << t.source.key;
    }
}

TEST(L10nCatalogue, LupdateExtractsEveryEntryInItsTable)
{
    const QString sources = QStringLiteral(DZ_SOURCE_DIR "/src/Shared/Localization");
    ASSERT_TRUE(QFileInfo(sources).isDir()) << sources.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ts = dir.filePath(u"catalogue.ts"_s);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(qtTool(u"lupdate"_s), {u"-silent"_s, u"-locations"_s, u"none"_s, sources, u"-ts"_s, ts});
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto extracted = readTs(file);
    const auto expected = catalogueMessages();
    std::vector<Message> missing, unexpected;
    std::ranges::set_difference(expected, extracted, std::back_inserter(missing));
    std::ranges::set_difference(extracted, expected, std::back_inserter(unexpected));
    for (const auto& [context, source, comment, counted] : missing)
        ADD_FAILURE() << "not extracted" << (counted ? " as counted: " : ": ") << context.toStdString() << " " << source.toStdString()
                      << " (" << comment.toStdString() << ")";
    for (const auto& [context, source, comment, counted] : unexpected)
        ADD_FAILURE() << "extracted but not in the catalogue" << (counted ? " as counted: " : ": ") << context.toStdString() << " "
                      << source.toStdString() << " (" << comment.toStdString() << ")";
}

TEST(L10nCatalogue, AliasesAnswerTheTextOfTheirSource)
{
    namespace A = L10n::PreferencesAdvanced;
    namespace G = L10n::PreferencesGeneral;
    struct Alias {
        const char* name;
        std::function<QString()> alias, source;
    };
    const Alias aliases[] = {
        {"diagnosticsSection", A::diagnosticsSection, G::diagnosticsSection},
        {"diagnosticLoggingTitle", A::diagnosticLoggingTitle, G::diagnosticLoggingTitle},
        {"diagnosticLoggingDescription", A::diagnosticLoggingDescription, G::diagnosticLoggingDescription},
        {"logFilesTitle", A::logFilesTitle, G::logFilesTitle},
        {"logRetentionTitle", A::logRetentionTitle, G::logRetentionTitle},
        {"openFolderButton", A::openFolderButton, G::openFolderButton},
        {"calculating", A::calculating, G::calculating},
        {"noLogs", A::noLogs, G::noLogs},
    };
    bool aliasFirst = true;
    for (const Alias& a : aliases) {
        SCOPED_TRACE(a.name);
        // Either may be read first.
        const QString first = aliasFirst ? a.alias() : a.source();
        const QString second = aliasFirst ? a.source() : a.alias();
        EXPECT_EQ(first, second);
        EXPECT_FALSE(first.isEmpty());
        aliasFirst = !aliasFirst;
    }
    // An alias has no key of its own.
    for (const L10n::Area& area : L10n::areas()) {
        if (area.name != "PreferencesAdvanced")
            continue;
        for (const L10n::Entry& e : area.entries) {
            for (const Alias& a : aliases)
                EXPECT_NE(e.member, a.name) << e.source.key;
        }
    }
}

TEST(L10nCatalogue, FormattersFillTheirPlaceholdersInOrder)
{
    struct Case {
        QString actual, expected;
    };
    const Case cases[] = {
        {L10n::PreferencesAdvanced::importedWithWarnings(3, 12), u"Imported 3 config setting(s) with 12 warning(s)."_s},
        {L10n::PreferencesAdvanced::importFailedWithErrors(10000), u"Config import failed with 10000 error(s)."_s},
        {L10n::PreferencesGeneral::logRetentionDescription(14), u"Keep one diagnostic log file per day for 14 days"_s},
        {L10n::PreferencesHistory::deleteSelectedAlertMessage(2),
            u"Move 2 selected capture item(s) to Trash and remove them from History."_s},
        {L10n::ShortcutValidation::matchesSystemConflict(u"System Capture Area"_s), u"Matches System Capture Area. The system may win."_s},
        // A value holding a placeholder is inserted as it stands.
        {L10n::ShortcutRecorder::usedBy(u"%@ %d"_s), u"Used by %@ %d"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // The two descriptions hold one line feed each.
    EXPECT_EQ(L10n::PreferencesShortcuts::applicationCaptureDescription().count(u'\n'), 1);
    EXPECT_TRUE(L10n::PreferencesShortcuts::applicationRecordingDescription().section(u'\n', 1).startsWith(u"works independently."_s));
}

namespace {

const QString kTranslationScript = QStringLiteral(DZ_SOURCE_DIR "/scripts/update-translations.sh");

struct ScriptRun {
    int exitCode = -1;
    QString output;
};

// Runs scripts/update-translations.sh OUTDIR LANGUAGE with Qt's own tools.
ScriptRun runTranslationScript(const QString& outDir, const QString& language)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LUPDATE"_s, qtTool(u"lupdate"_s));
    environment.insert(u"LCONVERT"_s, qtTool(u"lconvert"_s));
    run.setProcessEnvironment(environment);
    run.start(u"bash"_s, {kTranslationScript, outDir, language});
    if (!run.waitForFinished(180000))
        return {-1, run.errorString()};
    return {run.exitCode(), QString::fromUtf8(run.readAll())};
}

} // namespace

// scripts/update-translations.sh writes one translation source file per strings table, each with
// exactly the catalogue entries of its table.
TEST(L10nCatalogue, TheTranslationScriptWritesOneFilePerTable)
{
    ASSERT_TRUE(QFileInfo(kTranslationScript).isFile()) << kTranslationScript.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const ScriptRun run = runTranslationScript(dir.path(), u"de"_s);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    std::map<QString, std::multiset<Message>> expected;
    for (const Message& m : catalogueMessages())
        expected[std::get<0>(m)].insert(m);
    const QStringList written = QDir(dir.path()).entryList({u"*.ts"_s}, QDir::Files, QDir::Name);
    QStringList expectedFiles;
    for (const auto& [table, messages] : expected)
        expectedFiles << table + u"_de.ts"_s;
    expectedFiles.sort();
    EXPECT_EQ(written, expectedFiles);

    for (const auto& [table, messages] : expected) {
        SCOPED_TRACE(table.toStdString());
        QFile file(dir.filePath(table + u"_de.ts"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(readTs(file), messages);
    }

    // A script argument that is no language identifier names no file.
    EXPECT_NE(runTranslationScript(dir.path(), u"../de"_s).exitCode, 0);
}

// A language written with its script ("zh-Hans") is merged on the next run like any other: its
// translations stay and the texts are brought up to date.
TEST(L10nCatalogue, TheTranslationScriptMergesALanguageWithAScript)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(runTranslationScript(dir.path(), u"zh-Hans"_s).exitCode, 0);
    QFile file(dir.filePath(u"Common_zh-Hans.ts"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray ts = file.readAll();
    file.close();
    const QByteArray unfinished = "<translation type=\"unfinished\"></translation>";
    ASSERT_TRUE(ts.contains(unfinished));
    ts.replace(ts.indexOf(unfinished), unfinished.size(), "<translation>\xe6\x88\xaa\xe5\x9b\xbe</translation>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ts);
    file.close();

    const ScriptRun merge = runTranslationScript(dir.path(), u"zh-Hans"_s);
    EXPECT_EQ(merge.exitCode, 0);
    EXPECT_EQ(merge.output, u""_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray merged = file.readAll();
    EXPECT_TRUE(merged.contains("<translation>\xe6\x88\xaa\xe5\x9b\xbe</translation>"));
    EXPECT_TRUE(merged.contains("language=\"zh_Hans\""));
}
