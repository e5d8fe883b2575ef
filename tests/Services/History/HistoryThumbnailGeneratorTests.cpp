#include "Services/History/HistoryThumbnailGenerator.h"

#include "Platform/Media/VideoFrameReader.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QUuid kRecord = QUuid::fromString(u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s);
const QString kKey = u"3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s;

// A generator over a temporary home whose capture files lie in "Captures"; it counts the paths
// it tells the store.
struct ThumbnailTest : ::testing::Test {
    TempHome home;
    TestLogger log;
    QList<std::pair<QUuid, QString>> storedPaths;
    QString thumbnailsFolder = HistoryThumbnailGenerator::defaultThumbnailsDirectory(home.paths());
    std::unique_ptr<HistoryThumbnailGenerator> thumbnails = make();

    std::unique_ptr<HistoryThumbnailGenerator> make()
    {
        return std::make_unique<HistoryThumbnailGenerator>(thumbnailsFolder, log,
            HistoryThumbnailDependencies {
                .videos = &VideoFrameReader::ffmpeg(), .updateThumbnailPath = [this](const QUuid& id, const QString& path) {
                    storedPaths.append({id, path});
                }});
    }

    QString capturePath(const QString& name) const
    {
        QDir().mkpath(home.path() + u"/Captures"_s);
        return home.path() + u"/Captures/"_s + name;
    }

    // A record of a picture file written here: left half red, right half blue.
    CaptureHistoryRecord picture(const QString& name, QSize size, const char* format = "PNG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(255, 0, 0));
        const QString path = capturePath(name);
        EXPECT_TRUE(image.save(path, format));
        return record(path, CaptureHistoryType::dadevoviza);
    }

    static CaptureHistoryRecord record(const QString& path, CaptureHistoryType type)
    {
        CaptureHistoryRecord r;
        r.id = QUuid::createUuid();
        r.filePath = path;
        r.fileName = QFileInfo(path).fileName();
        r.captureType = type;
        r.fileSize = QFileInfo(path).size();
        r.capturedAt = QDateTime::fromMSecsSinceEpoch(1'772'280'000'123, QTimeZone::utc());
        return r;
    }

    // Waits for the request's completion; `within` tells whether it ran inside the call.
    std::optional<QImage> load(const CaptureHistoryRecord& r, bool* within = nullptr)
    {
        bool done = false, returned = false, ranInside = false;
        std::optional<QImage> result;
        thumbnails->loadThumbnailImage(r, [&](std::optional<QImage> image) {
            result = std::move(image);
            done = true;
            ranInside = !returned;
        });
        returned = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        if (within)
            *within = ranInside;
        return result;
    }

    QStringList files() const { return QDir(thumbnailsFolder).entryList(QDir::Files, QDir::Name); }
    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }
};

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70;
}
bool isBlue(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 70 && qGreen(c) < 70;
}

} // namespace

TEST(HistoryThumbnailGenerator, KeysAndVideoFrameTimes)
{
    CaptureHistoryRecord r;
    r.id = kRecord;
    r.capturedAt = QDateTime::fromMSecsSinceEpoch(1'772'280'000'063, QTimeZone::utc());
    r.fileSize = 6;
    EXPECT_EQ(HistoryThumbnailGenerator::cacheKey(r), kKey + u"-preview-v2-1772280000063-6"_s);
    const struct {
        double seconds;
        qint64 milliseconds;
    } times[] = {{1772280000.0625, 1772280000063}, {0.0624, 62}, {-0.0625, -63}, {-0.0624, -62}, {0, 0}};
    for (const auto& t : times)
        EXPECT_EQ(HistoryThumbnailGenerator::cacheMilliseconds(t.seconds), t.milliseconds) << t.seconds;
    const struct {
        std::optional<double> duration;
        double seconds;
    } frames[] = {{std::nullopt, 0}, {0.0, 0}, {-3.0, 0}, {1.2, 0.6}, {10.0, 1.0}, {std::nan(""), 0}};
    for (const auto& f : frames)
        EXPECT_DOUBLE_EQ(HistoryThumbnailGenerator::videoFrameSeconds(f.duration), f.seconds) << f.duration.value_or(-1);
}

