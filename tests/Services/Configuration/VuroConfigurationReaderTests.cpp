#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationPaths.h"
#include "Services/Configuration/VuroConfigurationReader.h"
#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/Configuration/VuroConfigurationSignature.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

VuroConfigurationReader readerOf(const QString& text)
{
    auto document = SimpleTOMLParser::parse(text);
    EXPECT_TRUE(document.has_value()) << text;
    return VuroConfigurationReader{document ? *document : SimpleTOMLDocument{}, {}};
}

QStringList messages(const VuroConfigurationReader& reader)
{
    QStringList texts;
    for (const VuroConfigurationIssue& issue : reader.issues) {
        EXPECT_EQ(issue.severity, VuroConfigurationIssueSeverity::error) << issue.message;
        texts.append(issue.message);
    }
    return texts;
}

const QString sample = uR"(
[capture.dadevoviza]
format = "png"
scale = 2.0
half = 2.5
count = 3
on = true
names = []
mixed = ["a", 1]
words = ["a", "b"]
nested = [["a"]]
huge = 9223372036854775808.0
)"_s;

TEST(VuroConfigurationReaderTests, ReadsEachKindAndNamesTheWrongOnes)
{
    VuroConfigurationReader reader = readerOf(sample);
    const QStringList table{u"capture"_s, u"dadevoviza"_s};
    const auto at = [&](const char* key) { return table + QStringList{QString::fromLatin1(key)}; };

    EXPECT_EQ(reader.string(at("format")), u"png"_s);
    EXPECT_EQ(reader.boolean(at("on")), true);
    EXPECT_EQ(reader.integer(at("count")), 3);
    EXPECT_EQ(reader.integer(at("scale")), 2);             // a whole double
    EXPECT_EQ(reader.number(at("count")), 3.0);            // an integer, converted
    EXPECT_EQ(reader.number(at("half")), 2.5);
    EXPECT_EQ(reader.stringArray(at("names")), QStringList());
    EXPECT_EQ(reader.stringArray(at("words")), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_TRUE(reader.issues.isEmpty());

    EXPECT_EQ(reader.string(at("count")), std::nullopt);
    EXPECT_EQ(reader.boolean(at("format")), std::nullopt);
    EXPECT_EQ(reader.integer(at("half")), std::nullopt);
    EXPECT_EQ(reader.integer(at("huge")), std::nullopt);   // 2^63 is past the integer range
    EXPECT_EQ(reader.number(at("on")), std::nullopt);
    EXPECT_EQ(reader.stringArray(at("mixed")), std::nullopt);
    EXPECT_EQ(reader.stringArray(at("nested")), std::nullopt);
    EXPECT_EQ(reader.string(table), std::nullopt);         // a table
    EXPECT_EQ(reader.string(at("count")), std::nullopt);   // the same wrong key again
    EXPECT_EQ(messages(reader), (QStringList{
                                    u"capture.dadevoviza.count must be a string"_s,
                                    u"capture.dadevoviza.format must be a boolean"_s,
                                    u"capture.dadevoviza.half must be an integer"_s,
                                    u"capture.dadevoviza.huge must be an integer"_s,
                                    u"capture.dadevoviza.on must be a number"_s,
                                    u"capture.dadevoviza.mixed must be an array of strings"_s,
                                    u"capture.dadevoviza.nested must be an array of strings"_s,
                                    u"capture.dadevoviza must be a string"_s,
                                    u"capture.dadevoviza.count must be a string"_s,
                                }));
    // Every issue has its own id.
    EXPECT_NE(reader.issues[0].id, reader.issues[8].id);
    EXPECT_FALSE(reader.issues[0].id.isNull());
}

TEST(VuroConfigurationReaderTests, MissingKeysReadAsNothingWithoutAnIssue)
{
    VuroConfigurationReader reader = readerOf(sample);
    EXPECT_EQ(reader.string({u"general"_s, u"language"_s}), std::nullopt);
    EXPECT_EQ(reader.boolean({u"capture"_s, u"dadevoviza"_s, u"missing"_s}), std::nullopt);
    // A key on the way that holds a value is missing too.
    EXPECT_EQ(reader.integer({u"capture"_s, u"dadevoviza"_s, u"count"_s, u"deeper"_s}), std::nullopt);
    EXPECT_EQ(reader.number({u"nothing"_s}), std::nullopt);
    EXPECT_EQ(reader.stringArray({u"nothing"_s}), std::nullopt);
    EXPECT_TRUE(reader.issues.isEmpty());
}

TEST(VuroConfigurationReaderTests, ErrorsAndWarningsKeepTheirOrder)
{
    VuroConfigurationReader reader;
    reader.warning(u"first"_s);
    reader.error(u"second"_s);
    ASSERT_EQ(reader.issues.size(), 2);
    EXPECT_EQ(reader.issues[0].severity, VuroConfigurationIssueSeverity::warning);
    EXPECT_EQ(reader.issues[0].message, u"first"_s);
    EXPECT_EQ(reader.issues[1].severity, VuroConfigurationIssueSeverity::error);
    EXPECT_EQ(reader.issues[1].message, u"second"_s);
}

TEST(VuroConfigurationResultsTests, CountsErrorsAndWarnings)
{
    VuroConfigurationImportResult result;
    EXPECT_FALSE(result.hasErrors());
    result.issues.append(VuroConfigurationIssue::warning(u"w"_s));
    EXPECT_FALSE(result.hasErrors());
    EXPECT_EQ(result.warningCount(), 1);
    result.issues.append(VuroConfigurationIssue::error(u"e"_s));
    result.issues.append(VuroConfigurationIssue::error(u"f"_s));
    EXPECT_TRUE(result.hasErrors());
    EXPECT_EQ(result.errorCount(), 2);
    EXPECT_EQ(result.warningCount(), 1);
    EXPECT_EQ((VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileChangedSinceConfirmation, {}}).description(),
              u"config.toml changed. Review it and try again."_s);
}

