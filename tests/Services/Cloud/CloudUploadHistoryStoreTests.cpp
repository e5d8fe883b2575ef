#include "Services/Cloud/CloudUploadHistoryStore.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Platform/Core/Clock.h"

#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kHistoryNow(QDate(2025, 3, 7), QTime(14, 30, 5, 250), QTimeZone::utc());

CloudUploadRecord makeRecord(const QString& name, const QString& key, QDateTime at)
{
    return {QUuid::createUuid(), name, QUrl(u"https://share.example/"_s + key), key, 1234, at,
            CloudProviderType::awsS3, CloudExpireTime::sevenDays, u"image/png"_s};
}

struct CloudUploadHistoryStoreTest : testing::Test {
    TempHome home;
    ManualClock clock{kHistoryNow};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    TestLogger logger;

    std::shared_ptr<DatabasePool> pool() { return (*registry.prepare())->dbPool(); }
    static QStringList names(const QList<CloudUploadRecord>& records)
    {
        QStringList out;
        for (const auto& r : records)
            out.append(r.fileName);
        return out;
    }
    static bool waitForNames(const CloudUploadHistoryStore& store, const QStringList& expected)
    {
        return QTest::qWaitFor([&] { return names(store.records()) == expected; }, 5000);
    }
};

TEST_F(CloudUploadHistoryStoreTest, MirrorsWritesNewestFirstOnALaterTurn)
{
    CloudUploadHistoryStore store(registry, logger);
    const CloudUploadRecord older = makeRecord(u"older.png"_s, u"a"_s, kHistoryNow.addSecs(-60));
    const CloudUploadRecord newer = makeRecord(u"newer.png"_s, u"b"_s, kHistoryNow);
    store.add(older);
    store.add(newer);
    EXPECT_TRUE(store.records().isEmpty());  // not during the call
    ASSERT_TRUE(waitForNames(store, {u"newer.png"_s, u"older.png"_s}));
    EXPECT_EQ(store.records().first(), newer);  // every field read back (uploadedAt has whole milliseconds)

    // A taken id fails and leaves the first row as it was.
    CloudUploadRecord clash = newer;
    clash.fileName = u"clash.png"_s;
    store.add(clash);
    store.add(makeRecord(u"third.png"_s, u"c"_s, kHistoryNow.addSecs(-120)));
    ASSERT_TRUE(waitForNames(store, {u"newer.png"_s, u"older.png"_s, u"third.png"_s}));

    // A change written by someone else through the same database arrives too.
    QSignalSpy changed(&store, &CloudUploadHistoryStore::recordsChanged);
    ASSERT_TRUE(pool()->write([](SQLite::Database& db) { db.exec(R"(DELETE FROM "cloudUploadRecord" WHERE "key" = 'c')"); }));
    ASSERT_TRUE(waitForNames(store, {u"newer.png"_s, u"older.png"_s}));
    EXPECT_GE(changed.count(), 1);
}

