// The drawing canvas shown as a small window and driven with mouse and key events: what each
// gesture leaves in the editor state, and that one gesture is one undo step.

#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/Services/CropContentAnalyzer.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// macOS key positions used below.
constexpr uint32_t kKeyA = 0, kKeyC = 8, kKeyR = 15, kKeyZ = 6, kKeyQ = 12, kKeyReturn = 36, kKeyDelete = 51,
                   kKeyEscape = 53, kKeyLeft = 123, kKeyRight = 124, kKeyDown = 125, kKeyUp = 126;

QString describe(const QRectF& r)
{
    return u"(%1, %2, %3, %4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class DrawingCanvasInteraction : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
    }

    void SetUp() override
    {
        canvas.configure(*state, 1.0, QRectF(), false, nullptr);
        canvas.resize(kWidth, kHeight);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        ASSERT_EQ(canvas.devicePixelRatioF(), 1.0);
    }

    // The widget pixel of an image point (y up; display scale 1, zoom 1).
    QPoint at(QPointF image) const
    {
        const QRectF e = canvas.effectiveCanvasBounds();
        return QPoint(qRound(image.x() - e.x()), canvas.height() - qRound(image.y() - e.y()));
    }

    // Runs the tasks the canvas queued for after its event handlers.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    void press(QPointF p, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&canvas, Qt::LeftButton, modifiers, at(p));
    }
    void move(QPointF p, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseEvent(QTest::MouseMove, &canvas, Qt::NoButton, modifiers, at(p));
    }
    void release(QPointF p, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(&canvas, Qt::LeftButton, modifiers, at(p));
        settle();
    }
    // A press, moves through the points in order and a release at the last.
    void drag(QPointF from, const QList<QPointF>& through, Qt::KeyboardModifiers modifiers = {})
    {
        press(from, modifiers);
        for (const QPointF& p : through)
            move(p, modifiers);
        release(through.isEmpty() ? from : through.last(), modifiers);
    }

    // A key press on the key at a macOS position, as the X server reports it; true when the canvas
    // took it (handled or consumed), false when it passed it on.
    bool key(uint32_t position, int qtKey, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, KeyCodeMapping::xKeycode(position).value(), 0, 0, text);
        QCoreApplication::sendEvent(&canvas, &event);
        const bool taken = event.isAccepted();
        settle();
        return taken;
    }
    void shiftKey(QEvent::Type type)
    {
        QKeyEvent event(type, Qt::Key_Shift, type == QEvent::KeyPress ? Qt::NoModifier : Qt::ShiftModifier,
                        KeyCodeMapping::xKeycode(56).value(), 0, 0);
        QCoreApplication::sendEvent(&canvas, &event);
    }

    AnnotationItem addRectangle(QRectF bounds)
    {
        const AnnotationItem item = rectangleItem(bounds);
        state->setAnnotations(state->annotations() + QList<AnnotationItem>{item});
        return item;
    }
    std::optional<AnnotationItem> item(const QUuid& id) const
    {
        for (const AnnotationItem& a : state->annotations())
            if (a.id() == id)
                return a;
        return std::nullopt;
    }
    QImage grab()
    {
        settle();
        return canvas.grab().toImage();
    }

    AnnotateStateFixture fixture;
    std::unique_ptr<AnnotateState> state = fixture.withImage(AnnotateStateFixture::image(kWidth, kHeight), false);
    UserDefaults shortcutDefaults{QString()};
    AnnotateShortcutManager shortcuts{shortcutDefaults};
    DrawingCanvasView canvas{*state, false, shortcuts};
};

// Drawing ---------------------------------------------------------------------------------------------

