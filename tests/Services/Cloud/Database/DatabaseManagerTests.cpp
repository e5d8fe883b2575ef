#include "Services/Cloud/Database/DatabaseManager.h"
#include "Services/Cloud/Database/DatabaseMigrator.h"
#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Platform/Core/Clock.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <system_error>

using namespace Qt::StringLiterals;

namespace {

struct DatabaseManagerTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5))};
    QString folder = home.paths().applicationSupport();
    QString file = folder + u"/didorazozavoru.db"_s;

    static std::shared_ptr<DatabasePool> poolOf(const DatabaseManager::Result& r) { return r ? (*r)->dbPool() : nullptr; }

    static qint64 count(DatabasePool& pool, const std::string& sql)
    {
        return pool.read([&](SQLite::Database& db) { return db.execAndGet(sql).getInt64(); }).value_or(-1);
    }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// "name type notnull default pk" of every column, in order.
QStringList columns(DatabasePool& pool, const char* table)
{
    return pool
        .read([&](SQLite::Database& db) {
            QStringList out;
            SQLite::Statement q(db, std::string("PRAGMA table_info(\"") + table + "\")");
            while (q.executeStep()) {
                out.append(u"%1 %2 %3 %4 %5"_s.arg(QString::fromStdString(q.getColumn("name").getString()),
                                                    QString::fromStdString(q.getColumn("type").getString()))
                               .arg(q.getColumn("notnull").getInt())
                               .arg(q.getColumn("dflt_value").isNull() ? u"-"_s
                                                                       : QString::fromStdString(q.getColumn("dflt_value").getString()))
                               .arg(q.getColumn("pk").getInt()));
            }
            return out;
        })
        .value_or(QStringList{u"read failed"_s});
}

// "name(column) unique partial" of every index made by a statement, sorted by name.
QStringList indexes(DatabasePool& pool, const char* table)
{
    return pool
        .read([&](SQLite::Database& db) {
            QStringList out;
            SQLite::Statement q(db, std::string("PRAGMA index_list(\"") + table + "\")");
            while (q.executeStep()) {
                if (q.getColumn("origin").getString() != "c")
                    continue;
                const std::string name = q.getColumn("name").getString();
                SQLite::Statement info(db, "PRAGMA index_info(\"" + name + "\")");
                QStringList cols;
                while (info.executeStep())
                    cols.append(QString::fromStdString(info.getColumn("name").getString()));
                out.append(u"%1(%2) %3 %4"_s.arg(QString::fromStdString(name), cols.join(u','))
                               .arg(q.getColumn("unique").getInt())
                               .arg(q.getColumn("partial").getInt()));
            }
            out.sort();
            return out;
        })
        .value_or(QStringList{u"read failed"_s});
}

} // namespace

TEST_F(DatabaseManagerTest, FirstOpeningMakesTheFolderTheFileAndTheWholeSchema)
{
    ASSERT_FALSE(QFileInfo::exists(folder));
    DatabaseRegistry registry(folder, clock);
    auto opened = registry.prepare();
    ASSERT_TRUE(opened) << opened.error().description().toStdString();
    EXPECT_EQ((*opened)->databaseURL(), file);
    EXPECT_TRUE(QFileInfo(file).isFile());
    auto& pool = *(*opened)->dbPool();

    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(pool).value_or(QStringList{}),
              (QStringList{u"v1_createCloudUploadRecords"_s, u"v2_createCaptureHistoryRecords"_s}));
    EXPECT_EQ(pool.read([](SQLite::Database& db) { return db.execAndGet("PRAGMA journal_mode").getString(); }).value_or(""),
              "wal");

    EXPECT_EQ(columns(pool, "cloudUploadRecord"),
              (QStringList{u"id TEXT 0 - 1"_s, u"fileName TEXT 1 - 0"_s, u"publicURL TEXT 1 - 0"_s, u"key TEXT 1 - 0"_s,
                           u"fileSize INTEGER 1 - 0"_s, u"uploadedAt DATETIME 1 - 0"_s, u"providerType TEXT 1 - 0"_s,
                           u"expireTime TEXT 1 - 0"_s, u"contentType TEXT 0 - 0"_s}));
    EXPECT_EQ(indexes(pool, "cloudUploadRecord"),
              (QStringList{u"idx_cloudUploadRecord_key(key) 0 0"_s, u"idx_cloudUploadRecord_uploadedAt(uploadedAt) 0 0"_s}));
    EXPECT_EQ(columns(pool, "captureHistoryRecord"),
              (QStringList{u"id TEXT 0 - 1"_s, u"filePath TEXT 1 - 0"_s, u"fileName TEXT 1 - 0"_s,
                           u"captureType TEXT 1 - 0"_s, u"fileSize INTEGER 1 - 0"_s, u"capturedAt DATETIME 1 - 0"_s,
                           u"width INTEGER 0 - 0"_s, u"height INTEGER 0 - 0"_s, u"duration DOUBLE 0 - 0"_s,
                           u"thumbnailPath TEXT 0 - 0"_s, u"isDeleted BOOLEAN 1 0 0"_s}));
    EXPECT_EQ(indexes(pool, "captureHistoryRecord"),
              (QStringList{u"idx_captureHistory_capturedAt(capturedAt) 0 0"_s, u"idx_captureHistory_deleted(isDeleted) 0 0"_s,
                           u"idx_captureHistory_type(captureType) 0 0"_s}));
    // Ordinary tables with row ids.
    EXPECT_EQ(count(pool, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%WITHOUT ROWID%'"), 0);

    // The kept instance answers every later call, retries included.
    auto again = registry.prepare();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get(), opened->get());
    auto retried = registry.retryInitialization();
    ASSERT_TRUE(retried);
    EXPECT_EQ(retried->get(), opened->get());
}

