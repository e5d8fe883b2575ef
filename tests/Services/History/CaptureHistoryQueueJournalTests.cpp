#include "Services/History/CaptureHistoryQueueJournal.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Every field comes back as it was written, the optional ones absent or present.
TEST(CaptureHistoryQueueJournal, RowsComeBackWhole)
{
    const QDateTime at(QDate(2025, 3, 7), QTime(14, 30, 5, 250), QTimeZone(3600));
    const QList<CaptureHistoryRecord> rows {
        {QUuid::createUuid(), u"/home/u/Bild ä.png"_s, u"Bild ä.png"_s, CaptureHistoryType::dadevoviza, 1234, at, 1920, 1080, {},
            u"/thumbs/a.jpg"_s, false},
        {QUuid::createUuid(), u"/home/u/clip.mp4"_s, u"clip.mp4"_s, CaptureHistoryType::video, qint64(1) << 40, at.addMSecs(1), {}, {},
            12.5, {}, false},
        {QUuid::createUuid(), u"/home/u/a.gif"_s, u"a.gif"_s, CaptureHistoryType::gif, 0, at.addDays(-400), 5, 7, 0.0, {}, true},
    };
    const auto decoded = CaptureHistoryQueueJournal::decode(CaptureHistoryQueueJournal::encode(rows));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, rows);

    TempHome home;
    const CaptureHistoryQueueJournal journal(home.path() + u"/data"_s);
    ASSERT_TRUE(QDir().mkpath(home.path() + u"/data"_s));
    EXPECT_FALSE(journal.load().found);
    // Readable by the user alone, also over a file an earlier run left open to others.
    {
        QFile earlier(journal.path());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_TRUE(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther));
    }
    ASSERT_TRUE(journal.save(rows));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(journal.path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    const CaptureHistoryQueueJournal::Loaded loaded = journal.load();
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.rows, rows);
    EXPECT_FALSE(loaded.problem);
    ASSERT_TRUE(journal.remove());
    EXPECT_FALSE(QFile::exists(journal.path()));
    EXPECT_TRUE(journal.remove()); // none is fine
}

// A file that is not a journal gives no rows and is moved aside as it was, never written over;
// within a journal, an entry that is not a whole row is skipped and counted.
TEST(CaptureHistoryQueueJournal, WhatIsNotAJournalIsKeptAsideAndBrokenRowsAreSkipped)
{
    const struct {
        const char* name;
        QByteArray contents;
    } files[] = {
        {"cut short", R"({"format": 1, "rows": [{"id": )"},
        {"another format", R"({"format": 2, "rows": []})"},
        {"no list", R"({"format": 1, "rows": {}})"},
        {"not an object", R"([1, 2])"},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const CaptureHistoryQueueJournal journal(home.path());
        QFile f(journal.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
        f.close();
        const CaptureHistoryQueueJournal::Loaded loaded = journal.load();
        EXPECT_TRUE(loaded.found);
        EXPECT_TRUE(loaded.rows.isEmpty());
        EXPECT_TRUE(loaded.problem);
        ASSERT_FALSE(loaded.movedAside.isEmpty());
        EXPECT_FALSE(QFile::exists(journal.path()));
        EXPECT_EQ(contentsOf(loaded.movedAside), c.contents);
    }

    const QByteArray whole
        = R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad2", "filePath": "/a.png", "fileName": "a.png", "captureType": "dadevoviza", )"
          R"("fileSize": 3, "capturedAt": "2025-03-07T13:30:05.250Z"})";
    const QByteArray broken[] = {
        R"({"id": "not an id", "filePath": "/b.png", "fileName": "b.png", "captureType": "dadevoviza", "fileSize": 3, "capturedAt": "2025-03-07T13:30:05.250Z"})",
        R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad3", "filePath": "/c.png", "fileName": "c.png", "captureType": "photo", "fileSize": 3, "capturedAt": "2025-03-07T13:30:05.250Z"})",
        R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad4", "filePath": "/d.png", "fileName": "d.png", "captureType": "gif", "fileSize": 3.5, "capturedAt": "2025-03-07T13:30:05.250Z"})",
        R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad5", "filePath": "", "fileName": "e.png", "captureType": "gif", "fileSize": 3, "capturedAt": "2025-03-07T13:30:05.250Z"})",
        R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad6", "filePath": "/f.png", "fileName": "f.png", "captureType": "gif", "fileSize": 3, "capturedAt": "yesterday"})",
        R"({"id": "7d444840-9dc0-11d1-b245-5ffdce74fad7", "filePath": "/g.png", "fileName": "g.png", "captureType": "gif", "fileSize": 3, "capturedAt": "2025-03-07T13:30:05.250Z", "width": "wide"})",
        R"("a text")",
    };
    QByteArray text = R"({"format": 1, "rows": [)" + whole;
    for (const QByteArray& b : broken)
        text += ", " + b;
    text += "]}";
    int skipped = 0;
    const auto decoded = CaptureHistoryQueueJournal::decode(text, &skipped);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1);
    EXPECT_EQ(decoded->first().fileName, u"a.png"_s);
    EXPECT_EQ(decoded->first().capturedAt, QDateTime(QDate(2025, 3, 7), QTime(13, 30, 5, 250), Qt::UTC));
    EXPECT_EQ(skipped, int(std::size(broken)));
}
