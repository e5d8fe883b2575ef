#include "Platform/Media/MediaPlayerView.h"

#include "support/FakeMediaPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

#include <gtest/gtest.h>

TEST(MediaPlayerView, FitsTheFrameWithItsAspectRatioCentred)
{
    const struct {
        QSizeF frame;
        QSizeF view;
        QRectF expected;
    } cases[] = {
        {{1920, 1080}, {400, 400}, {0, 87.5, 400, 225}},     // bars above and below
        {{1080, 1920}, {400, 400}, {87.5, 0, 225, 400}},     // bars at the sides
        {{640, 360}, {1280, 720}, {0, 0, 1280, 720}},        // same ratio, enlarged
        {{100, 100}, {300, 100}, {100, 0, 100, 100}},
        {{0, 0}, {300, 100}, {}},
        {{100, 100}, {0, 100}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaPlayerView::fittedRect(c.frame, c.view), c.expected) << c.frame.width() << "x" << c.frame.height();
}

TEST(MediaPlayerView, PaintsThePlayersFrameOnBlackAndFollowsItsChanges)
{
    MediaPlayerView view;
    view.resize(200, 100);
    const auto rendered = [&] {
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        view.render(&image);
        return image;
    };
    EXPECT_EQ(rendered().pixel(100, 50), qRgb(0, 0, 0));  // no player

    FakeMediaPlayer player;
    view.setPlayer(&player);
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    player.showFrame(red);
    QImage shown = rendered();
    EXPECT_EQ(shown.pixel(100, 50), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(20, 50), qRgb(0, 0, 0));  // pillarbox
    EXPECT_EQ(shown.pixel(180, 50), qRgb(0, 0, 0));

    view.setPlayer(&player);  // the same player: still one connection, still shown
    QImage blue(32, 16, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    player.showFrame(blue);
    shown = rendered();
    EXPECT_EQ(shown.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(5, 50), qRgb(0, 0, 255));  // 2:1 fills a 2:1 view

    FakeMediaPlayer other;
    view.setPlayer(&other);
    EXPECT_EQ(view.player(), &other);
    EXPECT_EQ(rendered().pixel(100, 50), qRgb(0, 0, 0));
    view.setPlayer(nullptr);
    EXPECT_EQ(view.player(), nullptr);
}

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

bool waitForPaints(const PaintCounter& counter, int paints)
{
    const QDeadlineTimer deadline(5000);
    while (counter.paints < paints && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return counter.paints >= paints;
}

}  // namespace

TEST(MediaPlayerView, RepaintsWhenTheShownPlayersFrameChanges)
{
    MediaPlayerView view;
    view.resize(80, 60);
    PaintCounter counter;
    view.installEventFilter(&counter);
    FakeMediaPlayer player;
    FakeMediaPlayer replaced;
    view.setPlayer(&replaced);
    view.setPlayer(&player);
    view.show();
    ASSERT_TRUE(waitForPaints(counter, 1));

    const int before = counter.paints;
    player.showFrame(QImage(8, 8, QImage::Format_RGB32));
    EXPECT_TRUE(waitForPaints(counter, before + 1));

    // The player it no longer shows repaints nothing.
    const int settled = counter.paints;
    replaced.showFrame(QImage(8, 8, QImage::Format_RGB32));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, settled);
}
