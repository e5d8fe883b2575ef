#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Reaches the canvas's layer records and gesture fields, as the gesture handlers set them.
class DrawingCanvasViewTestAccess {
public:
    // 1 (bottom) to 7 (top), in stack order.
    static CanvasLayerView& layer(DrawingCanvasView& canvas, int position) { return *canvas.layerViews()[position - 1]; }
    static QList<int> redrawCounts(DrawingCanvasView& canvas)
    {
        QList<int> counts;
        for (CanvasLayerView* layer : canvas.layerViews())
            counts.append(layer->redrawCount);
        return counts;
    }
    // A move of the items pressed on, as the press leaves it: the layers split and redrawn.
    static void beginMove(DrawingCanvasView& canvas, const QList<AnnotationItem>& items)
    {
        canvas.isDraggingAnnotation = true;
        canvas.draggingAnnotationId = items.first().id();
        for (const AnnotationItem& item : items) {
            canvas.draggingAnnotationIds.insert(item.id());
            canvas.gestureOriginalItems.insert_or_assign(item.id(), item);
            canvas.gestureLocalItems.insert_or_assign(item.id(), item);
        }
        canvas.invalidateDrawing();
    }
    // One drag step: the moved copies `offset` from where they were pressed.
    static void dragBy(DrawingCanvasView& canvas, QPointF offset)
    {
        for (const auto& [id, item] : canvas.gestureOriginalItems)
            canvas.gestureLocalItems.insert_or_assign(id, item.translatedBy(offset.x(), offset.y()));
        canvas.invalidateLiveLayers();
    }
    static void beginResize(DrawingCanvasView& canvas, const QUuid& id)
    {
        canvas.isResizingAnnotation = true;
        canvas.resizingAnnotationId = id;
    }
    static QSet<QUuid> interactiveBlurIds(DrawingCanvasView& canvas) { return canvas.activeInteractiveBlurAnnotationIds(); }
};

namespace {

using Access = DrawingCanvasViewTestAccess;

enum Layer { overlay = 1, selectionUnderlay, staticBelow, dragged, staticAbove, preview, selectionChrome };

void loadTestFont()
{
    static const bool loaded = [] {
        const int id = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        if (id >= 0)
            QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 12));
        return id >= 0;
    }();
    (void)loaded;
}

AnnotationItem shape(AnnotationType type, QRectF bounds, QColor colour = Qt::red, double width = 4)
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds,
                          {.strokeColor = colour, .fillColor = colour, .strokeWidth = width});
}

AnnotationItem box(QRectF bounds, QColor colour = Qt::red)
{
    return shape(AnnotationType::rectangle(), bounds, colour, 3);
}

bool isRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }
bool isBlue(QRgb c) { return qBlue(c) > 100 && qRed(c) < 70 && qGreen(c) < 150 && qBlue(c) > qGreen(c); }
bool isGreen(QRgb c) { return qGreen(c) > 180 && qRed(c) < 60 && qBlue(c) < 60; }
bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
bool isBlack(QRgb c) { return qRed(c) < 15 && qGreen(c) < 15 && qBlue(c) < 15; }
bool isInk(QRgb c) { return !isWhite(c); }
bool isReddishTint(QRgb c) { return qRed(c) > 200 && qGreen(c) < 235 && qGreen(c) > 60; }
bool isDimmed(QRgb c) { return qRed(c) > 90 && qRed(c) < 170 && qGreen(c) < 170; }

// An editor state with an image, and the canvas shown over a host that paints the background the
// image would have, on the X server.
struct CanvasScene {
    AnnotateStateFixture fixture;
    AnnotateShortcutManager shortcuts{fixture.defaults};
    std::unique_ptr<AnnotateState> state;
    QWidget host;
    DrawingCanvasView* canvas = nullptr;

