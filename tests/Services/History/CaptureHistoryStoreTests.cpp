#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/CaptureHistoryQueueJournal.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Services/History/HistoryThumbnailPathWriter.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/Database/DatabaseValue.h"

#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/Core/Clock.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"

#include "Shared/Localization/Texts/CaptureHistory.h"

#include "support/CountingFileAccess.h"
#include "support/MountedFolder.h"
#include "support/ProcessSignal.h"
#include "support/ReadOnlyDatabaseFolder.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <string>
#include <thread>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

struct CaptureHistoryStoreTest : testing::Test {
    TempHome home;
    ManualClock clock {QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5, 250))};
    DatabaseRegistry registry {home.paths().applicationSupport(), clock};
    UserDefaults defaults {{}};
    CrashSentinel sentinel {defaults};
    DiagnosticLogger logger {home.paths().logs(), defaults, clock, sentinel};

    // Every log line written so far, without the time and call-site prefix.
    QStringList logEntries()
    {
        logger.flush();
        QStringList out;
        const QDir dir(home.paths().logs());
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                // [time][LVL][CATEGORY][file:line:function()] message {context}
                const auto parts = line.split(u"] "_s);
                if (line.startsWith(u'[') && parts.size() >= 2)
                    out.append(line.section(u']', 1, 2) + u"] "_s + line.section(u"] "_s, 1));
            }
        }
        return out;
    }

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
        return {QUuid::createUuid(), home.path() + u"/"_s + name, name, CaptureHistoryType::dadevoviza, 10, at, {}, {}, {}, {}, false};
    }
    static QStringList names(const QList<CaptureHistoryRecord>& records)
    {
        QStringList out;
        for (const auto& r : records)
            out.append(r.fileName);
        return out;
    }
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    NotificationCenter center;
    HistoryThumbnailGenerator thumbnails {home.path() + u"/HistoryThumbnails"_s, logger};
    CountingFileAccess fileAccess;
    // A store whose file changes reach the test's notification centre and thumbnail folder.
    std::unique_ptr<CaptureHistoryStore> storeWithFileChanges(
        CaptureHistoryStore::Delivery delivery = CaptureHistoryStore::Delivery::immediate)
    {
        return std::make_unique<CaptureHistoryStore>(registry, defaults, clock, logger,
            CaptureHistoryStore::FileChanges {.notifications = &center,
                .deleteThumbnail = [this](const QUuid& id) { thumbnails.deleteThumbnail(id); },
                .fileAccess = &fileAccess},
            delivery);
    }
    // A store whose warnings for the user are collected in `warnings`.
    QStringList warnings;
    std::unique_ptr<CaptureHistoryStore> storeWithWarnings()
    {
        return std::make_unique<CaptureHistoryStore>(registry, defaults, clock, logger,
            CaptureHistoryStore::FileChanges {.showWarning = [this](const QString& message) { warnings.append(message); }},
            CaptureHistoryStore::Delivery::immediate);
    }
    // The file names of the table's rows in the order they were inserted.
    QStringList insertedNames()
    {
        return pool()
            ->read([](SQLite::Database& db) {
                QStringList out;
                SQLite::Statement q(db, "SELECT fileName FROM captureHistoryRecord ORDER BY rowid");
                while (q.executeStep())
                    out.append(QString::fromStdString(q.getColumn(0).getString()));
                return out;
            })
            .value_or(QStringList {u"(unreadable)"_s});
    }
    qsizetype logCount(const QString& prefix)
    {
        const QStringList log = logEntries();
        return std::ranges::count_if(log, [&](const QString& l) { return l.startsWith(prefix); });
    }
    // A thumbnail file of the record, named as the cache names it.
    QString thumbnailFile(const QUuid& id, const QString& suffix)
    {
        const QString path = thumbnails.thumbnailsDirectory() + u"/"_s + HistoryThumbnailGenerator::recordKey(id) + suffix;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
        return path;
    }
    QString journalPath() const { return CaptureHistoryQueueJournal(registry.databaseDirectory()).path(); }
    void makeDataFolderReadOnly(MountedFolder& mount) { makeDatabaseFolderReadOnly(registry.databaseDirectory(), clock, mount); }
    std::optional<CaptureHistoryRecord> row(const QUuid& id)
    {
        return pool()
            ->read([&](SQLite::Database& db) -> std::optional<CaptureHistoryRecord> {
                SQLite::Statement q(db, "SELECT * FROM captureHistoryRecord WHERE id = ?");
                DatabaseValue::bind(q, 1, id);
                const DatabaseRow r(q);
                return q.executeStep() ? std::optional(CaptureHistoryRecord::fromRow(r)) : std::nullopt;
            })
            .value_or(std::nullopt);
    }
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
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    EXPECT_EQ(names(store.records()), (QStringList {u"new.png"_s, u"middle.png"_s, u"old.png"_s}));
}

TEST_F(CaptureHistoryStoreTest, QueuedDeliveryFillsOnALaterTurnOfTheEventLoop)
{
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) { record(u"a.png"_s, clock.now()).insert(db); }));
    CaptureHistoryStore store(registry, defaults, clock, logger);
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_TRUE(waitFor([&] { return store.records().size() == 1; }));
}

