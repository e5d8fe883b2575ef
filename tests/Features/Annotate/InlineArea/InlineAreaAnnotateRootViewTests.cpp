#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"

#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/Components/CanvasGeometry.h"
#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two displays side by side, 200 × 100 points each: the desktop is 400 × 100 and desktop points
// are global ones with y flipped about 100. A window of 100 × 60 lies on the left one.
const InlineTestDisplay kLeft{1, QRectF(0, 0, 200, 100)};
const InlineTestDisplay kRight{2, QRectF(200, 0, 200, 100), 1.0, Qt::blue};
const QRectF kWindowDesktop(20, 20, 100, 60);

WindowSelectionSnapshot oneWindow()
{
    WindowSelectionCandidate window;
    window.target.windowID = 7;
    window.target.frame = QRectF(20, 20, 100, 60);  // global: desktop y 100 − 80 = 20
    window.target.displayID = kLeft.id;
    return {{window}};
}

class InlineAreaAnnotateRootViewTest : public ::testing::Test, public InlineSessionFixture {
protected:
    AnnotateShortcutManager shortcuts{defaults};
    std::unique_ptr<InlineAreaAnnotateSession> s = session({kLeft, kRight}, oneWindow());
    std::unique_ptr<InlineAreaAnnotateRootView> left = view(0);
    std::unique_ptr<InlineAreaAnnotateRootView> right = view(1);

    ~InlineAreaAnnotateRootViewTest() override
    {
        left.reset();
        right.reset();
        s.reset();
        if (InlineAreaNativeCursor::isHidden())
            InlineAreaNativeCursor::restoreArrow();
    }

    std::unique_ptr<InlineAreaAnnotateRootView> view(int index)
    {
        const InlineAreaAnnotateDisplay& display = s->displays()[index];
        auto root = std::make_unique<InlineAreaAnnotateRootView>(*s, display, nullptr, &shortcuts);
        // Frameless where the display lies in Qt's top-left coordinates, as the panel is, so events
        // carry the display's global points.
        root->setWindowFlag(Qt::FramelessWindowHint);
        const double mainHeight = QGuiApplication::primaryScreen()->geometry().height();
        root->move(int(display.screenFrame.left()), int(mainHeight - display.screenFrame.bottom()));
        root->show();
        return root;
    }

    static void hover(QWidget* widget, QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(QPointF(point)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    static QPoint centre(const QWidget* widget) { return widget->rect().center() + QPoint(1, 1); }
};

}  // namespace

TEST(InlineAreaAnnotateSurface, CanvasScaleIsTheAreaOverTheImageWidthAndTheAreaWidthForASliverImage)
{
    const struct {
        double imageWidth, selectionWidth, expected;
    } cases[] = {{150, 300, 2}, {300, 150, 0.5}, {1, 300, 300}, {0.5, 300, 300}, {0, 42, 42}, {1e9, 1e-3, 0.0001}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(InlineAreaAnnotateSurface::canvasScale(c.imageWidth, c.selectionWidth), c.expected) << c.imageWidth;
}

TEST_F(InlineAreaAnnotateRootViewTest, AClickOfThreePointsPicksTheHoveredWindow)
{
    hover(left.get(), {50, 65});
    ASSERT_EQ(s->hoverHighlightRect(), kWindowDesktop);
    EXPECT_EQ(left->hole(), kWindowDesktop);
    EXPECT_EQ(left->selectionFrame()->rect(), kWindowDesktop);
    EXPECT_FALSE(left->selectionFrame()->showsHandles()) << "a highlight without a selection has no handles";

    QTest::mousePress(left.get(), Qt::LeftButton, {}, {50, 65});
    QTest::mouseMove(left.get(), {53, 65});
    EXPECT_FALSE(s->isDraggingSelection());
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {53, 65});

    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(s->selectionRect(), kWindowDesktop);
}

TEST_F(InlineAreaAnnotateRootViewTest, ADragOfFourPointsSelectsFromThePressAndTheSessionFollowsItToTheRelease)
{
    QTest::mousePress(left.get(), Qt::LeftButton, {}, {50, 40});
    QTest::mouseMove(left.get(), {54, 40});
    ASSERT_TRUE(s->isDraggingSelection());
    EXPECT_EQ(s->selectionRect(), QRectF(50, 40, 4, 1)) << "anchored at the press, not at the first move";
    EXPECT_TRUE(left->selectionFrame()->showsHandles());

    // The session takes the drag over, across both displays.
    QTest::mouseMove(left.get(), {250, 80});
    EXPECT_EQ(s->selectionRect(), QRectF(50, 40, 200, 40));
    EXPECT_EQ(right->hole(), QRectF(-150, 40, 200, 40));
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {250, 80});