    explicit CanvasScene(QColor background = Qt::white, QSize size = {400, 300}, QRectF canvasBounds = {})
        : state(fixture.withImage(AnnotateStateFixture::image(size.width(), size.height(), 1, background), false))
    {
        loadTestFont();
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, background);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        const QSize widgetSize = canvasBounds.isEmpty() ? size : canvasBounds.size().toSize();
        host.resize(widgetSize);
        canvas = new DrawingCanvasView(*state, false, shortcuts, &host);
        canvas->configure(*state, 1, canvasBounds, false, nullptr);
        canvas->setGeometry(QRect(QPoint(0, 0), widgetSize));
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        settle();
    }

    // Runs the queued redraws and the paints they ask for.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void setAnnotations(const QList<AnnotationItem>& items)
    {
        state->setAnnotations(items);
        settle();
    }

    QImage grab() { return host.grab().toImage(); }
    // The grabbed pixel under an image point (one view point a pixel, the origin at the bottom-left).
    QRgb at(const QImage& image, QPointF imagePoint) const
    {
        return image.pixel(int(imagePoint.x()), image.height() - 1 - int(imagePoint.y()));
    }
    // Whether any pixel of the image rectangle's neighbourhood matches.
    bool anyIn(const QImage& image, QRectF imageRect, const std::function<bool(QRgb)>& matches) const
    {
        for (int x = int(imageRect.left()); x <= int(imageRect.right()); ++x)
            for (int y = int(imageRect.top()); y <= int(imageRect.bottom()); ++y)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && matches(at(image, QPointF(x, y))))
                    return true;
        return false;
    }
    CanvasLayerView& layer(Layer position) { return Access::layer(*canvas, position); }
    void hover(QPointF widgetPoint)
    {
        QMouseEvent move(QEvent::MouseMove, widgetPoint, canvas->mapToGlobal(widgetPoint), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
};

}  // namespace

TEST(DrawingCanvasRendering, EveryKindAppearsWhereItLies)
{
    CanvasScene scene;
    const QUuid asset = QUuid::createUuid();
    scene.state->setEmbeddedImageAssets({{asset, AnnotateStateFixture::image(40, 40, 1, Qt::green)}});
    const struct {
        const char* name;
        AnnotationItem item;
        QRectF probe;  // image points
        bool (*matches)(QRgb);
    } cases[] = {
        {"rectangle edge", box({20, 200, 60, 40}), {19, 219, 2, 2}, isRed},
        {"filled rectangle", shape(AnnotationType::filledRectangle(), {100, 200, 60, 40}), {130, 220, 0, 0}, isRed},
        {"oval's leftmost point", shape(AnnotationType::oval(), {180, 200, 60, 40}), {179, 219, 2, 2}, isRed},
        {"line", shape(AnnotationType::line({260, 220}, {340, 220}), {260, 220, 80, 0}), {300, 219, 0, 2}, isRed},
        {"arrow shaft", shape(AnnotationType::arrow(ArrowGeometry({20, 120}, {120, 120}, ArrowStyle::straight)), {20, 120, 100, 0}),
         {60, 119, 0, 2}, isRed},
        {"pencil", shape(AnnotationType::path({{150, 100}, {230, 140}}), {150, 100, 80, 40}), {189, 119, 2, 2}, isRed},
        {"counter", shape(AnnotationType::counter(1), {260, 100, 30, 30}), {263, 114, 0, 2}, isRed},
        {"highlighter", shape(AnnotationType::highlight({{20, 40}, {120, 40}}), {20, 40, 100, 0}), {70, 40, 0, 0}, isReddishTint},
        {"embedded picture", shape(AnnotationType::embeddedImage(asset), {300, 20, 40, 40}), {320, 40, 0, 0}, isGreen},
        {"text", shape(AnnotationType::text(u"Note"_s), {150, 20, 100, 40}), {150, 20, 100, 40}, isInk},
    };
    QList<AnnotationItem> items;
    for (const auto& c : cases)
        items.append(c.item);

    scene.setAnnotations({});
    QImage blank = scene.grab();
    for (const auto& c : cases)
        EXPECT_FALSE(scene.anyIn(blank, c.probe, c.matches)) << c.name << " before";

    scene.setAnnotations(items);
    const QImage drawn = scene.grab();
    for (const auto& c : cases)
        EXPECT_TRUE(scene.anyIn(drawn, c.probe, c.matches)) << c.name;
}

