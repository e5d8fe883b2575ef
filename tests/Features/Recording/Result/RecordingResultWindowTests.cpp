#include "Features/Recording/Result/RecordingResultWindow.h"

#include "Features/Recording/Result/RecordingPlayerView.h"
#include "Features/Recording/Result/RecordingResultModel.h"
#include "Features/Recording/Result/RecordingResultView.h"
#include "Features/Recording/Result/RecordingScrubber.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "support/FakeResultMediaPlayer.h"

#include <QProcess>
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

namespace {

// The strip's controls in order, each within the strip's 12-point margins, none over the next.
void expectStripInOrderWithinTheCard(const RecordingResultView& view)
{
    const QWidget* strip = view.finishAndCopyButton()->parentWidget();
    const QWidget* row[] = {view.playButton(), view.timeLabel(), view.editButton(), view.downloadButton(), view.finishAndCopyButton()};
    int right = 11;
    for (const QWidget* w : row) {
        EXPECT_GT(w->geometry().left(), right) << w->metaObject()->className();
        EXPECT_GE(w->geometry().top(), 0);
        EXPECT_LE(w->geometry().bottom(), strip->height() - 1);
        right = w->geometry().right();
    }
    EXPECT_LE(right, strip->width() - 13);
}

// The letters of `text` without its spaces: lines broken at a space or between two ideographs
// compare equal to the title.
QString lettersOf(const QString& text)
{
    return QString(text).remove(u' ');
}

}  // namespace

TEST(RecordingResultWindow, NarrowCardsKeepTheWholeTimeAndThePercentageWhileTheButtonsGiveWay)
{
    enum class State { ready, converting, busy };
    // A card for an area `areaWidth` wide (none: the narrowest card, 480) in `state`, the longest
    // status; checks what holds at every width and says whether the finish title went over two lines.
    const auto show = [](double areaWidth, State state) {
        SCOPED_TRACE(u"area width %1, state %2"_s.arg(areaWidth).arg(int(state)).toStdString());
        Card c(state == State::converting ? RecordingOutputMode::gif : RecordingOutputMode::video, QRectF(100, 100, areaWidth, 300));
        c.player.becomeReady(3725);
        if (state == State::converting)
            c.model.setConversionProgress(0.424);
        c.model.setIsBusy(state == State::busy);
        c.window.show();
        QCoreApplication::sendPostedEvents();
        // The buttons' titles go over two lines, then lose letters, before the time loses its duration.
        EXPECT_EQ(c.view.shownTimeText(), u"00:00:00 / 01:02:05"_s);
        expectStripInOrderWithinTheCard(c.view);
        auto& finish = static_cast<OvetResultButton&>(*c.view.finishAndCopyButton());
        EXPECT_LE(finish.shownLines().size(), 2);
        if (state == State::converting)
            EXPECT_TRUE(c.view.shownStatusText().endsWith(u"42%"_s)) << c.view.shownStatusText().toStdString();
        return std::pair{finish.shownLines().size() == 2, lettersOf(finish.shownLines().join(QString())) == lettersOf(finish.text())};
    };

    // A wide card has room for everything on one line.
    for (const auto& [areaWidth, state] : {std::pair{600.0, State::ready}, std::pair{960.0, State::converting}}) {
        const auto [wraps, wordsWhole] = show(areaWidth, state);
        EXPECT_FALSE(wraps) << areaWidth;
        EXPECT_TRUE(wordsWhole) << areaWidth;
    }
    // From the narrowest card (an area of no width: 480) up, with a status beside the buttons: some
    // width wraps the titles with every word whole, whatever the font's widths.
    for (const State state : {State::ready, State::converting, State::busy}) {
        bool wrapsWithWordsWhole = false;
        for (double areaWidth = 0; areaWidth <= 960; areaWidth += areaWidth == 0 ? 480 : 8) {
            const auto [wraps, wordsWhole] = show(areaWidth, state);
            wrapsWithWordsWhole |= wraps && wordsWhole;
        }
        EXPECT_TRUE(wrapsWithWordsWhole || state == State::ready) << int(state);
    }
}

namespace {

constexpr const char* kStripLanguageVariable = "DZ_RESULT_STRIP_LANGUAGE";

}  // namespace

// Run by the test below, once per language in a process of its own: a text is read once per
// process, in the language installed then.
TEST(RecordingResultWindowChild, StripFitsInTheLanguageOfTheProcess)
{
    const QString language = qEnvironmentVariable(kStripLanguageVariable);
    if (language.isEmpty())
        GTEST_SKIP() << "runs only as the child of the language test";
    L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
    ASSERT_TRUE(language == u"en"_s || L10n::installLanguage(language));
    // The narrowest card (an area of no width: 480) and a common one, converting.
    for (const double areaWidth : {0.0, 750.0}) {
        SCOPED_TRACE((language + u", area width %1"_s.arg(areaWidth)).toStdString());
        Card c(RecordingOutputMode::gif, QRectF(100, 100, areaWidth, 300));
        c.player.becomeReady(3725);
        c.model.setConversionProgress(0.424);
        c.window.show();
        QCoreApplication::sendPostedEvents();
        expectStripInOrderWithinTheCard(c.view);
        EXPECT_TRUE(c.view.shownStatusText().endsWith(u"42%"_s)) << c.view.shownStatusText().toStdString();
        // The buttons give way before the time does.
        EXPECT_EQ(c.view.shownTimeText(), u"00:00:00 / 01:02:05"_s);
        if (areaWidth == 0)
            continue;
        for (const QAbstractButton* button : {c.view.downloadButton(), c.view.finishAndCopyButton()}) {
            const auto& b = static_cast<const OvetResultButton&>(*button);
            EXPECT_EQ(lettersOf(b.shownLines().join(QString())), lettersOf(b.text())) << "every word whole";
        }
    }
}

// In every shipped language, on the narrowest card and a common one while converting: every
// control within the card, the time with its duration, the percentage and the buttons' words whole.
TEST(RecordingResultWindow, EveryLanguageFitsTheStrip)
{
    QStringList languages = AppLanguageManager::localizationsIn(QStringLiteral(DZ_TRANSLATIONS_DIR));
    ASSERT_TRUE(languages.contains(u"de"_s));
    languages.prepend(u"en"_s);
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& language : languages) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kStripLanguageVariable), language);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=RecordingResultWindowChild.StripFitsInTheLanguageOfTheProcess"_s});
        children.push_back(std::move(child));
    }
    for (qsizetype i = 0; i < languages.size(); ++i) {
        QProcess& child = *children[std::size_t(i)];
        ASSERT_TRUE(child.waitForFinished(60000)) << languages[i].toStdString();
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << languages[i].toStdString() << "\n" << output.toStdString();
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
