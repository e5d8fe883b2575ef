#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"

#include "Features/VideoEditor/Services/VideoEditorExportPlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

bool journalWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList journalNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(VideoEditorExportJournal, PartialExportNames)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const struct {
        QString name;
        bool partial;
    } cases[] = {
        {u"."_s + uuid + u".mp4"_s, true},
        {u"."_s + uuid.toUpper(), true},
        {u".Clip-export-"_s + uuid + u".mov"_s, true},
        {u".."_s + uuid + u"-export-"_s + uuid + u".mp4"_s, true},
        {QFileInfo(exportTemporaryPath(u"/x/Screen Recording.mp4"_s)).fileName(), true},
        {uuid + u".mp4"_s, false},
        {u".Clip.mp4.backup"_s, false},
        {u".Clip-export-notauuid.mp4"_s, false},
        {u"."_s + uuid + u".mp4.part"_s, false},
        {u"Clip_trimmed.mp4"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isVideoEditorPartialExportName(c.name), c.partial) << c.name.toStdString();
}

// A run killed mid-export leaves its entry and its hidden partial file beside the user's files;
// the next start's sweep removes that partial file and the entry, and nothing else: not the
// user's files, not a listed file that is not a partial export's, not the files of a run that is
// still going.
TEST(VideoEditorExportJournal, TheSweepRemovesWhatAKilledRunLeft)
{
    QTemporaryDir dir;
    const QString journalFolder = dir.filePath(u"journal"_s);
    const QString userFolder = dir.filePath(u"Videos"_s);
    ASSERT_TRUE(QDir().mkpath(userFolder));
    const VideoEditorExportJournal journal(journalFolder);
    const QString original = QDir(userFolder).filePath(u"Clip.mp4"_s);
    const QString killedPartial = exportTemporaryPath(original);
    const QString runningPartial = exportTemporaryPath(QDir(userFolder).filePath(u"Other.mp4"_s));
    const QString backup = QDir(userFolder).filePath(u".Clip.mp4.backup"_s);
    for (const QString& file : {original, backup, runningPartial})
        ASSERT_TRUE(journalWrite(file, "the user's"));

    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            auto entry = journal.begin({killedPartial, backup});
            journalWrite(killedPartial, QByteArray(4096, 'p'));
            if (entry)
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(killedPartial));
    ASSERT_EQ(journalNames(journalFolder).size(), 1);

    const auto running = journal.begin({runningPartial});
    ASSERT_TRUE(running);
    EXPECT_EQ(journal.sweep(), 1);
    EXPECT_EQ(journalNames(userFolder), (QStringList{u".Clip.mp4.backup"_s, QFileInfo(runningPartial).fileName(), u"Clip.mp4"_s}));
    EXPECT_EQ(journalNames(journalFolder).size(), 1) << "the running export's entry stays";

    // A journal holding what is not an entry of ours, or no journal at all, removes nothing.
    ASSERT_TRUE(journalWrite(QDir(journalFolder).filePath(u"garbage.json"_s), "{not json"));
    EXPECT_EQ(journal.sweep(), 0);
    EXPECT_EQ(VideoEditorExportJournal(dir.filePath(u"none"_s)).sweep(), 0);
    EXPECT_EQ(VideoEditorExportJournal(QString()).begin({runningPartial}), nullptr);
}