    EXPECT_FALSE(s->isDraggingSelection());
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(s->selectionRect(), QRectF(50, 40, 200, 40));
}

// The session takes a drag's release: a later press elsewhere (the mode bar) dragged off it starts
// no selection from the earlier drag's press.
TEST_F(InlineAreaAnnotateRootViewTest, APressOnTheModeBarAfterADragNeverReachesTheSelection)
{
    QTest::mousePress(left.get(), Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(left.get(), {34, 30});
    QTest::mouseMove(left.get(), {150, 80});
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {150, 80});
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    s->returnToSelecting();

    hover(left.get(), {60, 60});
    QWidget* bar = left->overlayChrome().modeBar();
    ASSERT_TRUE(bar->isVisible());
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->rect().center());
    QTest::mouseMove(left.get(), {100, 90});
    QTest::mouseMove(left.get(), {180, 95});
    EXPECT_FALSE(s->isDraggingSelection());
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {180, 95});
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
    EXPECT_EQ(s->selectionRect(), std::nullopt);
}

TEST_F(InlineAreaAnnotateRootViewTest, AReleaseFarFromThePressWithoutADragDoesNothing)
{
    hover(left.get(), {50, 40});
    QTest::mousePress(left.get(), Qt::LeftButton, {}, {50, 40});
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {60, 40});
    EXPECT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
    EXPECT_EQ(s->selectionRect(), std::nullopt);
}

TEST_F(InlineAreaAnnotateRootViewTest, AMovePreviewFollowsTheDragWithoutCroppingAndTheReleaseCommitsIt)
{
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    const std::optional<QImage> cropped = s->state().sourceImage();
    const InlineAreaMoveGesture gesture = left->moveGesture(*s->selectionRect());
    EXPECT_EQ(gesture.minimumDistance, 2);

    gesture.changed({10, 5}, {60, 45});
    EXPECT_EQ(left->movingStartRect(), QRectF(20, 20, 60, 40));
    EXPECT_EQ(left->movingPreviewRect(), QRectF(30, 25, 60, 40));
    EXPECT_EQ(s->selectionRect(), QRectF(20, 20, 60, 40)) << "the session keeps the area until the release";
    EXPECT_EQ(s->state().sourceImage()->cacheKey(), cropped->cacheKey()) << "no crop while moving";
    EXPECT_TRUE(left->surface()->usesBackdropPreview());
    EXPECT_EQ(left->surface()->geometry(), QRect(30, 25, 60, 40));
    EXPECT_EQ(left->selectionFrame()->rect(), QRectF(30, 25, 60, 40));
    EXPECT_TRUE(InlineAreaNativeCursor::isHidden());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_TRUE(left->cursorIndicator()->isVisible());
    EXPECT_EQ(left->cursorIndicator()->geometry().center(), QPoint(60, 45) - QPoint(1, 1));

    // A move past the desktop's edge is kept inside it.
    gesture.changed({-100, 0}, {0, 45});
    EXPECT_EQ(left->movingPreviewRect(), QRectF(0, 20, 60, 40));

    gesture.ended({15, 5}, {65, 45});
    EXPECT_EQ(s->selectionRect(), QRectF(35, 25, 60, 40));
    EXPECT_NE(s->state().sourceImage()->cacheKey(), cropped->cacheKey());
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt);
    EXPECT_EQ(left->movingStartRect(), std::nullopt);
    EXPECT_FALSE(left->surface()->usesBackdropPreview());
    EXPECT_FALSE(left->cursorIndicator()->isVisible());
    EXPECT_FALSE(InlineAreaNativeCursor::isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(InlineAreaAnnotateRootViewTest, AHandleDragPreviewsTheResizeAndItsReleaseResizesTheArea)
{
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    InlineAreaResizeHandleHitTarget* handle = left->resizeHitTarget(InlineAreaResizeHandle::right);
    ASSERT_TRUE(handle->isVisible());
    EXPECT_EQ(handle->geometry(), QRect(68, 28, 24, 24));
    EXPECT_EQ(handle->cursor().shape(), Qt::SizeHorCursor);

    QTest::mousePress(handle, Qt::LeftButton, {}, centre(handle));
    QTest::mouseMove(handle, centre(handle) + QPoint(30, 7));
    EXPECT_EQ(left->activeResizeHandle(), InlineAreaResizeHandle::right);
    EXPECT_EQ(left->resizePreviewRect(), QRectF(20, 20, 90, 40)) << "a side handle moves one edge";
    EXPECT_EQ(s->selectionRect(), QRectF(20, 20, 60, 40));
    // The move gesture is ignored while a resize runs.
    left->moveGesture(*s->selectionRect()).changed({5, 5}, {10, 10});
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt);

    // The target moved with the preview; releasing at its centre keeps the translation.
    EXPECT_EQ(handle->geometry().center().x(), 110 - 1);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, centre(handle));
    EXPECT_EQ(s->selectionRect(), QRectF(20, 20, 90, 40));
    EXPECT_EQ(left->resizePreviewRect(), std::nullopt);
    EXPECT_EQ(left->activeResizeHandle(), std::nullopt);
}