struct PathCase {
    QString path;
    QString collapsed;
};

TEST(VuroConfigurationPathsTests, CollapsesTheHomeByExactText)
{
    const QString home = u"/home/ana"_s;
    const PathCase cases[] = {
        {u"/home/ana"_s, u"~"_s},
        {u"/home/ana/Desktop"_s, u"~/Desktop"_s},
        {u"/home/ana/Desktop/shots/"_s, u"~/Desktop/shots/"_s},
        {u"/home/ana/"_s, u"~/"_s},
        {u"/home/anabel/Desktop"_s, u"/home/anabel/Desktop"_s},
        {u"/home/Ana/Desktop"_s, u"/home/Ana/Desktop"_s},
        {u"/home/ana/../bob"_s, u"~/../bob"_s},
        {u"/tmp"_s, u"/tmp"_s},
        {u"/home"_s, u"/home"_s},
        {u"home/ana/x"_s, u"home/ana/x"_s},
        {u""_s, u""_s},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(VuroConfigurationPaths::collapsingHomePath(c.path, home), c.collapsed) << c.path;
        EXPECT_EQ(VuroConfigurationPaths::collapsingHomePath(c.path, home + u'/'), c.collapsed) << c.path;
        // Collapsing and expanding gives the path back.
        EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(c.collapsed, home), c.path) << c.path;
    }
}

TEST(VuroConfigurationPathsTests, ExpandsOnlyALeadingTilde)
{
    const QString home = u"/home/ana"_s;
    const PathCase cases[] = {
        {u"~/Desktop"_s, u"/home/ana/Desktop"_s},
        {u"~"_s, u"/home/ana"_s},
        {u"~/"_s, u"/home/ana/"_s},
        {u"~bob/Desktop"_s, u"~bob/Desktop"_s},
        {u"~~/x"_s, u"~~/x"_s},
        {u"/tmp/~/x"_s, u"/tmp/~/x"_s},
        {u"Desktop"_s, u"Desktop"_s},
        {u""_s, u""_s},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(c.path, home), c.collapsed) << c.path;
        EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(c.path, home + u"//"_s), c.collapsed) << c.path;
    }
    // The root as home: only the root itself collapses.
    EXPECT_EQ(VuroConfigurationPaths::collapsingHomePath(u"/"_s, u"/"_s), u"~"_s);
    EXPECT_EQ(VuroConfigurationPaths::collapsingHomePath(u"/x"_s, u"/"_s), u"/x"_s);
    EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(u"~"_s, u"/"_s), u"/"_s);
    EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(u"~/x"_s, u"/"_s), u"/x"_s);
    // Without a home nothing changes.
    EXPECT_EQ(VuroConfigurationPaths::collapsingHomePath(u"/home/ana"_s, QString()), u"/home/ana"_s);
    EXPECT_EQ(VuroConfigurationPaths::expandedUserPath(u"~/x"_s, QString()), u"~/x"_s);
}

