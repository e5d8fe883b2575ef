#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"

#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage testImage()
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 120, 200));
    return image;
}

QByteArray head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
}

TEST(PinDragFile, ACopyNamedAfterThePinnedFileInItsFormat)
{
    struct Case {
        const char* pinned;
        const char* copy;
        QByteArray magic;  // the encoded format's first bytes, from offset `at`
        int at;
    };
    const Case cases[] = {
        {"Shot.PNG", "Shot-pinned.png", "\x89PNG", 0},
        {"Shot.PNG", "Shot-pinned_2.png", "\x89PNG", 0},  // the first copy is still there
        {"capture.jpg", "capture-pinned.jpg", "\xFF\xD8\xFF", 0},
        {"capture.JPEG", "capture-pinned.jpeg", "\xFF\xD8\xFF", 0},
        {"capture.webp", "capture-pinned.webp", "WEBP", 8},
        {"capture.tiff", "capture-pinned.tiff", "\x89PNG", 0},
        {"noext", "noext-pinned.png", "\x89PNG", 0},
        {"my.shot.png", "my.shot-pinned.png", "\x89PNG", 0},
    };
    QTemporaryDir dir;
    TestLogger log;
    // The temporary captures folder does not exist yet: it is made with PinDrags.
    const QString temp = dir.filePath(u"Captures"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pinned);
        const auto copy = PinDragFile::makeCurrentImageDragFile(temp, dir.filePath(QString::fromUtf8(c.pinned)), testImage(), log);
        ASSERT_TRUE(copy);
        EXPECT_EQ(*copy, QDir(temp).filePath(u"PinDrags/"_s + QString::fromUtf8(c.copy)));
        EXPECT_EQ(head(*copy).mid(c.at, c.magic.size()), c.magic);
    }
    EXPECT_TRUE(log.lines().filter(u"preparation failed"_s).isEmpty());
}

TEST(PinDragFile, NoCopyWhenTheFolderCannotBeMadeOrTheImageIsEmpty)
{
    QTemporaryDir dir;
    TestLogger log;
    EXPECT_EQ(PinDragFile::makeCurrentImageDragFile(dir.path(), dir.filePath(u"Shot.png"_s), QImage(), log), std::nullopt);
    EXPECT_TRUE(log.lines().filter(u"preparation failed"_s).isEmpty());
    // A file where the captures folder should be: nothing can be made below it.
    const QString blocked = dir.filePath(u"Captures"_s);
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(PinDragFile::makeCurrentImageDragFile(blocked, dir.filePath(u"Shot.png"_s), testImage(), log), std::nullopt);
    const QStringList failures = log.lines().filter(u"Pinned screenshot drag file preparation failed: "_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(u"Shot.png"_s));
}

}  // namespace