TEST_F(InlineAreaAnnotateRootViewTest, OnlyTheDisplayWithTheLargerShareHostsTheToolbarAndTheBadge)
{
    EXPECT_NE(left->pointerChrome(), nullptr);
    EXPECT_NE(right->pointerChrome(), nullptr);

    // 80 points on the left display, 20 on the right one.
    s->beginAnnotating(QRectF(120, 20, 100, 40));
    for (InlineAreaAnnotateRootView* root : {left.get(), right.get()}) {
        EXPECT_TRUE(root->surface()->isVisible());
        EXPECT_EQ(root->pointerChrome(), nullptr) << "no magnifier while annotating";
        EXPECT_TRUE(root->selectionFrame()->showsHandles());
    }
    EXPECT_EQ(left->surface()->geometry(), QRect(120, 20, 100, 40));
    EXPECT_EQ(right->surface()->geometry(), QRect(-80, 20, 100, 40));

    EXPECT_TRUE(left->hostsControls());
    ASSERT_NE(left->annotatingControls(), nullptr);
    EXPECT_TRUE(left->annotatingControls()->isVisible());
    EXPECT_TRUE(left->overlayChrome().badge()->isVisible());
    EXPECT_EQ(left->overlayChrome().badge()->text(), QStringLiteral("100 * 40"));
    EXPECT_TRUE(left->overlayChrome().modeBar()->isVisible());

    EXPECT_FALSE(right->hostsControls());
    EXPECT_TRUE(right->annotatingControls() == nullptr || !right->annotatingControls()->isVisible());
    EXPECT_FALSE(right->overlayChrome().badge()->isVisible());
    EXPECT_FALSE(right->overlayChrome().modeBar()->isVisible());

    // Moved so that the right display has the larger share: the controls change display.
    s->moveSelection(QRectF(190, 20, 100, 40), false);
    EXPECT_FALSE(left->annotatingControls()->isVisible());
    ASSERT_NE(right->annotatingControls(), nullptr);
    EXPECT_TRUE(right->annotatingControls()->isVisible());
    EXPECT_TRUE(right->overlayChrome().badge()->isVisible());
}

TEST_F(InlineAreaAnnotateRootViewTest, WhileSelectingTheModeBarShowsOnTheDisplayUnderThePointer)
{
    hover(right.get(), {50, 50});
    EXPECT_EQ(s->pointerDisplayID(), kRight.id);
    EXPECT_TRUE(right->overlayChrome().modeBar()->isVisible());
    EXPECT_FALSE(left->overlayChrome().modeBar()->isVisible());
    EXPECT_FALSE(right->overlayChrome().badge()->isVisible()) << "no badge without a selection";
    // With its titles wider than this small display's padded width, the tabs show their icons
    // alone: the bar fits, centred, 16 below the top.
    ASSERT_GT(InlineAreaModeBar::size().width(), 200 - 32);
    const QSizeF bar = InlineAreaModeBar::iconsOnlySize();
    EXPECT_FALSE(right->overlayChrome().modeBar()->showsLabels());
    EXPECT_EQ(right->overlayChrome().modeBar()->frame(), QRectF((200 - bar.width()) / 2, 16, bar.width(), 40));
}