TEST_F(CaptureHistoryStoreTest, SeesEveryWriteThroughTheSameDatabase)
{
    CaptureHistoryStore store(registry, defaults, clock, logger);
    QSignalSpy changed(&store, &CaptureHistoryStore::recordsChanged);

    // Its own write arrives through the observation, not by touching `records` directly.
    store.add(record(u"own.png"_s, clock.now()));
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_TRUE(waitFor([&] { return names(store.records()) == QStringList {u"own.png"_s}; }));

    // Another part of the process, on another thread.
    auto p = pool();
    std::thread([&] { p->write([&](SQLite::Database& db) { record(u"cloud-side.png"_s, clock.now().addSecs(1)).insert(db); }); }).join();
    EXPECT_TRUE(waitFor([&] { return names(store.records()) == (QStringList {u"cloud-side.png"_s, u"own.png"_s}); }));

    // Emptying the table in one statement is seen too.
    ASSERT_TRUE(p->write([](SQLite::Database& db) { db.exec("DELETE FROM captureHistoryRecord"); }));
    EXPECT_TRUE(waitFor([&] { return store.records().isEmpty(); }));
    EXPECT_GE(changed.count(), 3);
}

TEST_F(CaptureHistoryStoreTest, AddCaptureRecordsTheFile)
{
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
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
    EXPECT_TRUE(logEntries().contains(u"[INF][HISTORY] Capture history record added {fileName=clip.mp4, fileSize=1234, type=video}"_s));

    // A missing file is still recorded, with size 0.
    const QString missing = home.path() + u"/gone.png"_s;
    store.addCapture(missing, CaptureHistoryType::dadevoviza);
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 2; }));
    const auto records = store.records();
    auto found = std::ranges::find(records, missing, &CaptureHistoryRecord::filePath);
    ASSERT_NE(found, records.end());
    EXPECT_EQ(found->fileSize, 0);
    EXPECT_EQ(found->width, std::nullopt);
    const QStringList log = logEntries();
    EXPECT_TRUE(log.contains(u"[ERR][HISTORY] Capture history file attributes unavailable: No such file or directory "
                             u"{code=2, domain=generic, fileName=gone.png, type=dadevoviza}"_s))
        << log.join(u'\n');
}

TEST_F(CaptureHistoryStoreTest, HasRecordComparesExactPaths)
{
    CaptureHistoryStore store(registry, defaults, clock, logger);
    const QString file = home.writeFile(u"Shot.png"_s, "png");
    store.addCapture(file, CaptureHistoryType::dadevoviza);
    store.addCapture(file, CaptureHistoryType::dadevoviza);
    store.finishQueuedWrites();
    EXPECT_EQ(rowCount(), 2); // the same file twice: two rows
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
    CaptureHistoryStore store(registry, defaults, clock, logger);
    defaults.set(u"history.enabled"_s, false);
    store.add(record(u"off.png"_s, clock.now()));
    store.addCapture(home.writeFile(u"off2.png"_s, "x"), CaptureHistoryType::dadevoviza);
    EXPECT_EQ(store.finishQueuedWrites(), 0);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(
        logEntries().contains(u"[DBG][HISTORY] Capture history add skipped; history disabled {fileName=off.png, type=dadevoviza}"_s));

    defaults.remove(u"history.enabled"_s);
    defaults.set(u"history.enabled"_s, u"false"_s); // not a Boolean: on
    store.add(record(u"on.png"_s, clock.now()));
    store.finishQueuedWrites();
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(CaptureHistoryStoreTest, UpdateThumbnailPathSetsAndClears)
{
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    const CaptureHistoryRecord r = record(u"a.png"_s, clock.now());
    store.add(r);
    store.updateThumbnailPath(r.id, u"/thumbs/a.jpg"_s);
    ASSERT_TRUE(waitFor([&] { return !store.records().isEmpty() && store.records().first().thumbnailPath; }));
    EXPECT_EQ(store.records().first().thumbnailPath, u"/thumbs/a.jpg"_s);

    const qsizetype before = logEntries().size();
    store.updateThumbnailPath(QUuid::createUuid(), u"/thumbs/other.jpg"_s); // no such row: nothing happens
    EXPECT_EQ(logEntries().size(), before);
    store.updateThumbnailPath(r.id, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return !store.records().first().thumbnailPath; }));
    EXPECT_EQ(rowCount(), 1);
}

// Commits come faster than the table is read: the reads they queue may be shared, but the list
// published last holds the last commit.
TEST_F(CaptureHistoryStoreTest, ABurstOfCommitsEndsWithTheListOfTheLastOne)
{
    CaptureHistoryStore store(registry, defaults, clock, logger);
    QList<CaptureHistoryRecord> added;
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) {
        for (int i = 0; i < 40; ++i) {
            added.append(record(u"shot-%1.png"_s.arg(i), clock.now().addSecs(-i)));
            added.back().insert(db);
        }
    }));
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 40; }));
    for (const CaptureHistoryRecord& r : std::as_const(added))
        store.updateThumbnailPath(r.id, u"/thumbs/"_s + r.fileName);
    const auto allHavePaths = [&] {
        const QList<CaptureHistoryRecord> listed = store.records();
        return std::all_of(
            listed.begin(), listed.end(), [](const CaptureHistoryRecord& r) { return r.thumbnailPath == u"/thumbs/"_s + r.fileName; });
    };
    EXPECT_TRUE(waitFor(allHavePaths));
    // Nothing later brings an older list back.
    QTest::qWait(100);
    EXPECT_TRUE(allHavePaths());
}

// A store destroyed right after a commit, with its read still queued, publishes nothing later.
TEST_F(CaptureHistoryStoreTest, AStoreGoneWithAReadQueuedLeavesNothingBehind)
{
    int published = 0;
    for (int i = 0; i < 20; ++i) {
        auto store = std::make_unique<CaptureHistoryStore>(registry, defaults, clock, logger);
        QObject::connect(store.get(), &CaptureHistoryStore::recordsChanged, [&] { ++published; });
        store->add(record(u"gone-%1.png"_s.arg(i), clock.now()));
        store.reset();
    }
    QTest::qWait(50);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(rowCount(), 20);
}

