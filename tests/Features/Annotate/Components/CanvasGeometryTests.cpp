#include "Features/Annotate/Components/CanvasGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Space = ResizeHandleCoordinateSpace;

AnnotationProperties style(double strokeWidth = 2)
{
    return {.strokeColor = Qt::red, .strokeWidth = strokeWidth};
}

AnnotationItem item(AnnotationType type, QRectF bounds, double strokeWidth = 2)
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, style(strokeWidth));
}

AnnotationItem lineItem(QPointF a, QPointF b, double strokeWidth = 2)
{
    return item(AnnotationType::line(a, b), QRectF(a, b).normalized(), strokeWidth);
}

AnnotationItem arrowItem(ArrowStyle arrowStyle, QPointF a = {0, 0}, QPointF b = {100, 0},
                         std::optional<QPointF> control = std::nullopt)
{
    const ArrowGeometry g(a, b, arrowStyle, control);
    return item(AnnotationType::arrow(g), g.bounds());
}

AnnotationItem textWith(TextPresentation presentation, std::optional<QPointF> tail)
{
    AnnotationItem text = item(AnnotationType::text(QStringLiteral("Note")), QRectF(10, 10, 80, 30));
    text.properties.textPresentation = presentation;
    text.properties.calloutTailTarget = tail;
    return text;
}

QList<ResizeHandle> handlesOf(const QList<CanvasGeometry::ResizeHandleRect>& rects)
{
    QList<ResizeHandle> handles;
    for (const auto& r : rects)
        handles.append(r.handle);
    return handles;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const CanvasViewMapping kIdentity{QRectF(0, 0, 800, 600), 1};

}  // namespace

TEST(CanvasGeometry, ScreenConstantSizesAtSeveralZooms)
{
    // Hit tolerance (6 screen points) and handle side (8) floor each factor at 0.0001; the
    // pointer tolerance of text snapping floors their product.
    const struct {
        double scale, zoom;
        double hitTolerance, imageHandle, displayHandle, pointerTolerance;
    } cases[] = {
        {1, 1, 6, 8, 8, 8},
        {0.5, 2, 6, 8, 4, 8},
        {2, 1, 3, 4, 8, 4},
        {1, 4, 1.5, 2, 2, 2},
        {4, 0.25, 6, 8, 32, 8},
        {0, 5, 12000, 16000, 1.6, 80000},
        {0.01, 0.01, 60000, 80000, 800, 80000},
        {1, -1, 60000, 80000, 80000, 80000},
    };
    for (const auto& c : cases) {
        const AnnotateSelectionChromeMetrics metrics{c.scale, c.zoom};
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " zoom " << c.zoom);
        EXPECT_DOUBLE_EQ(CanvasGeometry::annotationHitToleranceInImagePoints(c.scale, c.zoom), c.hitTolerance);
        EXPECT_DOUBLE_EQ(CanvasGeometry::handleRect({0, 0}, Space::image, metrics).width(), c.imageHandle);
        EXPECT_DOUBLE_EQ(CanvasGeometry::handleRect({0, 0}, Space::display, metrics).width(), c.displayHandle);
        EXPECT_DOUBLE_EQ(CanvasGeometry::pointerToleranceInImagePoints(c.scale, c.zoom), c.pointerTolerance);
    }
    // A handle square is centred on its position.
    EXPECT_EQ(CanvasGeometry::handleRect({50, 20}, Space::display, {1, 2}), QRectF(48, 18, 4, 4));
}

TEST(CanvasGeometry, RedrawAndCullingMargins)
{
    const struct {
        double scale, redraw, culling;
    } cases[] = {
        {1, 24, 24}, {2, 12, 24}, {4, 12, 24}, {0.25, 96, 32}, {0.1, 240, 80}, {0.0001, 240000, 80000}, {0, 240000, 80000},
        {-3, 240000, 80000},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CanvasGeometry::partialRedrawMargin(c.scale), c.redraw) << c.scale;
        EXPECT_DOUBLE_EQ(CanvasGeometry::annotationCullingMargin(c.scale), c.culling) << c.scale;
    }
}