// The session follows a move at the panel's window before the bar under the pointer hears of it:
// the bar's place alone says the pointer is over it, so the highlight from before stays.
TEST_F(InlineAreaAnnotateRootViewTest, APointerMovingOntoTheModeBarKeepsTheHighlightItCameWith)
{
    hover(left.get(), {150, 90});
    ASSERT_EQ(s->hoverHighlightRect(), QRectF(0, 0, 200, 100));
    const QRectF bar = left->overlayChrome().modeBar()->frame();
    const QPointF onBarOverWindow(kWindowDesktop.left() + 30, bar.top() + 10);
    ASSERT_TRUE(bar.contains(onBarOverWindow) && kWindowDesktop.contains(onBarOverWindow));

    s->updatePointer(onBarOverWindow);
    EXPECT_TRUE(s->isPointerOverChrome());
    EXPECT_EQ(s->hoverHighlightRect(), QRectF(0, 0, 200, 100)) << "the display's highlight stays";

    // Off the bar, onto the window below it: hovering resumes.
    s->updatePointer(QPointF(onBarOverWindow.x(), bar.bottom() + 10));
    EXPECT_FALSE(s->isPointerOverChrome());
    EXPECT_EQ(s->hoverHighlightRect(), kWindowDesktop);
}

TEST_F(InlineAreaAnnotateRootViewTest, TheSelectionMadeRepaintsOnlyAroundTheAreaAndTheToolbar)
{
    left.reset();
    right.reset();
    s = session({{3, QRectF(0, 0, 800, 600)}});
    InlineAreaAnnotateRootView root(*s, s->displays().front(), nullptr, &shortcuts);
    root.setWindowFlag(Qt::FramelessWindowHint);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    // A drag across the area, its end still to come.
    s->updatePointer(QPointF(100, 100));
    s->beginSelection(QPointF(100, 100));
    s->updateSelection(QPointF(300, 200));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_NE(root.pointerChrome(), nullptr);

    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    root.installEventFilter(&recorder);
    s->endSelection(QPointF(300, 200));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    root.removeEventFilter(&recorder);

    ASSERT_TRUE(root.annotatingControls() && root.annotatingControls()->isVisible());
    EXPECT_EQ(root.pointerChrome(), nullptr);
    EXPECT_FALSE(recorder.painted.isEmpty());
    // Not the whole frozen screen again: the far corner stays as it was.
    EXPECT_FALSE(recorder.painted.intersects(QRect(600, 450, 200, 150))) << recorder.painted.boundingRect().width() << "x"
                                                                          << recorder.painted.boundingRect().height();
}

TEST_F(InlineAreaAnnotateRootViewTest, WhileAnnotatingHoverLeavesThePointerAlone)
{
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    const std::optional<uint32_t> before = s->pointerDisplayID();
    hover(right.get(), {50, 50});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(left.get(), &leave);
    EXPECT_EQ(s->pointerDisplayID(), before);
    EXPECT_EQ(left->pointerChrome(), nullptr);
}

TEST_F(InlineAreaAnnotateRootViewTest, ATextEditGetsTheEditorClippedToTheAreaUntilItEnds)
{
    s->beginAnnotating(QRectF(20, 20, 120, 60));
    AnnotateState& state = s->state();
    const AnnotationItem text(QUuid::createUuid(), AnnotationType::text(QStringLiteral("Hi")), QRectF(10, 10, 40, 20),
                              AnnotationProperties{});
    state.setAnnotations({text});
    EXPECT_EQ(left->surface()->textEditOverlay(), nullptr);

    state.setEditingTextAnnotationId(text.id());
    AnnotateTextEditOverlay* overlay = left->surface()->textEditOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), left->surface());
    EXPECT_EQ(overlay->geometry(), left->surface()->rect());
    EXPECT_DOUBLE_EQ(overlay->scale(), 1.0);

    state.setEditingTextAnnotationId(std::nullopt);
    EXPECT_EQ(left->surface()->textEditOverlay(), nullptr);
}