TEST(DrawingCanvasRendering, SpotlightDimsBeneathTheAnnotations)
{
    CanvasScene scene;
    AnnotationItem spotlight = shape(AnnotationType::spotlight(), {100, 100, 100, 100}, Qt::transparent, 0);
    spotlight.properties.spotlightOpacity = 0.5;
    scene.setAnnotations({spotlight, box({250, 20, 100, 60})});
    const QImage image = scene.grab();
    EXPECT_TRUE(isWhite(scene.at(image, {150, 150}))) << "inside the hole";
    EXPECT_TRUE(isDimmed(scene.at(image, {50, 250}))) << "outside the hole";
    EXPECT_TRUE(isRed(scene.at(image, {250, 50}))) << "an annotation is not dimmed";
}

TEST(DrawingCanvasRendering, SelectionChromeFramesAndHandles)
{
    // Black boxes on black: only the chrome shows.
    CanvasScene scene(Qt::black);
    const AnnotationItem a = box({100, 100, 100, 60}, Qt::black);
    const AnnotationItem b = box({250, 200, 100, 60}, Qt::black);
    const AnnotationItem pencil = shape(AnnotationType::path({{50, 40}, {350, 40}}), {50, 40, 300, 0});
    const AnnotationItem curved =
        shape(AnnotationType::arrow(ArrowGeometry({20, 260}, {180, 260}, ArrowStyle::curvedLeft, QPointF(100, 220))),
              {20, 220, 160, 40});
    scene.setAnnotations({a, b, pencil, curved});

    const QPointF insideTopLeftHandle(102, 162);  // 2 points in from the corner (100, 160)
    const QRectF onBottomEdge(109, 99, 2, 2);     // a dash of the frame, outside the handles
    const struct {
        const char* name;
        AnnotateState::IdSet selection;
        QPointF probe;
        bool (*matches)(QRgb);
    } cases[] = {
        {"one rectangle: white handle", {a.id()}, insideTopLeftHandle, isWhite},
        {"two rectangles: no handle", {a.id(), b.id()}, insideTopLeftHandle, isBlack},
        {"nothing selected: no handle", {}, insideTopLeftHandle, isBlack},
        {"pencil: glow beside the stroke", {pencil.id()}, {200, 45.5}, isBlue},
        {"pencil: the stroke above its glow", {pencil.id()}, {200, 40.5}, isRed},
        {"curved arrow: round control handle", {curved.id()}, {100.5, 220.5}, isWhite},
        {"curved arrow: round end handle", {curved.id()}, {180.5, 260.5}, isWhite},
    };
    for (const auto& c : cases) {
        scene.state->setSelectedAnnotationIds(c.selection);
        scene.settle();
        const QImage image = scene.grab();
        EXPECT_TRUE(c.matches(scene.at(image, c.probe))) << c.name;
    }

    // A dashed frame around each selected box; none around an unselected one.
    scene.state->setSelectedAnnotationIds({a.id()});
    scene.settle();
    QImage image = scene.grab();
    EXPECT_TRUE(scene.anyIn(image, onBottomEdge, isBlue));
    EXPECT_FALSE(scene.anyIn(image, onBottomEdge.translated(150, 100), isBlue));
    scene.state->setSelectedAnnotationIds({a.id(), b.id()});
    scene.settle();
    image = scene.grab();
    EXPECT_TRUE(scene.anyIn(image, onBottomEdge, isBlue));
    EXPECT_TRUE(scene.anyIn(image, onBottomEdge.translated(150, 100), isBlue));
}