TEST_F(DatabaseManagerTest, ReopeningAppliesNoMigrationTwiceAndKeepsRows)
{
    {
        DatabaseRegistry first(folder, clock);
        auto pool = poolOf(first.prepare());
        ASSERT_TRUE(pool);
        ASSERT_TRUE(pool->write([](SQLite::Database& db) {
            db.exec("INSERT INTO cloudUploadRecord (id, fileName, publicURL, key, fileSize, uploadedAt, providerType, expireTime) "
                    "VALUES (x'00112233445566778899aabbccddeeff', 'a.png', 'https://example.com/a.png', 'a', 3, "
                    "'2025-03-07 13:30:05.000', 's3', 'never')");
        }));
    }
    DatabaseRegistry second(folder, clock);
    auto pool = poolOf(second.prepare());
    ASSERT_TRUE(pool);
    EXPECT_EQ(count(*pool, "SELECT COUNT(*) FROM cloudUploadRecord"), 1);
    EXPECT_EQ(count(*pool, "SELECT COUNT(*) FROM schemaMigration"), 2);
}

TEST_F(DatabaseManagerTest, ADatabaseWithOnlyTheFirstMigrationGetsTheHistoryTable)
{
    {
        DatabaseRegistry first(folder, clock);
        auto pool = poolOf(first.prepare());
        ASSERT_TRUE(pool);
        ASSERT_TRUE(pool->write([](SQLite::Database& db) {
            db.exec("INSERT INTO cloudUploadRecord (id, fileName, publicURL, key, fileSize, uploadedAt, providerType, expireTime) "
                    "VALUES (x'00112233445566778899aabbccddeeff', 'a.png', 'https://example.com/a.png', 'a', 3, "
                    "'2025-03-07 13:30:05.000', 's3', 'never')");
            // Back to the state after the first migration only.
            db.exec("DROP TABLE captureHistoryRecord");
            db.exec("DELETE FROM schemaMigration WHERE identifier = 'v2_createCaptureHistoryRecords'");
        }));
    }
    DatabaseRegistry second(folder, clock);
    auto pool = poolOf(second.prepare());
    ASSERT_TRUE(pool);
    EXPECT_EQ(indexes(*pool, "captureHistoryRecord").size(), 3);
    EXPECT_EQ(count(*pool, "SELECT COUNT(*) FROM cloudUploadRecord"), 1);
    EXPECT_EQ(DatabaseMigrator::appliedIdentifiers(*pool).value_or(QStringList{}),
              (QStringList{u"v1_createCloudUploadRecords"_s, u"v2_createCaptureHistoryRecords"_s}));
}

TEST_F(DatabaseManagerTest, TableRulesOfTheHistory)
{
    DatabaseRegistry registry(folder, clock);
    auto pool = poolOf(registry.prepare());
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO captureHistoryRecord (id, filePath, fileName, captureType, fileSize, capturedAt) "
                "VALUES (x'01', '/a.png', 'a.png', 'dadevoviza', 1, '2025-03-07 13:30:05.000')");
    }));
    EXPECT_EQ(count(*pool, "SELECT isDeleted FROM captureHistoryRecord"), 0);
    EXPECT_FALSE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO captureHistoryRecord (id, filePath, fileName, captureType, fileSize) "
                "VALUES (x'02', '/b.png', 'b.png', 'dadevoviza', 1)");
    }));
    // Same id again: refused, no replacement.
    EXPECT_FALSE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO captureHistoryRecord (id, filePath, fileName, captureType, fileSize, capturedAt) "
                "VALUES (x'01', '/c.png', 'c.png', 'dadevoviza', 1, '2025-03-07 13:30:05.000')");
    }));
    EXPECT_EQ(count(*pool, "SELECT COUNT(*) FROM captureHistoryRecord"), 1);
}