TEST(VuroConfigurationPathsTests, SuggestsTheFileUnderTheHome)
{
    EXPECT_EQ(VuroConfigurationPaths::suggestedConfigDirectory(u"/home/ana"_s), u"/home/ana/.config/vuro-screenshot"_s);
    EXPECT_EQ(VuroConfigurationPaths::suggestedConfigFile(u"/home/ana/"_s), u"/home/ana/.config/vuro-screenshot/config.toml"_s);
}

TEST(VuroConfigurationPathsTests, TheHomeIsHOMEElseTheAccounts)
{
    // A sandbox or a wrapper that points HOME at another folder keeps the program there, never in
    // the account's home of the user database; only a start without HOME asks the database.
    const passwd* entry = getpwuid(getuid());
    const QString account = entry && entry->pw_dir && entry->pw_dir[0] != '\0' ? QFile::decodeName(entry->pw_dir) : QString();
    const TempHome container;
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", (container.path() + u"//"_s).toLocal8Bit());
    const QString fromHome = VuroConfigurationPaths::userHomeDirectory();
    const QString suggested = VuroConfigurationPaths::suggestedConfigFile(fromHome);
    qputenv("HOME", QByteArray());
    const QString withoutHome = VuroConfigurationPaths::userHomeDirectory();
    qputenv("HOME", saved);
    EXPECT_EQ(fromHome, container.path());
    EXPECT_EQ(suggested, container.path() + u"/.config/vuro-screenshot/config.toml"_s);
    if (!account.isEmpty())
        EXPECT_EQ(withoutHome, account == u"/"_s ? account : QString(account).remove(QRegularExpression(u"/+$"_s)));
}

TEST(VuroConfigurationSignatureTests, IsTheHexSHA256OfTheUTF8Bytes)
{
    EXPECT_EQ(VuroConfigurationSignature::contentSignature(QString()),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(VuroConfigurationSignature::contentSignature(u"abc"_s),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
    // "ä" as its two UTF-8 bytes c3 a4.
    EXPECT_EQ(VuroConfigurationSignature::contentSignature(u"ä"_s),
              QString::fromLatin1(QCryptographicHash::hash("\xc3\xa4", QCryptographicHash::Sha256).toHex()));
    EXPECT_NE(VuroConfigurationSignature::contentSignature(u"a = 1"_s),
              VuroConfigurationSignature::contentSignature(u"a = 1\n"_s));
    EXPECT_EQ(VuroConfigurationSignature::contentSignature(u"x"_s).size(), 64);
}

TEST(VuroConfigurationSignatureTests, MarkingTheSameTextTwiceWritesOnce)
{
    const TempHome home;
    const QString file = home.path() + u"/defaults.json"_s;
    UserDefaults defaults(file);
    EXPECT_EQ(VuroConfigurationSignature::lastAppliedSignature(defaults), std::nullopt);
    QSignalSpy changes(&defaults, &UserDefaults::changed);
    VuroConfigurationSignature::markCurrentFileApplied(u"a = 1\n"_s, defaults);
    VuroConfigurationSignature::markCurrentFileApplied(u"a = 1\n"_s, defaults);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(VuroConfigurationSignature::lastAppliedSignature(defaults),
              VuroConfigurationSignature::contentSignature(u"a = 1\n"_s));
    VuroConfigurationSignature::markCurrentFileApplied(u"a = 2\n"_s, defaults);
    EXPECT_EQ(changes.count(), 2);

    // Stored in the settings file under its key.
    UserDefaults reread(file);
    EXPECT_EQ(reread.string(u"configuration.lastAppliedSignature"_s), VuroConfigurationSignature::contentSignature(u"a = 2\n"_s));
}

} // namespace