// Every display draws the area, but a text's editor, and with it the keyboard, goes to one panel
// only: the one under the text's top-left corner. An editor on the other panel as well would take
// the keys away from the one that shows the letters.
TEST_F(InlineAreaAnnotateRootViewTest, OnlyTheDisplayUnderAnEditedTextsCornerHostsItsEditor)
{
    const struct {
        const char* name;
        QRectF area;          // desktop
        double textX;         // image points from the area's left edge
        bool onRight;         // the display expected to host the editor
    } cases[] = {
        {"an area on the right display", QRectF(220, 20, 120, 60), 10, true},
        {"an area across both, the text on the left part", QRectF(120, 20, 160, 60), 10, false},
        {"an area across both, the text on the right part", QRectF(120, 20, 160, 60), 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->beginAnnotating(c.area);
        AnnotateState& state = s->state();
        const AnnotationItem text(QUuid::createUuid(), AnnotationType::text(QStringLiteral("Hi")), QRectF(c.textX, 10, 40, 20),
                                  AnnotationProperties{});
        const AnnotationItem other(QUuid::createUuid(), AnnotationType::text(QStringLiteral("yo")), QRectF(c.textX, 30, 40, 20),
                                   AnnotationProperties{});
        state.setAnnotations({text, other});
        // A new edit, then straight on to another text without ending the first.
        for (const QUuid& id : {text.id(), other.id()}) {
            state.beginTextEditing(id, false);
            InlineAreaAnnotateRootView* host = c.onRight ? right.get() : left.get();
            InlineAreaAnnotateRootView* away = c.onRight ? left.get() : right.get();
            ASSERT_NE(host->surface()->textEditOverlay(), nullptr);
            EXPECT_NE(host->surface()->textEditOverlay()->textView(), nullptr);
            EXPECT_EQ(away->surface()->textEditOverlay(), nullptr);
        }
        state.setEditingTextAnnotationId(std::nullopt);
        EXPECT_EQ(left->surface()->textEditOverlay(), nullptr);
        EXPECT_EQ(right->surface()->textEditOverlay(), nullptr);
        s->returnToSelecting();
    }

    // An area moved onto the other display while its text is edited takes the editor along, with
    // the text typed so far.
    s->beginAnnotating(QRectF(20, 20, 120, 60));
    AnnotateState& state = s->state();
    const AnnotationItem text(QUuid::createUuid(), AnnotationType::text(QStringLiteral("Hi")), QRectF(10, 10, 40, 20),
                              AnnotationProperties{});
    state.setAnnotations({text});
    state.beginTextEditing(text.id(), false);
    ASSERT_NE(left->surface()->textEditOverlay(), nullptr);
    s->moveSelection(QRectF(240, 20, 120, 60), true);
    EXPECT_EQ(left->surface()->textEditOverlay(), nullptr);
    ASSERT_NE(right->surface()->textEditOverlay(), nullptr);
    ASSERT_NE(right->surface()->textEditOverlay()->textView(), nullptr);
    EXPECT_EQ(right->surface()->textEditOverlay()->textView()->plainText(), QStringLiteral("Hi"));
    EXPECT_EQ(state.editingTextAnnotationId(), text.id());
}

// A text edited in an area across both displays grows from the left one onto the right one: the
// right display, which has no editor, draws the letters that fall on it as they are typed, the way
// it draws a finished text, and draws nothing of a text it does not show.
TEST_F(InlineAreaAnnotateRootViewTest, TheDisplayBesideAnEditedTextsEditorDrawsItsLettersAsTheyAreTyped)
{
    s->beginAnnotating(QRectF(120, 20, 160, 60));  // 80 points on each display
    AnnotateState& state = s->state();
    const AnnotationItem text(QUuid::createUuid(), AnnotationType::text(QString()), QRectF(60, 10, 30, 30),
                              AnnotationProperties{.strokeColor = Qt::red, .fontSize = 24});
    state.setAnnotations({text});
    state.setAutoSizingTextAnnotationIDs({text.id()});  // a new text: its box grows with it
    state.beginTextEditing(text.id(), false);
    AnnotateTextEditOverlay* editor = left->surface()->textEditOverlay();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->textView(), nullptr);
    ASSERT_EQ(right->surface()->textEditOverlay(), nullptr);
    left->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(left.get()));
    editor->textView()->setFocus();  // the keys are the editor's: it shows its caret
    ASSERT_TRUE(editor->textView()->hasFocus());

    // Red ink inside the text's box on the right display, which begins 80 points into the area;
    // not the caret, which inverts the blue backdrop to yellow wherever the face puts it.
    const auto inkOnRight = [&] {
        QCoreApplication::sendPostedEvents();  // the canvases redraw what changed on the next turn
        const AnnotationItem* item = CanvasGeometry::findAnnotation(state.annotations(), text.id());
        const InlineAreaAnnotateSurface& surface = *right->surface();
        const QRectF box = TextEditOverlayGeometry::displayBounds(item->bounds, QRectF(QPointF(), surface.imageSize()), surface.scale())
                               .translated(right->rectInViewport(*s->selectionRect()).topLeft())
                               .intersected(QRectF(0, 0, 200, 100))
                               .adjusted(2, 2, -2, -2);  // inside the edit's dashed box
        const QImage shown = right->grab().toImage();
        const double dpr = shown.devicePixelRatio();
        int ink = 0;
        for (int y = int(box.top() * dpr); y < int(box.bottom() * dpr); ++y)
            for (int x = int(box.left() * dpr); x < int(box.right() * dpr); ++x)
                ink += shown.pixelColor(x, y).red() > 128 && shown.pixelColor(x, y).green() < 128 && shown.pixelColor(x, y).blue() < 128;
        return ink;
    };
    EXPECT_EQ(inkOnRight(), 0);
    const QImage untyped = right->grab().toImage();
    QTest::keyClicks(editor->textView(), QStringLiteral("WWWWWWWWWW"));
    const AnnotationItem* typed = CanvasGeometry::findAnnotation(state.annotations(), text.id());
    ASSERT_GT(typed->bounds.right(), 100) << "the text reaches onto the right display";
    const int live = inkOnRight();
    EXPECT_GT(live, 0) << "the letters on the right display show while they are typed";
    EXPECT_EQ(right->surface()->textEditOverlay(), nullptr) << "and the keys stay with the one editor";
    // The editor's selection is marked on the right display's part of the text as well.
    editor->textView()->selectAll();
    const TextEditorMarks marks = editor->editorMarks();
    ASSERT_FALSE(marks.selection.isEmpty());
    EXPECT_GT(marks.selection.back().right(), 80);
    EXPECT_EQ(right->surface()->shownTextEditorMarks(), marks);
    EXPECT_TRUE(left->surface()->shownTextEditorMarks().isEmpty()) << "its own editor shows them there";
    // Painted as the editor paints them: the selected letters on both sides of the boundary in
    // one colour, the selected text's, and the caret inverting what lies under it.
    const QColor highlight = editor->textView()->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor selectedText = editor->textView()->palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto selectedLetters = [&](InlineAreaAnnotateRootView& root) {
        QCoreApplication::sendPostedEvents();
        QList<QRectF> shown;
        for (const QRectF& line : marks.selection)
            shown << line.translated(root.rectInViewport(*s->selectionRect()).topLeft());
        return InlineSessionFixture::selectedLetters(root, shown, highlight).name();
    };
    EXPECT_EQ(selectedLetters(*left), selectedText.name());
    EXPECT_EQ(selectedLetters(*right), selectedText.name());
    ASSERT_TRUE(marks.caret);
    const QImage shown = right->grab().toImage();
    const double dpr = shown.devicePixelRatio();
    const QRectF caret = marks.caret->translated(right->rectInViewport(*s->selectionRect()).topLeft());
    int inverted = 0;
    for (int x = int(caret.left() * dpr) - 1; x <= int(caret.right() * dpr) + 1; ++x) {
        const QPoint at(x, int(caret.center().y() * dpr));
        const QColor under = untyped.pixelColor(at);
        inverted += shown.pixelColor(at) == QColor(255 - under.red(), 255 - under.green(), 255 - under.blue());
    }
    EXPECT_GT(inverted, 0) << "the caret inverts the area under it";

    state.commitTextEditing();
    EXPECT_EQ(inkOnRight(), live) << "drawn as the finished text is";
    EXPECT_TRUE(right->surface()->shownTextEditorMarks().isEmpty());
}