TEST_F(DrawingCanvasInteraction, EachDrawingToolDrawsItsKindAsOneSelectedUndoStep)
{
    const struct {
        AnnotationToolType tool;
        QPointF from;
        QList<QPointF> through;
        AnnotationKind kind;
        bool selected;
        QPointF probe;  // an image point the new annotation paints
    } cases[] = {
        {AnnotationToolType::rectangle, {100, 100}, {{150, 120}, {200, 150}}, AnnotationKind::rectangle, true, {100, 125}},
        {AnnotationToolType::filledRectangle, {100, 100}, {{200, 150}}, AnnotationKind::filledRectangle, true, {150, 125}},
        {AnnotationToolType::oval, {100, 100}, {{200, 150}}, AnnotationKind::oval, true, {100, 125}},
        {AnnotationToolType::line, {100, 100}, {{200, 200}}, AnnotationKind::line, true, {150, 150}},
        {AnnotationToolType::arrow, {50, 150}, {{250, 150}}, AnnotationKind::arrow, true, {120, 150}},
        {AnnotationToolType::pencil, {100, 100}, {{150, 100}, {200, 100}}, AnnotationKind::path, true, {150, 100}},
        {AnnotationToolType::highlighter, {100, 100}, {{150, 100}, {200, 100}}, AnnotationKind::highlight, false, {150, 100}},
        {AnnotationToolType::blur, {100, 100}, {{200, 150}}, AnnotationKind::blur, true, {}},  // white blurs white
        {AnnotationToolType::spotlight, {100, 100}, {{200, 150}}, AnnotationKind::spotlight, true, {20, 20}},
        {AnnotationToolType::watermark, {20, 20}, {{380, 280}}, AnnotationKind::watermark, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString());
        state->setAnnotations({});
        state->activateTool(c.tool);
        const QImage before = grab();
        const qsizetype undoDepth = state->undoStackDepth();

        drag(c.from, c.through);

        ASSERT_EQ(state->annotations().size(), 1);
        const AnnotationItem made = state->annotations().first();
        EXPECT_EQ(made.type.kind(), c.kind);
        EXPECT_EQ(state->undoStackDepth(), undoDepth + 1);
        EXPECT_EQ(state->isAnnotationSelected(made.id()), c.selected);
        if (c.probe != QPointF()) {
            EXPECT_NE(grab().pixel(at(c.probe)), before.pixel(at(c.probe)));
        }
    }
}

TEST_F(DrawingCanvasInteraction, ShapesNeedTwoScreenPointsOfTravelWhileCountersCommitOnAClick)
{
    const struct {
        AnnotationToolType tool;
        QList<QPointF> through;
        qsizetype created;
    } cases[] = {
        {AnnotationToolType::rectangle, {}, 0},
        {AnnotationToolType::rectangle, {{101, 100}}, 0},
        {AnnotationToolType::rectangle, {{102, 100}}, 1},
        // Out and back to the press point exactly: nothing; one point away: the excursion counts.
        {AnnotationToolType::rectangle, {{150, 150}, {100, 100}}, 0},
        {AnnotationToolType::rectangle, {{150, 150}, {101, 100}}, 1},
        {AnnotationToolType::pencil, {}, 0},
        {AnnotationToolType::highlighter, {{101, 100}}, 1},  // no threshold on the editor surface
        {AnnotationToolType::counter, {}, 1},
        {AnnotationToolType::mockup, {{200, 200}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString() + " " + std::to_string(c.through.size()));
        state->setAnnotations({counterItem(4, {300, 250})});
        state->activateTool(c.tool);
        const qsizetype undoDepth = state->undoStackDepth();
        drag({100, 100}, c.through);
        EXPECT_EQ(state->annotations().size(), 1 + c.created);
        EXPECT_EQ(state->undoStackDepth(), undoDepth + c.created);
        if (c.tool == AnnotationToolType::counter) {
            EXPECT_EQ(state->annotations().last().type, AnnotationType::counter(5));
        }
    }
}

TEST_F(DrawingCanvasInteraction, ShiftSquaresBoxesInsideTheImageAndSnapsLinesEvenWhenPressedMidDrag)
{
    state->activateTool(AnnotationToolType::rectangle);
    drag({350, 100}, {{380, 180}}, Qt::ShiftModifier);
    // The side is the larger drag (80), cut to the room left of the image's right edge (50).
    EXPECT_EQ(state->annotations().last().bounds, QRectF(350, 100, 50, 50));

    // Shift pressed after the drag began squares the shape; released again, the shape is free.
    press({100, 100});
    move({160, 130});
    shiftKey(QEvent::KeyPress);
    release({160, 130}, Qt::ShiftModifier);
    EXPECT_EQ(state->annotations().last().bounds, QRectF(100, 100, 60, 60));
    press({200, 40});
    move({260, 70}, Qt::ShiftModifier);
    shiftKey(QEvent::KeyRelease);
    release({260, 70});
    EXPECT_EQ(state->annotations().last().bounds, QRectF(200, 40, 60, 30));

    // A line at about 30 degrees snaps to 45.
    state->activateTool(AnnotationToolType::line);
    drag({100, 100}, {{186.6, 150}}, Qt::ShiftModifier);
    const AnnotationItem snapped = state->annotations().last();
    const auto* line = snapped.type.as<AnnotationType::Line>();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->end.x() - 100, line->end.y() - 100, 1e-6);
}

