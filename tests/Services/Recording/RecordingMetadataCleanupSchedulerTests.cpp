#include "Services/Recording/RecordingMetadataCleanupScheduler.h"

#include "Platform/Core/Clock.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readIndexBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime kStart = QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC);

struct CleanupFixture {
    TempHome home;
    RecordingMetadataStore store{{.applicationSupport = home.paths().applicationSupport(), .searchRoots = {home.path()}}};
    ManualClock clock{kStart};
    RecordingMetadataCleanupScheduler scheduler{store, clock};

    RecordingMetadataStoreLocation location() const { return *store.location(RecordingMetadataStoreLayout::unified); }
    std::vector<MetadataIndexEntry> rows() const
    {
        return MetadataIndex::fromJson(readIndexBytes(location().indexURL)).value_or(MetadataIndex{}).entries;
    }
    QString entryFile(const MetadataIndexEntry& entry) const
    {
        return location().entriesURL + u'/' + entry.id.toString(QUuid::WithoutBraces).toUpper() + u".json"_s;
    }
    // A video with a record of two samples (and a stored audio file when asked).
    QString recorded(const QString& relative, bool withAudio = false)
    {
        const QString video = home.writeFile(relative, "movie");
        RecordingMetadata metadata;
        metadata.captureSize = QSizeF(100, 100);
        metadata.samplesPerSecond = 60;
        metadata.mouseSamples = {{0, 0, 0, true}, {1, 1, 1, true}};
        if (withAudio)
            metadata.audioSourceURL = *store.storeAudioSource(home.writeFile(u"tmp/audio.mov"_s, "tracks"));
        EXPECT_TRUE(store.save(metadata, video));
        return video;
    }
    void pass()
    {
        scheduler.performCleanupNow();
        scheduler.waitForCleanups();
    }
};

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// A record whose video is gone is marked at the first pass, kept for a day and deleted, with its
// entry file and stored audio file, at the first pass a full day later.
TEST(RecordingMetadataCleanup, MarksAnOrphanThenDeletesItADayLater)
{
    CleanupFixture f;
    const QString video = f.recorded(u"Videos/Gone.mp4"_s, true);
    const QString kept = f.recorded(u"Videos/Kept.mp4"_s);
    const MetadataIndexEntry gone = f.rows().at(0);
    const QString audio = *f.store.load(video)->audioSourceURL;
    ASSERT_TRUE(QFile::remove(video));

    f.scheduler.start();
    f.scheduler.waitForCleanups();
    ASSERT_EQ(f.rows().size(), 2u);
    EXPECT_EQ(f.rows()[0].staleSince, kStart);
    EXPECT_FALSE(f.rows()[1].staleSince);

    f.clock.advance(86'399'000);
    const QByteArray marked = readIndexBytes(f.location().indexURL);
    f.pass();
    EXPECT_EQ(readIndexBytes(f.location().indexURL), marked);

    f.clock.advance(1000);
    f.pass();
    ASSERT_EQ(f.rows().size(), 1u);
    EXPECT_EQ(f.rows()[0].lastKnownPath, RecordingMetadataStore::normalizedPath(kept));
    EXPECT_FALSE(QFileInfo::exists(f.entryFile(gone)));
    EXPECT_FALSE(QFileInfo::exists(audio));
    EXPECT_TRUE(f.store.load(kept));
}

// Found again before the day is over, at its place or in another folder: fresh, with the path it
// has now. A clock set back keeps a stale record.
TEST(RecordingMetadataCleanup, AVideoFoundAgainMakesItsRecordFresh)
{
    CleanupFixture f;
    const QString back = f.recorded(u"Videos/Back.mp4"_s);
    const QString moved = f.recorded(u"Videos/2026/Moved.mp4"_s);
    const QString early = f.recorded(u"Videos/Early.mp4"_s);
    const QString hidden = f.home.path() + u"/Back.mp4.away"_s;
    ASSERT_TRUE(QFile::rename(back, hidden));
    ASSERT_TRUE(QFile::remove(early));
    f.pass();
    EXPECT_TRUE(f.rows()[0].staleSince);
    EXPECT_TRUE(f.rows()[2].staleSince);

    // Back at its place; the other one moved to a folder elsewhere in the home, same name.
    ASSERT_TRUE(QFile::rename(hidden, back));
    const QString elsewhere = f.home.path() + u"/Desktop/talks/Moved.mp4"_s;
    QDir().mkpath(QFileInfo(elsewhere).absolutePath());
    ASSERT_TRUE(QFile::rename(moved, elsewhere));
    f.clock.set(kStart.addSecs(-3600));
    f.pass();
    const auto rows = f.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].staleSince);
    EXPECT_EQ(rows[0].lastKnownPath, RecordingMetadataStore::normalizedPath(back));
    EXPECT_FALSE(rows[1].staleSince);
    EXPECT_EQ(rows[1].lastKnownPath, RecordingMetadataStore::normalizedPath(elsewhere));
    EXPECT_EQ(rows[2].staleSince, kStart);  // the earlier time of the pass does not delete it
    EXPECT_TRUE(f.store.load(elsewhere));
}

// A row without its entry file goes although its video exists; a store with nothing to change is
// not rewritten.
TEST(RecordingMetadataCleanup, DropsRowsWithoutAnEntryFileAndWritesNothingOtherwise)
{
    CleanupFixture f;
    f.recorded(u"Videos/A.mp4"_s);
    const QString b = f.recorded(u"Videos/B.mp4"_s);
    f.pass();
    const ino_t unchanged = inodeOf(f.location().indexURL);
    f.pass();
    EXPECT_EQ(inodeOf(f.location().indexURL), unchanged);

    ASSERT_TRUE(QFile::remove(f.entryFile(f.rows().at(0))));
    f.pass();
    ASSERT_EQ(f.rows().size(), 1u);
    EXPECT_EQ(f.rows()[0].lastKnownPath, RecordingMetadataStore::normalizedPath(b));
}

TEST(RecordingMetadataCleanupScheduler, StartRunsAPassAndLeavesOneTimerOfHalfAnHour)
{
    CleanupFixture f;
    const QString gone = f.recorded(u"Videos/Gone.mp4"_s);
    ASSERT_TRUE(QFile::remove(gone));
    EXPECT_FALSE(f.scheduler.isStarted());
    f.scheduler.start();
    f.scheduler.start();
    f.scheduler.waitForCleanups();
    EXPECT_TRUE(f.rows().at(0).staleSince);
    ASSERT_TRUE(f.scheduler.timer());
    EXPECT_EQ(f.scheduler.timer()->interval(), 1'800'000);
    EXPECT_TRUE(f.scheduler.timer()->isActive());
    EXPECT_EQ(f.scheduler.findChildren<QTimer*>().size(), 1);
    f.scheduler.stop();
    EXPECT_FALSE(f.scheduler.isStarted());
    EXPECT_TRUE(f.scheduler.findChildren<QTimer*>().isEmpty());
}
