#include "Services/Cloud/S3InterruptedUploads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Entry = S3InterruptedUploads::Entry;

namespace {

const QDateTime kInterruptedAt(QDate(2025, 6, 1), QTime(8, 0), QTimeZone::utc());

Entry interruptedEntry(const QString& id, const QString& bucket = u"shots"_s)
{
    return {u"https://s3.eu-west-1.amazonaws.com"_s, bucket, u"didorazozavoru/"_s + id + u".mov"_s, id, kInterruptedAt};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// An upload being sent is listed but not offered for an abort until it is released; a new run
// (a new list over the same file) has nothing in flight.
TEST(S3InterruptedUploads, AnUploadInFlightIsNotOfferedUntilReleased)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"interrupted-uploads.json"_s);
    S3InterruptedUploads list(path);
    const Entry first = interruptedEntry(u"one"_s), second = interruptedEntry(u"two"_s), elsewhere = interruptedEntry(u"three"_s, u"other"_s);
    EXPECT_FALSE(list.hasEntries());
    list.add(first);
    list.add(second);
    list.add(elsewhere);
    EXPECT_TRUE(list.entries(first.endpoint, u"shots"_s).isEmpty());
    EXPECT_FALSE(list.hasEntries());
    EXPECT_TRUE(S3InterruptedUploads(path).hasEntries());
    EXPECT_EQ(S3InterruptedUploads(path).entries(first.endpoint, u"shots"_s), (QList<Entry> {first, second}));

    list.release(first.endpoint, u"shots"_s, u"one"_s);
    EXPECT_EQ(list.entries(first.endpoint, u"shots"_s), QList<Entry> {first});
    list.claim(first);
    EXPECT_TRUE(list.entries(first.endpoint, u"shots"_s).isEmpty());
    list.remove(first.endpoint, u"shots"_s, u"one"_s);
    list.remove(second.endpoint, u"shots"_s, u"two"_s);
    EXPECT_TRUE(S3InterruptedUploads(path).entries(first.endpoint, u"shots"_s).isEmpty());
    EXPECT_EQ(S3InterruptedUploads(path).entries(first.endpoint, u"other"_s), QList<Entry> {elsewhere});
}

TEST(S3InterruptedUploads, KeepsTheNewestTwoHundred)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"interrupted-uploads.json"_s);
    S3InterruptedUploads list(path);
    for (int i = 0; i < S3InterruptedUploads::maximumEntries + 5; ++i)
        list.add(interruptedEntry(QString::number(i)));
    const QList<Entry> kept = S3InterruptedUploads(path).entries(interruptedEntry({}).endpoint, u"shots"_s);
    ASSERT_EQ(kept.size(), S3InterruptedUploads::maximumEntries);
    EXPECT_EQ(kept.front().uploadId, u"5"_s);
}

// A file the list cannot use reads as empty and is never written over.
TEST(S3InterruptedUploads, AnUnusableFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"interrupted-uploads.json"_s);
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"not JSON", [&] { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("not json"); }},
        {"too large", [&] { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(QByteArray(S3InterruptedUploads::maximumFileSize + 1, '[')); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(dir.filePath(u"elsewhere.json"_s), path)); }},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        QDir(path).removeRecursively();
        c.make();
        const QByteArray before = bytesOf(path);
        S3InterruptedUploads list(path);
        list.add(interruptedEntry(u"one"_s));
        list.release(interruptedEntry({}).endpoint, u"shots"_s, u"one"_s);
        EXPECT_TRUE(list.entries(interruptedEntry({}).endpoint, u"shots"_s).isEmpty()) << c.name;
        EXPECT_EQ(bytesOf(path), before) << c.name;
        EXPECT_FALSE(QFile::exists(dir.filePath(u"elsewhere.json"_s))) << c.name;
    }
}
