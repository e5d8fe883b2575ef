#include "Features/VideoEditor/Components/VideoEditorAnimatedGIFView.h"

#include "support/TestVideos.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Waits for the view's next read to finish; its outcome, none when none came.
std::optional<bool> gifViewNextLoad(VideoEditorAnimatedGIFView& view, const std::function<void()>& start)
{
    QSignalSpy spy(&view, &VideoEditorAnimatedGIFView::loaded);
    start();
    if (!spy.wait(10000))
        return std::nullopt;
    return spy.takeFirst().at(0).toBool();
}

} // namespace

TEST(VideoEditorAnimatedGIFView, ScalesTheGIFToFitKeepingItsProportions)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"clip.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.2, 10, QSize(200, 100)));
    const struct { QSize view; QRectF picture; } cases[] = {
        {{100, 100}, {0, 25, 100, 50}},     // larger than the space: scaled down
        {{800, 200}, {200, 0, 400, 200}},   // smaller: scaled up
        {{200, 100}, {0, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        VideoEditorAnimatedGIFView view;
        view.resize(c.view);
        ASSERT_EQ(gifViewNextLoad(view, [&] { view.setPath(path); }), true);
        EXPECT_EQ(view.pictureSize(), QSize(200, 100));
        EXPECT_EQ(view.pictureRect(), c.picture) << c.view.width() << "x" << c.view.height();
        const QImage shown = view.grab().toImage();
        const QPointF middle = c.picture.center();
        EXPECT_EQ(QColor(shown.pixel(middle.toPoint())).red() > 200, true);
    }
}

TEST(VideoEditorAnimatedGIFView, MissingFileLeavesTheAreaEmpty)
{
    QTemporaryDir dir;
    VideoEditorAnimatedGIFView view;
    view.resize(100, 100);
    EXPECT_EQ(gifViewNextLoad(view, [&] { view.setPath(dir.filePath(u"none.gif"_s)); }), false);
    EXPECT_FALSE(view.hasPicture());
    EXPECT_TRUE(view.pictureRect().isEmpty());
}

TEST(VideoEditorAnimatedGIFView, ReadsTheFileAgainOnlyWhenItChanged)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"clip.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.2, 10, QSize(200, 100)));
    VideoEditorAnimatedGIFView view;
    view.resize(400, 400);
    ASSERT_EQ(gifViewNextLoad(view, [&] { view.setPath(path); }), true);

    // Unchanged: a refresh shows the same picture without a new read.
    QSignalSpy quiet(&view, &VideoEditorAnimatedGIFView::loaded);
    view.refresh();
    EXPECT_FALSE(quiet.wait(500));

    // Replaced by a save (a new file renamed over it): the new picture shows.
    const QString replacement = dir.filePath(u"new.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(replacement, 0.2, 10, QSize(60, 120)));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.pictureSize() == QSize(60, 120); }, 10000));
    EXPECT_EQ(view.pictureRect(), QRectF(100, 0, 200, 400));

    // A damaged file afterwards keeps the last picture.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a gif");
    }
    EXPECT_EQ(gifViewNextLoad(view, [&] { view.refresh(); }), false);
    EXPECT_EQ(view.pictureSize(), QSize(60, 120));
}