TEST(DrawingCanvasRendering, ChromeDashesAreAsLongAsTheirPattern)
{
    // A marquee on a 100 x 75 image shown at display scale 4: its outline is 1 image point (4 pixels)
    // wide and dashed 5 on, 3 off, so 20 blue pixels, then 12 dark ones, along its top edge.
    CanvasScene scene(Qt::black, {100, 75});
    scene.host.resize(400, 300);
    scene.canvas->setGeometry(0, 0, 400, 300);
    scene.canvas->configure(*scene.state, 4, {}, false, nullptr);
    scene.settle();
    QTest::mousePress(scene.canvas, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseEvent(QTest::MouseMove, scene.canvas, Qt::NoButton, {}, QPoint(200, 150));
    QTest::mouseEvent(QTest::MouseMove, scene.canvas, Qt::NoButton, {}, QPoint(360, 260));
    scene.settle();
    const QImage image = scene.grab();
    QTest::mouseRelease(scene.canvas, Qt::LeftButton, {}, QPoint(360, 260));

    QList<int> runs;  // lengths of the alternating blue and dark runs of the edge's middle row
    bool blue = isBlue(image.pixel(48, 40));
    int length = 0;
    for (int x = 48; x < 352; ++x) {
        if (isBlue(image.pixel(x, 40)) == blue) {
            ++length;
            continue;
        }
        runs.append(blue ? length : -length);
        blue = !blue;
        length = 1;
    }
    ASSERT_GE(runs.size(), 6);
    for (qsizetype i = 1; i + 1 < runs.size(); ++i)  // the first and last runs may be cut by the scan
        EXPECT_EQ(runs[i], runs[i] > 0 ? 20 : -12) << "run " << i;
}

TEST(DrawingCanvasRendering, ModelChangesRedrawOnlyTheirRectangles)
{
    // At display scale 1 a pending rectangle grows by 24 points; widget rows count from the top.
    const AnnotationItem a = box({20, 20, 40, 40});        // selection bounds (14, 14, 52, 52)
    const AnnotationItem b = box({300, 200, 60, 60});      // (294, 194, 72, 72)
    const AnnotationItem c = box({200, 120, 20, 20});      // (194, 114, 32, 32)
    const QRect full(0, 0, 400, 300);
    const AnnotateState::AnnotationPropertyChanges blue{.strokeColor = QColor(Qt::blue)};
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> change;
        QRegion redrawn;
    } cases[] = {
        {"one style edit", [&](AnnotateState& s) { s.updateAnnotationProperties(a.id(), blue); }, QRegion(0, 210, 90, 90)},
        {"three edits in one turn",
         [&](AnnotateState& s) {
             s.updateAnnotationProperties(a.id(), blue);
             s.updateAnnotationProperties(b.id(), blue);
             s.updateAnnotationProperties(c.id(), blue);
             s.setSelectedTool(AnnotationToolType::oval);
         },
         QRegion(0, 210, 90, 90) + QRegion(270, 10, 120, 120) + QRegion(170, 130, 80, 80)},
        {"a rectangle outside the view",
         [&](AnnotateState& s) {
             s.setIsApplyingPropertyEdit(true);
             s.setAnnotations(s.annotations());
             s.setIsApplyingPropertyEdit(false);
             s.setPendingPropertyEditRects({QRectF(5000, 5000, 10, 10)});
         },
         QRegion(full)},
        {"any other write of the annotations", [&](AnnotateState& s) { s.setAnnotations(s.annotations()); }, QRegion(full)},
    };
    for (const auto& t : cases) {
        CanvasScene scene;
        scene.setAnnotations({a, b, c});
        const QList<int> before = Access::redrawCounts(*scene.canvas);
        t.change(*scene.state);
        scene.settle();
        for (const Layer l : {staticBelow, staticAbove}) {
            EXPECT_EQ(scene.layer(l).redrawCount, before[l - 1] + 1) << t.name;
            EXPECT_EQ(scene.layer(l).lastRedrawRegion, t.redrawn) << t.name;
        }
    }

    // The redrawn pixels show the edit; the others keep theirs.
    CanvasScene scene;
    scene.setAnnotations({a, b});
    scene.state->updateAnnotationProperties(a.id(), blue);
    scene.settle();
    const QImage image = scene.grab();
    EXPECT_TRUE(scene.anyIn(image, {19, 39, 2, 2}, isBlue));
    EXPECT_TRUE(scene.anyIn(image, {299, 229, 2, 2}, isRed));
}