TEST(CanvasGeometry, ImageAndViewPointsBothWays)
{
    const CanvasViewMapping mapping{QRectF(100, 50, 400, 300), 2};
    const struct {
        QPointF image, view;
    } points[] = {{{100, 50}, {0, 0}}, {{110, 60}, {20, 20}}, {{500, 350}, {800, 600}}, {{90, 40}, {-20, -20}}};
    for (const auto& c : points) {
        EXPECT_EQ(mapping.imageToDisplay(c.image), c.view) << c.image.x();
        EXPECT_EQ(mapping.displayToImage(c.view), c.image) << c.view.x();
    }
    EXPECT_EQ(mapping.imageToDisplay(QRectF(110, 60, 10, 5)), QRectF(20, 20, 20, 10));
    EXPECT_EQ(mapping.displayToImage(QRectF(20, 20, 20, 10)), QRectF(110, 60, 10, 5));

    // Without a positive scale view points stay as they are; the image-to-view map has no guard.
    for (const double scale : {0.0, -1.0}) {
        const CanvasViewMapping flat{QRectF(100, 50, 400, 300), scale};
        EXPECT_EQ(flat.displayToImage(QPointF(7, 9)), QPointF(7, 9));
        EXPECT_EQ(flat.displayToImage(QRectF(7, 9, 3, 4)), QRectF(7, 9, 3, 4));
    }
    EXPECT_EQ((CanvasViewMapping{QRectF(100, 50, 400, 300), 0}).imageToDisplay(QPointF(110, 60)), QPointF(0, 0));
}

TEST(CanvasGeometry, EffectiveCanvasBoundsAndClamping)
{
    const struct {
        QRectF canvas;
        std::optional<QSizeF> image;
        QRectF expected;
    } bounds[] = {
        {{10, 20, 30, 40}, QSizeF(800, 600), {10, 20, 30, 40}},
        {{40, 60, -30, -40}, QSizeF(800, 600), {10, 20, 30, 40}},
        {{10, 20, 0, 40}, QSizeF(800, 600), {0, 0, 800, 600}},
        {{10, 20, 30, 0}, QSizeF(640, 480), {0, 0, 640, 480}},
        {{}, std::nullopt, {0, 0, 400, 300}},
    };
    for (const auto& c : bounds)
        EXPECT_EQ(CanvasGeometry::effectiveCanvasBounds(c.canvas, c.image), c.expected) << describe(c.canvas);

    const QRectF area(10, 20, 100, 50);
    const struct {
        QPointF point, clamped;
    } points[] = {{{50, 30}, {50, 30}}, {{-5, 30}, {10, 30}}, {{500, 90}, {110, 70}}, {{0, 0}, {10, 20}}, {{110, 70}, {110, 70}}};
    for (const auto& c : points) {
        EXPECT_EQ(CanvasGeometry::clampToBounds(c.point, area), c.clamped) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(CanvasGeometry::clampToBounds(c.point, QRectF(110, 70, -100, -50)), c.clamped);
    }
}