TEST_F(InlineAreaAnnotateRootViewTest, HoldingSpaceADragInsideTheAreaMovesItInsteadOfDrawing)
{
    s->attach(left.get());
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    EXPECT_FALSE(left->moveHitArea()->isVisible());
    QTest::keyPress(left.get(), Qt::Key_Space);
    ASSERT_TRUE(s->isMoveModifierActive());
    InlineAreaMoveHitArea* area = left->moveHitArea();
    ASSERT_TRUE(area->isVisible());
    EXPECT_EQ(area->geometry(), QRect(20, 20, 60, 40));
    EXPECT_EQ(area->cursor().shape(), Qt::OpenHandCursor);

    QTest::mousePress(area, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(area, {11, 10});
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt) << "below the 2-point minimum";
    QTest::mouseMove(area, {25, 15});
    EXPECT_EQ(left->movingPreviewRect(), QRectF(35, 25, 60, 40));
    // The area followed the preview: the same spot of it is the pointer's place.
    QTest::mouseRelease(area, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(s->selectionRect(), QRectF(35, 25, 60, 40));
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt);
    QTest::keyRelease(left.get(), Qt::Key_Space);
    EXPECT_FALSE(area->isVisible());
}

TEST_F(InlineAreaAnnotateRootViewTest, ReleasingSpaceMidMoveLeavesTheAreaWhereItWasAndShowsThePointer)
{
    s->attach(left.get());
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    QTest::keyPress(left.get(), Qt::Key_Space);
    InlineAreaMoveHitArea* area = left->moveHitArea();
    QTest::mousePress(area, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(area, {20, 15});
    ASSERT_EQ(left->movingPreviewRect(), QRectF(30, 25, 60, 40));
    ASSERT_TRUE(InlineAreaNativeCursor::isHidden());

    QTest::keyRelease(left.get(), Qt::Key_Space);
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt);
    EXPECT_EQ(left->movingStartRect(), std::nullopt);
    EXPECT_EQ(left->movingCursorPoint(), std::nullopt);
    EXPECT_FALSE(left->cursorIndicator()->isVisible());
    EXPECT_FALSE(InlineAreaNativeCursor::isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(left->cursor().shape(), Qt::ArrowCursor);

    // The rest of the drag goes nowhere.
    QTest::mouseRelease(area, Qt::LeftButton, {}, {20, 15});
    EXPECT_EQ(s->selectionRect(), QRectF(20, 20, 60, 40));
}

TEST_F(InlineAreaAnnotateRootViewTest, TheAreaShowsUndimmedOnEachDisplayAndTheRestIsDimmed)
{
    // Mostly on the white left display: the blue right one shows its own part of the area.
    s->beginAnnotating(QRectF(120, 20, 100, 40));
    auto pixel = [&](QPoint at) { return right->grab().toImage().pixelColor(at); };
    EXPECT_EQ(pixel({10, 40}), QColor(0, 0, 255));
    EXPECT_EQ(pixel({40, 40}).blue(), 127);
    EXPECT_EQ(pixel({100, 90}).blue(), 127);

    s->moveSelection(QRectF(150, 20, 100, 40), true);
    EXPECT_EQ(pixel({40, 40}), QColor(0, 0, 255));
    EXPECT_EQ(pixel({10, 10}).blue(), 127);
}

TEST_F(InlineAreaAnnotateRootViewTest, ReturningToSelectingMidGestureDropsItsPreviewAndShowsThePointer)
{
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    left->moveGesture(*s->selectionRect()).changed({10, 5}, {60, 45});
    ASSERT_TRUE(InlineAreaNativeCursor::isHidden());
    s->returnToSelecting();
    EXPECT_EQ(left->movingPreviewRect(), std::nullopt);
    EXPECT_EQ(left->displayedSelection(), std::nullopt);
    EXPECT_FALSE(InlineAreaNativeCursor::isHidden());
    EXPECT_FALSE(left->cursorIndicator()->isVisible());

    s->beginAnnotating(QRectF(20, 20, 60, 40));
    InlineAreaResizeHandleHitTarget* handle = left->resizeHitTarget(InlineAreaResizeHandle::bottom);
    QTest::mousePress(handle, Qt::LeftButton, {}, centre(handle));
    QTest::mouseMove(handle, centre(handle) + QPoint(0, 10));
    ASSERT_EQ(left->resizePreviewRect(), QRectF(20, 20, 60, 50));
    s->returnToSelecting();
    EXPECT_EQ(left->resizePreviewRect(), std::nullopt);
    EXPECT_EQ(left->activeResizeHandle(), std::nullopt);
    EXPECT_EQ(left->hole(), s->hoverHighlightRect());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, centre(handle));
}