TEST_F(DrawingCanvasInteraction, TextToolPlacesAnEmptyBoxAtThePressAfterThePressAndAPressWhileEditingOnlyCommits)
{
    state->activateTool(AnnotationToolType::text);
    press({120, 200});
    EXPECT_TRUE(state->annotations().isEmpty());  // placed after the handler
    release({120, 200});

    ASSERT_EQ(state->annotations().size(), 1);
    const AnnotationItem box = state->annotations().first();
    EXPECT_EQ(box.type, AnnotationType::text(QString()));
    EXPECT_EQ(box.bounds.x(), 120);
    EXPECT_EQ(box.bounds.y() + box.bounds.height(), 200);  // its top edge at the press
    EXPECT_EQ(box.bounds.width(), 30);
    EXPECT_EQ(state->editingTextAnnotationId(), box.id());
    EXPECT_EQ(state->undoStackDepth(), 1);

    // The empty box is dropped by the commit; nothing new is placed.
    drag({300, 100}, {});
    EXPECT_FALSE(state->editingTextAnnotationId());
    EXPECT_TRUE(state->annotations().isEmpty());
}

TEST_F(DrawingCanvasInteraction, TagsArePlacedAtThePressAndTheirDotFlipsTheLabel)
{
    state->activateTool(AnnotationToolType::tag);
    drag({100, 150}, {});
    ASSERT_EQ(state->annotations().size(), 1);
    const AnnotationItem tag = state->annotations().first();
    EXPECT_EQ(tag.tagAnchor(), QPointF(100, 150));
    EXPECT_GT(tag.bounds.x(), 100);  // the label right of its dot
    EXPECT_EQ(state->undoStackDepth(), 1);
    state->setAnnotations({AnnotationItem(tag.id(), AnnotationType::text(u"Tag"_s), tag.bounds, tag.properties)});
    state->finishTextEditing();

    // With the selection tool a click on the dot flips the label; a drag from it moves the tag.
    state->activateTool(AnnotationToolType::selection);
    drag({100, 150}, {});
    EXPECT_LT(item(tag.id())->bounds.x(), 100);
    EXPECT_EQ(state->undoStackDepth(), 2);
    drag({100, 150}, {{110, 140}});
    EXPECT_EQ(item(tag.id())->tagAnchor(), QPointF(110, 140));
    EXPECT_LT(item(tag.id())->bounds.x(), 110);
    EXPECT_EQ(state->undoStackDepth(), 3);

    // With a drawing tool the press flips at once and draws nothing.
    state->activateTool(AnnotationToolType::rectangle);
    drag({110, 140}, {{200, 200}});
    EXPECT_GT(item(tag.id())->bounds.x(), 110);
    EXPECT_EQ(state->annotations().size(), 1);
}