TEST_F(DatabaseManagerTest, AFailedOpeningIsRememberedUntilARetry)
{
    writeFile(file, QByteArray(4096, 'x'));
    DatabaseRegistry registry(folder, clock);
    auto failed = registry.prepare();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, DatabaseInitializationError::Kind::openOrMigrationFailed);
    EXPECT_TRUE(failed.error().description().startsWith(u"Could not open or migrate database at "_s + file + u": "_s))
        << failed.error().description().toStdString();
    EXPECT_EQ(DatabaseInitializationError::recoverySuggestion(),
              u"Try repairing the database, reset it after backing up the existing files, or quit Dezavovuru V."_s);
    EXPECT_EQ(readFile(file), QByteArray(4096, 'x'));  // left as it was
    EXPECT_EQ(failed.error().code, 26);  // SQLITE_NOTADB, what the log keeps

    // Mended on disk: still the remembered failure until a retry.
    ASSERT_TRUE(QFile::remove(file));
    auto still = registry.prepare();
    ASSERT_FALSE(still);
    EXPECT_EQ(still.error(), failed.error());
    EXPECT_TRUE(registry.attemptRepair());
    EXPECT_TRUE(registry.prepare());
}

TEST_F(DatabaseManagerTest, AFolderThatCannotBeMadeNamesTheFolder)
{
    writeFile(folder, "not a folder");
    DatabaseRegistry registry(folder, clock);
    auto failed = registry.prepare();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, DatabaseInitializationError::Kind::directoryCreationFailed);
    EXPECT_EQ(failed.error().url, folder);
    EXPECT_TRUE(failed.error().description().startsWith(u"Could not create database directory at "_s + folder + u": "_s));
    EXPECT_FALSE(failed.error().underlyingError.isEmpty());
    EXPECT_EQ(failed.error().underlyingError, QString::fromStdString(std::generic_category().message(failed.error().code)));
}

TEST_F(DatabaseManagerTest, ACorruptDatabaseIsMovedAsideAndReplaced)
{
    writeFile(file, QByteArray(4096, 'x'));
    writeFile(file + u"-wal"_s, "old log");
    DatabaseRegistry registry(folder, clock);
    ASSERT_FALSE(registry.prepare());

    auto archive = registry.resetDatabaseFiles();
    ASSERT_TRUE(archive) << archive.error().description().toStdString();
    const QString recovery = folder + u"/DatabaseRecovery-20250307-143005"_s;
    EXPECT_EQ(archive->archiveDirectoryURL, recovery);
    EXPECT_EQ(archive->archivedFileURLs,
              (QStringList{recovery + u"/didorazozavoru.db"_s, recovery + u"/didorazozavoru.db-wal"_s}));
    EXPECT_EQ(readFile(recovery + u"/didorazozavoru.db"_s), QByteArray(4096, 'x'));
    EXPECT_EQ(readFile(recovery + u"/didorazozavoru.db-wal"_s), "old log");
    EXPECT_FALSE(QFileInfo::exists(file + u"-wal"_s));

    auto fresh = registry.retryInitialization();
    ASSERT_TRUE(fresh) << fresh.error().description().toStdString();
    EXPECT_EQ(count(*(*fresh)->dbPool(), "SELECT COUNT(*) FROM captureHistoryRecord"), 0);
    fresh = {};  // nobody holds the database any more

    // A second reset in the same second takes the next free name.
    auto second = registry.resetDatabaseFiles();
    ASSERT_TRUE(second) << second.error().description().toStdString();
    EXPECT_EQ(second->archiveDirectoryURL, recovery + u"-2"_s);
    EXPECT_EQ(second->archivedFileURLs, QStringList{recovery + u"-2/didorazozavoru.db"_s});
}

TEST_F(DatabaseManagerTest, AResetIsRefusedWhileTheDatabaseIsInUse)
{
    DatabaseRegistry registry(folder, clock);
    auto pool = poolOf(registry.prepare());
    ASSERT_TRUE(pool);

    auto refused = registry.resetDatabaseFiles();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, DatabaseResetError::Kind::databaseInUse);
    EXPECT_TRUE(refused.error().description().contains(file));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QDir(folder).entryList({u"DatabaseRecovery-*"_s}, QDir::AllEntries).size());

    // The instance is still the open one, and writes still reach the live file.
    EXPECT_EQ(poolOf(registry.prepare()), pool);
    ASSERT_TRUE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO captureHistoryRecord (id, filePath, fileName, captureType, fileSize, capturedAt) "
                "VALUES (x'01', '/a.png', 'a.png', 'dadevoviza', 1, '2025-03-07 13:30:05.000')");
    }));
    pool.reset();
    SQLite::Database direct(file.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(direct.execAndGet("SELECT COUNT(*) FROM captureHistoryRecord").getInt(), 1);
}