TEST_F(CaptureHistoryStoreTest, AnUnavailableDatabaseGivesDefaultsUntilItCanBeOpened)
{
    const QString folder = home.paths().applicationSupport();
    home.writeFile(u".local/share/Vuro Dezavovuru"_s, "in the way"); // the folder cannot be made
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    const QString file = home.writeFile(u"a.png"_s, "png");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(store.isDatabaseAvailable());
        EXPECT_FALSE(store.hasRecord(file));
        store.addCapture(file, CaptureHistoryType::dadevoviza);
        store.refreshRecords();
        store.updateThumbnailPath(QUuid::createUuid(), u"/t.jpg"_s);
    }
    EXPECT_TRUE(store.records().isEmpty());
    {
        const QStringList log = logEntries();
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log[0].startsWith(u"[ERR][HISTORY] Capture history database unavailable: Could not create database directory at "_s))
            << log[0];
        EXPECT_TRUE(log[0].contains(u"domain=DatabaseInitializationError"_s)) << log[0];
        const QString skipped = u"[WRN][HISTORY] Capture history operation skipped; database unavailable {operation=%1}"_s;
        for (const QString& label : {u"start observation"_s, u"check database availability"_s, u"check capture history record existence"_s,
                 u"add capture history record"_s, u"refresh capture history records"_s, u"update capture history thumbnail path"_s})
            EXPECT_GE(log.count(skipped.arg(label)), label == u"start observation"_s ? 1 : 2) << label;
    }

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
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    store.add(record(u"a.png"_s, clock.now()));
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 1; }));
    auto p = pool();
    ASSERT_TRUE(p->write([&](SQLite::Database& db) {
        record(u"b.png"_s, clock.now()).insert(db);
        db.exec("UPDATE captureHistoryRecord SET captureType = 'screenshot' WHERE fileName = 'b.png'");
    }));
    store.refreshRecords();
    QTest::qWait(50);
    EXPECT_EQ(names(store.records()), QStringList {u"a.png"_s});
    const QStringList log = logEntries();
    EXPECT_TRUE(std::ranges::any_of(log, [](const QString& l) {
        return l.startsWith(u"[ERR][HISTORY] Capture history refresh failed: Cannot decode column captureType"_s);
    })) << log.join(u'\n');
    EXPECT_TRUE(std::ranges::any_of(
        log, [](const QString& l) { return l.startsWith(u"[ERR][HISTORY] Capture history database observation failed: "_s); }));
}

