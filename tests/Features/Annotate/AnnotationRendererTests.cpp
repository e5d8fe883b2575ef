#include "Features/Annotate/Services/AnnotationRenderer.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/BlurCacheManager.h"

#include "support/YUpCanvas.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QColor kRed(220, 20, 30);
const QColor kBlue(20, 40, 230);

// A transparent canvas painted in image points, y up, with the renderer's drawing.
struct Canvas : YUpCanvas {
    explicit Canvas(QSize size = {200, 200}, qreal dpr = 1) : YUpCanvas(size, qRgba(0, 0, 0, 0), dpr) {}
    explicit Canvas(const QImage& start) : YUpCanvas(start) {}

    // Draws with a renderer built over the painter; `configure` fills its other fields.
    void render(const QList<AnnotationItem>& items, const std::function<void(AnnotationRenderer&)>& configure = {})
    {
        paint([&](QPainter& painter) {
            AnnotationRenderer renderer{.context = painter};
            if (configure)
                configure(renderer);
            for (const AnnotationItem& item : items)
                renderer.draw(item);
        });
    }
    QColor at(int x, int y) const { return image.pixelColor(x, image.height() - 1 - y); }
    int alphaAt(int x, int y) const { return at(x, y).alpha(); }
    bool isBlank() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }
    // Whether any pixel inside the y-up rectangle is not transparent.
    bool anyPainted(const QRect& r) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (alphaAt(x, y) != 0)
                    return true;
        return false;
    }
};

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QUuid newId()
{
    return QUuid::createUuid();
}

AnnotationItem item(AnnotationType type, QRectF bounds, AnnotationProperties properties)
{
    return AnnotationItem(newId(), std::move(type), bounds, std::move(properties));
}

QImage noiseImage(QSize size, quint32 seed = 7)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    return image;
}

// A source whose top half (largest y) is red and bottom half blue.
QImage twoToneImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 2), kRed);
    painter.fillRect(QRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2), kBlue);
    return image;
}

// Pixels inside the y-up rectangle that differ from the same pixel of `before`.
int changedPixels(const Canvas& before, const Canvas& after, const QRect& r)
{
    int changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
    return changed;
}

} // namespace

// The numbers of the drawing rules, from their limits.
TEST(AnnotationRendererRules, ArrowHeadsAndCounters)
{
    struct Case { double strokeWidth, headLength, circleRadius, counterDiameter; };
    for (const Case& c : {Case{0, 12, 5, 16}, Case{1, 12, 5, 16}, Case{2, 12, 5, 20}, Case{5, 17.5, 9.5, 32}, Case{10, 24, 14, 52},
             Case{30, 24, 14, 92}}) {
        SCOPED_TRACE(c.strokeWidth);
        EXPECT_DOUBLE_EQ(AnnotationRenderer::arrowHeadLength(c.strokeWidth), c.headLength);
        EXPECT_DOUBLE_EQ(AnnotationRenderer::arrowHeadCircleRadius(c.strokeWidth), c.circleRadius);
        const QRectF circle = AnnotationRenderer::counterCircleRect(QRectF(40, 50, 0, 0), c.strokeWidth);
        EXPECT_DOUBLE_EQ(circle.width(), c.counterDiameter);
        EXPECT_DOUBLE_EQ(circle.height(), c.counterDiameter);
        EXPECT_EQ(circle.center(), QPointF(40, 50)) << "centred on the bounds' origin";
    }
    EXPECT_EQ(AnnotationRenderer::counterCircleRect(QRectF(80, 90, -30, 20), 5), QRectF(50, 90, 30, 20)) << "non-empty bounds are the circle";
    EXPECT_DOUBLE_EQ(AnnotationRenderer::counterFontSize(QRectF(0, 0, 16, 16)), 11);
    EXPECT_DOUBLE_EQ(AnnotationRenderer::counterFontSize(QRectF(0, 0, 52, 52)), 26);
    EXPECT_DOUBLE_EQ(AnnotationRenderer::counterFontSize(QRectF(0, 0, 200, 200)), 56);
}

TEST(AnnotationRendererRules, BlurEffectValues)
{
    struct Case { BlurType type; double atZero, atFive, atFifty; };
    for (const Case& c : {Case{BlurType::gaussian, 12, 28, 88}, Case{BlurType::pixelated, 8, 16, 46}, Case{BlurType::solid, 1, 1, 1},
             Case{BlurType::hexagonal, 11, 23, 68}, Case{BlurType::crystallized, 14, 30, 90}, Case{BlurType::pointillism, 11, 23, 68},
             Case{BlurType::halftone, 8, 16, 46}, Case{BlurType::tape, 10, 18, 48}, Case{BlurType::washi, 10, 18, 48}}) {
        SCOPED_TRACE(toRaw(c.type).toString().toStdString());
        EXPECT_DOUBLE_EQ(AnnotationRenderer::blurEffectValue(c.type, 0), c.atZero);
        EXPECT_DOUBLE_EQ(AnnotationRenderer::blurEffectValue(c.type, 1), c.atZero) << "0 and 1 behave alike";
        EXPECT_DOUBLE_EQ(AnnotationRenderer::blurEffectValue(c.type, 5), c.atFive);
        EXPECT_DOUBLE_EQ(AnnotationRenderer::blurEffectValue(c.type, 50), c.atFifty);
    }
}