TEST_F(DrawingCanvasInteraction, TheInPlaceSurfaceDrawsHighlightShapesAndBrushesMosaics)
{
    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    AnnotateOvetDrawSettings settings = state->ovetDrawSettings();
    settings.mosaicMode = AnnotateOvetMosaicMode::point;
    settings.highlightShape = HighlightShape::ellipse;
    state->setOvetDrawSettings(settings);
    const struct {
        AnnotationToolType tool;
        QList<QPointF> through;
        std::optional<AnnotationType> type;  // none: nothing is drawn
        bool selected;
    } cases[] = {
        {AnnotationToolType::highlighter, {{101, 100}}, std::nullopt, false},  // needs travel here
        {AnnotationToolType::highlighter, {{150, 130}}, AnnotationType::highlightShape(HighlightShape::ellipse), true},
        {AnnotationToolType::blur, {{150, 100}, {200, 120}}, AnnotationType::blurStroke(BlurType::pixelated,
                                                                                         {{100, 100}, {150, 100}, {200, 120}}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString());
        state->setAnnotations({});
        state->activateTool(c.tool);
        drag({100, 100}, c.through);
        if (!c.type) {
            EXPECT_TRUE(state->annotations().isEmpty());
            continue;
        }
        ASSERT_EQ(state->annotations().size(), 1);
        EXPECT_EQ(state->annotations().first().type, *c.type);
        EXPECT_EQ(state->hasSelectedAnnotations(), c.selected);
    }
}

TEST_F(DrawingCanvasInteraction, ADoubleClickOnEmptyCanvasIsToldWithItsPoint)
{
    std::optional<QPointF> told;
    state->setOnCanvasDoubleClick([&](QPointF p) { told = p; });
    state->activateTool(AnnotationToolType::selection);
    const auto send = [this](QEvent::Type type, QPointF image, quint64 time) {
        QMouseEvent event(type, at(image), canvas.mapToGlobal(at(image)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&canvas, &event);
    };
    const struct {
        QPointF second;  // where the second press lands
        bool told;
    } cases[] = {
        {{205, 150}, true},
        {{210, 150}, false},  // more than 6 points from the first press
    };
    quint64 time = 10'000;
    for (const auto& c : cases) {
        told.reset();
        send(QEvent::MouseButtonPress, {200, 150}, time);
        send(QEvent::MouseButtonRelease, {200, 150}, time + 50);
        send(QEvent::MouseButtonDblClick, c.second, time + 100);
        send(QEvent::MouseButtonRelease, c.second, time + 150);
        settle();
        EXPECT_EQ(told.has_value(), c.told) << c.second.x();
        if (c.told) {
            EXPECT_EQ(*told, c.second);
        }
        time += 10'000;
    }
}

TEST_F(DrawingCanvasInteraction, PressingADrawingToolOnAnAnnotationDrawsOverIt)
{
    const AnnotationItem under = addRectangle({100, 100, 100, 100});
    state->activateTool(AnnotationToolType::oval);
    drag({150, 150}, {{250, 250}});
    ASSERT_EQ(state->annotations().size(), 2);
    EXPECT_EQ(item(under.id())->bounds, QRectF(100, 100, 100, 100));
    EXPECT_EQ(state->selectedAnnotationId(), state->annotations().last().id());
}

// Selecting, moving, resizing --------------------------------------------------------------------------

TEST_F(DrawingCanvasInteraction, AMoveIsOneUndoStepAndAClickIsNone)
{
    const AnnotationItem box = addRectangle({100, 100, 100, 50});
    state->activateTool(AnnotationToolType::selection);

    drag({150, 125}, {});
    EXPECT_TRUE(state->isAnnotationSelected(box.id()));
    EXPECT_EQ(state->undoStackDepth(), 0);

    press({150, 125});
    move({160, 130});
    move({170, 140});
    EXPECT_EQ(item(box.id())->bounds, QRectF(100, 100, 100, 50));  // the document waits for the release
    release({170, 140});
    EXPECT_EQ(item(box.id())->bounds, QRectF(120, 115, 100, 50));
    EXPECT_EQ(state->undoStackDepth(), 1);

    state->undo();
    EXPECT_EQ(item(box.id())->bounds, QRectF(100, 100, 100, 50));
}

TEST_F(DrawingCanvasInteraction, AMarqueeSelectsWhatItTouchesAndTheSelectionMovesTogether)
{
    const AnnotationItem a = addRectangle({50, 50, 40, 40});
    const AnnotationItem b = addRectangle({150, 50, 40, 40});
    const AnnotationItem c = addRectangle({300, 200, 40, 40});
    state->activateTool(AnnotationToolType::selection);

    drag({60, 150}, {{62, 148}});  // 2 × 2: clears
    EXPECT_FALSE(state->hasSelectedAnnotations());
    drag({20, 70}, {{250, 69}});  // 230 × 1 touches a and b
    EXPECT_EQ(state->selectedAnnotationIds(), (QSet<QUuid>{a.id(), b.id()}));

    drag({70, 70}, {{80, 60}});
    EXPECT_EQ(item(a.id())->bounds, QRectF(60, 40, 40, 40));
    EXPECT_EQ(item(b.id())->bounds, QRectF(160, 40, 40, 40));
    EXPECT_EQ(item(c.id())->bounds, QRectF(300, 200, 40, 40));
    EXPECT_EQ(state->undoStackDepth(), 1);

    // An unselected annotation is selected alone and moves alone.
    drag({320, 220}, {{330, 220}});
    EXPECT_EQ(state->selectedAnnotationIds(), QSet<QUuid>{c.id()});
    EXPECT_EQ(item(c.id())->bounds, QRectF(310, 200, 40, 40));
    EXPECT_EQ(item(a.id())->bounds, QRectF(60, 40, 40, 40));
}

TEST_F(DrawingCanvasInteraction, CornerHandlesStopAtTheMinimumSideAndShiftKeepsTheRatio)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        QRectF expected;
    } cases[] = {
        {Qt::NoModifier, QRectF(180, 100, 20, 50)},
        {Qt::ShiftModifier, QRectF(180, 100, 20, 10)},  // 2:1 kept, the bottom-right corner fixed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.modifiers));
        state->setAnnotations({});
        const AnnotationItem box = addRectangle({100, 100, 100, 50});
        // A drawing tool is active: the selected annotation's handle still resizes it.
        state->setSelectedTool(AnnotationToolType::rectangle);
        state->setSelectedAnnotationIds({box.id()});
        const qsizetype undoDepth = state->undoStackDepth();

        drag({100, 150}, {{250, 150}, {300, 150}}, c.modifiers);

        ASSERT_EQ(state->annotations().size(), 1);
        EXPECT_EQ(item(box.id())->bounds, c.expected) << describe(item(box.id())->bounds);
        EXPECT_EQ(state->undoStackDepth(), undoDepth + 1);
    }
}

