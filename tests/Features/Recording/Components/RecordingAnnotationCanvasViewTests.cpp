#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Components/RecordingAnnotationCanvasView.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using T = AnnotationToolType;

struct LiveDrawingCanvasTest : ::testing::Test {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    RecordingAnnotationState state{{.clock = clock, .shortcuts = shortcuts}};
    RecordingAnnotationCanvasView canvas{state};

    LiveDrawingCanvasTest() { canvas.resize(400, 300); }

    // Qt's y-down widget position of a y-up canvas point.
    QPoint at(QPointF canvasPoint) const { return QPoint(int(canvasPoint.x()), int(canvas.height() - canvasPoint.y())); }
    void press(QPointF p) { QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, at(p)); }
    void drag(QPointF p) { QTest::mouseMove(&canvas, at(p)); }
    void release(QPointF p) { QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, at(p)); }
    bool key(int k)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(&canvas, &event);
        return event.isAccepted();
    }
    // The alpha of the rendered canvas at a y-up point.
    int alphaAt(QPointF p) const { return qAlpha(canvas.renderedContent().pixel(at(p))); }
};

TEST(RecordingAnnotationCanvas, MakesOneDrawingPerToolFromTheGesture)
{
    const QPointF start(10, 10);
    const QList<QPointF> click{start};
    const QList<QPointF> stroke{start, {50, 80}, {30, 20}};
    const struct {
        T tool;
        QList<QPointF> path;
        std::optional<AnnotationKind> kind;
        QRectF bounds;
    } cases[] = {
        // A click without movement still draws these, at zero size.
        {T::rectangle, click, AnnotationKind::rectangle, {10, 10, 0, 0}},
        {T::oval, click, AnnotationKind::oval, {10, 10, 0, 0}},
        {T::line, click, AnnotationKind::line, {10, 10, 0, 0}},
        {T::rectangle, stroke, AnnotationKind::rectangle, {10, 10, 20, 10}},
        // The bounds span the first and the last point only.
        {T::pencil, stroke, AnnotationKind::path, {10, 10, 20, 10}},
        {T::highlighter, stroke, AnnotationKind::highlight, {10, 10, 20, 10}},
        {T::pencil, click, std::nullopt, {}},
        {T::highlighter, click, std::nullopt, {}},
        {T::selection, stroke, std::nullopt, {}},
        {T::crop, stroke, std::nullopt, {}},
        {T::text, stroke, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const QUuid id = QUuid::createUuid();
        const std::optional<AnnotationItem> item =
            RecordingAnnotationCanvasView::makeAnnotation(c.tool, start, c.path, Qt::blue, 4, id);
        ASSERT_EQ(item.has_value(), c.kind.has_value()) << toRaw(c.tool).toString();
        if (!item)
            continue;
        EXPECT_EQ(item->type.kind(), *c.kind);
        EXPECT_EQ(item->bounds, c.bounds) << toRaw(c.tool).toString();
        EXPECT_EQ(item->id(), id);
        EXPECT_EQ(item->properties, (AnnotationProperties{.strokeColor = Qt::blue, .fillColor = Qt::transparent, .strokeWidth = 4}));
    }
    const std::optional<AnnotationItem> arrow = RecordingAnnotationCanvasView::makeAnnotation(T::arrow, start, stroke, Qt::red, 3, {});
    ASSERT_TRUE(arrow);
    const auto* geometry = arrow->type.as<AnnotationType::Arrow>();
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->geometry.start(), start);
    EXPECT_EQ(geometry->geometry.end(), QPointF(30, 20));
    EXPECT_EQ(geometry->geometry.arrowType(), ArrowType::tapered);
    EXPECT_EQ(geometry->geometry.endHead(), ArrowEndpointStyle::arrow);
    EXPECT_EQ(arrow->bounds, geometry->geometry.bounds());
}

TEST_F(LiveDrawingCanvasTest, AGestureDrawsInTheCanvasYUpSpaceWithTheStyleAtRelease)
{
    state.setSelectedTool(T::pencil);
    press({20, 30});
    drag({40, 60});
    EXPECT_TRUE(canvas.isDrawing());
    state.setStrokeColor(Qt::green);
    state.setStrokeWidth(8);
    drag({60, 50});
    release({90, 90});
    ASSERT_EQ(state.annotations().size(), 1);
    const RecordingAnnotationEntry& entry = state.annotations()[0];
    EXPECT_EQ(entry.createdByTool(), T::pencil);
    // The release position is not part of the stroke.
    EXPECT_EQ(entry.item.type.as<AnnotationType::Path>()->points, (QList<QPointF>{{20, 30}, {40, 60}, {60, 50}}));
    EXPECT_EQ(entry.item.bounds, QRectF(20, 30, 40, 20));
    EXPECT_EQ(entry.item.properties.strokeColor, QColor(Qt::green));
    EXPECT_EQ(entry.item.properties.strokeWidth, 8);
    EXPECT_FALSE(canvas.isDrawing());

    // A tool chosen mid-gesture decides the kind.
    press({100, 100});
    state.setSelectedTool(T::oval);
    drag({150, 120});
    release({150, 120});
    ASSERT_EQ(state.annotations().size(), 2);
    EXPECT_EQ(state.annotations()[1].item.type.kind(), AnnotationKind::oval);
    EXPECT_EQ(state.annotations()[1].createdByTool(), T::oval);

    // A pencil click draws nothing.
    state.setSelectedTool(T::pencil);
    press({200, 200});
    release({200, 200});
    EXPECT_EQ(state.annotations().size(), 2);
}

