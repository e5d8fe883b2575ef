#include "Features/Annotate/Services/SpotlightCompositor.h"

#include "support/YUpCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QImage solidImage(QSize pixels, QColor color)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

SpotlightRegion hole(QRectF rect, double opacity, double cornerRadius = 0)
{
    return {rect, cornerRadius, opacity, std::nullopt, 0, LineDashStyle::solid};
}

SpotlightRegion outlined(QRectF rect, double opacity, QColor color, double width, LineDashStyle style = LineDashStyle::solid)
{
    return {rect, 0, opacity, color, width, style};
}

// A white 200 × 100 point canvas in y-up points with the overlay drawn over all of it.
YUpCanvas overlaid(const QList<SpotlightRegion>& regions, const std::optional<SpotlightRegion>& preview, double dpr = 1,
                   QSize size = {200, 100})
{
    YUpCanvas canvas(size, qRgba(255, 255, 255, 255), dpr);
    canvas.paint([&](QPainter& painter) {
        SpotlightCompositor::drawOverlay(painter, regions, preview, QRectF(QPointF(0, 0), QSizeF(size)));
    });
    return canvas;
}

// The colour under a y-up point.
QColor at(const YUpCanvas& canvas, double x, double y)
{
    const double s = canvas.image.devicePixelRatio();
    return canvas.image.pixelColor(int(std::floor(x * s)), canvas.image.height() - 1 - int(std::floor(y * s)));
}

bool isRed(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

}  // namespace

TEST(SpotlightCompositor, DrawsNothingWithoutRegionsAndUsesTheFirstOpacity)
{
    QImage canvas = solidImage({100, 50}, Qt::white);
    {
        QPainter painter(&canvas);
        SpotlightCompositor::drawOverlay(painter, {}, std::nullopt, QRectF(0, 0, 100, 50));
    }
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
    {
        QPainter painter(&canvas);
        SpotlightCompositor::drawOverlay(painter,
                                         {{QRectF(60, 40, -20, -20), 0, 0.25, std::nullopt, 0, LineDashStyle::solid},
                                          {QRectF(70, 10, 20, 20), 1000, 0.8, std::nullopt, 0, LineDashStyle::solid}},
                                         std::nullopt, QRectF(0, 0, 100, 50));
    }
    EXPECT_EQ(canvas.pixelColor(50, 30), QColor(Qt::white));  // the standardised hole
    EXPECT_EQ(canvas.pixelColor(80, 20), QColor(Qt::white));
    EXPECT_NEAR(canvas.pixelColor(5, 5).red(), 191, 2);  // dimmed at 0.25
}

