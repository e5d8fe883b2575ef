#include "Services/History/CaptureHistoryStore.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct CaptureHistoryStoreTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5, 250))};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    UserDefaults defaults{{}};

    std::shared_ptr<DatabasePool> pool()
    {
        auto opened = registry.prepare();
        return opened ? (*opened)->dbPool() : nullptr;
    }
    qint64 rowCount()
    {
        auto p = pool();
        return p->read([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM captureHistoryRecord").getInt64(); })
            .value_or(-1);
    }
    CaptureHistoryRecord record(const QString& name, QDateTime at) const
    {
        return {QUuid::createUuid(), home.path() + u"/"_s + name, name, CaptureHistoryType::dadevoviza, 10, at,
                {}, {}, {}, {}, false};
    }
    static QStringList names(const QList<CaptureHistoryRecord>& records)
    {
        QStringList out;
        for (const auto& r : records)
            out.append(r.fileName);
        return out;
    }
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }
};

} // namespace

TEST_F(CaptureHistoryStoreTest, ImmediateDeliveryHasTheListBeforeConstructionReturns)
{
    const QDateTime t = clock.now();
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) {
        record(u"old.png"_s, t.addSecs(-60)).insert(db);
        record(u"new.png"_s, t).insert(db);
        record(u"middle.png"_s, t.addMSecs(-1)).insert(db);
    }));
    CaptureHistoryStore store(registry, defaults, clock, CaptureHistoryStore::Delivery::immediate);
    EXPECT_EQ(names(store.records()), (QStringList{u"new.png"_s, u"middle.png"_s, u"old.png"_s}));
}

TEST_F(CaptureHistoryStoreTest, QueuedDeliveryFillsOnALaterTurnOfTheEventLoop)
{
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) { record(u"a.png"_s, clock.now()).insert(db); }));
    CaptureHistoryStore store(registry, defaults, clock);
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_TRUE(waitFor([&] { return store.records().size() == 1; }));
}

TEST_F(CaptureHistoryStoreTest, SeesEveryWriteThroughTheSameDatabase)
{
    CaptureHistoryStore store(registry, defaults, clock);
    QSignalSpy changed(&store, &CaptureHistoryStore::recordsChanged);

    // Its own write arrives through the observation, not by touching `records` directly.
    store.add(record(u"own.png"_s, clock.now()));
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_TRUE(waitFor([&] { return names(store.records()) == QStringList{u"own.png"_s}; }));

    // Another part of the process, on another thread.
    auto p = pool();
    std::thread([&] {
        p->write([&](SQLite::Database& db) { record(u"cloud-side.png"_s, clock.now().addSecs(1)).insert(db); });
    }).join();
    EXPECT_TRUE(waitFor([&] { return names(store.records()) == (QStringList{u"cloud-side.png"_s, u"own.png"_s}); }));

    // Emptying the table in one statement is seen too.
    ASSERT_TRUE(p->write([](SQLite::Database& db) { db.exec("DELETE FROM captureHistoryRecord"); }));
    EXPECT_TRUE(waitFor([&] { return store.records().isEmpty(); }));
    EXPECT_GE(changed.count(), 3);
}

TEST_F(CaptureHistoryStoreTest, AddCaptureRecordsTheFile)
{
    CaptureHistoryStore store(registry, defaults, clock, CaptureHistoryStore::Delivery::immediate);
    const QString file = home.writeFile(u"Pictures/clip.mp4"_s, QByteArray(1234, 'v'));
    store.addCapture(file, CaptureHistoryType::video, 12.5, 1280, 720);
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 1; }));
    const CaptureHistoryRecord r = store.records().first();
    EXPECT_FALSE(r.id.isNull());
    EXPECT_EQ(r.filePath, file);
    EXPECT_EQ(r.fileName, u"clip.mp4"_s);
    EXPECT_EQ(r.captureType, CaptureHistoryType::video);
    EXPECT_EQ(r.fileSize, 1234);
    EXPECT_EQ(r.capturedAt, clock.now());
    EXPECT_EQ(r.width, 1280);
    EXPECT_EQ(r.height, 720);
    EXPECT_EQ(r.duration, 12.5);
    EXPECT_EQ(r.thumbnailPath, std::nullopt);
    EXPECT_FALSE(r.isDeleted);

    // A missing file is still recorded, with size 0.
    const QString missing = home.path() + u"/gone.png"_s;
    store.addCapture(missing, CaptureHistoryType::dadevoviza);
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 2; }));
    const auto records = store.records();
    auto found = std::ranges::find(records, missing, &CaptureHistoryRecord::filePath);
    ASSERT_NE(found, records.end());
    EXPECT_EQ(found->fileSize, 0);
    EXPECT_EQ(found->width, std::nullopt);
}