TEST(DrawingCanvasRendering, LayerCachesRebuiltOnlyWhenNeeded)
{
    CanvasScene scene;
    const AnnotationItem a = box({20, 20, 40, 40});
    scene.setAnnotations({a});
    const auto counts = [&] { return Access::redrawCounts(*scene.canvas); };

    QList<int> before = counts();
    scene.grab();
    scene.canvas->update();
    scene.settle();
    EXPECT_EQ(counts(), before) << "repainting composes the cached layers";

    // A selection change redraws the two selection layers where the selection was and is; the
    // annotation layers keep their pixels, and live layers that held and hold nothing are left.
    before = counts();
    scene.state->setSelectedAnnotationIds({a.id()});
    scene.settle();
    const QList<int> afterSelection = counts();
    for (const Layer l : {staticBelow, staticAbove, overlay, dragged, preview})
        EXPECT_EQ(afterSelection[l - 1], before[l - 1]) << l;
    for (const Layer l : {selectionUnderlay, selectionChrome}) {
        EXPECT_GT(afterSelection[l - 1], before[l - 1]) << l;
        EXPECT_TRUE(scene.layer(l).lastRedrawRegion.boundingRect().width() < scene.canvas->width() / 2) << l;
    }

    // A new size or zoom redraws every layer.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { scene.state->setZoomLevel(2); },
             [&] { scene.canvas->resize(300, 200); },
         }) {
        before = counts();
        change();
        scene.settle();
        const QList<int> after = counts();
        for (int l = 0; l < 7; ++l)
            EXPECT_GT(after[l], before[l]) << l + 1;
    }
    // Layers that draw nothing hold no pixels.
    EXPECT_TRUE(scene.layer(preview).image.isNull());
    EXPECT_TRUE(scene.layer(dragged).image.isNull());
    EXPECT_FALSE(scene.layer(staticBelow).image.isNull());
}

TEST(DrawingCanvasRendering, MovingOneAnnotationRedrawsOnlyTheLiveLayers)
{
    const AnnotationItem a = box({20, 20, 40, 40});
    const AnnotationItem b = box({300, 200, 60, 60});
    const struct {
        const char* name;
        QList<AnnotationItem> moved;
        bool staticLayersRedrawn;
    } cases[] = {
        {"one annotation", {a}, false},
        {"two annotations", {a, b}, true},
    };
    for (const auto& c : cases) {
        CanvasScene scene;
        scene.setAnnotations({a, b});
        Access::beginMove(*scene.canvas, c.moved);
        scene.settle();
        const QList<int> before = Access::redrawCounts(*scene.canvas);
        Access::dragBy(*scene.canvas, {100, 0});
        scene.settle();
        const QList<int> after = Access::redrawCounts(*scene.canvas);
        for (const Layer l : {staticBelow, staticAbove})
            EXPECT_EQ(after[l - 1] > before[l - 1], c.staticLayersRedrawn) << c.name << " layer " << l;
        EXPECT_GT(after[dragged - 1], before[dragged - 1]) << c.name;
        // With the layer split, live layers that held and hold nothing are left alone; without
        // it everything is redrawn.
        for (const Layer l : {overlay, preview})
            EXPECT_EQ(after[l - 1] > before[l - 1], c.staticLayersRedrawn) << c.name << " layer " << l;
        // A split move redraws where the box was and where it is, not the canvas in between.
        if (!c.staticLayersRedrawn) {
            const QRegion redrawn = scene.layer(dragged).lastRedrawRegion;
            EXPECT_FALSE(redrawn.contains(QPoint(300, 40))) << c.name;
            EXPECT_TRUE(redrawn.contains(QPoint(40, 260)) && redrawn.contains(QPoint(140, 260))) << c.name;
        }

        // The moved box shows at its gesture position; the document is untouched.
        const QImage image = scene.grab();
        EXPECT_TRUE(scene.anyIn(image, {119, 39, 2, 2}, isRed)) << c.name;
        EXPECT_FALSE(scene.anyIn(image, {19, 39, 2, 2}, isRed)) << c.name;
        EXPECT_EQ(scene.state->annotations().first().bounds, a.bounds) << c.name;
    }
}

