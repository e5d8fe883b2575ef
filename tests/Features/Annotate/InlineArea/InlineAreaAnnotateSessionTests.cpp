#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/Services/AnnotateToolPreference.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The main display, and a second one to its right whose top edge lies 200 points higher.
const InlineTestDisplay kMain{1, QRectF(0, 0, 800, 600)};
const InlineTestDisplay kRightTaller{2, QRectF(800, 0, 600, 800), 2.0, Qt::blue};

AnnotationItem box(QRectF bounds)
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), bounds, AnnotationProperties{});
}

}  // namespace

TEST(InlineAreaAnnotateSessionGeometry, DesktopSpaceFlipsTheGlobalSpaceAboutTheDesktopsTop)
{
    // A screen left of the main one moves the main one right; the taller screen sets the top.
    const QRectF left(-500, 100, 500, 400);
    const QRectF desktop = InlineAreaAnnotateSession::desktopFrameFor({kMain.frame, kRightTaller.frame, left});
    EXPECT_EQ(desktop, QRectF(-500, 0, 1900, 800));
    EXPECT_EQ(InlineAreaAnnotateSession::localFrame(kRightTaller.frame, desktop), QRectF(1300, 0, 600, 800));
    EXPECT_EQ(InlineAreaAnnotateSession::localFrame(kMain.frame, desktop), QRectF(500, 200, 800, 600));
    EXPECT_EQ(InlineAreaAnnotateSession::localFrame(left, desktop), QRectF(0, 300, 500, 400));
    const QRectF r(510, 210, 40, 30);
    EXPECT_EQ(InlineAreaAnnotateSession::localFrame(InlineAreaAnnotateSession::screenRect(r, desktop), desktop), r);

    EXPECT_FALSE(InlineAreaAnnotateSession::frameContainsClosure(QRectF(), QPointF(0, 0)));
    EXPECT_TRUE(InlineAreaAnnotateSession::frameContainsClosure(QRectF(0, 0, 10, 10), QPointF(10, 10)));
}

TEST(InlineAreaAnnotateSessionGeometry, TheLargestShareWinsAndTiesKeepTheFirst)
{
    const std::map<uint32_t, QRectF> frames{{1, QRectF(0, 0, 100, 100)}, {2, QRectF(100, 0, 100, 100)}};
    EXPECT_EQ(InlineAreaAnnotateSession::primaryDisplayID(QRectF(50, 0, 100, 10), frames, 9), 1u);
    EXPECT_EQ(InlineAreaAnnotateSession::primaryDisplayID(QRectF(60, 0, 100, 10), frames, 9), 2u);
    EXPECT_EQ(InlineAreaAnnotateSession::primaryDisplayID(QRectF(500, 500, 10, 10), frames, 9), 9u);
    EXPECT_EQ(InlineAreaAnnotateSession::displayIDsIntersecting(QRectF(90, 0, 20, 10), frames), (std::set<uint32_t>{1, 2}));
}

class InlineAreaAnnotateSessionTest : public ::testing::Test, public InlineSessionFixture {};