TEST_F(DrawingCanvasInteraction, LineAndArrowHandlesMoveOneEndAndTheCurvePoint)
{
    const AnnotationItem line(QUuid::createUuid(), AnnotationType::line({100, 100}, {200, 100}), QRectF(100, 100, 100, 0),
                              {.strokeColor = Qt::red, .strokeWidth = 3});
    const ArrowGeometry curved({100, 200}, {300, 200}, ArrowStyle::curvedLeft, QPointF(200, 250));
    const AnnotationItem arrow(QUuid::createUuid(), AnnotationType::arrow(curved), curved.bounds(),
                               {.strokeColor = Qt::red, .strokeWidth = 3});
    state->setAnnotations({line, arrow});
    state->activateTool(AnnotationToolType::selection);

    state->setSelectedAnnotationIds({line.id()});
    drag({200, 100}, {{220, 60}});
    EXPECT_EQ(item(line.id())->type, AnnotationType::line({100, 100}, {220, 60}));

    state->setSelectedAnnotationIds({arrow.id()});
    drag({300, 200}, {{320, 180}});
    const AnnotationItem afterEnd = *item(arrow.id());
    const auto* moved = afterEnd.type.as<AnnotationType::Arrow>();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->geometry.start(), QPointF(100, 200));
    EXPECT_EQ(moved->geometry.end(), QPointF(320, 180));

    const QPointF control = *moved->geometry.resolvedControlPoint();
    const QPointF target(qRound(control.x()), qRound(control.y()) + 30);  // the pixel the pointer reaches
    drag(control, {target});
    const AnnotationItem afterBend = *item(arrow.id());
    const auto* bent = afterBend.type.as<AnnotationType::Arrow>();
    ASSERT_NE(bent, nullptr);
    EXPECT_EQ(bent->geometry.controlPoint(), target);
    EXPECT_EQ(afterBend.bounds, bent->geometry.bounds());
    EXPECT_EQ(state->undoStackDepth(), 3);
}