TEST(AnnotationRendererRules, RectanglesAndGridAlignment)
{
    EXPECT_EQ(AnnotationRenderer::makeRect({30, 80}, {10, 20}), QRectF(10, 20, 20, 60));

    // Radius 50 on 20 × 60 is limited to 10: the corner's curve starts 10 from the corner.
    const QPainterPath limited = AnnotationRenderer::roundedRectPath(QRectF(0, 0, 20, 60), 50);
    EXPECT_TRUE(limited.contains(QPointF(10, 0.2)));
    EXPECT_FALSE(limited.contains(QPointF(1, 1)));
    EXPECT_TRUE(limited.contains(QPointF(10, 30)));
    const QPainterPath sharp = AnnotationRenderer::roundedRectPath(QRectF(20, 60, -20, -60), 0);
    EXPECT_TRUE(sharp.contains(QPointF(0.1, 0.1))) << "radius 0 keeps square corners";
    EXPECT_EQ(sharp.boundingRect(), QRectF(0, 0, 20, 60));
    EXPECT_TRUE(AnnotationRenderer::roundedRectPath(QRectF(0, 0, 20, 20), -5).contains(QPointF(0.1, 0.1)));

    struct Case { QRectF rect; QSizeF imageSize; QSize bitmap; QRectF expected; };
    for (const Case& c : {
             Case{{10.2, 10.7, 5.1, 5.1}, {100, 100}, {200, 200}, {10, 10.5, 5.5, 5.5}},
             Case{{10.2, 10.7, 5.1, 5.1}, {100, 100}, {100, 100}, {10, 10, 6, 6}},
             Case{{15.3, 15.8, -5.1, -5.1}, {100, 50}, {100, 100}, {10, 10.5, 6, 5.5}},
             Case{{10.2, 10.7, 5.1, 5.1}, {0, 100}, {100, 100}, {10.2, 10.7, 5.1, 5.1}},
             Case{{10.2, 10.7, 5.1, 5.1}, {100, 100}, {0, 0}, {10.2, 10.7, 5.1, 5.1}},
         }) {
        const QRectF aligned = AnnotationRenderer::alignToSourcePixelGrid(c.rect, c.imageSize, c.bitmap);
        EXPECT_NEAR(aligned.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(aligned.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(aligned.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(aligned.height(), c.expected.height(), 1e-9);
    }
}

TEST(AnnotationRendererRules, OutlineHaloAndFonts)
{
    EXPECT_EQ(AnnotationRenderer::outlineHaloColor(Qt::white), QColor(31, 35, 41));
    EXPECT_EQ(AnnotationRenderer::outlineHaloColor(QColor(255, 204, 0)), QColor(31, 35, 41)) << "yellow is light";
    EXPECT_EQ(AnnotationRenderer::outlineHaloColor(Qt::black), QColor(Qt::white));
    EXPECT_EQ(AnnotationRenderer::outlineHaloColor(kBlue), QColor(Qt::white));
    EXPECT_EQ(AnnotationRenderer::outlineHaloColor(QColor()), QColor(Qt::white)) << "no sRGB form";

    EXPECT_DOUBLE_EQ(AnnotationRenderer::annotationFont(4, "SF Pro").pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(AnnotationRenderer::annotationFont(200, "SF Pro").pointSizeF(), 144);
    EXPECT_DOUBLE_EQ(AnnotationRenderer::annotationFont(20, "No Such Font Family").pointSizeF(), 20);

    // Inset by the presentation, centred vertically, never taller than the bounds.
    const QFont font = AnnotationRenderer::annotationFont(16, "SF Pro");
    const QRectF plain = AnnotationRenderer::textRect("Hello", font, QRectF(10, 20, 200, 100), TextPresentation::plain);
    EXPECT_DOUBLE_EQ(plain.x(), 14);
    EXPECT_DOUBLE_EQ(plain.width(), 192);
    EXPECT_GT(plain.height(), 10);
    EXPECT_NEAR(plain.center().y(), 70, 0.5);
    const QRectF wrapped = AnnotationRenderer::textRect("one two three four five six", font, QRectF(0, 0, 60, 400), TextPresentation::plain);
    EXPECT_GT(wrapped.height(), 2 * plain.height()) << "wraps by word";
    const QRectF clipped = AnnotationRenderer::textRect("one two three four five six", font, QRectF(0, 0, 60, 20), TextPresentation::plain);
    EXPECT_DOUBLE_EQ(clipped.height(), 20);
    EXPECT_DOUBLE_EQ(clipped.y(), 0);
    const QRectF narrow = AnnotationRenderer::textRect("x", font, QRectF(0, 0, 10, 40), TextPresentation::label);
    EXPECT_DOUBLE_EQ(narrow.width(), 20);
    EXPECT_GT(AnnotationRenderer::textRect("", font, QRectF(0, 0, 100, 100), TextPresentation::plain).height(), 0)
        << "empty text measures as a blank";
}

// Shapes: colour on the outline, fill or nothing inside, transparent away from them.
TEST(AnnotationRenderer, ShapesPaintWhereTheirKindSays)
{
    const AnnotationProperties stroke{.strokeColor = kRed, .fillColor = kBlue, .strokeWidth = 4};
    struct Probe { QPoint at; std::optional<QColor> colour; };  // none: transparent
    struct Case {
        const char* name;
        AnnotationItem item;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases{
        {"rectangle", item(AnnotationType::rectangle(), {40, 40, 100, 60}, stroke),
            {{{40, 70}, kRed}, {{90, 40}, kRed}, {{90, 70}, {}}, {{20, 20}, {}}}},
        {"rectangle with negative size", item(AnnotationType::rectangle(), {140, 100, -100, -60}, stroke),
            {{{40, 70}, kRed}, {{90, 99}, kRed}, {{90, 70}, {}}}},
        {"filled rectangle", item(AnnotationType::filledRectangle(), {40, 40, 100, 60}, stroke),
            {{{40, 70}, kRed}, {{90, 70}, kBlue}, {{20, 20}, {}}}},
        {"rounded rectangle", item(AnnotationType::filledRectangle(), {40, 40, 100, 60}, {.strokeColor = kRed, .fillColor = kBlue, .strokeWidth = 1, .cornerRadius = 20}),
            {{{42, 42}, {}}, {{60, 70}, kBlue}}},
        {"oval", item(AnnotationType::oval(), {40, 40, 100, 60}, stroke),
            {{{90, 99}, kRed}, {{40, 70}, kRed}, {{43, 43}, {}}, {{90, 70}, {}}}},
        {"line", item(AnnotationType::line({20, 100}, {180, 100}), {20, 100, 160, 0}, stroke),
            {{{100, 100}, kRed}, {{100, 110}, {}}, {{10, 100}, {}}}},
        {"pen path", item(AnnotationType::path({{20, 20}, {100, 20}, {100, 150}}), {}, stroke),
            {{{60, 20}, kRed}, {{100, 90}, kRed}, {{60, 90}, {}}}},
        {"spotlight", item(AnnotationType::spotlight(), {0, 0, 200, 200}, stroke), {{{100, 100}, {}}, {{0, 0}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        canvas.render({c.item});
        for (const Probe& probe : c.probes) {
            const QColor got = canvas.at(probe.at.x(), probe.at.y());
            if (probe.colour) {
                EXPECT_TRUE(near(got, *probe.colour, 8)) << probe.at.x() << "," << probe.at.y() << " is " << got.name(QColor::HexArgb).toStdString();
            }
            else
                EXPECT_EQ(got.alpha(), 0) << probe.at.x() << "," << probe.at.y();
        }
    }
}

TEST(AnnotationRenderer, NothingForDegenerateItems)
{
    const AnnotationProperties p{.strokeColor = kRed, .fillColor = kBlue, .strokeWidth = 4};
    const QList<AnnotationItem> items{
        item(AnnotationType::path({{50, 50}}), {50, 50, 0, 0}, p),
        item(AnnotationType::highlight({{50, 50}}), {50, 50, 0, 0}, p),
        item(AnnotationType::highlightShape(HighlightShape::rectangle), {20, 20, 0, 80}, p),
        item(AnnotationType::blur(BlurType::gaussian), {20, 20, 80, 0}, p),
        item(AnnotationType::watermark("  \n\t "), {0, 0, 200, 200}, p),
        item(AnnotationType::watermark("Draft"), {20, 20, 0, 50}, p),
        item(AnnotationType::embeddedImage(newId()), {20, 20, 80, 80}, p),
    };
    for (const AnnotationItem& each : items) {
        Canvas canvas;
        canvas.render({each}, [](AnnotationRenderer& r) {
            r.sourceImage = noiseImage({200, 200});
            r.embeddedImageProvider = [](const QUuid&) { return QImage(); };
        });
        EXPECT_TRUE(canvas.isBlank()) << int(each.type.kind());
    }
}

TEST(AnnotationRenderer, DashedLinesLeaveGaps)
{
    struct Case { LineDashStyle style; bool gaps; };
    for (const Case& c : {Case{LineDashStyle::solid, false}, Case{LineDashStyle::dashed, true}, Case{LineDashStyle::dotted, true}}) {
        SCOPED_TRACE(toRaw(c.style).toString().toStdString());
        Canvas canvas;
        canvas.render({item(AnnotationType::line({10, 100}, {190, 100}), {}, {.strokeColor = kRed, .strokeWidth = 4, .lineStyle = c.style})});
        int painted = 0, empty = 0;
        for (int x = 20; x < 180; ++x)
            (canvas.alphaAt(x, 100) > 128 ? painted : empty) += 1;
        EXPECT_GT(painted, 10);
        EXPECT_EQ(empty > 10, c.gaps) << painted << " painted, " << empty << " empty";
    }
}

// Dash lengths are points whatever the width; a stroke thinner than a point keeps the one-point
// pattern instead of shrinking it.
TEST(AnnotationRenderer, ThinStrokesKeepTheirDashLengths)
{
    const auto dashPeriod = [](double width) {
        Canvas canvas({200, 20}, 8);
        canvas.render({item(AnnotationType::line({10, 10}, {190, 10}), {}, {.strokeColor = kRed, .strokeWidth = width,
                                                                          .lineStyle = LineDashStyle::dashed})});
        QList<int> starts;  // device pixels where a dash begins along the line's centre row
        bool inside = false;
        for (int x = 100; x < 1500; ++x) {
            const bool painted = canvas.alphaAt(x, 80) > 128;
            if (painted && !inside)
                starts.append(x);
            inside = painted;
        }
        return starts.size() < 3 ? 0.0 : double(starts.back() - starts.front()) / double(starts.size() - 1);
    };
    const double regular = dashPeriod(1), thin = dashPeriod(0.5);
    ASSERT_GT(regular, 0);
    EXPECT_NEAR(thin, regular, 2) << "device pixels between dashes";
}

TEST(AnnotationRenderer, HighlighterIsTranslucentAndThreeTimesWider)
{
    Canvas canvas;
    canvas.render({item(AnnotationType::highlight({{20, 100}, {180, 100}, {20, 100}}), {}, {.strokeColor = kRed, .strokeWidth = 4})});
    EXPECT_NEAR(canvas.alphaAt(100, 100), 0.4 * 255, 3) << "an overlapping stroke is not darker";
    EXPECT_NEAR(canvas.alphaAt(100, 105), 0.4 * 255, 3) << "5 points off the centre line is inside a 12-wide bar";
    EXPECT_EQ(canvas.alphaAt(100, 108), 0);

    Canvas shape;
    shape.render({item(AnnotationType::highlightShape(HighlightShape::ellipse), {40, 40, 120, 80}, {.strokeColor = kRed, .strokeWidth = 4, .opacity = 1})});
    EXPECT_NEAR(shape.alphaAt(100, 80), 0.65 * 255, 2) << "opacity is clamped to 0.65";
    EXPECT_EQ(shape.alphaAt(42, 42), 0) << "outside the ellipse";

    Canvas faint;
    faint.render({item(AnnotationType::highlightShape(HighlightShape::rectangle), {40, 40, 120, 80}, {.strokeColor = kRed, .strokeWidth = 4, .opacity = 0})});
    EXPECT_NEAR(faint.alphaAt(100, 80), 0.05 * 255, 2);
}

TEST(AnnotationRenderer, PreviewOfSnappedHighlight)
{
    Canvas canvas;
    canvas.paint([](QPainter& painter) {
        AnnotationRenderer{.context = painter}.drawSnappedHighlightPreview({AnnotateTextSnapSegment{QRectF(20, 90, 160, 18)}}, kBlue);
    });
    EXPECT_NEAR(canvas.alphaAt(100, 99), 0.4 * 255, 3);
    EXPECT_NEAR(canvas.at(100, 99).blue(), kBlue.blue(), 4);
    EXPECT_EQ(canvas.alphaAt(100, 110), 0) << "the bar is 18 wide, centred on the line";
    EXPECT_EQ(canvas.alphaAt(15, 99), 0) << "inset from the ends, round caps reach the line's ends";

    Canvas none;
    none.paint([](QPainter& painter) { AnnotationRenderer{.context = painter}.drawSnappedHighlightPreview({}, kBlue); });
    EXPECT_TRUE(none.isBlank());
}

TEST(AnnotationRenderer, LeavesThePenAndBrushOfTheItem)
{
    Canvas canvas;
    canvas.paint([](QPainter& painter) {
        AnnotationRenderer renderer{.context = painter};
        renderer.draw(item(AnnotationType::rectangle(), {10, 10, 50, 50}, {.strokeColor = kRed, .fillColor = kBlue, .strokeWidth = 7, .lineStyle = LineDashStyle::dashed}));
        EXPECT_EQ(painter.pen().color(), kRed);
        EXPECT_DOUBLE_EQ(painter.pen().widthF(), 7);
        EXPECT_EQ(painter.pen().capStyle(), Qt::RoundCap);
        EXPECT_EQ(painter.pen().joinStyle(), Qt::RoundJoin);
        EXPECT_EQ(painter.pen().style(), Qt::SolidLine) << "dash reset";
        EXPECT_EQ(painter.brush().color(), kBlue);
        EXPECT_EQ(painter.opacity(), 1.0);
        EXPECT_FALSE(painter.hasClipping());
        EXPECT_TRUE(painter.transform().isScaling());
        EXPECT_DOUBLE_EQ(painter.transform().m22(), -1) << "transform restored";
    });
}

TEST(AnnotationRenderer, ClassicArrowHeads)
{
    // A straight arrow to the right ending at (150, 100): the V's legs reach back 12 (stroke 2).
    const auto arrow = [](ArrowEndpointStyle startHead, ArrowEndpointStyle endHead, LineDashStyle line) {
        return item(AnnotationType::arrow(ArrowGeometry({30, 100}, {150, 100}, ArrowStyle::straight, std::nullopt, ArrowType::classic, startHead, endHead)),
            {30, 100, 120, 0}, {.strokeColor = kRed, .strokeWidth = 2, .lineStyle = line});
    };
    const double legX = 150 - 12 * std::cos(std::numbers::pi / 6) * 0.8, legDy = 12 * std::sin(std::numbers::pi / 6) * 0.8;

    Canvas canvas;
    canvas.render({arrow(ArrowEndpointStyle::circle, ArrowEndpointStyle::arrow, LineDashStyle::solid)});
    EXPECT_GT(canvas.alphaAt(90, 100), 200) << "shaft";
    EXPECT_GT(canvas.alphaAt(int(legX), int(100 + legDy)), 100) << "upper leg of the V";
    EXPECT_GT(canvas.alphaAt(int(legX), int(100 - legDy)), 100) << "lower leg";
    EXPECT_GT(canvas.alphaAt(30, 104), 200) << "circle of radius 5 at the start";
    EXPECT_LT(canvas.alphaAt(int(legX), 130), 5) << "away from the arrow";
    EXPECT_LT(canvas.alphaAt(160, 100), 60) << "the head is an open V, nothing past the tip but a shadow";

    Canvas dashed;
    dashed.render({arrow(ArrowEndpointStyle::none, ArrowEndpointStyle::arrow, LineDashStyle::dashed)});
    int gaps = 0;
    for (int x = 40; x < 120; ++x)
        gaps += dashed.alphaAt(x, 100) < 100 ? 1 : 0;
    EXPECT_GT(gaps, 10) << "dashed shaft";
    // Along the upper leg the stroke is continuous.
    for (double t = 0.15; t < 0.9; t += 0.05) {
        const QPointF p = QPointF(150, 100) - 12 * t * QPointF(std::cos(std::numbers::pi / 6), -std::sin(std::numbers::pi / 6));
        EXPECT_GT(dashed.alphaAt(int(std::floor(p.x())), int(std::floor(p.y()))), 60) << "solid head at " << t;
    }
    EXPECT_LT(dashed.alphaAt(30, 104), 60) << "no start head";
}

TEST(AnnotationRenderer, TaperedAndOutlinedArrows)
{
    for (ArrowType type : {ArrowType::tapered, ArrowType::outlined}) {
        SCOPED_TRACE(toRaw(type).toString().toStdString());
        Canvas canvas;
        const ArrowGeometry geometry({30, 100}, {170, 100}, ArrowStyle::straight, std::nullopt, type);
        canvas.render({item(AnnotationType::arrow(geometry), geometry.bounds(), {.strokeColor = kRed, .strokeWidth = 6, .lineStyle = LineDashStyle::dashed})});
        EXPECT_TRUE(near(canvas.at(120, 100), kRed, 6)) << "filled body, line style plays no part";
        EXPECT_GT(canvas.alphaAt(165, 100), 100) << "head reaches the end";
        EXPECT_EQ(canvas.alphaAt(100, 160), 0);
        // The shadow falls below (smaller y), not above.
        int below = 0, above = 0;
        for (int y = 100; y > 80 && canvas.alphaAt(120, y) > 0; --y)
            ++below;
        for (int y = 100; y < 120 && canvas.alphaAt(120, y) > 0; ++y)
            ++above;
        EXPECT_GT(below, above);
        if (type == ArrowType::outlined) {
            // Between the red body and the shadow there is the white outline.
            bool white = false;
            for (int y = 100; y > 80; --y)
                white = white || (canvas.at(120, y).red() > 200 && canvas.at(120, y).green() > 200);
            EXPECT_TRUE(white);
        }
    }
}

TEST(AnnotationRenderer, CounterIsAFilledCircleWithAWhiteNumber)
{
    Canvas canvas;
    canvas.render({item(AnnotationType::counter(7), {100, 100, 0, 0}, {.strokeColor = kBlue, .strokeWidth = 5})});
    // Diameter 32 about (100, 100).
    EXPECT_TRUE(near(canvas.at(100, 114), kBlue, 4));
    EXPECT_TRUE(near(canvas.at(86, 100), kBlue, 4));
    EXPECT_EQ(canvas.alphaAt(100, 118), 0);
    EXPECT_EQ(canvas.alphaAt(87, 113), 0) << "round, not square";
    int white = 0;
    for (int y = 92; y < 108; ++y)
        for (int x = 92; x < 108; ++x)
            white += canvas.at(x, y).red() > 200 && canvas.at(x, y).blue() > 200 ? 1 : 0;
    EXPECT_GT(white, 8) << "the number in white at the centre";
}

TEST(AnnotationRenderer, TextInsideItsBox)
{
    const QRectF box(20, 60, 160, 80);
    const AnnotationProperties p{.strokeColor = kRed, .strokeWidth = 1, .fontSize = 24};
    Canvas canvas;
    canvas.render({item(AnnotationType::text("Hello World, a text that wraps"), box, p)});
    EXPECT_TRUE(canvas.anyPainted(QRect(20, 60, 160, 80)));
    EXPECT_FALSE(canvas.anyPainted(QRect(0, 0, 200, 59)));
    EXPECT_FALSE(canvas.anyPainted(QRect(0, 141, 200, 59)));
    EXPECT_FALSE(canvas.anyPainted(QRect(0, 0, 19, 200)));
    // Upright: the first line sits at the top (largest y) of the text.
    int topRows = 0, bottomRows = 0;
    for (int y = 60; y < 140; ++y)
        (y >= 100 ? topRows : bottomRows) += canvas.anyPainted(QRect(20, y, 160, 1)) ? 1 : 0;
    EXPECT_GT(topRows, 0);
    EXPECT_GT(bottomRows, 0) << "wrapped onto two lines";

    // Upright: a T's bar is its widest row and on top.
    Canvas letter;
    letter.render({item(AnnotationType::text("T"), QRectF(20, 20, 160, 160), {.strokeColor = kRed, .strokeWidth = 1, .fontSize = 100})});
    std::vector<std::pair<int, int>> inkRows;  // y, painted width
    for (int y = 20; y < 180; ++y) {
        int width = 0;
        for (int x = 20; x < 180; ++x)
            width += letter.alphaAt(x, y) > 128 ? 1 : 0;
        if (width > 0)
            inkRows.emplace_back(y, width);
    }
    ASSERT_GT(inkRows.size(), 20u);
    EXPECT_GT(inkRows.back().second, 3 * inkRows.front().second) << "the top row (largest y) is the bar";

    // Text open in the editor is not drawn.
    Canvas editing;
    const AnnotationItem open = item(AnnotationType::text("Hello"), box, p);
    editing.render({open}, [&](AnnotationRenderer& r) { r.editingTextId = open.id(); });
    EXPECT_TRUE(editing.isBlank());
}

TEST(AnnotationRenderer, TextPresentations)
{
    const QRectF box(40, 80, 120, 40);
    const AnnotationProperties label{.strokeColor = Qt::white, .fillColor = kBlue, .strokeWidth = 1, .fontSize = 18,
        .textPresentation = TextPresentation::label};

    Canvas labelCanvas;
    labelCanvas.render({item(AnnotationType::text("Label"), box, label)});
    EXPECT_TRUE(near(labelCanvas.at(45, 100), kBlue, 4)) << "bubble fill";
    EXPECT_EQ(labelCanvas.alphaAt(40, 80), 0) << "rounded corner";
    EXPECT_EQ(labelCanvas.alphaAt(100, 60), 0) << "a label has no tail";

    AnnotationProperties callout = label;
    callout.textPresentation = TextPresentation::callout;
    callout.calloutTailTarget = QPointF(60, 30);
    Canvas calloutCanvas;
    calloutCanvas.render({item(AnnotationType::text("Callout"), box, callout)});
    EXPECT_TRUE(near(calloutCanvas.at(60, 50), kBlue, 4)) << "the tail towards its target";
    EXPECT_GT(calloutCanvas.alphaAt(60, 34), 0) << "reaches it";
    EXPECT_EQ(calloutCanvas.alphaAt(60, 28), 0) << "and ends there";

    AnnotationProperties clear = label;
    clear.fillColor = Qt::transparent;
    clear.strokeColor = kRed;
    Canvas clearCanvas;
    clearCanvas.render({item(AnnotationType::text("Label"), box, clear)});
    EXPECT_EQ(clearCanvas.alphaAt(45, 100), 0) << "no bubble with a clear fill";
    EXPECT_TRUE(clearCanvas.anyPainted(QRect(40, 80, 120, 40)));

    // A tag draws its dot at the anchor; while open in the editor only the dot.
    AnnotationProperties tag = label;
    tag.textPresentation = TextPresentation::tag;
    tag.fillColor = kRed;
    tag.calloutTailTarget = QPointF(20, 100);
    const AnnotationItem tagItem = item(AnnotationType::text("Tag"), box, tag);
    for (bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        Canvas canvas;
        canvas.render({tagItem}, [&](AnnotationRenderer& r) {
            if (editing)
                r.editingTextId = tagItem.id();
        });
        EXPECT_TRUE(near(canvas.at(20, 100), kRed, 6)) << "the dot's coloured centre";
        // Radius max(0.3 × 18, 4) = 5.4, the white ring from inset 1.94.
        EXPECT_GT(canvas.at(24, 100).green(), 200);
        EXPECT_EQ(canvas.anyPainted(QRect(60, 90, 80, 20)), !editing);
    }

    // Outlined text: a halo of the dark colour around white glyphs.
    AnnotationProperties outline{.strokeColor = Qt::white, .strokeWidth = 1, .fontSize = 40, .textPresentation = TextPresentation::outline};
    Canvas outlineCanvas;
    outlineCanvas.render({item(AnnotationType::text("HH"), QRectF(20, 60, 160, 80), outline)});
    int halo = 0, glyph = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 20; x < 180; ++x) {
            const QColor c = outlineCanvas.at(x, y);
            halo += near(c, QColor(31, 35, 41), 6) ? 1 : 0;
            glyph += near(c, Qt::white, 6) ? 1 : 0;
        }
    EXPECT_GT(halo, 20);
    EXPECT_GT(glyph, 20);
}

TEST(AnnotationRenderer, Watermarks)
{
    const QRectF rect(20, 20, 160, 160);
    const auto watermark = [&](WatermarkStyle style, double rotation, double opacity = 0.5) {
        return item(AnnotationType::watermark("  Confidential \n"), rect,
            {.strokeColor = kRed, .strokeWidth = 1, .fontSize = 20, .opacity = opacity, .rotationDegrees = rotation, .watermarkStyle = style});
    };
    Canvas single;
    single.render({watermark(WatermarkStyle::single, -24)});
    Canvas diagonal;
    diagonal.render({watermark(WatermarkStyle::diagonal, -24)});
    EXPECT_EQ(single.image, diagonal.image) << "single and diagonal draw the same picture";
    EXPECT_TRUE(single.anyPainted(QRect(80, 80, 40, 40)));
    EXPECT_FALSE(single.anyPainted(QRect(20, 20, 20, 20))) << "one text at the centre";
    EXPECT_FALSE(single.anyPainted(QRect(0, 0, 200, 19))) << "clipped to the rectangle";

    int maxAlpha = 0;
    Canvas opaque;
    opaque.render({watermark(WatermarkStyle::single, 0, 1)});
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            maxAlpha = std::max(maxAlpha, opaque.alphaAt(x, y));
    EXPECT_GE(maxAlpha, 0.65 * 255 - 2);
    EXPECT_LE(maxAlpha, (0.65 + 0.35 * 0.12) * 255 + 2) << "the text at 0.65 over its faint shadow";
    Canvas clamped;
    clamped.render({watermark(WatermarkStyle::single, 0, 0.65)});
    EXPECT_EQ(clamped.image, opaque.image) << "opacity 1 draws at 0.65";

    Canvas tiled;
    tiled.render({watermark(WatermarkStyle::tiled, -24)});
    int quarters = 0;
    for (QRect q : {QRect(20, 20, 80, 80), QRect(100, 20, 80, 80), QRect(20, 100, 80, 80), QRect(100, 100, 80, 80)})
        quarters += tiled.anyPainted(q) ? 1 : 0;
    EXPECT_EQ(quarters, 4) << "tiles cover the rectangle";
    EXPECT_FALSE(tiled.anyPainted(QRect(0, 0, 200, 19)));
    EXPECT_FALSE(tiled.anyPainted(QRect(181, 0, 19, 200)));
}

TEST(AnnotationRenderer, EmbeddedImagesDrawUprightFromTheBitmapFirst)
{
    const QUuid asset = newId();
    const AnnotationItem picture = item(AnnotationType::embeddedImage(asset), {50, 50, 100, 100}, {.strokeColor = kRed, .strokeWidth = 1});
    struct Case { bool bitmap, image; };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        Canvas canvas;
        canvas.render({picture}, [&](AnnotationRenderer& r) {
            if (c.bitmap)
                r.embeddedCGImageProvider = [&](const QUuid& id) { return id == asset ? twoToneImage({20, 20}) : QImage(); };
            if (c.image)
                r.embeddedImageProvider = [&](const QUuid& id) {
                    QImage green(10, 10, QImage::Format_RGB32);
                    green.fill(Qt::green);
                    return id == asset ? green : QImage();
                };
        });
        if (c.bitmap) {
            EXPECT_TRUE(near(canvas.at(100, 140), kRed)) << "top of the picture at the top";
            EXPECT_TRUE(near(canvas.at(100, 60), kBlue));
        } else {
            EXPECT_TRUE(near(canvas.at(100, 100), Qt::green));
        }
        EXPECT_EQ(canvas.alphaAt(40, 100), 0);
        EXPECT_EQ(canvas.alphaAt(100, 160), 0);
    }
}

// Blur regions drawn on the spot: the region changes, everything outside stays as it was.
TEST(AnnotationRenderer, BlurRegionsChangeOnlyTheirRegion)
{
    const QImage source = noiseImage({200, 200});
    const QRect region(50, 60, 80, 70);
    for (const auto& info : kBlurTypeRawValues) {
        const BlurType type = info.first;
        SCOPED_TRACE(info.second.toString().toStdString());
        Canvas before(source);
        Canvas after(source);
        after.render({item(AnnotationType::blur(type), QRectF(region), {.strokeColor = kRed, .strokeWidth = 5})},
            [&](AnnotationRenderer& r) { r.sourceImage = source; });
        EXPECT_GT(changedPixels(before, after, region), region.width() * region.height() / 2);
        EXPECT_EQ(changedPixels(before, after, QRect(0, 0, 200, 59)), 0);
        EXPECT_EQ(changedPixels(before, after, QRect(0, 131, 200, 69)), 0);
        EXPECT_EQ(changedPixels(before, after, QRect(0, 0, 49, 200)), 0);
        EXPECT_EQ(changedPixels(before, after, QRect(131, 0, 69, 200)), 0);
    }
}

TEST(AnnotationRenderer, SolidRegionIsBlackWithRoundedCorners)
{
    const QImage source = noiseImage({200, 200});
    Canvas canvas(source);
    canvas.render({item(AnnotationType::blur(BlurType::solid), {50, 50, 100, 100}, {.strokeColor = kRed, .strokeWidth = 1})},
        [&](AnnotationRenderer& r) { r.sourceImage = source; });
    EXPECT_EQ(canvas.at(100, 100), QColor(Qt::black));
    EXPECT_EQ(canvas.at(51, 100), QColor(Qt::black));
    EXPECT_NE(canvas.at(50, 50), QColor(Qt::black)) << "corner of radius 3";
    EXPECT_EQ(canvas.at(49, 100), QColor(source.pixel(49, 199 - 100)));
}

TEST(AnnotationRenderer, BlurWithoutSourceShowsThePlaceholder)
{
    Canvas canvas;
    canvas.render({item(AnnotationType::blur(BlurType::gaussian), {50, 50, 100, 100}, {.strokeColor = kRed, .strokeWidth = 5})});
    EXPECT_NEAR(canvas.alphaAt(100, 100), 128, 2) << "gray wash at alpha 0.5";
    EXPECT_NEAR(canvas.at(100, 100).red(), canvas.at(100, 100).blue(), 1);
    int edge = 0, gaps = 0;
    for (int x = 55; x < 145; ++x)
        (canvas.alphaAt(x, 50) > 200 ? edge : gaps) += 1;
    EXPECT_GT(edge, 20) << "gray outline";
    EXPECT_GT(gaps, 10) << "dashed";
    EXPECT_EQ(canvas.alphaAt(100, 160), 0);
}

TEST(AnnotationRenderer, MosaicStrokeFollowsItsPoints)
{
    const QImage source = noiseImage({200, 200});
    const QRectF bounds(20, 20, 160, 160);
    const AnnotationProperties p{.strokeColor = kRed, .strokeWidth = 5};
    Canvas before(source);
    Canvas stroke(source);
    stroke.render({item(AnnotationType::blurStroke(BlurType::pixelated, {{30, 100}, {170, 100}}), bounds, p)},
        [&](AnnotationRenderer& r) { r.sourceImage = source; });
    EXPECT_GT(changedPixels(before, stroke, QRect(40, 92, 120, 16)), 1500) << "under the 20-point brush";
    EXPECT_EQ(changedPixels(before, stroke, QRect(20, 20, 160, 60)), 0) << "inside the bounds, away from the brush";
    EXPECT_EQ(changedPixels(before, stroke, QRect(20, 120, 160, 60)), 0);

    Canvas whole(source);
    whole.render({item(AnnotationType::blurStroke(BlurType::solid, {}), bounds, p)}, [&](AnnotationRenderer& r) { r.sourceImage = source; });
    EXPECT_EQ(whole.at(30, 30), QColor(Qt::black)) << "no points cover the whole bounds";
    EXPECT_EQ(whole.at(170, 170), QColor(Qt::black));
}

// With a cache, a region not rendered yet shows a gray wash; once the render is stored it draws.
TEST(AnnotationRenderer, BlurFromTheCache)
{
    const QImage source = noiseImage({200, 200});
    QThreadPool pool;
    BlurCacheManager::Dependencies dependencies = BlurCacheManager::defaultDependencies();
    dependencies.threadPool = &pool;
    BlurCacheManager cache(dependencies);
    QSignalSpy spy(&cache, &BlurCacheManager::renderCompleted);
    for (BlurType type : {BlurType::gaussian, BlurType::pixelated, BlurType::solid}) {
        SCOPED_TRACE(toRaw(type).toString().toStdString());
        const AnnotationItem region = item(AnnotationType::blur(type), {50, 50, 100, 100}, {.strokeColor = kRed, .strokeWidth = 5});
        const auto configure = [&](AnnotationRenderer& r) {
            r.sourceImage = source;
            r.blurCacheManager = &cache;
        };
        Canvas first;
        first.render({region}, configure);
        EXPECT_NEAR(first.alphaAt(100, 100), 0.32 * 255, 2) << "gray wash until rendered";
        EXPECT_EQ(first.alphaAt(100, 160), 0);

        ASSERT_TRUE(spy.wait(5000));
        Canvas direct(source);
        direct.render({region}, [&](AnnotationRenderer& r) { r.sourceImage = source; });
        Canvas cached(source);
        cached.render({region}, configure);
        EXPECT_EQ(cached.alphaAt(100, 100), 255);
        if (type == BlurType::solid) {
            EXPECT_EQ(cached.at(100, 100), QColor(Qt::black));
            EXPECT_NE(cached.at(50, 50), QColor(Qt::black));
        }
        // The cached look is the direct look (settled quality keeps every pixel of this small region).
        int far = 0;
        for (int y = 55; y < 145; ++y)
            for (int x = 55; x < 145; ++x)
                far += near(cached.at(x, y), direct.at(x, y), 12) ? 0 : 1;
        EXPECT_LT(far, 90 * 90 / 50);
        EXPECT_EQ(cached.at(100, 160), QColor(source.pixel(100, 39))) << "outside untouched";
    }
}

TEST(AnnotationRenderer, BlurPreview)
{
    const QImage source = noiseImage({600, 600});
    // Small: the look under the gray frame; large (≥ 120000 square points): only the frame.
    struct Case { QPointF start, end; bool look; };
    for (const Case& c : {Case{{100, 100}, {50, 50}, true}, Case{{0, 0}, {400, 300}, false}}) {
        Canvas withLook(source);
        withLook.paint([&](QPainter& painter) {
            AnnotationRenderer{.context = painter, .sourceImage = source}.drawBlurPreview(c.start, c.end, kRed, BlurType::solid, 1);
        });
        const QRect inside = AnnotationRenderer::makeRect(c.start, c.end).toRect().adjusted(5, 5, -5, -5);
        const QColor centre = withLook.at(inside.center().x(), inside.center().y());
        if (c.look) {
            EXPECT_TRUE(near(centre, QColor(64, 64, 64), 2)) << "black under a half gray wash";
        }
        else
            EXPECT_NE(centre.red() + centre.green() + centre.blue(), 3 * 64);
    }
    Canvas degenerate;
    degenerate.paint([&](QPainter& painter) {
        AnnotationRenderer{.context = painter, .sourceImage = source}.drawBlurPreview({10, 10}, {10, 90}, kRed, BlurType::gaussian, 1);
    });
    EXPECT_TRUE(degenerate.isBlank());
}

// Items draw in call order; renderOrdered puts pictures, then blur regions, below the rest.
TEST(AnnotationRenderer, DrawingOrder)
{
    const QImage source = noiseImage({200, 200});
    const QUuid asset = newId();
    const QList<AnnotationItem> stored{
        item(AnnotationType::filledRectangle(), {40, 40, 120, 120}, {.strokeColor = kRed, .fillColor = kRed, .strokeWidth = 1}),
        item(AnnotationType::blur(BlurType::solid), {60, 60, 80, 80}, {.strokeColor = kRed, .strokeWidth = 1}),
        item(AnnotationType::embeddedImage(asset), {0, 0, 200, 200}, {.strokeColor = kRed, .strokeWidth = 1}),
    };
    Canvas canvas;
    canvas.render(renderOrdered(stored), [&](AnnotationRenderer& r) {
        r.sourceImage = source;
        r.embeddedImageProvider = [](const QUuid&) {
            QImage green(4, 4, QImage::Format_RGB32);
            green.fill(Qt::green);
            return green;
        };
    });
    EXPECT_TRUE(near(canvas.at(100, 100), kRed)) << "the rectangle over the blur";
    EXPECT_TRUE(near(canvas.at(10, 10), Qt::green)) << "the picture below everything";

    Canvas inStoredOrder;
    inStoredOrder.render(stored, [&](AnnotationRenderer& r) {
        r.sourceImage = source;
        r.embeddedImageProvider = [](const QUuid&) {
            QImage green(4, 4, QImage::Format_RGB32);
            green.fill(Qt::green);
            return green;
        };
    });
    EXPECT_TRUE(near(inStoredOrder.at(100, 100), Qt::green)) << "the last drawn is on top";
}

// At two pixels a point the same drawing lands on the same places.
TEST(AnnotationRenderer, HighDensityCanvas)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(2);
    {
        QPainter painter(&image);
        painter.translate(0, 200);
        painter.scale(1, -1);
        AnnotationRenderer{.context = painter}.draw(item(AnnotationType::arrow(ArrowGeometry({30, 100}, {170, 100}, ArrowStyle::straight)),
            {}, {.strokeColor = kRed, .strokeWidth = 6}));
    }
    EXPECT_TRUE(near(image.pixelColor(240, 200), kRed, 6));
    EXPECT_EQ(image.pixelColor(240, 60).alpha(), 0);
}

// What an item draws lies inside its drawn bounds, for every kind and for the cases whose marks
// reach past the item's own bounds: a stroke's width, a pencil stroke whose ends meet or lie level,
// arrow heads and shadows, a callout's tail, a tag's dot, a counter's long number.
TEST(AnnotationRenderer, EveryKindDrawsOnlyInsideItsDrawnBounds)
{
    const AnnotationProperties thick{.strokeColor = kRed, .fillColor = kBlue, .strokeWidth = 12};
    const auto arrow = [&](ArrowGeometry geometry, double width) {
        AnnotationProperties p = thick;
        p.strokeWidth = width;
        return item(AnnotationType::arrow(geometry), geometry.bounds(), p);
    };
    const auto text = [&](const QString& words, QRectF box, TextPresentation presentation, std::optional<QPointF> target) {
        AnnotationProperties p{.strokeColor = Qt::white, .fillColor = kBlue, .strokeWidth = 1, .fontSize = 18,
            .textPresentation = presentation, .calloutTailTarget = target};
        return item(AnnotationType::text(words), box, p);
    };
    const QList<QPointF> zigZag{{60, 150}, {90, 130}, {120, 170}, {150, 130}, {180, 150}};
    const QList<QPointF> loop{{300, 100}, {330, 130}, {300, 160}, {270, 130}, {300, 100}};
    const QList<QPointF> brushed{{60, 60}, {150, 90}, {240, 60}};
    const QUuid picture = newId();
    struct Case {
        const char* name;
        AnnotationItem item;
        bool boundsHoldIt;  // whether the item's own bounds already hold what it draws
    };
    const std::vector<Case> cases{
        {"level zig-zag pencil stroke", item(AnnotationType::path(zigZag), {60, 150, 120, 0}, thick), false},
        {"closed pencil loop", item(AnnotationType::path(loop), {300, 100, 0, 0}, thick), false},
        {"highlighter stroke", item(AnnotationType::highlight(zigZag), *AnnotationGeometry::boundsContaining(zigZag), thick), false},
        {"level line", item(AnnotationType::line({40, 250}, {360, 250}), {40, 250, 320, 0}, thick), false},
        {"rectangle", item(AnnotationType::rectangle(), {100, 100, 150, 80}, thick), false},
        {"filled rectangle", item(AnnotationType::filledRectangle(), {100, 100, 150, 80}, thick), false},
        {"oval", item(AnnotationType::oval(), {100, 100, 150, 80}, thick), false},
        {"curved classic arrow with both heads",
            arrow(ArrowGeometry({60, 60}, {300, 200}, ArrowStyle::curvedRight, std::nullopt, ArrowType::classic,
                      ArrowEndpointStyle::arrow, ArrowEndpointStyle::arrow), 8), false},
        {"classic arrow with end dots",
            arrow(ArrowGeometry({80, 150}, {320, 150}, ArrowStyle::straight, std::nullopt, ArrowType::classic,
                      ArrowEndpointStyle::circle, ArrowEndpointStyle::circle), 10), false},
        {"curved tapered arrow", arrow(ArrowGeometry({60, 200}, {320, 80}, ArrowStyle::curvedLeft, std::nullopt, ArrowType::tapered), 10), false},
        {"outlined arrow", arrow(ArrowGeometry({60, 150}, {340, 150}, ArrowStyle::straight, std::nullopt, ArrowType::outlined), 14), false},
        {"callout with its tail", text("Callout", {100, 150, 140, 50}, TextPresentation::callout, QPointF(330, 40)), false},
        {"tag with its dot", text("Tag", {150, 150, 80, 30}, TextPresentation::tag, QPointF(120, 165)), false},
        {"counter's number wider than its circle", item(AnnotationType::counter(10000), {192, 142, 16, 16}, {.strokeColor = kRed, .strokeWidth = 1}), false},
        {"label", text("Label", {100, 150, 140, 50}, TextPresentation::label, std::nullopt), true},
        {"outlined text", text("HH", {100, 120, 160, 80}, TextPresentation::outline, std::nullopt), true},
        {"blur region", item(AnnotationType::blur(BlurType::pixelated), {80, 80, 120, 90}, thick), true},
        {"mosaic stroke", item(AnnotationType::blurStroke(BlurType::gaussian, brushed), *AnnotationProperties::mosaicStrokeBounds(brushed), thick), true},
        {"highlight shape", item(AnnotationType::highlightShape(HighlightShape::roundedRectangle), {80, 80, 120, 90}, thick), true},
        {"tiled watermark", item(AnnotationType::watermark("Draft"), {40, 40, 300, 200},
                               {.strokeColor = kRed, .strokeWidth = 1, .fontSize = 24, .rotationDegrees = -24, .watermarkStyle = WatermarkStyle::tiled}), true},
        {"embedded image", item(AnnotationType::embeddedImage(picture), {120, 100, 90, 60}, thick), true},
    };
    constexpr double dpr = 2;
    // The device pixels (y up) a rectangle of points touches.
    const auto pixels = [&](const QRectF& r) {
        const QRectF s = AnnotationGeometry::standardized(r);
        return QRect(QPoint(int(std::floor(s.left() * dpr)), int(std::floor(s.top() * dpr))),
            QPoint(int(std::ceil(s.right() * dpr)) - 1, int(std::ceil(s.bottom() * dpr)) - 1));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas({400, 300}, dpr);
        canvas.render({c.item}, [&](AnnotationRenderer& r) {
            r.sourceImage = noiseImage({400, 300});
            r.embeddedImageProvider = [&](const QUuid& id) { return id == picture ? twoToneImage({90, 60}) : QImage(); };
        });
        QRect painted;
        for (int y = 0; y < canvas.image.height(); ++y)
            for (int x = 0; x < canvas.image.width(); ++x)
                if (canvas.alphaAt(x, y) > 0)
                    painted |= QRect(x, y, 1, 1);
        ASSERT_FALSE(painted.isEmpty());
        const QRectF drawn = AnnotationRenderer::drawnBounds(c.item);
        EXPECT_TRUE(pixels(drawn).contains(painted))
            << "painted " << painted.x() << "," << painted.y() << " " << painted.width() << "x" << painted.height() << " outside "
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        EXPECT_EQ(pixels(c.item.bounds).contains(painted), c.boundsHoldIt);
        EXPECT_GT(drawn.width(), 0);
        EXPECT_GT(drawn.height(), 0);
    }
}