TEST_F(CaptureHistoryStoreTest, AfterAResetNewRecordsGoToTheFreshDatabase)
{
    for (const bool brokenAtStart : {false, true}) {
        SCOPED_TRACE(brokenAtStart ? "store failed on a broken database" : "store used the database");
        TempHome caseHome;
        DatabaseRegistry caseRegistry {caseHome.paths().applicationSupport(), clock};
        const QString caseFolder = caseHome.paths().applicationSupport();
        const QString dbFile = caseFolder + u"/didorazozavoru.db"_s;
        if (brokenAtStart)
            caseHome.writeFile(u".local/share/Vuro Dezavovuru/didorazozavoru.db"_s, QByteArray(4096, 'x'));

        CaptureHistoryStore store(caseRegistry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
        const QString before = caseHome.writeFile(u"before.png"_s, "png");
        store.addCapture(before, CaptureHistoryType::dadevoviza);
        EXPECT_EQ(store.hasRecord(before), !brokenAtStart);
        if (!brokenAtStart) {
            ASSERT_TRUE(waitFor([&] { return store.records().size() == 1; }));
        }

        auto archive = caseRegistry.resetDatabaseFiles();
        ASSERT_TRUE(archive) << archive.error().description().toStdString();
        ASSERT_TRUE(caseRegistry.retryInitialization());

        const QString after = caseHome.writeFile(u"after.png"_s, "png");
        store.addCapture(after, CaptureHistoryType::dadevoviza);
        EXPECT_TRUE(store.hasRecord(after));
        EXPECT_FALSE(store.hasRecord(before));
        EXPECT_TRUE(waitFor([&] { return names(store.records()) == QStringList {u"after.png"_s}; }))
            << names(store.records()).join(u", "_s).toStdString();

        // The row is in the file now at the database's place; the old row stayed in the archive.
        SQLite::Database fresh(dbFile.toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(fresh.execAndGet("SELECT fileName FROM captureHistoryRecord").getString(), "after.png");
        EXPECT_EQ(fresh.execAndGet("SELECT COUNT(*) FROM captureHistoryRecord").getInt(), 1);
        if (!brokenAtStart) {
            SQLite::Database archived(
                (caseFolder + u"/DatabaseRecovery-20250307-143005/didorazozavoru.db"_s).toStdString(), SQLite::OPEN_READONLY);
            EXPECT_EQ(archived.execAndGet("SELECT fileName FROM captureHistoryRecord").getString(), "before.png");
        }
    }
}

TEST_F(CaptureHistoryStoreTest, DatabaseFailuresLogSQLiteResultCodes)
{
    // A file that is not a database: SQLITE_NOTADB.
    {
        TempHome caseHome;
        DatabaseRegistry caseRegistry {caseHome.paths().applicationSupport(), clock};
        caseHome.writeFile(u".local/share/Vuro Dezavovuru/didorazozavoru.db"_s, QByteArray(4096, 'x'));
        CaptureHistoryStore store(caseRegistry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    }
    // A taken id: the extended code SQLITE_CONSTRAINT_PRIMARYKEY, not just SQLITE_CONSTRAINT (19).
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    const CaptureHistoryRecord r = record(u"twice.png"_s, clock.now());
    store.add(r);
    store.add(r);
    EXPECT_EQ(store.finishQueuedWrites(), 0); // the refused row is not kept for a retry

    const QStringList log = logEntries();
    const struct {
        QString prefix;
        QString details;
    } cases[] = {
        {u"[ERR][HISTORY] Capture history database unavailable: Could not open or migrate database at "_s,
            u"{code=26, domain=DatabaseInitializationError}"_s},
        {u"[ERR][HISTORY] Capture history record add failed: SQLite error 19: "_s,
            u"{code=1555, domain=DatabaseError, fileName=twice.png, type=dadevoviza}"_s},
    };
    for (const auto& c : cases) {
        const auto line = std::ranges::find_if(log, [&](const QString& l) { return l.startsWith(c.prefix); });
        ASSERT_NE(line, log.end()) << c.prefix.toStdString() << "\n" << log.join(u'\n').toStdString();
        EXPECT_TRUE(line->endsWith(c.details)) << line->toStdString();
    }
}

TEST_F(CaptureHistoryStoreTest, RemoveByFilePathDeletesExactlyThatFilesRowsAndThumbnails)
{
    CaptureHistoryStore store(registry, defaults, clock, logger);
    const QString file = home.writeFile(u"Shot.png"_s, "png");
    const QString other = home.writeFile(u"Other.png"_s, "png");
    CaptureHistoryRecord first = record(u"Shot.png"_s, clock.now());
    first.thumbnailPath = home.writeFile(u"thumb-1.jpg"_s, "jpg");
    CaptureHistoryRecord second = record(u"Shot.png"_s, clock.now());
    second.thumbnailPath = home.path() + u"/gone.jpg"_s; // already missing: not an error
    CaptureHistoryRecord kept = record(u"Other.png"_s, clock.now());
    kept.thumbnailPath = home.writeFile(u"thumb-2.jpg"_s, "jpg");
    for (const CaptureHistoryRecord& r : {first, second, kept})
        store.add(r);
    store.finishQueuedWrites();
    ASSERT_EQ(rowCount(), 3);

    store.removeByFilePath(file);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_FALSE(store.hasRecord(file));
    EXPECT_TRUE(store.hasRecord(other));
    EXPECT_FALSE(QFile::exists(*first.thumbnailPath));
    EXPECT_TRUE(QFile::exists(*kept.thumbnailPath));
    EXPECT_TRUE(QFile::exists(file)) << "the capture file itself is the caller's";
    EXPECT_TRUE(logEntries().contains(u"[INF][HISTORY] Capture history record removed by file path {fileName=Shot.png, recordCount=2}"_s));

    const qsizetype before = logEntries().size();
    store.removeByFilePath(file); // nothing left: nothing logged
    EXPECT_EQ(logEntries().size(), before);
}

TEST_F(CaptureHistoryStoreTest, MarkFileChangedTakesTheNewSizeDropsTheThumbnailsAndTellsObservers)
{
    auto store = storeWithFileChanges();
    const QString file = home.writeFile(u"Shot.png"_s, QByteArray(10, 'a'));
    CaptureHistoryRecord first = record(u"Shot.png"_s, clock.now());
    first.thumbnailPath = thumbnailFile(first.id, u"-preview-v2-1-10.jpg"_s);
    CaptureHistoryRecord second = record(u"Shot.png"_s, clock.now().addSecs(-5));
    const QString legacy = thumbnailFile(second.id, u".jpg"_s);
    CaptureHistoryRecord other = record(u"Other.png"_s, clock.now());
    other.thumbnailPath = thumbnailFile(other.id, u"-preview-v2-1-10.jpg"_s);
    for (const CaptureHistoryRecord& r : {first, second, other})
        store->add(r);

    QList<Notification> posted;
    center.addObserver(u"captureHistoryFileDidChange"_s, [&](const Notification& n) { posted.append(n); });
    home.writeFile(u"Shot.png"_s, QByteArray(321, 'b')); // the editor rewrote it

    const QList<QUuid> changed = store->markFileChanged(file);
    EXPECT_EQ(QSet<QUuid>(changed.begin(), changed.end()), (QSet<QUuid> {first.id, second.id}));
    for (const QUuid& id : {first.id, second.id}) {
        EXPECT_EQ(row(id)->fileSize, 321);
        EXPECT_EQ(row(id)->thumbnailPath, std::nullopt);
    }
    EXPECT_FALSE(QFile::exists(*first.thumbnailPath));
    EXPECT_FALSE(QFile::exists(legacy));
    EXPECT_EQ(row(other.id)->fileSize, 10);
    EXPECT_TRUE(QFile::exists(*other.thumbnailPath));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].sender, store.get());
    EXPECT_EQ(posted[0].userInfo.value(u"filePath"_s).toString(), file);
    EXPECT_EQ(posted[0].userInfo.value(u"recordIDs"_s).value<QList<QUuid>>(), changed);
    EXPECT_TRUE(logEntries().contains(
        u"[INF][HISTORY] Capture history records marked stale after file change {fileName=Shot.png, recordCount=2}"_s));

    // A file history does not know: nothing changes, nothing is posted.
    const QString unknown = home.writeFile(u"Unknown.png"_s, "x");
    EXPECT_TRUE(store->markFileChanged(unknown).isEmpty());
    EXPECT_EQ(posted.size(), 1);

    // A file that cannot be read any more: size 0, the failure logged once.
    ASSERT_TRUE(QFile::remove(file));
    const int accessBefore = fileAccess.begun;
    EXPECT_EQ(store->markFileChanged(file).size(), 2);
    EXPECT_EQ(row(first.id)->fileSize, 0);
    EXPECT_EQ(fileAccess.begun, accessBefore + 1);
    EXPECT_EQ(fileAccess.stopped, fileAccess.begun);
    EXPECT_EQ(logEntries().count(u"[ERR][HISTORY] Capture history current file size failed: No such file or directory "
                                 u"{code=2, domain=generic, fileName=Shot.png}"_s),
        1);
}

TEST_F(CaptureHistoryStoreTest, UpdateFilePathPointsEveryRecordOfTheOldPathAtTheNewOne)
{
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    const CaptureHistoryRecord a = record(u"Captures/2026/shot.png"_s, clock.now());
    const CaptureHistoryRecord b = record(u"Captures/2026/shot.png"_s, clock.now());
    const CaptureHistoryRecord c = record(u"Captures/2026/other.png"_s, clock.now());
    for (const CaptureHistoryRecord& r : {a, b, c})
        store.add(r);
    const QString to = home.path() + u"/Exports/2026/moved.png"_s;

    EXPECT_EQ(store.updateFilePath(a.filePath, to), 2);
    for (const QUuid& id : {a.id, b.id}) {
        EXPECT_EQ(row(id)->filePath, to);
        EXPECT_EQ(row(id)->fileName, u"moved.png"_s);
    }
    EXPECT_EQ(row(c.id)->filePath, c.filePath);
    EXPECT_FALSE(store.hasRecord(a.filePath));
    EXPECT_TRUE(logEntries().contains(u"[INF][HISTORY] Capture history file paths updated after move "
                                      u"{newFileName=moved.png, oldFileName=shot.png, recordCount=2}"_s));

    const qsizetype before = logEntries().size();
    EXPECT_EQ(store.updateFilePath(a.filePath, to), 0); // nothing left at the old path
    EXPECT_EQ(logEntries().size(), before);
}

TEST_F(CaptureHistoryStoreTest, RemoveDeletesTheRowsAndTheirThumbnailsOrNothing)
{
    CaptureHistoryStore store(registry, defaults, clock, logger); // queued: the refresh publishes
    CaptureHistoryRecord a = record(u"a.png"_s, clock.now());
    a.thumbnailPath = home.writeFile(u"thumbs/a.jpg"_s, "jpg");
    CaptureHistoryRecord b = record(u"b.png"_s, clock.now().addSecs(-1));
    CaptureHistoryRecord stuck = record(u"stuck.png"_s, clock.now().addSecs(-2));
    stuck.thumbnailPath = home.writeFile(u"thumbs/stuck.jpg"_s, "jpg");
    for (const CaptureHistoryRecord& r : {a, b, stuck})
        store.add(r);
    ASSERT_TRUE(pool()->write([](SQLite::Database& db) {
        db.exec("CREATE TRIGGER keep_stuck BEFORE DELETE ON captureHistoryRecord WHEN old.fileName = 'stuck.png' "
                "BEGIN SELECT RAISE(ABORT, 'kept by the test'); END");
    }));
    ASSERT_TRUE(waitFor([&] { return store.records().size() == 3; }));
    store.finishQueuedWrites(); // the writer logs each added row after the rows are in the table

    const qsizetype quiet = logEntries().size();
    store.remove({});
    store.remove({QUuid::createUuid()}); // no such row: nothing refreshed or logged
    EXPECT_EQ(logEntries().size(), quiet);

    // One deletion fails: no row goes and no thumbnail is deleted.
    store.remove({a.id, stuck.id, a.id});
    EXPECT_EQ(rowCount(), 3);
    EXPECT_TRUE(QFile::exists(*a.thumbnailPath));
    const QStringList log = logEntries();
    EXPECT_TRUE(std::ranges::any_of(log, [](const QString& l) {
        return l.startsWith(u"[ERR][HISTORY] Capture history records remove failed: "_s) && l.contains(u"requestedCount=2"_s);
    })) << log.join(u'\n');

    store.remove({a.id, b.id, a.id});
    EXPECT_EQ(names(store.records()), QStringList {u"stuck.png"_s}) << "published on the calling thread";
    EXPECT_FALSE(QFile::exists(*a.thumbnailPath));
    EXPECT_TRUE(QFile::exists(*stuck.thumbnailPath));
    EXPECT_TRUE(logEntries().contains(u"[INF][HISTORY] Capture history records removed {recordCount=2}"_s));
}

TEST_F(CaptureHistoryStoreTest, RetentionRemovesRowsPastTheLimits)
{
    const QDateTime now = clock.now();
    const struct {
        const char* name;
        std::function<void(CaptureHistoryStore&)> run;
        QStringList left;
        QString logged; // empty: nothing logged
    } cases[] = {
        {"one day keeps the row at the cut-off", [](CaptureHistoryStore& s) { s.removeOlderThan(1); }, {u"new"_s, u"day"_s},
            u"[INF][HISTORY] Capture history age retention removed records {days=1, recordCount=2}"_s},
        {"no age limit", [](CaptureHistoryStore& s) { s.removeOlderThan(0); }, {u"new"_s, u"day"_s, u"older"_s, u"oldest"_s}, {}},
        {"negative age", [](CaptureHistoryStore& s) { s.removeOlderThan(-3); }, {u"new"_s, u"day"_s, u"older"_s, u"oldest"_s}, {}},
        {"a limit beyond every date", [](CaptureHistoryStore& s) { s.removeOlderThan(std::numeric_limits<int>::max()); },
            {u"new"_s, u"day"_s, u"older"_s, u"oldest"_s}, {}},
        {"two records at most", [](CaptureHistoryStore& s) { s.trimToMaxCount(2); }, {u"new"_s, u"day"_s},
            u"[INF][HISTORY] Capture history count retention trimmed records {maxCount=2, recordCount=2}"_s},
        {"as many as there are", [](CaptureHistoryStore& s) { s.trimToMaxCount(4); }, {u"new"_s, u"day"_s, u"older"_s, u"oldest"_s}, {}},
        {"no count limit", [](CaptureHistoryStore& s) { s.trimToMaxCount(0); }, {u"new"_s, u"day"_s, u"older"_s, u"oldest"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pool()->write([](SQLite::Database& db) { db.exec("DELETE FROM captureHistoryRecord"); }));
        CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
        for (const auto& [name, at] : {std::pair {u"new"_s, now}, {u"day"_s, now.addDays(-1)}, {u"older"_s, now.addDays(-1).addMSecs(-1)},
                 {u"oldest"_s, now.addDays(-40)}})
            store.add(record(name, at));
        store.finishQueuedWrites();
        const qsizetype before = logEntries().size();
        c.run(store);
        auto left = store.readRecords();
        ASSERT_TRUE(left);
        EXPECT_EQ(names(*left), c.left);
        const QStringList after = logEntries().mid(before);
        EXPECT_EQ(after, c.logged.isEmpty() ? QStringList() : QStringList {c.logged});
    }
}

// The paths the thumbnail cache reports wait for their batch: one commit for all of them, the
// last path of a record winning, a record without a row skipped, and what still waits written
// when the writer goes.
TEST_F(CaptureHistoryStoreTest, ThumbnailPathsAreWrittenInBatches)
{
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    QList<CaptureHistoryRecord> added;
    for (int i = 0; i < 12; ++i) {
        added.append(record(u"shot-%1.png"_s.arg(i), clock.now().addSecs(-i)));
        store.add(added.back());
    }
    store.finishQueuedWrites();
    std::atomic<int> commits = 0;
    const auto observation
        = pool()->observe({QString::fromLatin1(CaptureHistoryRecord::kTableName)}, [&](SQLite::Database&) { ++commits; });
    const qsizetype logged = logEntries().size();
    {
        HistoryThumbnailPathWriter writer(store, 60 * 60 * 1000); // written only when asked
        for (const CaptureHistoryRecord& r : std::as_const(added))
            writer.record(r.id, u"/thumbs/first-"_s + r.fileName);
        writer.record(QUuid::createUuid(), u"/thumbs/nobody.jpg"_s);
        writer.record(added[3].id, u"/thumbs/again.jpg"_s);
        writer.waitForWrites();
        EXPECT_EQ(commits, 0);
        EXPECT_FALSE(row(added[0].id)->thumbnailPath);

        writer.flush();
        writer.waitForWrites();
        EXPECT_EQ(commits, 1);
        for (qsizetype i = 0; i < added.size(); ++i)
            EXPECT_EQ(row(added[i].id)->thumbnailPath, i == 3 ? u"/thumbs/again.jpg"_s : u"/thumbs/first-"_s + added[i].fileName) << i;

        writer.record(added[0].id, u"/thumbs/last.jpg"_s);
    }
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(row(added[0].id)->thumbnailPath, u"/thumbs/last.jpg"_s);
    EXPECT_EQ(logEntries().size(), logged);
    EXPECT_TRUE(waitFor([&] {
        const QList<CaptureHistoryRecord> listed = store.records();
        return listed.size() == 12 && listed.first().thumbnailPath == u"/thumbs/last.jpg"_s;
    }));
}

// Reported paths are written after a short wait on their own, without being asked.
TEST_F(CaptureHistoryStoreTest, ThumbnailPathsAreWrittenAfterTheirWait)
{
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    const CaptureHistoryRecord r = record(u"a.png"_s, clock.now());
    store.add(r);
    HistoryThumbnailPathWriter writer(store, 10);
    writer.record(r.id, u"/thumbs/a.jpg"_s);
    EXPECT_TRUE(waitFor([&] {
        const QList<CaptureHistoryRecord> listed = store.records();
        return !listed.isEmpty() && listed.first().thumbnailPath == u"/thumbs/a.jpg"_s;
    }));
}

// Another program holding the database locked: adds return at once, the rows wait in order, the
// user is told once; when the lock goes the retry lands them without another add.
TEST_F(CaptureHistoryStoreTest, RowsAddedWhileAnotherConnectionHoldsTheLockLandInOrderOnceItGoes)
{
    auto store = storeWithWarnings();
    const QString notRecorded = u"[ERR][HISTORY] Capture history not being recorded; added rows are kept for a retry: "_s;
    const QDateTime t = clock.now();
    const QList<CaptureHistoryRecord> rows {
        record(u"first.png"_s, t.addSecs(-3)), record(u"second.png"_s, t.addSecs(-2)), record(u"third.png"_s, t.addSecs(-1))};

    SQLite::Database other(DatabaseManager::defaultDatabaseURL(registry).toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    QElapsedTimer elapsed;
    elapsed.start();
    for (const CaptureHistoryRecord& r : rows)
        store->add(r);
    // Every attempt so far has ended, with the lock still held.
    EXPECT_EQ(store->finishQueuedWrites(), 3);
    // Waiting for the lock would have taken the 5 s busy timeout for one attempt alone.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_TRUE(store->hasRecord(rows[1].filePath)); // a temporary file it names is kept
    ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }));
    EXPECT_EQ(warnings, QStringList {L10n::CaptureHistory::notRecorded(u"database is locked"_s)});
    // The waiting rows are on the disk too, for a start after a kill.
    EXPECT_EQ(CaptureHistoryQueueJournal(registry.databaseDirectory()).load().rows, rows);

    // Another failing add is not told again.
    store->add(record(u"fourth.png"_s, t));
    EXPECT_EQ(store->finishQueuedWrites(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(logCount(notRecorded), 1);
    EXPECT_TRUE(store->records().isEmpty());

    other.exec("COMMIT");
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->records().size() == 4; }, 120'000));
    EXPECT_EQ(insertedNames(), (QStringList {u"first.png"_s, u"second.png"_s, u"third.png"_s, u"fourth.png"_s}));
    EXPECT_EQ(store->finishQueuedWrites(), 0);
    EXPECT_FALSE(QFile::exists(journalPath()));
    ASSERT_TRUE(waitFor([&] { return logCount(u"[INF][HISTORY] Capture history recording resumed"_s) == 1; }));

    // A later outage is told again.
    other.exec("BEGIN EXCLUSIVE");
    store->add(record(u"fifth.png"_s, t.addSecs(1)));
    ASSERT_TRUE(waitFor([&] { return warnings.size() == 2; }));
    EXPECT_EQ(logCount(notRecorded), 2);
    other.exec("COMMIT");
    EXPECT_EQ(store->finishQueuedWrites(), 0);
    EXPECT_EQ(rowCount(), 5);
}

// What happens to a queued row happens to the row it becomes: a moved file, a deleted capture.
TEST_F(CaptureHistoryStoreTest, QueuedRowsFollowMovesAndRemovals)
{
    auto store = storeWithWarnings();
    const QString moved = home.writeFile(u"moved.png"_s, "png");
    const QString renamed = home.path() + u"/renamed.png"_s;
    CaptureHistoryRecord kept = record(u"moved.png"_s, clock.now());
    const CaptureHistoryRecord gone = record(u"gone.png"_s, clock.now());
    const CaptureHistoryRecord deleted = record(u"deleted.png"_s, clock.now());

    SQLite::Database other(DatabaseManager::defaultDatabaseURL(registry).toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    for (const CaptureHistoryRecord& r : {kept, gone, deleted})
        store->add(r);
    ASSERT_EQ(store->finishQueuedWrites(), 3);
    other.exec("COMMIT");
    // The table's own rows are none of these; only the queued ones change.
    EXPECT_EQ(store->updateFilePath(moved, renamed), 1);
    store->removeByFilePath(gone.filePath);
    store->remove({deleted.id});
    EXPECT_FALSE(store->hasRecord(moved));
    EXPECT_TRUE(store->hasRecord(renamed));
    EXPECT_FALSE(store->hasRecord(gone.filePath));

    EXPECT_EQ(store->finishQueuedWrites(), 0);
    EXPECT_EQ(insertedNames(), QStringList {u"renamed.png"_s});
    EXPECT_EQ(row(kept.id)->filePath, renamed);
}

// A data folder that cannot be written (as after a clean exit left the database's log beside it and
// the folder became read-only): SQLite opens the database read-only, the rows wait in memory only,
// since their file cannot be written either, and the user is told so once.
TEST_F(CaptureHistoryStoreTest, RowsAddedWhileTheDataFolderIsReadOnlyWaitAndAreToldOnce)
{
    MountedFolder readOnly;
    ASSERT_NO_FATAL_FAILURE(makeDataFolderReadOnly(readOnly));
    DZ_REQUIRE_MOUNTED(readOnly);

    auto store = storeWithWarnings();
    ASSERT_TRUE(store->isDatabaseAvailable());
    store->add(record(u"first.png"_s, clock.now()));
    store->add(record(u"second.png"_s, clock.now()));
    EXPECT_EQ(store->finishQueuedWrites(), 2);
    ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings, QStringList {L10n::CaptureHistory::notRecordedUntilQuit(u"attempt to write a readonly database"_s)});
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history not being recorded; added rows are kept for a retry: SQLite error 8: "_s), 1);
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history waiting rows not kept on the disk; they wait in memory only: "_s), 1);
    EXPECT_FALSE(QFile::exists(journalPath()));

    EXPECT_TRUE(store->hasRecord(home.path() + u"/second.png"_s));

    // Another add is not told again; a last attempt at the exit names every row it leaves out.
    store->add(record(u"third.png"_s, clock.now()));
    EXPECT_EQ(store->finishQueuedWrites(true), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history waiting rows not kept on the disk"_s), 1);
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history record not recorded; the database could not be written"_s), 3);
    EXPECT_EQ(rowCount(), 0);
}

// The data folder becomes writable while the program runs: the next retry opens the database
// again for writing, the waiting rows land and the table takes every write again.
TEST_F(CaptureHistoryStoreTest, ADataFolderThatBecomesWritableTakesTheWaitingRows)
{
    MountedFolder readOnly;
    ASSERT_NO_FATAL_FAILURE(makeDataFolderReadOnly(readOnly));
    DZ_REQUIRE_MOUNTED(readOnly);

    auto store = storeWithWarnings();
    const CaptureHistoryRecord first = record(u"first.png"_s, clock.now().addSecs(-2));
    const CaptureHistoryRecord second = record(u"second.png"_s, clock.now().addSecs(-1));
    store->add(first);
    store->add(second);
    EXPECT_EQ(store->finishQueuedWrites(), 2);
    ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }));
    ASSERT_TRUE(pool()->isReadOnly());

    readOnly.unmount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->records().size() == 2; }, 120'000));
    EXPECT_FALSE(pool()->isReadOnly());
    EXPECT_EQ(insertedNames(), (QStringList {u"first.png"_s, u"second.png"_s}));
    EXPECT_EQ(logCount(u"[INF][HISTORY] Capture history database reopened for writing"_s), 1);
    ASSERT_TRUE(waitFor([&] { return logCount(u"[INF][HISTORY] Capture history recording resumed"_s) == 1; }));

    store->add(record(u"third.png"_s, clock.now()));
    EXPECT_EQ(store->finishQueuedWrites(), 0);
    store->remove({first.id});
    EXPECT_EQ(store->updateFilePath(second.filePath, home.path() + u"/moved.png"_s), 1);
    EXPECT_EQ(insertedNames(), (QStringList {u"moved.png"_s, u"third.png"_s}));
    EXPECT_TRUE(waitFor([&] { return names(store->records()) == QStringList {u"third.png"_s, u"moved.png"_s}; }));
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history database reopen for writing failed"_s), 0);
}