TEST_F(CaptureHistoryStoreTest, HasRecordComparesExactPaths)
{
    CaptureHistoryStore store(registry, defaults, clock);
    const QString file = home.writeFile(u"Shot.png"_s, "png");
    store.addCapture(file, CaptureHistoryType::dadevoviza);
    store.addCapture(file, CaptureHistoryType::dadevoviza);
    EXPECT_EQ(rowCount(), 2);  // the same file twice: two rows
    EXPECT_TRUE(store.hasRecord(file));
    EXPECT_FALSE(store.hasRecord(file.toLower()));
    EXPECT_FALSE(store.hasRecord(file + u"/"_s));
    EXPECT_FALSE(store.hasRecord(u""_s));

    // True while one of the two is left.
    ASSERT_TRUE(pool()->write([](SQLite::Database& db) {
        db.exec("DELETE FROM captureHistoryRecord WHERE rowid = (SELECT MIN(rowid) FROM captureHistoryRecord)");
    }));
    EXPECT_TRUE(store.hasRecord(file));
}

TEST_F(CaptureHistoryStoreTest, TheHistorySwitchDecidesWhetherARowIsWritten)
{
    CaptureHistoryStore store(registry, defaults, clock);
    defaults.set(u"history.enabled"_s, false);
    store.add(record(u"off.png"_s, clock.now()));
    store.addCapture(home.writeFile(u"off2.png"_s, "x"), CaptureHistoryType::dadevoviza);
    EXPECT_EQ(rowCount(), 0);

    defaults.remove(u"history.enabled"_s);
    defaults.set(u"history.enabled"_s, u"false"_s);  // not a Boolean: on
    store.add(record(u"on.png"_s, clock.now()));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(CaptureHistoryStoreTest, UpdateThumbnailPathSetsAndClears)
{
    CaptureHistoryStore store(registry, defaults, clock, CaptureHistoryStore::Delivery::immediate);
    const CaptureHistoryRecord r = record(u"a.png"_s, clock.now());
    store.add(r);
    store.updateThumbnailPath(r.id, u"/thumbs/a.jpg"_s);
    ASSERT_TRUE(waitFor([&] { return !store.records().isEmpty() && store.records().first().thumbnailPath; }));
    EXPECT_EQ(store.records().first().thumbnailPath, u"/thumbs/a.jpg"_s);

    store.updateThumbnailPath(QUuid::createUuid(), u"/thumbs/other.jpg"_s);  // no such row: nothing happens
    store.updateThumbnailPath(r.id, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return !store.records().first().thumbnailPath; }));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(CaptureHistoryStoreTest, AnUnavailableDatabaseGivesDefaultsUntilItCanBeOpened)
{
    const QString folder = home.paths().applicationSupport();
    home.writeFile(u".local/share/Vuro Dezavovuru"_s, "in the way");  // the folder cannot be made
    CaptureHistoryStore store(registry, defaults, clock, CaptureHistoryStore::Delivery::immediate);
    const QString file = home.writeFile(u"a.png"_s, "png");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(store.isDatabaseAvailable());
        EXPECT_FALSE(store.hasRecord(file));
        store.addCapture(file, CaptureHistoryType::dadevoviza);
        store.refreshRecords();
        store.updateThumbnailPath(QUuid::createUuid(), u"/t.jpg"_s);
    }
    EXPECT_TRUE(store.records().isEmpty());

    // Once the database layer's recovery opens it, the store takes it on its next call.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(registry.retryInitialization());
    EXPECT_TRUE(store.isDatabaseAvailable());
    store.addCapture(file, CaptureHistoryType::dadevoviza);
    EXPECT_TRUE(store.hasRecord(file));
    EXPECT_TRUE(waitFor([&] { return store.records().size() == 1; }));
}

TEST_F(CaptureHistoryStoreTest, AnUnreadableRowLeavesTheListAsItWas)
{
    CaptureHistoryStore store(registry, defaults, clock, CaptureHistoryStore::Delivery::immediate);
    store.add(record(u"a.png"_s, clock.now()));
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 1; }));
    auto p = pool();
    ASSERT_TRUE(p->write([&](SQLite::Database& db) {
        record(u"b.png"_s, clock.now()).insert(db);
        db.exec("UPDATE captureHistoryRecord SET captureType = 'screenshot' WHERE fileName = 'b.png'");
    }));
    store.refreshRecords();
    QTest::qWait(50);
    EXPECT_EQ(names(store.records()), QStringList{u"a.png"_s});
}