TEST_F(InlineAreaAnnotateSessionTest, ClampingKeepsTheSizeAndPushesTheRectangleInside)
{
    auto s = session({kMain});
    const struct {
        QRectF in, out;
    } cases[] = {
        {QRectF(-20, -30, 100, 50), QRectF(0, 0, 100, 50)},
        {QRectF(750, 580, 100, 50), QRectF(700, 550, 100, 50)},
        {QRectF(10, 10, 0, 0), QRectF(10, 10, 1, 1)},
        {QRectF(10, 10, 5000, 20), QRectF(0, 10, 800, 20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s->clampedSelectionRect(c.in), c.out) << c.in.x() << "," << c.in.y();
}

TEST_F(InlineAreaAnnotateSessionTest, ADragLargerThanFivePointsEachWayStartsAnnotating)
{
    const struct {
        QSizeF drag;
        bool annotates;
    } cases[] = {{QSizeF(6, 6), true}, {QSizeF(5, 6), false}, {QSizeF(6, 5), false}, {QSizeF(200, 100), true}};
    for (const auto& c : cases) {
        auto s = session({kMain});
        s->beginSelection(QPointF(100, 100));
        EXPECT_EQ(s->selectionRect(), QRectF(100, 100, 1, 1)) << "a zero-size drag shows one point";
        EXPECT_TRUE(s->isDraggingSelection());
        s->endSelection(QPointF(100 + c.drag.width(), 100 + c.drag.height()));
        EXPECT_FALSE(s->isDraggingSelection());
        EXPECT_EQ(s->phase() == InlineAreaAnnotatePhase::annotating, c.annotates) << c.drag.width() << "x" << c.drag.height();
        if (c.annotates) {
            EXPECT_EQ(s->selectionRect(), QRectF(QPointF(100, 100), c.drag));
            EXPECT_EQ(s->state().sourceImage()->size(), c.drag.toSize());
            EXPECT_FALSE(platform->cursorHidden()) << "the pointer is back while annotating";
        } else {
            EXPECT_FALSE(s->selectionRect());
            EXPECT_TRUE(platform->cursorHidden());
        }
    }
}

// The pointer stops on a display's last point: a drag to its far corner takes the whole display,
// at its own pixels.
TEST_F(InlineAreaAnnotateSessionTest, ADragToADisplaysFarCornerTakesTheWholeDisplay)
{
    const struct {
        QPointF start, end;
        QRectF selected;
    } cases[] = {
        // Desktop space: the main display lies at (0, 200), the taller one at (800, 0).
        {QPointF(0, 200), QPointF(799, 799), QRectF(0, 200, 800, 600)},
        {QPointF(1399.5, 799.5), QPointF(800, 0), QRectF(800, 0, 600, 800)},
        {QPointF(10, 210), QPointF(797, 797), QRectF(10, 210, 787, 587)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.x());
        auto s = session({kMain, kRightTaller});
        s->beginSelection(c.start);
        s->endSelection(c.end);
        ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
        EXPECT_EQ(s->selectionRect(), c.selected);
    }
    auto s = session({kMain, kRightTaller});
    s->beginSelection(QPointF(0, 200));
    s->endSelection(QPointF(799, 799));
    EXPECT_EQ(s->state().sourceImage()->size(), QSize(800, 600));
}

TEST_F(InlineAreaAnnotateSessionTest, AnAreaIsCutAtItsDisplaysDensityAndJoinedAcrossDisplays)
{
    auto s = session({kMain, kRightTaller});
    // Desktop space: the main display lies at (0, 200), the taller one at (800, 0).
    s->beginAnnotating(QRectF(790, 300, 20, 10));
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    const QImage joined = *s->state().sourceImage();
    EXPECT_EQ(joined.size(), QSize(40, 20)) << "the highest density of the two";
    EXPECT_EQ(joined.pixelColor(2, 10), QColor(Qt::white));
    EXPECT_EQ(joined.pixelColor(38, 10), QColor(Qt::blue));

    auto single = session({kMain, kRightTaller});
    single->beginAnnotating(QRectF(900, 50, 30, 20));
    EXPECT_EQ(single->state().sourceImage()->size(), QSize(60, 40)) << "twice the pixels on the dense display";

    // Above the main display and left of the taller one no display covers the desktop.
    auto gap = session({kMain, kRightTaller});
    gap->beginAnnotating(QRectF(790, 10, 20, 10));
    ASSERT_EQ(gap->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(gap->selectionRect(), QRectF(800, 10, 10, 10)) << "touching one display only, the area is cut to it";
}

TEST_F(InlineAreaAnnotateSessionTest, ResizingKeepsAnnotationsInPlaceOnScreenAndMovingCarriesThem)
{
    auto s = session({kMain});
    s->beginAnnotating(QRectF(100, 100, 200, 100));
    // Image points are y up: this box's top edge is 10 points below the area's top edge.
    s->state().setAnnotations({box(QRectF(20, 60, 30, 30))});

    s->resizeSelection(QRectF(90, 80, 210, 120), QRectF(100, 100, 200, 100));
    EXPECT_EQ(s->selectionRect(), QRectF(90, 80, 210, 120));
    EXPECT_EQ(s->state().annotations().front().bounds, QRectF(30, 60, 30, 30))
        << "10 right of the new left edge and 30 below the new top edge, as before on screen";

    s->moveSelection(QRectF(300, 300, 210, 120), true);
    EXPECT_EQ(s->selectionRect(), QRectF(300, 300, 210, 120));
    EXPECT_EQ(s->state().annotations().front().bounds, QRectF(30, 60, 30, 30)) << "the annotation moved with the area";

    s->resizeSelection(QRectF(300, 300, 5, 120), QRectF(300, 300, 210, 120));
    EXPECT_EQ(s->selectionRect(), QRectF(300, 300, 210, 120)) << "too small: ignored";
}

TEST_F(InlineAreaAnnotateSessionTest, ReturningToSelectingHidesThePointerAgain)
{
    auto s = session({kMain});
    s->beginAnnotating(QRectF(10, 10, 50, 50));
    EXPECT_FALSE(platform->cursorHidden());
    s->returnToSelecting();
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
    EXPECT_FALSE(s->selectionRect());
    EXPECT_TRUE(platform->cursorHidden());
}

TEST_F(InlineAreaAnnotateSessionTest, ControlsGoToTheDisplayWithTheLargerShare)
{
    auto s = session({kMain, kRightTaller});
    EXPECT_EQ(s->controlDisplayID(QRectF(700, 250, 150, 10)), 1u);
    EXPECT_EQ(s->controlDisplayID(QRectF(750, 250, 100, 10)), 1u) << "equal shares: the display listed first";
    EXPECT_EQ(s->controlDisplayID(QRectF(760, 250, 100, 10)), 2u);
    EXPECT_EQ(s->controlDisplayID(QRectF(0, 0, 10, 10)), 1u) << "outside every display: the primary one";
}

TEST_F(InlineAreaAnnotateSessionTest, CompletionRunsOnceAndGivesEverythingBack)
{
    auto s = session({kMain, kRightTaller});
    EXPECT_EQ(platform->hidden[1], 1);
    EXPECT_EQ(platform->hidden[2], 1);
    s->complete(CaptureResult::copiedToClipboard(), true);
    s->cancel();
    s->windowDidClose();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.front().isCopiedToClipboard());
    EXPECT_FALSE(platform->cursorHidden());
    EXPECT_EQ(platform->hideCalls, platform->showCalls);
    EXPECT_FALSE(s->cropImage(QRectF(10, 10, 20, 20))) << "the frozen images are released";
}

TEST_F(InlineAreaAnnotateSessionTest, ATeardownWithoutCompletionShowsThePointer)
{
    session({kMain}).reset();
    EXPECT_FALSE(platform->cursorHidden());
}

TEST_F(InlineAreaAnnotateSessionTest, TheStartingToolFollowsTheRememberedTool)
{
    defaults.set(u"annotate.rememberLastTool"_s, true);
    AnnotateToolPreference::remember(AnnotationToolType::arrow, defaults);
    AnnotateToolPreference::remember(AnnotationToolType::crop, defaults);  // not an in-place tool
    auto s = session({kMain});
    s->beginAnnotating(QRectF(10, 10, 50, 50));
    EXPECT_EQ(s->state().selectedTool(), AnnotationToolType::arrow);
    EXPECT_EQ(s->state().toolSurface(), AnnotateToolSurface::inlineCapture);

    defaults.set(u"annotate.rememberLastTool"_s, false);
    defaults.set(u"annotate.defaultTool"_s, u"text"_s);
    EXPECT_EQ(AnnotateToolPreference::initialTool(defaults), AnnotationToolType::text);
    defaults.set(u"annotate.defaultTool"_s, u"crop"_s);
    EXPECT_EQ(AnnotateToolPreference::initialTool(defaults), AnnotationToolType::selection);
}

TEST_F(InlineAreaAnnotateSessionTest, WindowDetectionOffLeavesNoWindowCandidates)
{
    WindowSelectionSnapshot windows;
    windows.orderedCandidates.push_back(WindowSelectionCandidate{});
    EXPECT_EQ(session({kMain}, windows)->windowSelectionSnapshot().orderedCandidates.size(), 1u);
    defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
    EXPECT_TRUE(session({kMain}, windows)->windowSelectionSnapshot().orderedCandidates.empty());
}