// A picture gets a 416-pixel JPEG under its key, the store is told its path; the next request is
// served from memory, still later than the call, and tells the store nothing.
TEST_F(ThumbnailTest, APictureGetsItsThumbnailOnceThenFromMemory)
{
    const CaptureHistoryRecord r = picture(u"wide.png"_s, QSize(1000, 500));
    bool within = true;
    const std::optional<QImage> first = load(r, &within);
    EXPECT_FALSE(within);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), QSize(416, 208));
    EXPECT_TRUE(isRed(first->pixel(50, 100)));
    EXPECT_TRUE(isBlue(first->pixel(360, 100)));
    const QString expected = thumbnailsFolder + u"/"_s + HistoryThumbnailGenerator::cacheKey(r) + u".jpg"_s;
    EXPECT_EQ(thumbnails->thumbnailPath(r), expected);
    EXPECT_EQ(files(), QStringList {QFileInfo(expected).fileName()});
    EXPECT_EQ(QImageReader(expected).format(), "jpeg");
    ASSERT_EQ(storedPaths.size(), 1);
    EXPECT_EQ(storedPaths[0], std::pair(r.id, expected));

    QFile::remove(expected); // only memory can answer now
    const std::optional<QImage> second = load(r, &within);
    EXPECT_FALSE(within);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(storedPaths.size(), 1);
}

// Requests made together share one resolution: one file, one path told, every completion in
// request order with the same image; through the future form too.
TEST_F(ThumbnailTest, RequestsTogetherShareOneResolution)
{
    const CaptureHistoryRecord r = picture(u"shot.jpg"_s, QSize(2400, 1600), "JPEG");
    QList<int> order;
    QList<QImage> images;
    for (int n = 0; n < 3; ++n)
        thumbnails->loadThumbnailImage(r, [&, n](std::optional<QImage> image) {
            order << n;
            images << image.value_or(QImage());
        });
    QFuture<std::optional<QImage>> future = thumbnails->loadThumbnailImage(r);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3 && future.isFinished(); }, 20000));
    EXPECT_EQ(order, (QList<int> {0, 1, 2}));
    EXPECT_EQ(images[0].size(), QSize(416, 277));
    EXPECT_EQ(images[1], images[0]);
    EXPECT_EQ(images[2], images[0]);
    ASSERT_TRUE(future.result().has_value());
    EXPECT_EQ(*future.result(), images[0]);
    EXPECT_EQ(files().size(), 1);
    EXPECT_EQ(storedPaths.size(), 1);
}

// Pictures of any shape and pixel format come down to at most 416 pixels by averaging: the halves
// keep their colours, and a transparent half lends none of its colour to the opaque one.
TEST_F(ThumbnailTest, PicturesAreAveragedDownWhateverTheirShapeAndFormat)
{
    const struct {
        QSize size;
        QImage::Format format;
        QSize expected;
    } cases[] = {
        {{800, 500}, QImage::Format_RGB32, {416, 260}},
        {{500, 1000}, QImage::Format_RGB32, {208, 416}},
        {{417, 40}, QImage::Format_RGB888, {416, 39}},
        {{6000, 4}, QImage::Format_RGB32, {416, 1}},
        {{300, 200}, QImage::Format_RGB32, {300, 200}}, // small enough already
        {{900, 300}, QImage::Format_Grayscale8, {416, 138}},
        {{1000, 400}, QImage::Format_ARGB32, {416, 166}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " format " << int(c.format));
        const bool alpha = c.format == QImage::Format_ARGB32;
        const bool gray = c.format == QImage::Format_Grayscale8;
        QImage image(c.size, QImage::Format_ARGB32);
        // Left half red (white in grey), right half blue (black in grey), or green and fully transparent.
        image.fill(alpha ? qRgba(0, 255, 0, 0) : gray ? qRgb(0, 0, 0) : qRgb(0, 0, 255));
        QPainter(&image).fillRect(QRect(0, 0, c.size.width() / 2, c.size.height()), gray ? Qt::white : Qt::red);
        const QString path = capturePath(u"shape-%1x%2-%3.png"_s.arg(c.size.width()).arg(c.size.height()).arg(int(c.format)));
        ASSERT_TRUE(image.convertToFormat(c.format).save(path, "PNG"));
        const std::optional<QImage> thumbnail = load(record(path, CaptureHistoryType::dadevoviza));
        ASSERT_TRUE(thumbnail.has_value());
        EXPECT_EQ(thumbnail->size(), c.expected);
        const QImage straight = thumbnail->convertToFormat(QImage::Format_ARGB32);
        const int y = straight.height() / 2;
        const QRgb left = straight.pixel(straight.width() / 8, y), right = straight.pixel(straight.width() * 7 / 8, y);
        if (gray) {
            EXPECT_GT(qGray(left), 200);
            EXPECT_LT(qGray(right), 70);
        } else {
            EXPECT_TRUE(isRed(left)) << std::hex << left;
        }
        if (alpha) {
            EXPECT_EQ(qAlpha(right), 0);
            for (int x = 0; x < straight.width(); ++x)
                if (qAlpha(straight.pixel(x, y)) > 0)
                    EXPECT_LT(qGreen(straight.pixel(x, y)), 40) << "at " << x;
        } else if (!gray) {
            EXPECT_TRUE(isBlue(right)) << std::hex << right;
        }
    }
}