TEST(CanvasGeometry, HitTestFindsTheTopmostDrawnAnnotation)
{
    // Blur regions are drawn (and hit) below ordinary annotations, embedded images below blurs,
    // whatever the document order.
    const AnnotationItem pencil = item(AnnotationType::path({{10, 50}, {90, 50}}), QRectF(10, 50, 80, 0));
    const AnnotationItem blur = item(AnnotationType::blur(BlurType::gaussian), QRectF(0, 0, 100, 100));
    const AnnotationItem picture = item(AnnotationType::embeddedImage(QUuid::createUuid()), QRectF(0, 0, 100, 100));
    const AnnotationItem lower = item(AnnotationType::rectangle(), QRectF(200, 200, 50, 50));
    const AnnotationItem upper = item(AnnotationType::rectangle(), QRectF(200, 200, 50, 50));
    const QList<AnnotationItem> document{pencil, blur, picture, lower, upper};
    const struct {
        QList<AnnotationItem> annotations;
        QPointF point;
        std::optional<QUuid> found;
    } cases[] = {
        {document, {50, 50}, pencil.id()},
        {document, {50, 20}, blur.id()},
        {{picture, blur}, {50, 20}, blur.id()},
        {{picture}, {50, 20}, picture.id()},
        {document, {225, 225}, upper.id()},
        {{upper, lower}, {225, 225}, lower.id()},
        {document, {400, 400}, std::nullopt},
        {{}, {50, 50}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<AnnotationItem> hit = CanvasGeometry::hitTestAnnotation(c.annotations, c.point, 6);
        EXPECT_EQ(hit ? std::optional(hit->id()) : std::nullopt, c.found) << c.point.x() << "," << c.point.y();
    }
}

TEST(CanvasGeometry, HitToleranceFollowsTheZoom)
{
    // A line of width 2 along y = 100: hit within the tolerance plus half the stroke width.
    const QList<AnnotationItem> line{lineItem({0, 100}, {200, 100})};
    const struct {
        double scale, zoom, distance;
        bool hits;
    } cases[] = {
        {1, 1, 5, true}, {1, 1, 8, false}, {1, 2, 3.9, true}, {1, 2, 5, false},
        {0.5, 1, 12.9, true}, {0.5, 1, 14, false}, {2, 0.5, 5, true},
    };
    for (const auto& c : cases) {
        const double tolerance = CanvasGeometry::annotationHitToleranceInImagePoints(c.scale, c.zoom);
        EXPECT_EQ(CanvasGeometry::hitTestAnnotation(line, {100, 100 + c.distance}, tolerance).has_value(), c.hits)
            << "scale " << c.scale << " zoom " << c.zoom << " distance " << c.distance;
    }
}

TEST(CanvasGeometry, HandlesPerKindInMatchingOrder)
{
    using H = ResizeHandle;
    const QList<H> corners{H::topLeft, H::topRight, H::bottomLeft, H::bottomRight};
    const struct {
        const char* name;
        AnnotationItem annotation;
        QList<H> handles;
    } cases[] = {
        {"curved arrow", arrowItem(ArrowStyle::curvedRight), {H::arrowControl, H::lineStart, H::lineEnd}},
        {"straight arrow", arrowItem(ArrowStyle::straight), {H::lineStart, H::lineEnd}},
        {"line", lineItem({0, 0}, {50, 20}), {H::lineStart, H::lineEnd}},
        {"callout with tail", textWith(TextPresentation::callout, QPointF(5, 0)), corners + QList<H>{H::textCalloutTail}},
        {"callout without tail", textWith(TextPresentation::callout, std::nullopt), corners},
        {"label with tail", textWith(TextPresentation::label, QPointF(5, 0)), corners},
        {"rectangle", item(AnnotationType::rectangle(), QRectF(0, 0, 10, 10)), corners},
        {"pencil", item(AnnotationType::path({{0, 0}, {10, 10}}), QRectF(0, 0, 10, 10)), corners},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlesOf(CanvasGeometry::resizeHandleRects(c.annotation, Space::image, kIdentity, {})), c.handles)
            << c.name;
}

TEST(CanvasGeometry, HandlePositionsInBothSpaces)
{
    // y up: the top corners lie on the maximum y. The view space maps through the canvas origin
    // and scale; squares are 8 screen points in either space.
    const AnnotationItem box = item(AnnotationType::rectangle(), QRectF(110, 60, 40, 20));
    const CanvasViewMapping mapping{QRectF(100, 50, 400, 300), 2};
    const AnnotateSelectionChromeMetrics metrics{2, 1};
    const auto image = CanvasGeometry::resizeHandleRects(box, Space::image, mapping, metrics);
    const auto view = CanvasGeometry::resizeHandleRects(box, Space::display, mapping, metrics);
    const struct {
        ResizeHandle handle;
        QPointF imageCentre, viewCentre;
    } cases[] = {
        {ResizeHandle::topLeft, {110, 80}, {20, 60}},
        {ResizeHandle::topRight, {150, 80}, {100, 60}},
        {ResizeHandle::bottomLeft, {110, 60}, {20, 20}},
        {ResizeHandle::bottomRight, {150, 60}, {100, 20}},
    };
    ASSERT_EQ(image.size(), 4);
    ASSERT_EQ(view.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(image[i], (CanvasGeometry::ResizeHandleRect{c.handle, QRectF(c.imageCentre - QPointF(2, 2), QSizeF(4, 4))}));
        EXPECT_EQ(view[i], (CanvasGeometry::ResizeHandleRect{c.handle, QRectF(c.viewCentre - QPointF(4, 4), QSizeF(8, 8))}));
    }

    // Arrows and lines sit on their ends and control point; a callout's tail on its target.
    const AnnotationItem curved = arrowItem(ArrowStyle::curvedLeft, {0, 0}, {100, 0});
    const ArrowGeometry& g = curved.type.as<AnnotationType::Arrow>()->geometry;
    const auto arrowHandles = CanvasGeometry::resizeHandleRects(curved, Space::image, kIdentity, {});
    EXPECT_EQ(arrowHandles[0].rect.center(), *g.resolvedControlPoint());
    EXPECT_EQ(arrowHandles[1].rect.center(), QPointF(0, 0));
    EXPECT_EQ(arrowHandles[2].rect.center(), QPointF(100, 0));
    const auto tail = CanvasGeometry::resizeHandleRects(textWith(TextPresentation::callout, QPointF(5, -20)), Space::image,
                                                        kIdentity, {});
    EXPECT_EQ(tail.last().rect.center(), QPointF(5, -20));
}

TEST(CanvasGeometry, HandleMatchingIsHalfOpenAndEarlierHandlesWin)
{
    const AnnotationItem box = item(AnnotationType::rectangle(), QRectF(100, 100, 50, 50));
    // Top-left square at view scale 1, zoom 1: (96, 146) to (104, 154).
    const struct {
        const char* name;
        AnnotationItem annotation;
        QPointF point;
        std::optional<ResizeHandle> handle;
    } cases[] = {
        {"minimum corner of the square", box, {96, 146}, ResizeHandle::topLeft},
        {"inside near its maximum", box, {103.99, 153.99}, ResizeHandle::topLeft},
        {"maximum x edge", box, {104, 150}, std::nullopt},
        {"maximum y edge", box, {100, 154}, std::nullopt},
        {"bottom-right corner", box, {150, 100}, ResizeHandle::bottomRight},
        {"middle of an edge", box, {125, 150}, std::nullopt},
        {"tiny box: top-left first", item(AnnotationType::rectangle(), QRectF(0, 0, 2, 2)), {1, 1}, ResizeHandle::topLeft},
        {"control point near an end", arrowItem(ArrowStyle::curvedRight, {0, 0}, {60, 0}, QPointF(2, 1)), {0, 0}, ResizeHandle::arrowControl},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanvasGeometry::hitTestHandle(c.point, c.annotation, Space::display, kIdentity, {1, 1}), c.handle) << c.name;

    // At zoom 4 the display square is 2 view points wide.
    EXPECT_EQ(CanvasGeometry::hitTestHandle({101.5, 150}, box, Space::display, kIdentity, {1, 4}), std::nullopt);
    EXPECT_EQ(CanvasGeometry::hitTestHandle({100.5, 150}, box, Space::display, kIdentity, {1, 4}), ResizeHandle::topLeft);
}