TEST_F(DrawingCanvasInteraction, ADoubleClickOnATextStartsEditingIt)
{
    const AnnotationItem text = textItem(u"Hello"_s, {100, 100, 120, 40});
    state->setAnnotations({text});
    state->activateTool(AnnotationToolType::rectangle);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, at({150, 120}));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, at({150, 120}));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, at({150, 120}));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, at({150, 120}));
    settle();
    EXPECT_EQ(state->editingTextAnnotationId(), text.id());
    EXPECT_EQ(state->annotations().size(), 1);
}

TEST_F(DrawingCanvasInteraction, CombinedImagesResizeInProportionSnapOnTheFreeCanvasAndStayPutWhenStitched)
{
    ASSERT_TRUE(state->addImportedImage(AnnotateStateFixture::image(100, 100, 1.0, Qt::blue), std::nullopt));
    state->activateCombineMode(CombineImagesMode::freeCanvas);
    ASSERT_EQ(state->annotations().size(), 1);
    const QUuid id = state->annotations().first().id();
    const QRectF content = state->effectiveContentBounds();
    canvas.configure(*state, 1.0, content, false, nullptr);
    canvas.resize(content.size().toSize());
    const double baseRight = kWidth + state->combineGap();
    const auto bounds = [&] { return item(id)->bounds; };

    // Dragged 20 points away from the base image it stays; back within 14 of it, it snaps.
    const QRectF start = bounds();
    drag(start.center(), {start.center() + QPointF(20, 0)});
    EXPECT_EQ(bounds().x(), start.x() + 20) << describe(bounds());
    drag(bounds().center(), {bounds().center() + QPointF(-10, 0)});
    EXPECT_EQ(bounds().x(), baseRight) << describe(bounds());

    // A corner drag keeps the picture's proportions without Shift.
    state->setSelectedAnnotationIds({id});
    const QRectF before = bounds();
    drag(QPointF(before.right(), before.top()), {QPointF(before.right() - 40, before.top() + 10)});
    EXPECT_NEAR(bounds().width() / bounds().height(), before.width() / before.height(), 1e-9) << describe(bounds());
    EXPECT_LT(bounds().width(), before.width());

    // Auto-stitched: the corner is no handle and a drag only selects.
    state->setCombineMode(CombineImagesMode::autoStitch);
    state->setSelectedAnnotationIds({id});
    const QRectF stitched = bounds();
    const qsizetype undoDepth = state->undoStackDepth();
    drag(QPointF(stitched.right() - 1, stitched.top() + 1), {stitched.center()});
    drag(stitched.center(), {stitched.center() + QPointF(-30, 20)});
    EXPECT_EQ(bounds(), stitched);
    EXPECT_EQ(state->selectedAnnotationIds(), QSet<QUuid>{id});
    EXPECT_EQ(state->undoStackDepth(), undoDepth);
}

// Crop -----------------------------------------------------------------------------------------------

