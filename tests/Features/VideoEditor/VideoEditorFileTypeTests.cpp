#include "Features/VideoEditor/VideoEditorFileType.h"
#include "Features/VideoEditor/VideoEditorMainView.h"

#include "support/TestVideos.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString fileTypeWrite(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

}  // namespace

// The manager's test reads the content; only a file that cannot be read falls back on ".gif".
// The drop state's test never looks at a name alone.
TEST(VideoEditorFileType, ContentDecidesAndOnlyUnreadableGIFNamesPass)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString movie = dir.filePath(u"clip.mov"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(movie, 64, 32, 5));
    const QString gif = dir.filePath(u"Party.GIF"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(dir.filePath(u"party.gif"_s), 0.1, 5));
    ASSERT_TRUE(QFile::rename(dir.filePath(u"party.gif"_s), gif));
    // A movie without a name extension is still a movie by its bytes.
    const QString bare = dir.filePath(u"recording"_s);
    ASSERT_TRUE(QFile::copy(movie, bare));
    QImage still(8, 8, QImage::Format_RGB32);
    still.fill(Qt::red);
    const QString png = dir.filePath(u"shot.png"_s);
    ASSERT_TRUE(still.save(png));
    const QString pngNamedMov = dir.filePath(u"shot.mov"_s);
    ASSERT_TRUE(QFile::copy(png, pngNamedMov));
    const QString text = fileTypeWrite(dir, u"notes.txt"_s, "just some words\n");

    const struct {
        QString path;
        bool opens;
        bool accepted;
    } cases[] = {
        {movie, true, true},
        {gif, true, true},
        {bare, true, true},
        {png, false, false},
        {pngNamedMov, false, false},
        {text, false, false},
        {dir.filePath(u"missing.gif"_s), true, false},
        {dir.filePath(u"missing.GIF"_s), true, false},
        {dir.filePath(u"missing.mp4"_s), false, false},
        {dir.path(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isVideoEditorFile(c.path), c.opens) << c.path.toStdString();
        EXPECT_EQ(hasVideoEditorContentType(c.path), c.accepted) << c.path.toStdString();
    }
}

TEST(VideoEditorMainView, CurrentFrameIndexFollowsThePlayheadWithinTheStrip)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        qsizetype count;
        double duration;
        double time;
        std::optional<qsizetype> index;
    } cases[] = {
        {0, 10, 5, std::nullopt},  {10, 0, 5, std::nullopt},   {10, -1, 5, std::nullopt}, {10, nan, 5, std::nullopt},
        {10, inf, 5, std::nullopt}, {10, 10, nan, std::nullopt}, {10, 10, 0, 0},          {10, 10, 5, 4},
        {10, 10, 10, 9},           {10, 10, 25, 9},            {10, 10, -3, 0},           {1, 10, 7, 0},
        {10, 10, 9.99, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoEditorCurrentFrameIndex(c.count, c.duration, c.time), c.index) << c.count << " " << c.duration << " " << c.time;
}