TEST(DrawingCanvasRendering, GestureLayersSplitTheDrawingOrder)
{
    // Document order I, A, B, C, D draws as I, B, A, C, D.
    CanvasScene scene;
    const AnnotationItem i = shape(AnnotationType::embeddedImage(QUuid::createUuid()), {0, 0, 50, 50});
    const AnnotationItem a = box({60, 60, 20, 20});
    const AnnotationItem b = shape(AnnotationType::blur(BlurType::gaussian), {100, 100, 40, 40});
    const AnnotationItem c = shape(AnnotationType::arrow(ArrowGeometry({10, 200}, {90, 200}, ArrowStyle::straight)), {10, 200, 80, 0});
    const AnnotationItem d = shape(AnnotationType::text(u"D"_s), {200, 200, 60, 30});
    scene.setAnnotations({i, a, b, c, d});
    const auto ids = [](const QList<AnnotationItem>& items) {
        QList<QUuid> list;
        for (const AnnotationItem& item : items)
            list.append(item.id());
        return list;
    };
    const QUuid gone = QUuid::createUuid();
    const struct {
        const char* name;
        std::function<void(DrawingCanvasView&)> gesture;
        QList<QUuid> below, dragged, above;
        QSet<QUuid> interactiveBlurs;
    } cases[] = {
        {"no gesture", [](DrawingCanvasView&) {}, {i.id(), b.id(), a.id(), c.id(), d.id()}, {}, {}, {}},
        {"moving A", [&](DrawingCanvasView& v) { Access::beginMove(v, {a}); }, {i.id(), b.id()}, {a.id()}, {c.id(), d.id()}, {}},
        {"moving B", [&](DrawingCanvasView& v) { Access::beginMove(v, {b}); }, {i.id()}, {b.id()},
         {a.id(), c.id(), d.id()}, {b.id()}},
        {"moving A and C", [&](DrawingCanvasView& v) { Access::beginMove(v, {a, c}); },
         {i.id(), b.id(), a.id(), c.id(), d.id()}, {}, {}, {}},
        {"resizing C", [&](DrawingCanvasView& v) { Access::beginResize(v, c.id()); }, {i.id(), b.id(), a.id()}, {c.id()},
         {d.id()}, {}},
        {"resizing a removed annotation", [&](DrawingCanvasView& v) { Access::beginResize(v, gone); },
         {i.id(), b.id(), a.id(), c.id(), d.id()}, {}, {}, {}},
    };
    for (const auto& t : cases) {
        DrawingCanvasView canvas(*scene.state, false, scene.shortcuts);
        t.gesture(canvas);
        const DrawingCanvasView::DisplayParts parts = canvas.partitionedDisplayItems();
        EXPECT_EQ(ids(parts.below), t.below) << t.name;
        EXPECT_EQ(ids(parts.dragged), t.dragged) << t.name;
        EXPECT_EQ(ids(parts.above), t.above) << t.name;
        EXPECT_EQ(Access::interactiveBlurIds(canvas), t.interactiveBlurs) << t.name;
    }
}

TEST(DrawingCanvasRendering, AnotherSourceImageEmptiesTheBlurCache)
{
    // A blur over a black image renders black; over a white image of the same size white. A
    // stale render kept for the first image would stay black.
    CanvasScene scene(Qt::black);
    const AnnotationItem blur = shape(AnnotationType::blur(BlurType::gaussian), {100, 100, 100, 100});
    scene.setAnnotations({blur});
    const auto centre = [&] {
        scene.settle();
        return scene.at(scene.grab(), {150, 150});
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return isBlack(centre()); }));
    scene.state->setSourceImage(AnnotateStateFixture::image(400, 300, 1, Qt::white));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isWhite(centre()); }));
}