TEST_F(DrawingCanvasInteraction, CropHandlesKeepTheChosenRatioOrSnapToContentEdges)
{
    // Content edges of this image, already known: the crop starts no analysis of its own.
    state->setCropEdgeProfile(std::make_shared<const CropEdgeProfile>(
        CropEdgeProfile{.verticalEdges = {95, 104, 250}, .horizontalEdges = {}, .verticalStrengths = {},
                        .horizontalStrengths = {}}));
    state->setCropEdgeProfileImageID(state->effectiveSourceImage()->cacheKey());
    EXPECT_TRUE(key(kKeyC, Qt::Key_C, {}, u"c"_s));
    ASSERT_TRUE(state->isCropInteractionActive());
    ASSERT_EQ(state->cropRect(), QRectF(0, 0, kWidth, kHeight));

    const struct {
        CropAspectRatio ratio;
        bool portrait;
        QRectF start;
        QPointF handle;
        QPointF to;
        Qt::KeyboardModifiers modifiers;
        QRectF expected;
    } cases[] = {
        // The left edge snaps to the nearer content edge; Shift keeps the proportions instead.
        {CropAspectRatio::free, false, {100, 100, 200, 100}, {100, 150}, {101, 150}, {}, {104, 100, 196, 100}},
        {CropAspectRatio::free, false, {100, 100, 200, 100}, {100, 150}, {80, 150}, Qt::ShiftModifier,
         {80, 95, 220, 110}},
        {CropAspectRatio::ratio16x9, false, {0, 0, 200, 100}, {200, 0}, {300, -100}, {}, {0, -68.75, 300, 168.75}},
        {CropAspectRatio::ratio16x9, true, {0, 0, 200, 100}, {200, 0}, {300, -100}, {}, {0, -100, 112.5, 200}},
        {CropAspectRatio::square, false, {0, 0, 100, 100}, {100, 50}, {200, 50}, {}, {0, -50, 200, 200}},
        // A press inside moves the rectangle past the image's edge unchanged in size.
        {CropAspectRatio::free, false, {100, 100, 200, 100}, {200, 150}, {-50, 150}, {}, {-150, 100, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.expected).toStdString());
        state->setCropAspectRatio(c.ratio);
        state->setIsCropPortraitOrientation(c.portrait);
        state->updateCropRect(c.start);
        press(c.handle, c.modifiers);
        move(c.to, c.modifiers);
        settle();
        EXPECT_EQ(state->isCropResizing(), c.handle != QPointF(200, 150));
        release(c.to, c.modifiers);
        const QRectF r = state->cropRect().value();
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << describe(r);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << describe(r);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << describe(r);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << describe(r);
        EXPECT_FALSE(state->isCropResizing());
    }
    EXPECT_EQ(state->undoStackDepth(), 0);
}

TEST_F(DrawingCanvasInteraction, CropKeysApplyCancelAndLeaveTheLetterAToTheAutomaticCrop)
{
    const AnnotationItem box = addRectangle({10, 10, 30, 30});
    state->activateTool(AnnotationToolType::selection);
    state->setSelectedAnnotationIds({box.id()});
    int autoCrops = 0;
    canvas.setAutoCropToContent([&](AnnotateState&) { ++autoCrops; });

    // Return applies the crop and brings back the tool and selection from before.
    ASSERT_TRUE(key(kKeyC, Qt::Key_C, {}, u"c"_s));
    state->updateCropRect({50, 50, 100, 100});
    EXPECT_TRUE(key(kKeyA, Qt::Key_A, {}, u"a"_s));
    EXPECT_TRUE(key(kKeyA, Qt::Key_A, Qt::ShiftModifier, u"A"_s));
    EXPECT_FALSE(key(kKeyA, Qt::Key_A, Qt::ControlModifier, u"\x01"_s));
    EXPECT_EQ(autoCrops, 2);
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::crop);  // not the arrow tool's "a"
    EXPECT_TRUE(key(kKeyReturn, Qt::Key_Return, {}, u"\r"_s));
    EXPECT_FALSE(state->isCropActive());
    EXPECT_EQ(state->cropRect(), QRectF(50, 50, 100, 100));
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
    EXPECT_EQ(state->selectedAnnotationIds(), QSet<QUuid>{box.id()});
    EXPECT_TRUE(key(kKeyReturn, Qt::Key_Return, {}, u"\r"_s));  // consumed, nothing to apply

    // Escape during a crop puts the rectangle back.
    ASSERT_TRUE(key(kKeyC, Qt::Key_C, {}, u"c"_s));
    state->updateCropRect({0, 0, 60, 60});
    EXPECT_TRUE(key(kKeyEscape, Qt::Key_Escape));
    EXPECT_FALSE(state->isCropActive());
    EXPECT_EQ(state->cropRect(), QRectF(50, 50, 100, 100));
}

TEST_F(DrawingCanvasInteraction, TheFirstCropPressOnlyStartsTheCrop)
{
    state->setSelectedTool(AnnotationToolType::crop);
    state->setShowSidebar(true);
    drag({200, 150}, {{250, 200}});
    EXPECT_FALSE(state->showSidebar());
    EXPECT_EQ(state->cropRect(), QRectF(0, 0, kWidth, kHeight));
    EXPECT_TRUE(state->isCropActive());
}