TEST_F(DatabaseManagerTest, ResettingMovesOnlyTheFilesThatExist)
{
    DatabaseRegistry registry(folder, clock);
    auto none = registry.resetDatabaseFiles();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->archiveDirectoryURL);
    EXPECT_TRUE(none->archivedFileURLs.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());

    writeFile(file, "db");
    auto one = registry.resetDatabaseFiles();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->archivedFileURLs, QStringList{folder + u"/DatabaseRecovery-20250307-143005/didorazozavoru.db"_s});
}

TEST_F(DatabaseManagerTest, RegisteredHoldersReleaseTheDatabaseBeforeAReset)
{
    DatabaseRegistry registry(folder, clock);
    std::shared_ptr<DatabasePool> held = poolOf(registry.prepare());
    std::shared_ptr<DatabasePool> other = held;
    ASSERT_TRUE(held);
    int releases = 0;
    auto holder = registry.registerHolder([&] {
        ++releases;
        held.reset();
    });
    int goneReleases = 0;
    registry.registerHolder([&] { ++goneReleases; }).reset();

    // A holder that is not registered still keeps the reset from moving the files.
    auto refused = registry.resetDatabaseFiles();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, DatabaseResetError::Kind::databaseInUse);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(held);

    other.reset();
    auto archive = registry.resetDatabaseFiles();
    ASSERT_TRUE(archive) << archive.error().description().toStdString();
    EXPECT_EQ(archive->archivedFileURLs.first(), folder + u"/DatabaseRecovery-20250307-143005/didorazozavoru.db"_s);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(goneReleases, 0);

    holder.reset();
    ASSERT_TRUE(registry.retryInitialization());
    EXPECT_TRUE(registry.resetDatabaseFiles());
    EXPECT_EQ(releases, 2);
}

// What a clean exit does: the open database's log goes into its file; nothing is opened for it.
TEST_F(DatabaseManagerTest, AnExitCheckpointEmptiesTheLogOfTheOpenDatabaseOnly)
{
    DatabaseRegistry registry(folder, clock);
    EXPECT_TRUE(registry.checkpointOpenDatabase());
    EXPECT_FALSE(QFile::exists(file));

    auto pool = poolOf(registry.prepare());
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO cloudUploadRecord (id, fileName, publicURL, key, fileSize, uploadedAt, providerType, expireTime) "
                "VALUES (x'00', 'a.png', 'https://example.invalid/a.png', 'a', 1, '2025-03-07 14:30:05.000', 's3', 'never')");
    }));
    EXPECT_GT(QFileInfo(file + u"-wal"_s).size(), 0);
    const auto folded = registry.checkpointOpenDatabase();
    ASSERT_TRUE(folded) << folded.error().description().toStdString();
    EXPECT_EQ(QFileInfo(file + u"-wal"_s).size(), 0);
    EXPECT_EQ(count(*pool, "SELECT COUNT(*) FROM cloudUploadRecord"), 1);
}

// The end of a clean exit: the holders let go, the connections close and no log stays beside the
// file; what was written is in it, and a later use opens it again.
TEST_F(DatabaseManagerTest, ClosingAtExitLeavesOnlyTheFileWithEveryWrite)
{
    DatabaseRegistry registry(folder, clock);
    EXPECT_TRUE(registry.closeOpenDatabase());
    EXPECT_FALSE(QFile::exists(file));

    std::shared_ptr<DatabasePool> held = poolOf(registry.prepare());
    ASSERT_TRUE(held);
    auto holder = registry.registerHolder([&] { held.reset(); });
    ASSERT_TRUE(held->write([](SQLite::Database& db) {
        db.exec("INSERT INTO cloudUploadRecord (id, fileName, publicURL, key, fileSize, uploadedAt, providerType, expireTime) "
                "VALUES (x'00', 'a.png', 'https://example.invalid/a.png', 'a', 1, '2025-03-07 14:30:05.000', 's3', 'never')");
    }));
    ASSERT_TRUE(QFile::exists(file + u"-wal"_s));

    // Kept by someone who is no registered holder: it stays open.
    std::shared_ptr<DatabasePool> other = poolOf(registry.prepare());
    ASSERT_TRUE(registry.closeOpenDatabase());
    EXPECT_FALSE(held);
    EXPECT_TRUE(QFile::exists(file + u"-wal"_s));
    EXPECT_EQ(poolOf(registry.prepare()), other);

    other.reset();
    const auto closed = registry.closeOpenDatabase();
    ASSERT_TRUE(closed) << closed.error().description().toStdString();
    for (const QString& beside : {u"-wal"_s, u"-shm"_s, u"-journal"_s})
        EXPECT_FALSE(QFile::exists(file + beside)) << beside.toStdString();

    auto reopened = poolOf(registry.prepare());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(count(*reopened, "SELECT COUNT(*) FROM cloudUploadRecord"), 1);
}