TEST(DrawingCanvasRendering, ConfigureAndReplaceTheStateRedrawOnlyRealChanges)
{
    CanvasScene scene;
    scene.setAnnotations({box({20, 20, 40, 40})});
    AnnotateStateFixture otherFixture;
    const std::unique_ptr<AnnotateState> other = otherFixture.withImage(400, 300);
    const auto redrawnLayers = [&](const std::function<void()>& change) {
        const QList<int> before = Access::redrawCounts(*scene.canvas);
        change();
        scene.settle();
        const QList<int> after = Access::redrawCounts(*scene.canvas);
        int redrawn = 0;
        for (int l = 0; l < 7; ++l)
            redrawn += after[l] > before[l];
        return redrawn;
    };
    AnnotateState& first = *scene.state;
    const struct {
        const char* name;
        std::function<void()> change;
        int layersRedrawn;
    } steps[] = {
        {"a scale 0.00005 off", [&] { scene.canvas->configure(first, 1.00005, {}, false, nullptr); }, 0},
        {"the same state again", [&] { scene.canvas->configure(first, 1, {}, false, nullptr); }, 0},
        {"other canvas bounds", [&] { scene.canvas->configure(first, 1, QRectF(0, 0, 200, 150), false, nullptr); }, 7},
        {"another scale", [&] { scene.canvas->configure(first, 2, QRectF(0, 0, 200, 150), false, nullptr); }, 7},
        {"another state", [&] { scene.canvas->configure(*other, 2, QRectF(0, 0, 200, 150), false, nullptr); }, 7},
        {"a change of the old state", [&] { first.setAnnotations({}); }, 0},
        {"a change of the new state", [&] { other->setAnnotations({box({10, 10, 10, 10})}); }, 7},
    };
    for (const auto& s : steps)
        EXPECT_EQ(redrawnLayers(s.change), s.layersRedrawn) << s.name;

    // The bridge is told the canvas, and the first-mouse flag is taken.
    CanvasInteractionBridge bridge;
    scene.canvas->configure(*other, 2, QRectF(0, 0, 200, 150), true, &bridge);
    EXPECT_EQ(bridge.drawingCanvas, scene.canvas);
    EXPECT_TRUE(scene.canvas->acceptsFirstMouse());
}

