#include "Features/VideoEditor/Services/GIFResizer.h"

#include "support/TestVideos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GIFResizerTest, MetadataCountsTheFramesAndAddsTheirDelays)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"loop.gif"_s);
    // 20 frames at 25 per second: 4 centiseconds each.
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.4, 20, QSize(64, 32)));
    const auto metadata = GIFResizer::metadata(path);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->size(), QSize(64, 32));
    EXPECT_GT(metadata->frameCount, 1);
    EXPECT_NEAR(metadata->totalDuration, 0.8, 0.05);

    // Not a GIF, no file, a folder: none.
    const QString text = dir.filePath(u"notes.gif"_s);
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    EXPECT_FALSE(GIFResizer::metadata(text));
    EXPECT_FALSE(GIFResizer::metadata(dir.filePath(u"missing.gif"_s)));
    EXPECT_FALSE(GIFResizer::metadata(dir.path()));
}
