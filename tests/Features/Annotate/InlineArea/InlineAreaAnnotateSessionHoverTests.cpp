#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "support/ScriptedAccessibilityFinder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The main display, and a second one to its right whose top edge lies 200 points higher; the
// desktop is 1400 × 800 points and its top-left is the root window's, so desktop points are root
// pixels. Bottom-left global points (x, y) lie at desktop (x, 800 − y).
const InlineTestDisplay kMainDisplay{1, QRectF(0, 0, 800, 600)};
const InlineTestDisplay kRightDisplay{2, QRectF(800, 0, 600, 800)};

// Window candidates front to back: A, then B overlapping its right part, both on the main display;
// C on the right display belongs to this program.
WindowSelectionCandidate candidate(uint32_t id, QRectF frame, std::optional<int32_t> pid)
{
    WindowSelectionCandidate c;
    c.target.windowID = id;
    c.target.frame = frame;
    c.target.ownerPID = pid;
    return c;
}
const QRectF kFrameA(100, 100, 300, 200);
const QRectF kFrameB(300, 150, 300, 300);
const QRectF kFrameC(900, 100, 200, 200);

WindowSelectionSnapshot windows()
{
    return {{candidate(10, kFrameA, 500), candidate(11, kFrameB, 501),
             candidate(12, kFrameC, int32_t(QCoreApplication::applicationPid()))}};
}

QRectF desktopRect(QRectF global)
{
    return InlineAreaAnnotateSession::localFrame(global, QRectF(0, 0, 1400, 800));
}
QPointF desktopPoint(QPointF global)
{
    return {global.x(), 800 - global.y()};
}

class InlineAreaAnnotateSessionHoverTest : public ::testing::Test, public InlineSessionFixture {
protected:
    std::shared_ptr<ScriptedAccessibilityFinder> finder = std::make_shared<ScriptedAccessibilityFinder>();
    std::unique_ptr<SmartElementQueryService> elements = std::make_unique<SmartElementQueryService>(SmartElementQueryService::Dependencies{
        .finder = finder,
        .logger = logger,
        .screens =
            [] {
                return ScreenTopology::fromMonitors({{u"main"_s, QRect(0, 200, 800, 600), {}, true}, {u"right"_s, QRect(800, 0, 600, 800), {}, false}},
                                                    1.0);
            },
        .throttleInterval = std::chrono::milliseconds(0),
    });

    ~InlineAreaAnnotateSessionHoverTest() override
    {
        finder->stopHolding();
        elements.reset();
    }

    // A session over both displays with the element finder above (none when `withElements` is false).
    std::unique_ptr<InlineAreaAnnotateSession> hoverSession(std::optional<WindowSelectionSnapshot> candidates = windows(),
                                                            bool withElements = true)
    {
        smartElements = withElements ? elements.get() : nullptr;
        return session({kMainDisplay, kRightDisplay}, std::move(candidates));
    }

    QStringList toggleLines()
    {
        return logger.lines().filter(u"Inline area detection mode toggled"_s);
    }
};

TEST_F(InlineAreaAnnotateSessionHoverTest, WindowModeHighlightsTheFrontmostWindowWholeElseTheDisplay)
{
    auto s = hoverSession();
    const struct {
        QPointF global;
        QRectF highlight;
        uint32_t display;
    } cases[] = {
        {{150, 150}, kFrameA, 1},
        {{350, 200}, kFrameA, 1},  // A in front of B: all of A, also the part over B
        {{500, 400}, kFrameB, 1},
        {{700, 500}, kMainDisplay.frame, 1},
        {{1200, 700}, kRightDisplay.frame, 2},
        {{1000, 200}, kFrameC, 2},
    };
    for (const auto& c : cases) {
        s->updatePointer(desktopPoint(c.global));
        EXPECT_EQ(s->hoverHighlightRect(), desktopRect(c.highlight)) << c.global.x() << "," << c.global.y();
        EXPECT_EQ(s->pointerDisplayID(), c.display);
        EXPECT_EQ(s->selectionPointerLocation(), desktopPoint(c.global));
    }
    EXPECT_TRUE(finder->queries().empty()) << "window mode asks for no element";
}