TEST_F(InlineAreaAnnotateRootViewTest, TheToolbarStaysOnItsDisplayWhileItsGripMovesTheAreaAcross)
{
    s->beginAnnotating(QRectF(20, 20, 60, 40));
    ASSERT_TRUE(left->annotatingControls()->isVisible());
    const InlineAreaMoveGesture grip = left->moveGesture(*s->selectionRect());
    // The preview's larger share is on the right display now; the grip under the pointer stays.
    grip.changed({160, 0}, {210, 40});
    EXPECT_FALSE(left->hostsControls());
    EXPECT_TRUE(left->annotatingControls()->isVisible());
    grip.ended({160, 0}, {210, 40});
    EXPECT_EQ(s->selectionRect(), QRectF(180, 20, 60, 40));
    EXPECT_FALSE(left->annotatingControls()->isVisible());
    ASSERT_NE(right->annotatingControls(), nullptr);
    EXPECT_TRUE(right->annotatingControls()->isVisible());
}

// The loupe's zoom is the user's for the whole session: back to picking an area after one was
// selected (a right click), it is where the scrolling left it, and scrolling goes on from there.
TEST_F(InlineAreaAnnotateRootViewTest, TheLoupeKeepsItsZoomWhenTheSessionReturnsToSelecting)
{
    hover(left.get(), {60, 50});
    InlineAreaMagnifierHostView* chrome = left->pointerChrome();
    ASSERT_NE(chrome, nullptr);
    ASSERT_EQ(chrome->magnifier().zoom(), 7);
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(chrome->applyScroll(1, false));
    ASSERT_EQ(chrome->magnifier().zoom(), 10);

    QTest::mousePress(left.get(), Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(left.get(), {34, 30});
    QTest::mouseMove(left.get(), {150, 80});
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {150, 80});
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(left->pointerChrome(), nullptr);

    s->handleRightMouseDown();
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
    hover(left.get(), {60, 70});
    chrome = left->pointerChrome();
    ASSERT_NE(chrome, nullptr);
    EXPECT_EQ(chrome->magnifier().zoom(), 10);
    EXPECT_TRUE(chrome->magnifier().isVisible());
    ASSERT_TRUE(chrome->applyScroll(1, false));
    EXPECT_EQ(chrome->magnifier().zoom(), 11);
    ASSERT_NE(right->pointerChrome(), nullptr);
    EXPECT_EQ(right->pointerChrome()->magnifier().zoom(), 7) << "the other display's loupe has its own zoom";
}