TEST_F(CloudUploadHistoryStoreTest, RemovesByIdIdsKeyAndAll)
{
    CloudUploadHistoryStore store(registry, logger);
    QList<CloudUploadRecord> added;
    for (const auto& [name, key, age] : {std::tuple{u"1"_s, u"k1"_s, 1}, {u"2"_s, u"shared"_s, 2}, {u"3"_s, u"shared"_s, 3},
                                         {u"4"_s, u"k4"_s, 4}, {u"5"_s, u"k5"_s, 5}, {u"6"_s, u"k6"_s, 6}}) {
        added.append(makeRecord(name, key, kHistoryNow.addSecs(-age)));
        store.add(added.last());
    }
    ASSERT_TRUE(waitForNames(store, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));

    store.remove(added[0].id);
    store.remove(QUuid::createUuid());  // no such row: no failure
    store.removeByKey(u"Shared"_s);     // exact match only
    ASSERT_TRUE(waitForNames(store, {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    store.removeByKey(u"shared"_s);
    ASSERT_TRUE(waitForNames(store, {u"4"_s, u"5"_s, u"6"_s}));
    store.remove(QList<QUuid>{added[3].id, added[4].id});
    store.remove(QList<QUuid>{});
    ASSERT_TRUE(waitForNames(store, {u"6"_s}));
    EXPECT_EQ(store.removeAll(), std::optional(QList<QUuid>{added[5].id}));
    ASSERT_TRUE(waitForNames(store, {}));
}

// One damaged row is left out of the list, with a warning naming it, instead of emptying the list.
TEST_F(CloudUploadHistoryStoreTest, SkipsAndLogsAnUnreadableRow)
{
    const CloudUploadRecord good = makeRecord(u"good.png"_s, u"g"_s, kHistoryNow);
    const QUuid brokenId = QUuid::createUuid();
    ASSERT_TRUE(pool()->write([&](SQLite::Database& db) {
        good.insert(db);
        CloudUploadRecord broken = makeRecord(u"broken.png"_s, u"b"_s, kHistoryNow.addSecs(-1));
        broken.id = brokenId;
        broken.insert(db);
        db.exec(R"(UPDATE "cloudUploadRecord" SET "providerType" = 'ftp' WHERE "fileName" = 'broken.png')");
        // Not even an id to name it by: the row number stands in.
        db.exec(R"(INSERT INTO "cloudUploadRecord" VALUES (x'00', 'noid.png', 'https://s/x', 'x', 1, )"
                R"('2025-01-01 00:00:00.000', 'aws_s3', '1d', NULL))");
    }));
    ASSERT_TRUE(QFileInfo::exists(registry.defaultDatabaseURL()));

    CloudUploadHistoryStore store(registry, logger);
    ASSERT_TRUE(waitForNames(store, {u"good.png"_s}));
    const QStringList skipped = logger.lines().filter(u"Cloud upload record skipped; row could not be read"_s);
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_TRUE(skipped.filter(brokenId.toString(QUuid::WithoutBraces).toUpper()).size() == 1) << skipped.join(u'\n').toStdString();
    EXPECT_TRUE(skipped.filter(u"rowId"_s).size() == 2);
    EXPECT_TRUE(skipped.filter(u"https://"_s).isEmpty());
}

TEST_F(CloudUploadHistoryStoreTest, WithoutDatabaseStaysEmpty)
{
    QFile blocker(home.path() + u"/blocker"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    DatabaseRegistry unavailable(home.path() + u"/blocker/folder"_s, clock);
    CloudUploadHistoryStore store(unavailable, logger);
    store.add(makeRecord(u"a.png"_s, u"a"_s, kHistoryNow));
    EXPECT_FALSE(store.removeAll().has_value());
    QTest::qWait(0);
    EXPECT_TRUE(store.records().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.path() + u"/blocker/folder"_s));
}

TEST(CloudUploadRecord, ExpiryImageTypeAndThumbnail)
{
    CloudUploadRecord r = makeRecord(u"SHOT.PNG"_s, u"k"_s, kHistoryNow);
    r.expireTime = CloudExpireTime::oneDay;
    EXPECT_FALSE(r.isExpired(kHistoryNow.addSecs(86'400)));
    EXPECT_TRUE(r.isExpired(kHistoryNow.addMSecs(86'400'001)));
    r.expireTime = CloudExpireTime::permanent;
    EXPECT_FALSE(r.isExpired(kHistoryNow.addYears(50)));

    const struct {
        const char* name;
        std::optional<QString> contentType;
        bool image;
    } cases[] = {
        {"SHOT.PNG", std::nullopt, true},           {"shot.png", u"application/pdf"_s, false},
        {"clip.mov", std::nullopt, false},          {"clip.bin", u"image/heic"_s, true},
    };
    for (const auto& c : cases) {
        r.fileName = QString::fromLatin1(c.name);
        r.contentType = c.contentType;
        EXPECT_EQ(r.isImageType(), c.image) << c.name;
    }

    TempHome home;
    EXPECT_FALSE(r.thumbnailURL(home.path()));
    QFile file(QDir(home.path()).filePath(cloudThumbnailFileName(r.id)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(r.thumbnailURL(home.path()), QUrl::fromLocalFile(file.fileName()));
    EXPECT_EQ(cloudThumbnailFileName(r.id).size(), 40);
    EXPECT_TRUE(cloudThumbnailFileName(r.id).endsWith(u".jpg"_s));
}

} // namespace