TEST(DrawingCanvasRendering, CursorTellsWhatAPressWouldDo)
{
    CanvasScene scene;
    const AnnotationItem a = box({100, 100, 100, 60});
    const AnnotationItem b = box({250, 20, 100, 60});
    scene.setAnnotations({a, b});
    // A quarter point inside towards the bottom-right of the image point.
    const auto widgetPoint = [](QPointF image) { return QPointF(image.x() + 0.25, 300 - image.y() + 0.25); };
    const struct {
        const char* name;
        AnnotationToolType tool;
        AnnotateState::IdSet selection;
        QPointF imagePoint;
        Qt::CursorShape shape;
    } cases[] = {
        {"corner handle of the one selected box", AnnotationToolType::selection, {a.id()}, {100, 160}, Qt::CrossCursor},
        {"inside the selected box", AnnotationToolType::selection, {a.id()}, {150, 130}, Qt::OpenHandCursor},
        {"another annotation", AnnotationToolType::selection, {a.id()}, {300, 50}, Qt::PointingHandCursor},
        {"empty canvas", AnnotationToolType::selection, {a.id()}, {30, 250}, Qt::ArrowCursor},
        {"corner of one of two selected", AnnotationToolType::rectangle, {a.id(), b.id()}, {100, 160}, Qt::OpenHandCursor},
        {"crop: top-left corner", AnnotationToolType::crop, {}, {50, 250}, Qt::BitmapCursor},
        {"crop: top edge", AnnotationToolType::crop, {}, {200, 250}, Qt::SizeVerCursor},
        {"crop: right edge", AnnotationToolType::crop, {}, {350, 150}, Qt::SizeHorCursor},
        {"crop: inside", AnnotationToolType::crop, {}, {75, 200}, Qt::OpenHandCursor},
        {"crop: outside", AnnotationToolType::crop, {}, {10, 10}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        scene.state->setSelectedTool(c.tool);
        scene.state->setCropRect(c.tool == AnnotationToolType::crop ? std::optional(QRectF(50, 50, 300, 200)) : std::nullopt);
        scene.state->setSelectedAnnotationIds(c.selection);
        scene.hover(widgetPoint(c.imagePoint));
        EXPECT_EQ(scene.canvas->cursor().shape(), c.shape) << c.name;
    }

    // The crop corners' arrow: a black stroke outlined in white, corner to corner.
    const QImage nwse = DrawingCanvasView::diagonalResizeCursorImage(true).toImage();
    const QImage nesw = DrawingCanvasView::diagonalResizeCursorImage(false).toImage();
    const QPoint topLeftInYDown(3, 16 - 13), bottomLeftInYDown(3, 16 - 3);
    EXPECT_TRUE(isBlack(nwse.pixel(8, 8)));
    EXPECT_GT(qAlpha(nwse.pixel(topLeftInYDown)), 200);
    EXPECT_EQ(qAlpha(nwse.pixel(bottomLeftInYDown)), 0);
    EXPECT_GT(qAlpha(nesw.pixel(bottomLeftInYDown)), 200);
    EXPECT_EQ(qAlpha(nesw.pixel(topLeftInYDown)), 0);
}

TEST(DrawingCanvasRendering, PointerLocationInImagePointsUnclamped)
{
    // The canvas covers (−50, −50) to (450, 350) of a 400 × 300 image.
    CanvasScene scene(Qt::white, {400, 300}, QRectF(-50, -50, 500, 400));
    scene.hover({10, 390});
    EXPECT_EQ(scene.state->canvasMouseLocation(), QPointF(-40, -40));
    scene.hover({250, 200});
    EXPECT_EQ(scene.state->canvasMouseLocation(), QPointF(200, 150));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(scene.canvas, &leave);
    EXPECT_EQ(scene.state->canvasMouseLocation(), std::nullopt);
    EXPECT_EQ(scene.canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST(DrawingCanvasRendering, FocusComesBackWhenTextEditingEnds)
{
    const struct {
        const char* name;
        bool userFocusedAField;
        bool canvasFocused;
    } cases[] = {
        {"the editor's text view went away", false, true},
        {"the user clicked into a field meanwhile", true, false},
    };
    for (const auto& c : cases) {
        CanvasScene scene;
        const AnnotationItem text = shape(AnnotationType::text(u"Note"_s), {20, 20, 100, 40});
        scene.setAnnotations({text});
        scene.host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.host));
        QLineEdit* field = new QLineEdit(&scene.host);
        field->setGeometry(300, 10, 80, 24);
        field->show();
        auto* editor = new QLineEdit(&scene.host);
        editor->setGeometry(20, 240, 100, 40);
        editor->show();
        scene.state->setEditingTextAnnotationId(text.id());
        editor->setFocus();
        scene.settle();

        delete editor;
        if (c.userFocusedAField)
            field->setFocus();
        scene.state->setEditingTextAnnotationId(std::nullopt);
        EXPECT_NE(scene.host.focusWidget(), scene.canvas) << c.name << ": not inside the change";
        scene.settle();
        EXPECT_EQ(scene.host.focusWidget() == scene.canvas, c.canvasFocused) << c.name;
    }
}

TEST(DrawingCanvasRendering, ALargeZoomedCanvasCachesOnlyItsVisiblePart)
{
    // A 400 × 300 image at zoom 10 is a 4000 × 3000 widget seen through a 400 × 300 host.
    CanvasScene scene;
    scene.setAnnotations({shape(AnnotationType::filledRectangle(), {110, 200, 20, 10})});
    scene.state->setZoomLevel(10);
    scene.canvas->setGeometry(QRect(-1000, -800, 4000, 3000));
    scene.settle();

    const QImage picture = scene.grab();
    EXPECT_TRUE(isRed(picture.pixel(200, 150)));  // the annotation lies at host (100…300, 100…200)
    EXPECT_FALSE(isRed(picture.pixel(350, 250)));
    const double dpr = scene.canvas->devicePixelRatioF();
    for (int l = 1; l <= 7; ++l) {
        const QImage& image = Access::layer(*scene.canvas, l).image;
        EXPECT_LE(image.width(), int(std::ceil(400 * dpr))) << l;
        EXPECT_LE(image.height(), int(std::ceil(300 * dpr))) << l;
    }
}