namespace {

constexpr const char* kKilledWriterDatabaseVariable = "DZ_HISTORY_KILLED_WRITER_DATABASE";
constexpr const char* kKilledWriterLogsVariable = "DZ_HISTORY_KILLED_WRITER_LOGS";

} // namespace

// The child of the kill test: a store over the parent's database queues three rows once the parent
// holds the database locked, says so, and waits to be killed.
TEST(CaptureHistoryStoreKilledWriter, QueuesRowsAndWaits)
{
    const QString folder = qEnvironmentVariable(kKilledWriterDatabaseVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    ManualClock clock {QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5, 250), Qt::UTC)};
    DatabaseRegistry registry {folder, clock};
    UserDefaults defaults {{}};
    CrashSentinel sentinel {defaults};
    DiagnosticLogger logger {qEnvironmentVariable(kKilledWriterLogsVariable), defaults, clock, sentinel};
    CaptureHistoryStore store(registry, defaults, clock, logger);
    ASSERT_TRUE(store.isDatabaseAvailable());
    QTextStream(stdout) << "ready" << Qt::endl;
    std::string heard;
    std::getline(std::cin, heard);
    for (int i = 1; i <= 3; ++i) {
        const QString name = u"killed-%1.png"_s.arg(i);
        store.add({QUuid::createUuid(), folder + u"/"_s + name, name, CaptureHistoryType::dadevoviza, 10 * i,
            clock.now().addSecs(i), 640, 480, {}, {}, false});
    }
    QTextStream(stdout) << "queued " << store.finishQueuedWrites() << Qt::endl;
    QTest::qWaitFor([] { return false; }, 120'000);
}