TEST_F(InlineAreaAnnotateSessionHoverTest, WithWindowDetectionOffEveryModeHighlightsTheDisplay)
{
    defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
    auto s = hoverSession();
    s->updatePointer(desktopPoint({150, 150}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kMainDisplay.frame));
    s->toggleDetectionMode();
    s->updatePointer(desktopPoint({160, 150}));
    QTest::qWait(0);
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kMainDisplay.frame));
    EXPECT_TRUE(finder->queries().empty()) << "no window, no process to ask about";
}

TEST_F(InlineAreaAnnotateSessionHoverTest, ElementModeShowsTheElementOfTheHoveredWindowAndFallsBackToTheWindow)
{
    // Global (150, 150) is top-left (150, 450) and root pixel (150, 650); the element's root frame
    // (120, 620, 60, 40) is the same desktop rectangle.
    const QRectF element(120, 620, 60, 40);
    finder->answer({150, 650}, element.toRect());
    auto s = hoverSession();
    s->toggleDetectionMode();
    EXPECT_EQ(s->detectionMode(), InlineAreaDetectionMode::element);
    EXPECT_EQ(toggleLines().filter(u"element"_s).size(), 1);

    s->updatePointer(desktopPoint({150, 150}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA)) << "the window until its element arrives";
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->hoverHighlightRect() == element; }, 10000));
    EXPECT_EQ(finder->queries().back(), (ScriptedAccessibilityFinder::Query{{150, 650}, 500}));

    // Onto another window: its frame at once, never the old window's element.
    s->updatePointer(desktopPoint({500, 400}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameB));
    ASSERT_TRUE(finder->waitForQueries(2));
    EXPECT_EQ(finder->queries().back(), (ScriptedAccessibilityFinder::Query{{500, 400}, 501}));

    // This program's own window and the desktop background are never searched.
    s->updatePointer(desktopPoint({1000, 200}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameC));
    s->updatePointer(desktopPoint({700, 500}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kMainDisplay.frame));
    QTest::qWait(0);
    EXPECT_EQ(finder->queries().size(), 2u);
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kMainDisplay.frame));
}

TEST_F(InlineAreaAnnotateSessionHoverTest, TogglingWhileThePointerRestsFollowsTheNewModeAndLogsIt)
{
    const QRectF element(120, 620, 60, 40);
    finder->answer({150, 650}, element.toRect());
    auto s = hoverSession();
    QWidget panel;
    InlineAreaMagnifierHostView magnifierView(*s, s->displays().front(), &panel);
    s->updatePointer(desktopPoint({150, 150}));
    ASSERT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
    EXPECT_EQ(magnifierView.magnifier().detectionHint(), u"Press Tab to detect UI elements"_s);

    s->toggleDetectionMode();
    EXPECT_EQ(magnifierView.magnifier().detectionHint(), u"Press Tab to detect windows"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->hoverHighlightRect() == element; }, 10000));
    s->toggleDetectionMode();
    EXPECT_EQ(s->detectionMode(), InlineAreaDetectionMode::window);
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
    EXPECT_EQ(magnifierView.magnifier().detectionHint(), u"Press Tab to detect UI elements"_s);
    const QStringList lines = toggleLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(u"element"_s));
    EXPECT_TRUE(lines[1].contains(u"window"_s));

    // An element found for someone else while in window mode changes nothing here.
    elements->updateLocation({150, 450}, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return elements->lastPublishedElement().has_value(); }, 10000));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
}

