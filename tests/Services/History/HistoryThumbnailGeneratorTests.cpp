#include "Services/History/HistoryThumbnailGenerator.h"

#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QUuid kRecord = QUuid::fromString(u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s);
const QString kKey = u"3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s;

} // namespace

TEST(HistoryThumbnailGenerator, AFileBelongsToTheRecordItsNameStartsWith)
{
    EXPECT_EQ(HistoryThumbnailGenerator::recordKey(kRecord), kKey);
    const struct {
        QString name;
        bool belongs;
    } cases[] = {
        {kKey + u"-preview-v2-1772280000000-6.jpg"_s, true},
        {kKey + u".jpg"_s, true},
        {kKey, true},
        {kKey + u"-"_s, true},
        {kKey + u".tmp"_s, true},
        {kKey + u"x.jpg"_s, false},
        {kKey.toLower() + u".jpg"_s, false},
        {kKey + u".jpg.bak"_s, false},
        {kKey.left(35) + u"-x.jpg"_s, false},
        {u"."_s + kKey, false},
        {u".hidden"_s, false},
        {u"notes.txt"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryThumbnailGenerator::belongsToRecord(c.name, {kKey}), c.belongs) << c.name;
}

TEST(HistoryThumbnailGenerator, DeletingARecordsThumbnailsLeavesOtherRecordsAndTheKeptFile)
{
    TempHome home;
    TestLogger log;
    HistoryThumbnailGenerator thumbnails(HistoryThumbnailGenerator::defaultThumbnailsDirectory(home.paths()), log);
    ASSERT_TRUE(QDir(thumbnails.thumbnailsDirectory()).exists()) << "made with the generator";
    const QString other = u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s;  // listed after kKey
    for (const QString& name : {kKey + u"-preview-v2-1-6.jpg"_s, kKey + u"-preview-v2-2-7.jpg"_s, kKey + u".jpg"_s,
                                other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}) {
        QFile f(thumbnails.thumbnailsDirectory() + u"/"_s + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto left = [&] { return QDir(thumbnails.thumbnailsDirectory()).entryList(QDir::Files, QDir::Name); };

    thumbnails.deleteThumbnailFiles(kRecord, thumbnails.thumbnailsDirectory() + u"/./"_s + kKey + u"-preview-v2-2-7.jpg"_s);
    EXPECT_EQ(left(), (QStringList{kKey + u"-preview-v2-2-7.jpg"_s, other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));

    thumbnails.deleteThumbnail(kRecord);
    thumbnails.deleteThumbnail(kRecord);  // nothing left: nothing logged
    EXPECT_EQ(left(), (QStringList{other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(thumbnails.legacyThumbnailURL(kRecord), thumbnails.thumbnailsDirectory() + u"/"_s + kKey + u".jpg"_s);
}