// Keys ----------------------------------------------------------------------------------------------

TEST_F(DrawingCanvasInteraction, UndoRedoDeleteAndNudgeKeys)
{
    const AnnotationItem box = addRectangle({100, 100, 50, 50});
    state->activateTool(AnnotationToolType::selection);

    // Without a selection the arrows and Delete are consumed and change nothing.
    EXPECT_TRUE(key(kKeyRight, Qt::Key_Right));
    EXPECT_TRUE(key(kKeyDelete, Qt::Key_Backspace));
    EXPECT_EQ(state->undoStackDepth(), 0);

    state->setSelectedAnnotationIds({box.id()});
    const struct {
        uint32_t position;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QPointF origin;
    } nudges[] = {
        {kKeyRight, Qt::Key_Right, Qt::NoModifier, {101, 100}},
        {kKeyRight, Qt::Key_Right, Qt::ShiftModifier, {111, 100}},
        {kKeyUp, Qt::Key_Up, Qt::NoModifier, {111, 101}},  // y up: the Up arrow raises it
        {kKeyDown, Qt::Key_Down, Qt::ShiftModifier, {111, 91}},
        {kKeyLeft, Qt::Key_Left, Qt::NoModifier, {110, 91}},
    };
    for (const auto& n : nudges) {
        EXPECT_TRUE(key(n.position, n.qtKey, n.modifiers));
        EXPECT_EQ(item(box.id())->bounds.topLeft(), n.origin);
    }
    EXPECT_EQ(state->undoStackDepth(), 5);

    // The key at the Z position undoes with Ctrl, redoes with Ctrl+Shift, is consumed alone.
    EXPECT_TRUE(key(kKeyZ, Qt::Key_Z, Qt::ControlModifier, u"\x1a"_s));
    EXPECT_EQ(item(box.id())->bounds.topLeft(), QPointF(111, 91));
    EXPECT_TRUE(key(kKeyZ, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"\x1a"_s));
    EXPECT_EQ(item(box.id())->bounds.topLeft(), QPointF(110, 91));
    EXPECT_TRUE(key(kKeyZ, Qt::Key_Z, {}, u"z"_s));
    EXPECT_EQ(item(box.id())->bounds.topLeft(), QPointF(110, 91));

    // Delete while editing text does nothing; otherwise it removes the selection.
    state->setEditingTextAnnotationId(box.id());
    EXPECT_TRUE(key(kKeyDelete, Qt::Key_Backspace));
    EXPECT_EQ(state->annotations().size(), 1);
    state->setEditingTextAnnotationId(std::nullopt);
    EXPECT_TRUE(key(kKeyDelete, Qt::Key_Backspace));
    EXPECT_TRUE(state->annotations().isEmpty());
}

TEST_F(DrawingCanvasInteraction, EscapeClearsTheSelectionAndToolKeysSwitchTools)
{
    const AnnotationItem text = textItem(u"Note"_s, {100, 100, 80, 30});
    state->setAnnotations({text});
    state->setSelectedAnnotationIds({text.id()});
    EXPECT_TRUE(key(kKeyEscape, Qt::Key_Escape));
    EXPECT_FALSE(state->hasSelectedAnnotations());

    // "r" commits the edit in progress, clears the selection and picks the rectangle tool.
    state->setSelectedAnnotationIds({text.id()});
    state->beginTextEditing(text.id(), true);
    EXPECT_TRUE(key(kKeyR, Qt::Key_R, {}, u"r"_s));
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::rectangle);
    EXPECT_FALSE(state->editingTextAnnotationId());
    EXPECT_FALSE(state->hasSelectedAnnotations());

    // A character of no tool, and a tool the in-place surface lacks, go on to the next widget.
    EXPECT_FALSE(key(kKeyQ, Qt::Key_Q, {}, u"q"_s));
    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    EXPECT_FALSE(key(kKeyC, Qt::Key_C, {}, u"c"_s));
    EXPECT_FALSE(state->isCropActive());
}

}  // namespace
