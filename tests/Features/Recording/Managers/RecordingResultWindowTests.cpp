#include "Features/Recording/Managers/RecordingResultWindow.h"

#include "Features/Recording/Managers/RecordingPlayerView.h"
#include "Features/Recording/Managers/RecordingResultModel.h"
#include "Features/Recording/Managers/RecordingResultView.h"
#include "Features/Recording/Managers/RecordingScrubber.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "support/FakeResultMediaPlayer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Phase = RecordingResultModel::Phase;

namespace {

QString sizeText(QSizeF s)
{
    return u"%1 x %2"_s.arg(s.width()).arg(s.height());
}

struct Card {
    FakeResultMediaPlayerFactory players;
    RecordingResultModel model;
    FakeResultMediaPlayer& player;
    QStringList calls;
    RecordingResultWindow window;
    RecordingResultView& view;

    explicit Card(RecordingOutputMode mode = RecordingOutputMode::video, const QRectF& area = QRectF(100, 100, 400, 300))
        : model(u"/tmp/rec.mp4"_s, mode, players)
        , player(*players.last)
        , window(model, area,
                 {[this] { calls << u"edit"_s; }, [this] { calls << u"download"_s; }, [this] { calls << u"finish"_s; },
                  [this] { calls << u"close"_s; }},
                 {.colorScheme = ColorScheme::dark, .compositing = true})
        , view(*window.resultView())
    {
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&window, key, modifiers); }
};

}  // namespace

TEST(RecordingResultWindow, CardSizeForTheRecordingAndTheScreen)
{
    const QRectF laptop(0, 0, 1512, 944);
    const struct {
        QSizeF anchor;
        QRectF screen;
        QSizeF card;
    } cases[] = {
        {{2560, 1440}, laptop, {960, 612}},
        {{1000, 1000}, laptop, {812, 884}},
        {{400, 1200}, {0, 0, 1440, 875}, {480, 815}},
        {{300, 200}, laptop, {480, 392}},
        {{0, 500}, laptop, {480, 342}},
        {{1200, 0}, laptop, {960, 612}},
        {{800, 600}, {0, 0, 500, 400}, {480, 340}},
        {{700, 400}, {0, 0, 700, 900}, {660, 449}},  // the width shrinks to the screen less 40
        {{1000, 1000}, {0, 0, 400, 100}, {480, 232}},  // the video never lower than 160
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingResultWindow::chromeSize(c.anchor, c.screen), c.card) << sizeText(c.anchor).toStdString() << " on "
                                                                                 << sizeText(c.screen.size()).toStdString();
}

TEST(RecordingResultWindow, CardCentredOnTheAreaAndKeptTenPointsInside)
{
    const QRectF laptop(0, 0, 1512, 944);
    const struct {
        QSizeF card;
        QRectF anchor;
        QRectF screen;
        QPointF origin;
    } cases[] = {
        {{480, 342}, {500, 300, 400, 200}, laptop, {460, 229}},
        {{480, 342}, {1400, 850, 100, 80}, laptop, {1022, 592}},  // the top-right corner: pulled left and down
        {{480, 342}, {0, 0, 50, 50}, laptop, {10, 10}},
        {{480, 340}, {0, 0, 100, 100}, {0, 0, 460, 300}, {10, 10}},  // too small: the left and bottom margins win
        {{480, 342}, {1600, 100, 200, 200}, {1512, 0, 1920, 1080}, {1522, 29}},  // a second screen to the right
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingResultWindow::chromeOrigin(c.card, c.anchor, c.screen), c.origin) << c.anchor.x() << "," << c.anchor.y();
}

TEST(RecordingResultWindow, ScreenIsTheFirstTheAreaMeetsElseTheActiveOne)
{
    const QList<RecordingResultWindow::Screen> screens = {{{0, 0, 960, 1080}, {0, 0, 960, 1050}},
                                                          {{960, 0, 960, 1080}, {960, 0, 960, 1080}}};
    EXPECT_EQ(RecordingResultWindow::visibleFrameFor({1000, 10, 100, 100}, screens, 0), screens[1].visibleFrame);
    EXPECT_EQ(RecordingResultWindow::visibleFrameFor({900, 10, 100, 100}, screens, 1), screens[0].visibleFrame) << "across both";
    EXPECT_EQ(RecordingResultWindow::visibleFrameFor({3000, 10, 100, 100}, screens, 1), screens[1].visibleFrame) << "on none";
    EXPECT_EQ(RecordingResultWindow::visibleFrameFor({100, 10, 0, 100}, screens, 1), screens[1].visibleFrame) << "no width";
    EXPECT_EQ(RecordingResultWindow::visibleFrameFor({100, 10, 100, 100}, {}, std::nullopt), std::nullopt);
}

