#include "Shared/Localization/L10nCore.h"

#include "support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// (context, source, comment) of one message, as lupdate writes it and as the lookup asks for it.
using Message = std::tuple<QString, QString, QString>;

std::multiset<Message> catalogueMessages()
{
    std::multiset<Message> messages;
    for (const L10n::Area& area : L10n::areas()) {
        for (const L10n::Entry& e : area.entries) {
            const auto table = L10n::tableName(e.source.key).value_or(L10n::defaultTable);
            messages.insert({str(table), e.key(), e.comment()});
        }
    }
    return messages;
}

std::multiset<Message> readTs(QFile& file)
{
    std::multiset<Message> messages;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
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
            }
        } else if (xml.isEndElement() && xml.name() == u"message"_s) {
            messages.insert({context, source, comment});
        }
    }
    return messages;
}

} // namespace

TEST(L10nCatalogue, EveryEntryIsWellFormed)
{
    static const QRegularExpression keyForm(u"^[a-z][a-z0-9-]*(\\.[a-z0-9-]+)?\\.[a-zA-Z0-9-]+$"_s);
    std::set<std::string_view> keys, areaNames;
    for (const L10n::Area& area : L10n::areas()) {
        SCOPED_TRACE(std::string(area.name));
        EXPECT_TRUE(areaNames.insert(area.name).second) << "area listed twice";
        EXPECT_FALSE(area.entries.empty());
        // The area's own prefix selects the table it is meant for.
        EXPECT_EQ(L10n::tableName(area.keyPrefix), area.table);
        std::set<std::string_view> members;
        for (const L10n::Entry& e : area.entries) {
            const std::string_view key = e.source.key;
            SCOPED_TRACE(std::string(key));
            EXPECT_TRUE(keys.insert(key).second) << "key used twice";
            EXPECT_TRUE(members.insert(e.member).second) << "member defined twice";
            EXPECT_TRUE(keyForm.match(e.key()).hasMatch());
            EXPECT_TRUE(key.starts_with(area.keyPrefix));
            EXPECT_EQ(L10n::tableName(key), area.table);
            EXPECT_EQ(L10n::entry(key), &e);
            EXPECT_FALSE(e.englishDefault.trimmed().isEmpty());
            EXPECT_FALSE(e.comment().trimmed().isEmpty());
            if (e.isFormatter())
                EXPECT_EQ(L10n::argumentKinds(e.englishDefault), std::string(e.arguments));
            else
                EXPECT_EQ(L10n::text(e), e.englishDefault.toString());
        }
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
    for (const auto& [context, source, comment] : missing)
        ADD_FAILURE() << "not extracted: " << context.toStdString() << " " << source.toStdString() << " (" << comment.toStdString() << ")";
    for (const auto& [context, source, comment] : unexpected)
        ADD_FAILURE() << "extracted but not in the catalogue: " << context.toStdString() << " " << source.toStdString() << " ("
                      << comment.toStdString() << ")";
}