// A completion given a context runs only while the context lives: a card gone gets nothing.
TEST_F(ThumbnailTest, ACompletionIsDroppedWithItsContext)
{
    const CaptureHistoryRecord r = picture(u"card.png"_s, QSize(100, 100));
    auto card = std::make_unique<QObject>();
    bool cardTold = false, otherTold = false;
    thumbnails->loadThumbnailImage(
        r, [&](std::optional<QImage>) { cardTold = true; }, card.get());
    card.reset();
    thumbnails->loadThumbnailImage(r, [&](std::optional<QImage>) { otherTold = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return otherTold; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(cardTold);
}

// A rewritten file of another size gets a new key and file; writing it removes the record's older
// files and its earlier-form file, and nothing of another record.
TEST_F(ThumbnailTest, ARewrittenFileReplacesTheRecordsThumbnailsOnly)
{
    CaptureHistoryRecord r = picture(u"edit.png"_s, QSize(300, 200));
    const QString other = u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s;
    for (const QString& name :
        {HistoryThumbnailGenerator::recordKey(r.id) + u".jpg"_s, other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}) {
        QFile f(thumbnailsFolder + u"/"_s + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(load(r).has_value());
    const QString before = QFileInfo(thumbnails->thumbnailPath(r)).fileName();
    EXPECT_EQ(files(), sorted({before, other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));

    QImage smaller(100, 100, QImage::Format_RGB32);
    smaller.fill(QColor(255, 0, 0));
    ASSERT_TRUE(smaller.save(r.filePath));
    r.fileSize = QFileInfo(r.filePath).size();
    const std::optional<QImage> image = load(r);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(100, 100)); // never enlarged
    const QString after = QFileInfo(thumbnails->thumbnailPath(r)).fileName();
    EXPECT_NE(after, before);
    EXPECT_EQ(files(), sorted({after, other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));
    EXPECT_EQ(storedPaths.size(), 2);
}

// A card that asks with the record as it was before its file was rewritten (the store's new list
// has not reached it yet) gets the new picture, but no file is kept under the earlier version's
// name, and the current version's file stays whenever that request runs.
TEST_F(ThumbnailTest, ARecordOfAnEarlierVersionOfItsFileKeepsNoThumbnail)
{
    CaptureHistoryRecord r = picture(u"edit.png"_s, QSize(300, 200));
    ASSERT_TRUE(load(r).has_value());
    const CaptureHistoryRecord earlier = r;
    QImage smaller(100, 100, QImage::Format_RGB32);
    smaller.fill(QColor(255, 0, 0));
    ASSERT_TRUE(smaller.save(r.filePath));
    r.fileSize = QFileInfo(r.filePath).size();
    ASSERT_NE(r.fileSize, earlier.fileSize);
    thumbnails->deleteThumbnail(r.id); // as the store does for a rewritten file

    const std::optional<QImage> seen = load(earlier);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->size(), QSize(100, 100));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(storedPaths.size(), 1);

    ASSERT_TRUE(load(r).has_value());
    const QString current = QFileInfo(thumbnails->thumbnailPath(r)).fileName();
    EXPECT_EQ(files(), QStringList{current});
    ASSERT_EQ(storedPaths.size(), 2);
    EXPECT_EQ(storedPaths[1].second, thumbnails->thumbnailPath(r));

    thumbnails = make(); // an empty memory: the earlier record is resolved again
    ASSERT_TRUE(load(earlier).has_value());
    EXPECT_EQ(files(), QStringList{current});
    EXPECT_EQ(storedPaths.size(), 2);
}

// What is on disk serves without the capture file; a stored path is used only when its name is the
// current key's (in any folder); with neither file there is nothing, with a debug entry.
TEST_F(ThumbnailTest, StoredThumbnailsAndMissingFiles)
{
    CaptureHistoryRecord r = picture(u"gone.png"_s, QSize(500, 500));
    ASSERT_TRUE(load(r).has_value());
    QFile::remove(r.filePath);
    thumbnails = make(); // an empty memory
    ASSERT_TRUE(load(r).has_value()) << "the file on disk";
    EXPECT_EQ(storedPaths.size(), 1);

    // Elsewhere under the current key's name: used as it is.
    const QString elsewhere = home.path() + u"/Moved/"_s + QFileInfo(thumbnails->thumbnailPath(r)).fileName();
    QDir().mkpath(QFileInfo(elsewhere).path());
    ASSERT_TRUE(QFile::rename(thumbnails->thumbnailPath(r), elsewhere));
    r.thumbnailPath = elsewhere;
    thumbnails = make();
    ASSERT_TRUE(load(r).has_value()) << "the stored path";
    EXPECT_EQ(storedPaths.size(), 1);

    // Under another name: ignored; with the capture file gone too there is nothing.
    const QString renamed = home.path() + u"/Moved/old.jpg"_s;
    ASSERT_TRUE(QFile::rename(elsewhere, renamed));
    r.thumbnailPath = renamed;
    thumbnails = make();
    EXPECT_FALSE(load(r).has_value());
    const QStringList lines = log.lines().filter(u"History thumbnail skipped; source file missing"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"fileName=gone.png"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(u"type=dadevoviza"_s)) << lines[0].toStdString();

    // With the capture file back, a stored path of another name is replaced by a new thumbnail.
    picture(u"gone.png"_s, QSize(500, 500));
    ASSERT_TRUE(load(r).has_value());
    ASSERT_EQ(storedPaths.size(), 2);
    EXPECT_EQ(storedPaths[1].second, thumbnails->thumbnailPath(r));
}

// A GIF shows its first frame; a video its frame at half its length, at most 1 s in.
TEST_F(ThumbnailTest, GIFsAndVideos)
{
    ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)";
    const QString gifPath = capturePath(u"clip.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(gifPath, 0.04, 5, QSize(640, 320))); // red, then blue
    const std::optional<QImage> still = load(record(gifPath, CaptureHistoryType::gif));
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->size(), QSize(416, 208));
    EXPECT_TRUE(isRed(still->pixel(208, 104)));

    const QString path = capturePath(u"recording.mp4"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.4, 25)); // red, blue from 0.4 s
    const struct {
        std::optional<double> duration;
        bool blue;
    } cases[] = {{std::nullopt, false}, {0.6, false}, {1.0, true}, {30.0, true}};
    for (const auto& c : cases) {
        CaptureHistoryRecord video = record(path, CaptureHistoryType::video);
        video.duration = c.duration;
        const std::optional<QImage> frame = load(video);
        ASSERT_TRUE(frame.has_value()) << c.duration.value_or(-1);
        EXPECT_EQ(frame->size(), QSize(64, 32));
        EXPECT_TRUE(c.blue ? isBlue(frame->pixel(32, 16)) : isRed(frame->pixel(32, 16))) << c.duration.value_or(-1);
    }
}

// Failures give nothing, are logged, and are not remembered; a deletion empties memory too.
TEST_F(ThumbnailTest, FailuresAreNotRememberedAndDeletionForgets)
{
    // A picture's bytes, and as many that are no picture: one key for both files.
    picture(u"broken.png"_s, QSize(64, 64));
    const QString path = capturePath(u"broken.png"_s);
    QByteArray png;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write(QByteArray(png.size(), 'x'));
    CaptureHistoryRecord r = record(path, CaptureHistoryType::dadevoviza);
    EXPECT_FALSE(load(r).has_value());
    EXPECT_EQ(log.lines().filter(u"History image thumbnail generation failed"_s).size(), 1);
    EXPECT_TRUE(files().isEmpty());

    write(png); // same size field: same key, tried again
    ASSERT_TRUE(load(r).has_value());
    EXPECT_EQ(storedPaths.size(), 1);

    thumbnails->deleteThumbnail(r.id);
    EXPECT_TRUE(files().isEmpty());
    ASSERT_TRUE(load(r).has_value()) << "made again, not served from memory";
    EXPECT_EQ(storedPaths.size(), 2);
}

// A folder that cannot be made: each request logs and gives nothing, without a crash.
TEST_F(ThumbnailTest, AFolderThatCannotBeMade)
{
    thumbnailsFolder = home.path() + u"/blocked/HistoryThumbnails"_s;
    {
        QFile f(home.path() + u"/blocked"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    thumbnails = make();
    EXPECT_EQ(log.lines().filter(u"History thumbnail directory creation failed"_s).size(), 1);
    const CaptureHistoryRecord r = picture(u"a.png"_s, QSize(50, 50));
    EXPECT_FALSE(load(r).has_value());
    EXPECT_FALSE(load(r).has_value());
    EXPECT_EQ(log.lines().filter(u"History thumbnail destination creation failed"_s).size(), 2);
    EXPECT_TRUE(storedPaths.isEmpty());
}

TEST(HistoryThumbnailGenerator, AFileBelongsToTheRecordItsNameStartsWith)
{
    EXPECT_EQ(HistoryThumbnailGenerator::recordKey(kRecord), kKey);
    const struct {
        QString name;
        bool belongs;
    } cases[] = {
        {kKey + u"-preview-v2-1772280000000-6.jpg"_s, true},
        {kKey + u".jpg"_s, true},
        {kKey, true},
        {kKey + u"-"_s, true},
        {kKey + u".tmp"_s, true},
        {kKey + u"x.jpg"_s, false},
        {kKey.toLower() + u".jpg"_s, false},
        {kKey + u".jpg.bak"_s, false},
        {kKey.left(35) + u"-x.jpg"_s, false},
        {u"."_s + kKey, false},
        {u".hidden"_s, false},
        {u"notes.txt"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryThumbnailGenerator::belongsToRecord(c.name, {kKey}), c.belongs) << c.name;
}

TEST(HistoryThumbnailGenerator, DeletingARecordsThumbnailsLeavesOtherRecordsAndTheKeptFile)
{
    TempHome home;
    TestLogger log;
    HistoryThumbnailGenerator thumbnails(HistoryThumbnailGenerator::defaultThumbnailsDirectory(home.paths()), log);
    ASSERT_TRUE(QDir(thumbnails.thumbnailsDirectory()).exists()) << "made with the generator";
    const QString other = u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_s; // listed after kKey
    for (const QString& name : {kKey + u"-preview-v2-1-6.jpg"_s, kKey + u"-preview-v2-2-7.jpg"_s, kKey + u".jpg"_s,
             other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}) {
        QFile f(thumbnails.thumbnailsDirectory() + u"/"_s + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto left = [&] { return QDir(thumbnails.thumbnailsDirectory()).entryList(QDir::Files, QDir::Name); };

    thumbnails.deleteThumbnailFiles(kRecord, thumbnails.thumbnailsDirectory() + u"/./"_s + kKey + u"-preview-v2-2-7.jpg"_s);
    EXPECT_EQ(left(), (QStringList {kKey + u"-preview-v2-2-7.jpg"_s, other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));

    thumbnails.deleteThumbnail(kRecord);
    thumbnails.deleteThumbnail(kRecord); // nothing left: nothing logged
    EXPECT_EQ(left(), (QStringList {other + u"-preview-v2-1-6.jpg"_s, other + u".jpg"_s}));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(thumbnails.legacyThumbnailURL(kRecord), thumbnails.thumbnailsDirectory() + u"/"_s + kKey + u".jpg"_s);
}
