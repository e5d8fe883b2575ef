#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseValue.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <ctime>

#include <sys/stat.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct DatabasePoolTest : testing::Test {
    TempHome home;
    QString file = home.path() + u"/test.db"_s;
    std::shared_ptr<DatabasePool> pool;

    void SetUp() override
    {
        auto opened = DatabasePool::open(file);
        ASSERT_TRUE(opened) << opened.error().description().toStdString();
        pool = *opened;
        ASSERT_TRUE(pool->write([](SQLite::Database& db) {
            db.exec("CREATE TABLE watched (id INTEGER PRIMARY KEY, v TEXT)");
            db.exec("CREATE TABLE other (id INTEGER PRIMARY KEY, v TEXT)");
        }));
    }
    bool exec(const char* sql)
    {
        return pool->write([&](SQLite::Database& db) { db.exec(sql); }).has_value();
    }
};

} // namespace

TEST_F(DatabasePoolTest, ObserversHearEveryCommitThatChangedTheirTables)
{
    std::atomic<int> calls = 0;
    qint64 seen = -1;
    auto observation = pool->observe({u"Watched"_s}, [&](SQLite::Database& db) {
        ++calls;
        seen = db.execAndGet("SELECT COUNT(*) FROM watched").getInt64();
    });

    EXPECT_TRUE(exec("INSERT INTO watched (v) VALUES ('a')"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 1); // the state of that very commit
    EXPECT_TRUE(exec("UPDATE watched SET v = 'b'"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(exec("INSERT INTO other (v) VALUES ('x')"));
    EXPECT_TRUE(exec("UPDATE watched SET v = 'c' WHERE id = 99")); // touched no row
    EXPECT_EQ(calls, 2);

    // A rolled-back write is not heard.
    EXPECT_FALSE(pool->write([](SQLite::Database& db) {
        db.exec("INSERT INTO watched (v) VALUES ('gone')");
        throw std::runtime_error("abandon");
    }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(pool->read([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM watched").getInt64(); }), 1);

    // Emptying a whole table is heard too (SQLite would skip the hook for it otherwise).
    EXPECT_TRUE(exec("INSERT INTO watched (v) VALUES ('d')"));
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(exec("DELETE FROM watched"));
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(seen, 0);

    // Writes from another thread reach the same observers.
    std::thread([&] { exec("INSERT INTO watched (v) VALUES ('e')"); }).join();
    EXPECT_EQ(calls, 5);

    observation.reset();
    EXPECT_TRUE(exec("INSERT INTO watched (v) VALUES ('f')"));
    EXPECT_EQ(calls, 5);

    // Turning off the one-step emptying leaves DROP TABLE working.
    EXPECT_TRUE(exec("DROP TABLE other"));
    EXPECT_EQ(pool->read([](SQLite::Database& db) { return db.tableExists("other"); }), false);
}

TEST_F(DatabasePoolTest, ATryFailsAtOnceUnderAnotherConnectionsLockAndACheckpointEmptiesTheLog)
{
    const auto insert = [](SQLite::Database& db) { db.exec("INSERT INTO watched (v) VALUES ('a')"); };
    const auto count = [&] {
        return pool->read([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM watched").getInt64(); }).value_or(-1);
    };
    ASSERT_TRUE(pool->write(insert));
    const QString log = file + u"-wal"_s;
    EXPECT_GT(QFileInfo(log).size(), 0);
    {
        SQLite::Database other(file.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        const auto tried = pool->tryWrite(insert);
        ASSERT_FALSE(tried);
        EXPECT_EQ(tried.error().code, SQLITE_BUSY);
        EXPECT_FALSE(pool->checkpoint());
        other.exec("COMMIT");
    }
    EXPECT_TRUE(pool->tryWrite(insert));
    {
        // A reader in the middle of a transaction still needs the log.
        SQLite::Database reader(file.toStdString(), SQLite::OPEN_READONLY);
        reader.exec("BEGIN");
        EXPECT_EQ(reader.execAndGet("SELECT COUNT(*) FROM watched").getInt64(), 2);
        EXPECT_FALSE(pool->checkpoint());
    }
    const auto folded = pool->checkpoint();
    ASSERT_TRUE(folded) << folded.error().description().toStdString();
    EXPECT_EQ(QFileInfo(log).size(), 0);
    EXPECT_EQ(count(), 2);
    pool.reset();
    SQLite::Database reopened(file.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(reopened.execAndGet("SELECT COUNT(*) FROM watched").getInt64(), 2);
}

TEST_F(DatabasePoolTest, AFileThatIsNotADatabaseDoesNotOpen)
{
    const QString junk = home.writeFile(u"junk.db"_s, QByteArray(2048, '\x7f'));
    auto opened = DatabasePool::open(junk);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, DatabaseError::Kind::sqlite);
    EXPECT_EQ(opened.error().code, 26); // SQLITE_NOTADB
}

// The database holds every upload link: a new one and the files SQLite keeps beside it are the
// user's alone, and those of an older run, left readable by others, are closed to them.
TEST(DatabasePool, TheDatabaseAndItsSideFilesAreTheUsersAlone)
{
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        TempHome home;
        const QString file = home.path() + u"/history.db"_s;
        std::unique_ptr<SQLite::Database> older;
        if (existing) {
            older = std::make_unique<SQLite::Database>(QFile::encodeName(file).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            older->exec("PRAGMA journal_mode = WAL");
            older->exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('link')");
            QFile journal(file + u"-journal"_s);
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
            journal.close();
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                ASSERT_EQ(::chmod(QFile::encodeName(file + QLatin1StringView(suffix)).constData(), 0644), 0) << suffix;
        }
        auto opened = DatabasePool::open(file);
        ASSERT_TRUE(opened) << opened.error().description().toStdString();
        ASSERT_TRUE((*opened)->write([](SQLite::Database& db) { db.exec("CREATE TABLE IF NOT EXISTS u (v TEXT); INSERT INTO u VALUES ('x')"); }));
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(file + QLatin1StringView(suffix)), 0600) << suffix;
        if (existing)
            EXPECT_EQ(modeOf(file + u"-journal"_s), 0600);
    }
}

TEST(DatabaseValue, Encodings)
{
    // Stored times are UTC; a local daylight-saving gap must not shift or reject them.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QUuid id(u"00112233-4455-6677-8899-AABBCCDDEEFF"_s);
    EXPECT_EQ(DatabaseValue::uuidBlob(id).toHex(), "00112233445566778899aabbccddeeff");

    const QDateTime berlin(QDate(2025, 3, 30), QTime(3, 30, 0, 7), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(DatabaseValue::dateText(berlin), u"2025-03-30 01:30:00.007"_s);

    const QDateTime utc(QDate(2025, 3, 30), QTime(2, 30, 0, 123), Qt::UTC); // a local-time gap in Berlin
    const struct {
        QString text;
        std::optional<QDateTime> date;
    } cases[] = {
        {u"2025-03-30 02:30:00.123"_s, utc},
        {u"2025-03-30T02:30:00.123"_s, utc},
        {u"2025-03-30 02:30:00"_s, utc.addMSecs(-123)},
        {u"2025-03-30"_s, QDateTime(QDate(2025, 3, 30), QTime(0, 0), Qt::UTC)},
        {u"2025-03-30 02:30"_s, utc.addMSecs(-123)},
        {u"2025-03-30 25:00:00"_s, std::nullopt},
        {u"2025-02-30 02:30:00.123"_s, std::nullopt},
        {u"2025-03-30 02:30:00.12x"_s, std::nullopt},
        {u"2025-03-30 02-30-00.123"_s, std::nullopt},
        {u"2025+03-30"_s, std::nullopt},
        {u"2024-02-29 23:59:59.999"_s, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC)},
        {u"yesterday"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatabaseValue::dateFromText(c.text), c.date) << c.text.toStdString();

    EXPECT_EQ(DatabaseValue::urlText(QUrl(u"https://example.com/a b.png"_s)), u"https://example.com/a%20b.png"_s);
}