// The pointer chrome lies above the overlay chrome, and the annotating controls under it, from a
// fresh session through a selection and a return to picking (a right click): by the pointer just
// above the mode bar, the loupe is drawn over the bar, not under it.
TEST_F(InlineAreaAnnotateRootViewTest, ThePointerChromeStaysAboveTheModeBarAfterAReturnToSelecting)
{
    // The children stand back to front in their parent's list.
    const auto stackIndex = [this](const QObject* child) { return left->children().indexOf(child); };
    const auto expectPointerChromeOnTop = [&](const char* when) {
        SCOPED_TRACE(when);
        const InlineAreaMagnifierHostView* chrome = left->pointerChrome();
        ASSERT_NE(chrome, nullptr);
        const InlineAreaOverlayChrome& overlay = left->overlayChrome();
        EXPECT_TRUE(overlay.modeBar()->isVisible());
        EXPECT_GT(stackIndex(chrome), stackIndex(overlay.modeBar()));
        EXPECT_GT(stackIndex(chrome), stackIndex(overlay.badge()));
        if (const QWidget* controls = left->annotatingControls())
            EXPECT_LT(stackIndex(controls), stackIndex(overlay.badge()));
    };
    hover(left.get(), {60, 70});
    expectPointerChromeOnTop("a fresh session");

    QTest::mousePress(left.get(), Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(left.get(), {34, 30});
    QTest::mouseMove(left.get(), {150, 80});
    QTest::mouseRelease(left.get(), Qt::LeftButton, {}, {150, 80});
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    ASSERT_NE(left->annotatingControls(), nullptr);
    ASSERT_TRUE(left->annotatingControls()->isVisible());

    s->handleRightMouseDown();
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::selecting);
    hover(left.get(), {60, 70});
    expectPointerChromeOnTop("after a return to selecting");
}