TEST(RecordingResultWindow, WindowIsTheCardWithItsMarginOverTheArea)
{
    Card c;
    EXPECT_FALSE(c.window.isVisible()) << "the controller shows it";
    c.window.orderFrontRegardless();
    EXPECT_EQ(c.window.chromeFrame().size(), QSizeF(480, 432));
    EXPECT_EQ(c.window.size(), QSize(512, 464));
    EXPECT_EQ(c.view.geometry(), QRect(16, 16, 480, 432));
    EXPECT_EQ(c.view.playerView()->height(), 360);
    EXPECT_EQ(c.view.scrubber()->height(), 20);
    EXPECT_TRUE(c.window.windowFlags() & Qt::Tool);
    EXPECT_TRUE(c.window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(c.window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(c.view.playerView()->player(), c.model.player());
}

TEST(RecordingResultWindow, WhatTheCardOffersInEachState)
{
    Card c(RecordingOutputMode::gif);
    auto offers = [&] {
        return u"edit %1 download %2 finish %3 status '%4'"_s.arg(c.view.editButton()->isEnabled())
            .arg(c.view.downloadButton()->isEnabled())
            .arg(c.view.finishAndCopyButton()->isEnabled())
            .arg(c.view.statusText());
    };
    const QString saving = L10n::OvetRecord::savingRecording();
    c.model.setConversionProgress(0.424);
    EXPECT_EQ(offers(), u"edit 1 download 0 finish 0 status '%1 42%'"_s.arg(saving));
    c.model.markReady(u"/tmp/rec.gif"_s);
    EXPECT_EQ(offers(), u"edit 1 download 1 finish 1 status ''"_s);
    c.model.setIsBusy(true);
    EXPECT_EQ(offers(), u"edit 0 download 0 finish 0 status '%1'"_s.arg(saving));

    Card failed(RecordingOutputMode::gif);
    failed.model.markFailed();
    EXPECT_FALSE(failed.view.downloadButton()->isEnabled());
    EXPECT_TRUE(failed.view.editButton()->isEnabled());
    EXPECT_EQ(failed.view.statusText(), QString());

    EXPECT_EQ(RecordingResultView::savingText(Phase::converting, 0.995), saving + u" 100%"_s);
    EXPECT_EQ(RecordingResultView::savingText(Phase::converting, 0), saving + u" 0%"_s);
}

TEST(RecordingResultWindow, NarrowCardsKeepEveryButtonAndGiveTheTimeRoomBeforeTheStatus)
{
    enum class State { ready, converting, busy };
    enum class Shows { whole, current, part };
    // The narrowest card (an area of no width: 480) and a common one (600), with the longest status.
    const struct {
        double areaWidth;
        State state;
        Shows time;
    } cases[] = {
        {600, State::ready, Shows::whole},  {600, State::converting, Shows::current}, {600, State::busy, Shows::current},
        {0, State::ready, Shows::part},     {0, State::converting, Shows::part},      {960, State::converting, Shows::whole},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(u"area width %1, state %2"_s.arg(k.areaWidth).arg(int(k.state)).toStdString());
        Card c(k.state == State::converting ? RecordingOutputMode::gif : RecordingOutputMode::video, QRectF(100, 100, k.areaWidth, 300));
        c.player.becomeReady(3725);
        if (k.state == State::converting)
            c.model.setConversionProgress(1);
        c.model.setIsBusy(k.state == State::busy);
        c.window.show();
        QCoreApplication::sendPostedEvents();
        QWidget* time = c.view.timeLabel();
        const QWidget* strip = c.view.finishAndCopyButton()->parentWidget();
        if (k.time == Shows::whole)
            EXPECT_EQ(c.view.shownTimeText(), u"00:00:00 / 01:02:05"_s);
        else if (k.time == Shows::current)
            EXPECT_EQ(c.view.shownTimeText(), u"00:00:00"_s);
        else
            EXPECT_GT(time->width(), 0);
        EXPECT_LE(time->geometry().right(), strip->width() - 12);
        for (const QWidget* w : {static_cast<const QWidget*>(c.view.playButton()), static_cast<const QWidget*>(c.view.editButton()),
                                 static_cast<const QWidget*>(c.view.downloadButton()),
                                 static_cast<const QWidget*>(c.view.finishAndCopyButton())}) {
            EXPECT_GE(w->geometry().left(), 12);
            EXPECT_LE(w->geometry().right(), strip->width() - 12);
            EXPECT_GE(w->width(), w->sizeHint().width());
        }
    }
}

TEST(RecordingResultWindow, TimeAndPlayButtonFollowThePlayer)
{
    Card c;
    EXPECT_EQ(c.view.timeText(), u"00:00:00 / 00:00:00"_s);
    c.window.orderFrontRegardless();
    c.player.becomeReady(75.4);
    c.player.tick(62.9);
    EXPECT_EQ(c.view.timeText(), u"00:01:02 / 00:01:15"_s);
    EXPECT_EQ(c.view.playButton()->toolTip(), L10n::OvetRecord::play());
    c.view.playButton()->click();
    EXPECT_EQ(c.view.playButton()->toolTip(), L10n::OvetRecord::pause());
    EXPECT_EQ(c.player.plays, 1);
    // A click on the picture plays or pauses too.
    QTest::mouseClick(c.view.playerView(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(c.model.isPlaying());
}

TEST(RecordingResultWindow, KeysRunTheirActionsOnlyWhileTheirButtonsAreEnabled)
{
    Card c;
    c.player.becomeReady(10);
    c.key(Qt::Key_Return);
    c.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(c.calls.isEmpty()) << "nothing to export yet";
    c.key(Qt::Key_Space);
    EXPECT_TRUE(c.model.isPlaying());
    c.model.markReady(u"/tmp/rec.mp4"_s);
    c.key(Qt::Key_S, Qt::ControlModifier);
    c.key(Qt::Key_Return);
    c.key(Qt::Key_Enter, Qt::KeypadModifier);
    c.key(Qt::Key_S);  // a plain S does nothing
    c.key(Qt::Key_Escape);
    EXPECT_EQ(c.calls, (QStringList{u"download"_s, u"finish"_s, u"finish"_s, u"close"_s}));
    c.view.closeButton()->click();
    c.view.editButton()->click();
    EXPECT_EQ(c.calls.mid(4), (QStringList{u"close"_s, u"edit"_s}));
}

TEST(RecordingResultScrubber, PlayedPartAndPlayheadForTheTime)
{
    const struct {
        double time, duration;
        double played, playheadX;
    } cases[] = {
        {0, 0, 0, 0},            // no duration yet: nothing played, the playhead flush left
        {5, 0, 0, 0},
        {5, std::nan(""), 0, 0},
        {0.001, 10, 0.04, 0},    // near the start it stays flush with the leading edge
        {2.5, 10, 100, 98.5},
        {10, 10, 400, 398.5},    // at the end: half of it lies outside the bar
        {12, 10, 400, 398.5},
    };
    for (const auto& c : cases) {
        const double p = RecordingScrubber::progress(c.time, c.duration);
        EXPECT_DOUBLE_EQ(RecordingScrubber::playedRect(400, 20, p).width(), c.played) << c.time << "/" << c.duration;
        const QRectF head = RecordingScrubber::playheadRect(400, 20, p);
        EXPECT_DOUBLE_EQ(head.x(), c.playheadX) << c.time << "/" << c.duration;
        EXPECT_EQ(head.size(), QSizeF(3, 20));
    }
    EXPECT_EQ(RecordingScrubber::seekFraction(100, 0), std::nullopt);
    EXPECT_EQ(RecordingScrubber::seekFraction(-40, 400), -0.1);
}

TEST(RecordingResultScrubber, PressAndDragSeekAndKeepSeekingOutsideTheBar)
{
    Card c;
    c.window.orderFrontRegardless();
    RecordingScrubber& bar = *c.view.scrubber();
    ASSERT_EQ(bar.width(), 480);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_TRUE(c.player.seeks.empty()) << "without a duration nothing happens";
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(120, 10));

    c.player.becomeReady(8);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(120, 10));
    QMouseEvent out(QEvent::MouseMove, QPointF(-50, 30), bar.mapToGlobal(QPointF(-50, 30)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &out);
    QMouseEvent beyond(QEvent::MouseMove, QPointF(600, 10), bar.mapToGlobal(QPointF(600, 10)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &beyond);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(600, 10));
    EXPECT_EQ(c.player.seeks, (std::vector{2.0, 0.0, 8.0}));
    EXPECT_EQ(c.model.currentTime(), 8);
}

TEST(RecordingResultPlayerView, FrameFitsWholeOnBlack)
{
    Card c;
    c.player.frame = QImage(160, 90, QImage::Format_RGB32);
    c.player.frame.fill(Qt::red);
    c.window.orderFrontRegardless();
    RecordingPlayerView& view = *c.view.playerView();
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(240, 180), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(240, 20), QColor(Qt::black)) << "letterboxed";
    c.model.tearDown();
    EXPECT_EQ(view.grab().toImage().pixelColor(240, 180), QColor(Qt::black)) << "the player is gone";
}
