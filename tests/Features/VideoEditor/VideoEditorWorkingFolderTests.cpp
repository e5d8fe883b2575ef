#include "Features/VideoEditor/VideoEditorWorkingFolder.h"

#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool workingWrite(const QString& path, const QByteArray& bytes = "bytes")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList workingNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString workingFolderName() { return u"VideoEditor_"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

} // namespace

// An editor's release takes the working copy (also renamed) and, when nothing else is left, the
// folder; a file the user saved into the folder stays with it.
TEST(VideoEditorWorkingFolder, ReleaseRemovesOnlyTheCopy)
{
    QTemporaryDir temp;
    const QString dropped = temp.filePath(u"Clip.mp4"_s);
    ASSERT_TRUE(workingWrite(dropped));
    for (const bool userSaved : {false, true}) {
        const auto made = makeVideoEditorWorkingCopy(dropped, temp.path());
        ASSERT_TRUE(made.has_value());
        VideoEditorWorkingFolder folder(*made->workingFolder);
        const QString renamed = QDir(*made->workingFolder).filePath(u"Renamed.mp4"_s);
        ASSERT_TRUE(QFile::rename(made->url, renamed));
        if (userSaved)
            ASSERT_TRUE(workingWrite(QDir(*made->workingFolder).filePath(u"Clip_trimmed.mp4"_s)));
        EXPECT_EQ(folder.removeOwnFiles(renamed), !userSaved);
        if (userSaved)
            EXPECT_EQ(workingNames(*made->workingFolder), (QStringList{kVideoEditorWorkingCopyMarker, u"Clip_trimmed.mp4"_s}));
        else
            EXPECT_FALSE(QFileInfo::exists(*made->workingFolder));
    }
}

// The start-up sweep: folders editors of earlier runs left lose their working copy and, when
// nothing else is left, themselves; a file the user saved there, a folder another editor holds,
// and whatever is not a working folder stay.
TEST(VideoEditorWorkingFolder, TheSweepRemovesOnlyWhatEditorsLeft)
{
    QTemporaryDir temp;
    const QString dropped = temp.filePath(u"Clip.mp4"_s);
    ASSERT_TRUE(workingWrite(dropped));
    const auto copy = [&] {
        const auto made = makeVideoEditorWorkingCopy(dropped, temp.path());
        EXPECT_TRUE(made.has_value());
        return made ? *made->workingFolder : QString();
    };
    const QString left = copy();
    const QString renamedInside = copy();
    ASSERT_TRUE(QFile::rename(QDir(renamedInside).filePath(u"Clip.mp4"_s), QDir(renamedInside).filePath(u"Renamed.mp4"_s)));
    const QString withUserFile = copy();
    ASSERT_TRUE(workingWrite(QDir(withUserFile).filePath(u"Clip_trimmed.mp4"_s)));
    const QString held = copy();
    auto holder = std::make_unique<VideoEditorWorkingFolder>(held);
    // Folders of an older version, without a marker: one file is the copy; two are not guessed at.
    const QString olderOne = temp.filePath(workingFolderName());
    ASSERT_TRUE(QDir().mkpath(olderOne) && workingWrite(olderOne + u"/Clip.mp4"_s));
    const QString olderTwo = temp.filePath(workingFolderName());
    ASSERT_TRUE(QDir().mkpath(olderTwo) && workingWrite(olderTwo + u"/Clip.mp4"_s) && workingWrite(olderTwo + u"/Mine.mp4"_s));
    const QString notOurs = temp.filePath(u"VideoEditor_notes"_s);
    ASSERT_TRUE(QDir().mkpath(notOurs) && workingWrite(notOurs + u"/a.txt"_s));
    const QString elsewhere = temp.filePath(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkpath(elsewhere) && workingWrite(elsewhere + u"/Clip.mp4"_s));
    const QString link = temp.filePath(workingFolderName());
    ASSERT_TRUE(QFile::link(elsewhere, link));

    const VideoEditorWorkingFolderSweep sweep = sweepVideoEditorWorkingFolders(temp.path());
    EXPECT_EQ(sweep.removed, 3);
    EXPECT_EQ(sweep.kept, 2);
    EXPECT_EQ(sweep.inUse, 1);
    for (const QString& gone : {left, renamedInside, olderOne})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_EQ(workingNames(withUserFile), (QStringList{kVideoEditorWorkingCopyMarker, u"Clip_trimmed.mp4"_s}));
    EXPECT_EQ(workingNames(held), (QStringList{kVideoEditorWorkingCopyMarker, u"Clip.mp4"_s}));
    EXPECT_EQ(workingNames(olderTwo), (QStringList{u"Clip.mp4"_s, u"Mine.mp4"_s}));
    EXPECT_EQ(workingNames(notOurs), QStringList{u"a.txt"_s});
    EXPECT_EQ(workingNames(elsewhere), QStringList{u"Clip.mp4"_s});
    EXPECT_TRUE(QFileInfo(dropped).isFile());

    // Once its editor has gone, the held folder goes at the next start.
    ASSERT_TRUE(QFileInfo(link).isSymLink());
    QFile::remove(link);
    holder.reset();
    EXPECT_EQ(sweepVideoEditorWorkingFolders(temp.path()).removed, 1);
    EXPECT_FALSE(QFileInfo::exists(held));
}
