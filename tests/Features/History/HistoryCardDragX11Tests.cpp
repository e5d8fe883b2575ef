// A strip card on the session's X server dragged with XTest onto a drop target of the test's
// own: the drop carries the card's file URI and nothing else.

#include "Features/History/HistoryCardTestParts.h"
#include "Features/History/HistoryCardView.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const QRect kCardWindow(100, 100, 260, 260);
const QRect kTargetWindow(600, 100, 400, 300);

class DropTarget : public QWidget {
public:
    QStringList formats;
    QList<QUrl> urls;
    Qt::DropAction action = Qt::IgnoreAction;

    DropTarget()
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(kTargetWindow);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        formats = event->mimeData()->formats();
        urls = event->mimeData()->urls();
        action = event->proposedAction();
        event->acceptProposedAction();
    }
};

void pause(int ms)
{
    QTest::qWait(ms);
}

void glide(XTestInput& input, QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        input.move(from + (to - from) * i / steps);
        pause(25);
    }
}

}  // namespace

TEST(HistoryCardDragX11, DropCarriesOnlyTheFileURI)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    CardParts parts;
    const CaptureHistoryRecord shot = parts.screenshot();
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setGeometry(kCardWindow);
    auto* card = new HistoryCardView(shot, parts.context, &window);
    card->setGeometry(QRect(QPoint(30, 30), card->baseSize(196).toSize()));
    card->setOnScreen(true);
    DropTarget target;
    window.show();
    target.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->isExposed() && target.windowHandle()->isExposed(); }, 10000));

    QSignalSpy started(card, &HistoryCaptureCardBase::fileDragStarted);
    QSignalSpy ended(card, &HistoryCaptureCardBase::fileDragEnded);
    const QPoint from = card->mapToGlobal(QPoint(card->width() / 2, 50));
    const QPoint up = from - QPoint(0, 30);
    input.move(from);
    pause(100);
    // The drag runs its own event loop: the rest of the gesture comes from a timer once the card
    // has begun it.
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (started.isEmpty() && waited.elapsed() < 5000)
            return;
        poll.stop();
        glide(input, up, kTargetWindow.center(), 8);
        pause(150);
        input.button(1, false);
    });
    input.button(1, true);
    poll.start();
    glide(input, from, up, 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 15000)) << "the drag never ended";
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(target.urls, QList<QUrl>{QUrl::fromLocalFile(shot.filePath)});
    EXPECT_EQ(target.formats, QStringList{u"text/uri-list"_s});
    EXPECT_EQ(target.action, Qt::CopyAction);
    EXPECT_TRUE(ended[0][0].toBool());
    EXPECT_TRUE(QFile::exists(shot.filePath));
    EXPECT_EQ(parts.fileAccess.stopped, parts.fileAccess.begun);
}