TEST_F(InlineAreaAnnotateSessionHoverTest, TheModeBarFreezesTheHighlightAndShowsTheSystemPointer)
{
    auto s = hoverSession();
    s->updatePointer(desktopPoint({150, 150}));
    ASSERT_TRUE(platform->cursorHidden());

    s->setPointerOverChrome(true);
    EXPECT_TRUE(s->isPointerOverChrome());
    EXPECT_FALSE(platform->cursorHidden());
    s->updatePointer(desktopPoint({1200, 700}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA)) << "kept while over the bar";
    EXPECT_EQ(s->pointerDisplayID(), 2u) << "the pointer's display still follows";

    s->setPointerOverChrome(false);
    EXPECT_TRUE(platform->cursorHidden());
    s->updatePointer(desktopPoint({1200, 690}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kRightDisplay.frame));
}

TEST_F(InlineAreaAnnotateSessionHoverTest, LeavingADisplayKeepsTrackingOnAnotherAndForgetsThePointerOffAll)
{
    auto s = hoverSession();
    const QRectF mainLocal = desktopRect(kMainDisplay.frame);

    // No panel attached: the mouse is not asked, the pointer has left every display.
    s->updatePointer(desktopPoint({150, 150}));
    s->pointerExited(mainLocal);
    EXPECT_EQ(s->selectionPointerLocation(), std::nullopt);
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
    EXPECT_EQ(s->pointerDisplayID(), 1u);

    QWidget panel;
    s->attach(&panel);
    s->updatePointer(desktopPoint({150, 150}));
    platform->pointer = {1200, 700};
    s->pointerExited(mainLocal);
    EXPECT_EQ(s->selectionPointerLocation(), desktopPoint({1200, 700}));
    EXPECT_EQ(s->pointerDisplayID(), 2u);
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kRightDisplay.frame));

    // Leaving a display the pointer was not on changes nothing.
    s->pointerExited(mainLocal);
    EXPECT_EQ(s->selectionPointerLocation(), desktopPoint({1200, 700}));
}

TEST_F(InlineAreaAnnotateSessionHoverTest, AClickTakesTheHighlightAsTheArea)
{
    auto s = hoverSession();
    s->selectHoveredTarget();
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting) << "no highlight, nothing happens";

    s->updatePointer(desktopPoint({150, 150}));
    s->selectHoveredTarget();
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(s->selectionRect(), desktopRect(kFrameA));
    EXPECT_EQ(s->hoverHighlightRect(), std::nullopt);
    s->updatePointer(desktopPoint({500, 400}));
    EXPECT_EQ(s->hoverHighlightRect(), std::nullopt) << "no hover while annotating";
}

TEST_F(InlineAreaAnnotateSessionHoverTest, AClickOnAnElementOfFivePointsOrLessDoesNotStartAnnotating)
{
    const QRectF sliver(150, 640, 5, 30);
    finder->answer({150, 650}, sliver.toRect());
    auto s = hoverSession();
    s->toggleDetectionMode();
    s->updatePointer(desktopPoint({150, 150}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->hoverHighlightRect() == sliver; }, 10000));
    s->selectHoveredTarget();
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
}

TEST_F(InlineAreaAnnotateSessionHoverTest, CompletionCancelsTheQueriesOnceAndLaterAnswersAreIgnored)
{
    auto s = hoverSession();
    std::vector<std::optional<QRectF>> published;
    QObject::connect(elements.get(), &SmartElementQueryService::elementDetected,
                     [&](const std::optional<QRectF>& frame) { published.push_back(frame); });
    s->toggleDetectionMode();
    s->updatePointer(desktopPoint({150, 150}));
    s->cancel();
    EXPECT_EQ(published, (std::vector<std::optional<QRectF>>{std::nullopt}));
    s.reset();
    EXPECT_EQ(published.size(), 1u) << "released after completion: nothing more is cancelled";
}

TEST_F(InlineAreaAnnotateSessionHoverTest, WithoutAnElementFinderElementModeShowsWindows)
{
    auto s = hoverSession(windows(), false);
    s->toggleDetectionMode();
    s->updatePointer(desktopPoint({150, 150}));
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
    s->toggleDetectionMode();
    EXPECT_EQ(s->hoverHighlightRect(), desktopRect(kFrameA));
}

}  // namespace