TEST_F(LiveDrawingCanvasTest, PaintsEachDrawingAtItsOpacityAndNothingElse)
{
    const QImage empty = canvas.renderedContent();
    for (int y = 0; y < empty.height(); y += 7)
        for (int x = 0; x < empty.width(); x += 7)
            ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);

    const auto add = [&](T tool, AnnotationType type, QRectF bounds, double opacity) {
        state.appendAnnotation(AnnotationItem(QUuid::createUuid(), type, bounds,
                                              AnnotationProperties{.strokeColor = QColor(0, 0, 255), .strokeWidth = 10}),
                               tool);
        QList<RecordingAnnotationEntry> entries = state.annotations();
        entries.last().opacity = opacity;
        state.setAnnotations(entries);
    };
    add(T::rectangle, AnnotationType::rectangle(), {20, 20, 100, 100}, 0.3);
    add(T::rectangle, AnnotationType::rectangle(), {200, 20, 100, 100}, 0.0);
    add(T::highlighter, AnnotationType::highlight({{20, 250}, {300, 250}}), {20, 250, 280, 0}, 0.5);
    add(T::rectangle, AnnotationType::rectangle(), {200, 150, 60, 60}, 1.0);
    EXPECT_NEAR(alphaAt({20, 70}), 0.3 * 255, 3);
    EXPECT_EQ(alphaAt({200, 70}), 0);
    // The highlighter's own 0.4 and the fade multiply.
    EXPECT_NEAR(alphaAt({150, 250}), 0.4 * 0.5 * 255, 3);
    EXPECT_EQ(alphaAt({200, 180}), 255);
    // The inside of an outline stays clear.
    EXPECT_EQ(alphaAt({70, 70}), 0);
}

TEST_F(LiveDrawingCanvasTest, TheGestureInProgressIsPaintedOnTop)
{
    state.setSelectedTool(T::line);
    press({20, 150});
    drag({380, 150});
    EXPECT_GT(alphaAt({200, 150}), 200);
    release({380, 150});
    EXPECT_GT(alphaAt({200, 150}), 200);
}

TEST_F(LiveDrawingCanvasTest, KeysDeleteAndDeselectOrGoOn)
{
    state.appendAnnotation(AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), {10, 10, 50, 50},
                                          AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 3}),
                           T::rectangle);
    state.appendAnnotation(AnnotationItem(QUuid::createUuid(), AnnotationType::oval(), {100, 10, 50, 50},
                                          AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 3}),
                           T::oval);
    const QUuid first = state.annotations()[0].id();
    EXPECT_TRUE(key(Qt::Key_Backspace));
    EXPECT_EQ(state.annotations().size(), 2);
    state.setSelectedAnnotationId(first);
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_EQ(state.selectedAnnotationId(), std::nullopt);
    state.setSelectedAnnotationId(first);
    EXPECT_TRUE(key(Qt::Key_Delete));
    ASSERT_EQ(state.annotations().size(), 1);
    EXPECT_EQ(state.annotations()[0].createdByTool(), T::oval);
    EXPECT_FALSE(key(Qt::Key_F5));
    // A tool key only while the tool keys are live.
    EXPECT_FALSE(key(Qt::Key_P));
    state.setAnnotationEnabled(true);
    state.setShortcutModeActive(true);
    QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QCoreApplication::sendEvent(&canvas, &p);
    EXPECT_EQ(state.selectedTool(), T::pencil);
}

TEST_F(LiveDrawingCanvasTest, WithTheSelectionToolAGrabbedDrawingMovesWithThePointer)
{
    state.appendAnnotation(AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), {10, 10, 50, 50},
                                          AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 3}),
                           T::rectangle);
    press({35, 35});
    ASSERT_EQ(state.selectedAnnotationId(), state.annotations()[0].id());
    drag({135, 85});
    release({135, 85});
    EXPECT_EQ(state.annotations()[0].item.bounds, QRectF(110, 60, 50, 50));
    EXPECT_EQ(state.selectedAnnotationId(), state.annotations()[0].id());
    press({300, 250});
    EXPECT_EQ(state.selectedAnnotationId(), std::nullopt);
}

}  // namespace
