#include "Services/Capture/CaptureStorageManager.h"

#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void writeBytes(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

qint64 sizeOf(const CaptureStorageManager& manager)
{
    QFuture<qint64> total = manager.calculateCacheSize();
    total.waitForFinished();
    return total.result();
}

} // namespace

TEST(CaptureStorageManager, TheFolderIsMadeOnDemand)
{
    TempHome home;
    TestLogger log;
    const CaptureStorageManager manager(home.paths().applicationSupport(), log);
    const QString folder = home.paths().applicationSupport() + u"/Captures"_s;

    EXPECT_EQ(manager.capturesDirectoryURL(), folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(sizeOf(manager), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));

    EXPECT_EQ(manager.ensureCapturesDirectory(), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(log.lines().filter(u"Captures directory created {directory=Captures}"_s).size(), 1);

    // An existing folder comes back without a word.
    const qsizetype logged = log.lines().size();
    EXPECT_EQ(manager.ensureCapturesDirectory(), folder);
    EXPECT_EQ(log.lines().size(), logged);
}

TEST(CaptureStorageManager, AFolderThatCannotBeMadeOrHasNoPlaceIsNone)
{
    TempHome home;
    TestLogger log;
    // A file where the application-support folder belongs.
    writeBytes(home.path() + u"/support"_s, 1);
    const CaptureStorageManager blocked(home.path() + u"/support"_s, log);
    EXPECT_EQ(blocked.ensureCapturesDirectory(), std::nullopt);
    EXPECT_EQ(log.lines().filter(u"Captures directory creation failed"_s).size(), 1) << log.lines().join(u'\n');

    const CaptureStorageManager nowhere(QString(), log);
    EXPECT_EQ(nowhere.capturesDirectoryURL(), std::nullopt);
    EXPECT_EQ(nowhere.ensureCapturesDirectory(), std::nullopt);
    EXPECT_EQ(sizeOf(nowhere), 0);
    EXPECT_EQ(log.lines().filter(u"Captures directory unavailable; Application Support URL missing"_s).size(), 1);
}

TEST(CaptureStorageManager, TheSizeAddsUpVisibleFilesAtAnyDepth)
{
    TempHome home;
    TestLogger log;
    const CaptureStorageManager manager(home.paths().applicationSupport(), log);
    const QString folder = *manager.ensureCapturesDirectory();
    writeBytes(folder + u"/.hidden"_s, 5000);
    writeBytes(folder + u"/.cache/inside.png"_s, 7000);
    EXPECT_EQ(sizeOf(manager), 0);

    writeBytes(folder + u"/shot.png"_s, 100);
    writeBytes(folder + u"/2025/05/deep.png"_s, 20);
    writeBytes(folder + u"/RecordingProcessing/ID/part.mov"_s, 3);
    writeBytes(folder + u"/RecordingMetadata/index.json"_s, 4);
    QDir().mkpath(folder + u"/empty"_s);
    QFile::link(folder + u"/shot.png"_s, folder + u"/link.png"_s);
    EXPECT_EQ(sizeOf(manager), 127);
}

TEST(CaptureStorageManager, FormattedSize)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        qint64 bytes;
        QString text;
    } cases[] = {
        {0, u"Empty"_s},
        {1, u"1 byte"_s},
        {999, u"999 bytes"_s},
        {1000, u"1 KB"_s},
        {1499, u"1 KB"_s},
        {1500, u"2 KB"_s},
        {999'499, u"999 KB"_s},
        {999'500, u"1 MB"_s},
        {1'250'000, u"1.3 MB"_s},
        {20'000'000, u"20 MB"_s},
        {999'960'000, u"1 GB"_s},
        {1'234'567'890, u"1.23 GB"_s},
        {5'000'000'000'000, u"5,000 GB"_s},
        {-2000, u"-2 KB"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureStorageManager::formattedSize(c.bytes), c.text) << c.bytes;
    QLocale::setDefault(previous);
}