TEST(SpotlightCompositor, LeavesThePainterAsItFoundIt)
{
    QImage image = solidImage({100, 100}, Qt::white);
    QPainter painter(&image);
    painter.translate(3, 4);
    painter.setPen(QPen(Qt::blue, 3, Qt::DashLine));
    painter.setBrush(Qt::yellow);
    painter.setOpacity(0.9);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QTransform transform = painter.transform();
    SpotlightCompositor::drawOverlay(painter, {outlined({10, 10, 30, 30}, 0.5, Qt::red, 2, LineDashStyle::dotted)},
                                     outlined({50, 50, 20, 20}, 0.5, Qt::green, 1), QRectF(0, 0, 90, 90));
    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.pen(), QPen(Qt::blue, 3, Qt::DashLine));
    EXPECT_EQ(painter.brush(), QBrush(Qt::yellow));
    EXPECT_EQ(painter.opacity(), 0.9);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(SpotlightCompositor, TheFirstCommittedRegionOrElseThePreviewSetsTheDim)
{
    const QRectF a(20, 20, 40, 40), b(100, 20, 40, 40), p(150, 60, 30, 30);
    const struct { const char* name; QList<SpotlightRegion> regions; std::optional<SpotlightRegion> preview; int outside; } cases[] = {
        {"two committed: the first's", {hole(a, 0.3), hole(b, 0.8)}, std::nullopt, 179},
        {"only a preview: the preview's", {}, hole(p, 0.6), 102},
        {"committed and preview: the committed one's", {hole(a, 0.3)}, hole(p, 0.8), 179},
        {"first opacity zero: no dim", {hole(a, 0), hole(b, 0.5)}, std::nullopt, 255},
        {"negative opacity: no dim", {hole(a, -0.2)}, hole(p, 0.5), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YUpCanvas canvas = overlaid(c.regions, c.preview);
        EXPECT_NEAR(at(canvas, 5, 5).red(), c.outside, 1);
        EXPECT_NEAR(at(canvas, 190, 95).red(), c.outside, 1);
        for (const SpotlightRegion& r : c.regions)
            EXPECT_EQ(at(canvas, r.rect.center().x(), r.rect.center().y()), QColor(Qt::white));
        if (c.preview) {
            EXPECT_EQ(at(canvas, c.preview->rect.center().x(), c.preview->rect.center().y()), QColor(Qt::white));
        }
    }
}

TEST(SpotlightCompositor, HoleShapes)
{
    // Standardised rectangles: a drag up and to the left makes the same hole.
    const YUpCanvas forward = overlaid({hole({30, 20, 50, 40}, 0.5, 8)}, std::nullopt);
    const YUpCanvas backward = overlaid({hole({80, 60, -50, -40}, 0.5, 8)}, std::nullopt);
    EXPECT_EQ(forward.image, backward.image);

    // Overlapping holes clear their union; the dim stays uniform elsewhere.
    const YUpCanvas overlap = overlaid({hole({20, 20, 60, 40}, 0.5), hole({50, 30, 60, 40}, 0.5)}, std::nullopt);
    for (const QPointF p : {QPointF(25, 25), QPointF(65, 45), QPointF(105, 65)})
        EXPECT_EQ(at(overlap, p.x(), p.y()), QColor(Qt::white)) << p.x() << "," << p.y();
    EXPECT_NEAR(at(overlap, 150, 90).red(), 128, 1);
    EXPECT_NEAR(at(overlap, 25, 65).red(), 128, 1);

    // A zero width or height clears nothing.
    const YUpCanvas flat = overlaid({hole({20, 20, 0, 40}, 0.5), hole({60, 20, 40, 0}, 0.5)}, std::nullopt);
    EXPECT_NEAR(at(flat, 20, 30).red(), 128, 1);
    EXPECT_NEAR(at(flat, 70, 20).red(), 128, 1);

    // A negative radius gives square corners; 1000 on 40 × 100 gives ends of radius 20.
    const YUpCanvas square = overlaid({hole({20, 20, 40, 60}, 0.5, -5)}, std::nullopt);
    EXPECT_EQ(at(square, 20.5, 20.5), QColor(Qt::white));
    EXPECT_EQ(at(square, 59.5, 79.5), QColor(Qt::white));
    const YUpCanvas capsule = overlaid({hole({100, 0, 40, 100}, 0.5, 1000)}, std::nullopt);
    EXPECT_NEAR(at(capsule, 101, 1).red(), 128, 1);     // outside the lower semicircle
    EXPECT_NEAR(at(capsule, 101, 98.5).red(), 128, 1);  // outside the upper one
    EXPECT_EQ(at(capsule, 120, 1), QColor(Qt::white));   // on its axis, inside
    EXPECT_EQ(at(capsule, 101, 50), QColor(Qt::white));  // the straight sides stay
}

TEST(SpotlightCompositor, OutlinesFollowTheirOwnRules)
{
    // Opacity 0: no dim, so only outlines show. Each region's lower edge lies at y = 20.
    const struct { const char* name; SpotlightRegion region; bool outline; } cases[] = {
        {"solid red", outlined({20, 20, 40, 40}, 0, Qt::red, 2), true},
        {"no colour", {{20, 20, 40, 40}, 0, 0, std::nullopt, 2, LineDashStyle::solid}, false},
        {"width 0", outlined({20, 20, 40, 40}, 0, Qt::red, 0), false},
        {"negative width", outlined({20, 20, 40, 40}, 0, Qt::red, -2), false},
        {"zero height", outlined({20, 20, 40, 0}, 0, Qt::red, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A second, ordinary region beside it is unaffected either way.
        const YUpCanvas canvas = overlaid({c.region, outlined({120, 20, 40, 40}, 0, Qt::red, 2)}, std::nullopt);
        EXPECT_EQ(isRed(at(canvas, 40, 20)), c.outline);
        EXPECT_TRUE(isRed(at(canvas, 140, 20)));
        EXPECT_EQ(at(canvas, 40, 40), QColor(Qt::white));
        EXPECT_EQ(at(canvas, 5, 5), QColor(Qt::white));
    }
    // The preview gets its outline too, over the dim.
    const YUpCanvas preview = overlaid({}, outlined({20, 20, 40, 40}, 0.5, Qt::red, 2));
    EXPECT_TRUE(isRed(at(preview, 40, 20)));
    EXPECT_NEAR(at(preview, 5, 5).red(), 128, 1);
}

TEST(SpotlightCompositor, NearlyTransparentOutlinesAreSkipped)
{
    // 16 bits per channel, so that a faint outline would still show.
    const auto edgePixel = [](double alpha) {
        QImage image(100, 100, QImage::Format_RGBA64_Premultiplied);
        image.fill(Qt::white);
        QColor color(Qt::red);
        color.setAlphaF(float(alpha));
        QPainter painter(&image);
        SpotlightCompositor::drawOverlay(painter, {outlined({20, 20, 40, 40}, 0, color, 2)}, std::nullopt, QRectF(0, 0, 100, 100));
        painter.end();
        return image.pixelColor(40, 20).rgba64();
    };
    EXPECT_EQ(edgePixel(0.0009), QColor(Qt::white).rgba64());
    EXPECT_EQ(edgePixel(0), QColor(Qt::white).rgba64());
    EXPECT_LT(edgePixel(0.002).green(), QColor(Qt::white).rgba64().green());
}

TEST(SpotlightCompositor, DashedAndDottedOutlines)
{
    // Ten pixels per point; the lower edge runs from (10, 10) to (50, 10), where the path starts.
    const auto edge = [](LineDashStyle style, double width) {
        return overlaid({outlined({10, 10, 40, 10}, 0, Qt::red, width, style)}, std::nullopt, 10, {60, 30});
    };
    const YUpCanvas solid = edge(LineDashStyle::solid, 1);
    for (double x = 10; x < 50; x += 0.5)
        EXPECT_TRUE(isRed(at(solid, x, 10))) << x;

    // Dashed at width 1: 3 points drawn, 2 points open, each dash grown by half a width of cap.
    const YUpCanvas dashed = edge(LineDashStyle::dashed, 1);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(isRed(at(dashed, 11.5 + 5 * k, 10))) << k;
        EXPECT_EQ(at(dashed, 14 + 5 * k, 10), QColor(Qt::white)) << k;
    }

    // Dotted at width 0.5: round dots of 0.5 points every 2 points (the unit is at least 1 point).
    const YUpCanvas dotted = edge(LineDashStyle::dotted, 0.5);
    for (int k = 0; k < 20; ++k) {
        EXPECT_TRUE(isRed(at(dotted, 10.05 + 2 * k, 10.05))) << k;
        EXPECT_EQ(at(dotted, 11 + 2 * k, 10), QColor(Qt::white)) << k;
        EXPECT_EQ(at(dotted, 10.05 + 2 * k, 10.4), QColor(Qt::white)) << k;  // a dot, not a dash across
    }
}
