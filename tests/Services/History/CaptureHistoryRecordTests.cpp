#include "Services/History/CaptureHistoryRecord.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/Database/DatabaseValue.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct CaptureHistoryRecordTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime::currentDateTime()};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    std::shared_ptr<DatabasePool> pool;

    void SetUp() override
    {
        auto opened = registry.prepare();
        ASSERT_TRUE(opened);
        pool = (*opened)->dbPool();
    }

    std::expected<QList<CaptureHistoryRecord>, DatabaseError> readAll()
    {
        return pool->read([](SQLite::Database& db) {
            QList<CaptureHistoryRecord> out;
            SQLite::Statement q(db, "SELECT * FROM captureHistoryRecord");
            const DatabaseRow row(q);
            while (q.executeStep())
                out.append(CaptureHistoryRecord::fromRow(row));
            return out;
        });
    }
};

CaptureHistoryRecord fullRecord()
{
    return {QUuid::createUuid(), u"/home/u/Pictures/Café shot.png"_s, u"Café shot.png"_s, CaptureHistoryType::gif,
            qint64(5) << 32, QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5, 123), Qt::LocalTime), 1920, 1080, 12.25,
            u"/home/u/.local/share/Vuro Dezavovuru/HistoryThumbnails/x.jpg"_s, true};
}

} // namespace

TEST(CaptureHistoryType, RawValuesAndIcons)
{
    const struct { CaptureHistoryType type; QString raw; QString icon; } cases[] = {
        {CaptureHistoryType::dadevoviza, u"dadevoviza"_s, u"photo"_s},
        {CaptureHistoryType::video, u"video"_s, u"film"_s},
        {CaptureHistoryType::gif, u"gif"_s, u"photo.stack"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toRaw(c.type), c.raw);
        EXPECT_EQ(systemIconName(c.type), c.icon);
        EXPECT_EQ(captureHistoryTypeFromRaw(c.raw), c.type);
    }
    for (const QString& other : {u"GIF"_s, u"screenshot"_s, u""_s, u"video "_s})
        EXPECT_EQ(captureHistoryTypeFromRaw(other), std::nullopt) << other.toStdString();
}

TEST(CaptureHistoryRecord, FormattedDuration)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct { std::optional<double> seconds; std::optional<QString> text; } cases[] = {
        {330.9, u"05:30s"_s}, {59.99, u"00:59s"_s}, {0, u"00:00s"_s}, {3599.999, u"59:59s"_s},
        {3600, u"1:00:00s"_s}, {3725, u"1:02:05s"_s}, {36000, u"10:00:00s"_s},
        {-1, std::nullopt}, {-0.5, std::nullopt}, {inf, std::nullopt}, {std::nan(""), std::nullopt},
        {std::nullopt, std::nullopt}, {1e300, std::nullopt},  // too long for whole seconds: no label, no overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(formattedDuration(c.seconds), c.text) << c.seconds.value_or(-999);
}

TEST(CaptureHistoryRecord, HistorySwitch)
{
    UserDefaults defaults({});
    EXPECT_TRUE(didorazozavoruHistoryEnabled(defaults));
    const struct { QVariant stored; bool on; } cases[] = {
        {true, true}, {false, false}, {u"false"_s, true}, {0, true}, {QVariantList{}, true},
    };
    for (const auto& c : cases) {
        defaults.remove(u"history.enabled"_s);
        defaults.set(u"history.enabled"_s, c.stored);
        EXPECT_EQ(didorazozavoruHistoryEnabled(defaults), c.on) << c.stored.toString().toStdString();
    }
}

TEST(CaptureHistoryRecord, ThumbnailURLNeedsTheFile)
{
    TempHome home;
    CaptureHistoryRecord r = fullRecord();
    r.thumbnailPath = home.writeFile(u"thumb.jpg"_s, "jpeg");
    EXPECT_EQ(r.thumbnailURL(), QUrl::fromLocalFile(*r.thumbnailPath));
    QFile::remove(*r.thumbnailPath);
    EXPECT_EQ(r.thumbnailURL(), std::nullopt);
    r.thumbnailPath.reset();
    EXPECT_EQ(r.thumbnailURL(), std::nullopt);
}

TEST_F(CaptureHistoryRecordTest, EveryFieldSurvivesTheRoundTrip)
{
    CaptureHistoryRecord full = fullRecord();
    CaptureHistoryRecord bare{QUuid::createUuid(), u"/tmp/a.mp4"_s, u"a.mp4"_s, CaptureHistoryType::video, 0,
                              QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC), {}, {}, {}, {}, false};
    ASSERT_TRUE(pool->write([&](SQLite::Database& db) {
        full.insert(db);
        bare.insert(db);
    }));
    auto read = readAll();
    ASSERT_TRUE(read) << read.error().description().toStdString();
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at(0), full);
    EXPECT_EQ(read->at(1), bare);

    // The stored form of each column.
    auto stored = pool->read([&](SQLite::Database& db) {
        SQLite::Statement q(db, "SELECT typeof(id), hex(id), capturedAt, captureType, typeof(duration), isDeleted, "
                                "typeof(width) FROM captureHistoryRecord ORDER BY capturedAt DESC");
        QStringList rows;
        while (q.executeStep()) {
            QStringList cols;
            for (int i = 0; i < q.getColumnCount(); ++i)
                cols.append(QString::fromStdString(q.getColumn(i).getString()));
            rows.append(cols.join(u'|'));
        }
        return rows;
    });
    ASSERT_TRUE(stored);
    const QString fullHex = QString::fromLatin1(DatabaseValue::uuidBlob(full.id).toHex().toUpper());
    EXPECT_EQ(stored->at(0), u"blob|"_s + fullHex + u"|"_s + DatabaseValue::dateText(full.capturedAt) + u"|gif|real|1|integer"_s);
    EXPECT_EQ(stored->at(1).section(u'|', 2), u"1999-12-31 23:59:59.999|video|null|0|null"_s);
    EXPECT_TRUE(DatabaseValue::dateText(full.capturedAt).endsWith(u".123"_s));

    // The same id again is refused, not replaced.
    EXPECT_FALSE(pool->write([&](SQLite::Database& db) { full.insert(db); }));
}

TEST_F(CaptureHistoryRecordTest, ARowThatDoesNotFitIsUnreadable)
{
    const char* bad[] = {
        "UPDATE captureHistoryRecord SET captureType = 'screenshot'",
        "UPDATE captureHistoryRecord SET captureType = 'GIF'",
        "UPDATE captureHistoryRecord SET capturedAt = 'soon'",
        "UPDATE captureHistoryRecord SET id = x'0102'",
        "UPDATE captureHistoryRecord SET width = 'wide'",
    };
    for (const char* sql : bad) {
        ASSERT_TRUE(pool->write([](SQLite::Database& db) { db.exec("DELETE FROM captureHistoryRecord"); }));
        ASSERT_TRUE(pool->write([&](SQLite::Database& db) {
            fullRecord().insert(db);
            db.exec(sql);
        }));
        auto read = readAll();
        ASSERT_FALSE(read) << sql;
        EXPECT_EQ(read.error().kind, DatabaseError::Kind::decoding) << sql;
    }
}