// A kill while rows wait for a database another program holds locked loses none of them: the next
// start adds them, each once, also the one that had landed before the kill.
TEST_F(CaptureHistoryStoreTest, RowsWaitingForALockedDatabaseOutliveAKill)
{
    ASSERT_TRUE(pool());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKilledWriterDatabaseVariable), registry.databaseDirectory());
    environment.insert(QString::fromLatin1(kKilledWriterLogsVariable), home.path() + u"/child-logs"_s);
    // The child runs its one test whatever shard this process is.
    environment.remove(u"GTEST_SHARD_INDEX"_s);
    environment.remove(u"GTEST_TOTAL_SHARDS"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=CaptureHistoryStoreKilledWriter.QueuesRowsAndWaits"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    const auto hear = [&](const QByteArray& line) {
        QTest::qWaitFor([&] {
            said += child.readAllStandardOutput();
            return said.contains(line) || child.state() == QProcess::NotRunning;
        }, 120'000);
        return said.contains(line);
    };
    ASSERT_TRUE(hear("ready\n")) << said.toStdString();
    SQLite::Database other(DatabaseManager::defaultDatabaseURL(registry).toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    child.write("locked\n");
    ASSERT_TRUE(hear("queued 3\n")) << said.toStdString();
    ASSERT_TRUE(signalProcess(child, SIGKILL)) << "the child still runs";
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    other.exec("ROLLBACK");
    EXPECT_EQ(rowCount(), 0);

    const CaptureHistoryQueueJournal::Loaded left = CaptureHistoryQueueJournal(registry.databaseDirectory()).load();
    ASSERT_EQ(left.rows.size(), 3);
    // As a kill between a write and the removal of the file would leave it.
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) { left.rows[1].insert(db); }));

    // The next start.
    CaptureHistoryStore store(registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate);
    EXPECT_TRUE(store.hasRecord(left.rows[2].filePath));
    EXPECT_EQ(store.finishQueuedWrites(), 0);
    EXPECT_EQ(insertedNames(), (QStringList {u"killed-2.png"_s, u"killed-1.png"_s, u"killed-3.png"_s}));
    for (const CaptureHistoryRecord& r : left.rows)
        EXPECT_EQ(row(r.id), r) << r.fileName;
    EXPECT_EQ(left.rows[0].width, 640);
    EXPECT_FALSE(QFile::exists(journalPath()));
    EXPECT_EQ(logCount(u"[ERR][HISTORY] Capture history record add failed"_s), 0);
    EXPECT_EQ(logCount(u"[INF][HISTORY] Capture history waiting rows recovered {recordCount=3}"_s), 1);
    EXPECT_TRUE(waitFor([&] { return store.records().size() == 3; }));
}
