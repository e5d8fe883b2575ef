#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QImage filled(QSize size, QColor color, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

// `base` with `rect` (pixels, top-left origin) filled with `color`.
QImage withRect(QImage image, const QRect& rect, QColor color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, color);
    return image;
}

// An image whose column x has the colour `columnColor(x)`.
QImage columns(QSize size, const std::function<QColor(int)>& columnColor)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            image.setPixelColor(x, y, columnColor(x));
    return image;
}

CropEdgeProfile boundsOnly(double width, double height)
{
    return {{0, width}, {0, height}, {0, 0}, {0, 0}};
}

}  // namespace

TEST(CropContentAnalyzer, ImagesWithoutEdgesHoldOnlyTheirBounds)
{
    const struct { const char* name; QImage image; QSizeF points; } cases[] = {
        {"opaque grey at 2x", filled({50, 40}, QColor(120, 130, 140)), {25, 20}},
        {"fully transparent", filled({30, 30}, Qt::transparent), {30, 30}},
        {"opaque without alpha", filled({64, 8}, QColor(10, 200, 30), QImage::Format_RGB32), {64, 8}},
        {"smallest usable", filled({2, 2}, Qt::white), {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto profile = CropContentAnalyzer::edgeProfile(c.image, c.points, 1024);
        ASSERT_TRUE(profile);
        EXPECT_EQ(*profile, boundsOnly(c.points.width(), c.points.height()));
    }
}

TEST(CropContentAnalyzer, UnusableImagesGiveNoProfile)
{
    const struct { const char* name; QImage image; QSizeF points; } cases[] = {
        {"null image", QImage(), {10, 10}},
        {"one pixel wide", filled({1, 10}, Qt::white), {1, 10}},
        {"one pixel high", filled({10, 1}, Qt::white), {10, 1}},
        {"zero point width", filled({10, 10}, Qt::white), {0, 10}},
        {"negative point height", filled({10, 10}, Qt::white), {10, -5}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CropContentAnalyzer::edgeProfile(c.image, c.points, 1024)) << c.name;
}

TEST(CropContentAnalyzer, FindsAWindowBorderInPointsWithYUp)
{
    // 200 × 100 pixels at 100 × 50 points: a dark window over columns 40…159 and rows 20…79.
    const QImage image = withRect(filled({200, 100}, Qt::white), QRect(40, 20, 120, 60), QColor(40, 40, 40));
    const auto profile = CropContentAnalyzer::edgeProfile(image, {100, 50}, 1024);
    ASSERT_TRUE(profile);
    // 3 × 215 on 60 of 100 rows, and on 120 of 200 columns.
    const double strength = 645.0 * 60 / 100;
    const CropEdgeProfile expected{{0, 20, 80, 100}, {0, 10, 40, 50}, {0, strength, strength, 0}, {0, strength, strength, 0}};
    EXPECT_EQ(*profile, expected);

    const auto bounds = CropContentAnalyzer::contentBounds(QRectF(0, 0, 100, 50), *profile, 20);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, QRectF(20, 10, 60, 30));
}

TEST(CropContentAnalyzer, AnOpaqueSubjectOnATransparentCanvasIsFoundByItsAlpha)
{
    // Opaque black has the colour of transparent black: only the alpha step (counted twice) shows.
    const QImage image = withRect(filled({64, 64}, Qt::transparent), QRect(16, 8, 32, 48), Qt::black);
    const auto profile = CropContentAnalyzer::edgeProfile(image, {64, 64}, 1024);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->verticalEdges, (QList<double>{0, 16, 48, 64}));
    EXPECT_EQ(profile->verticalStrengths, (QList<double>{0, 510.0 * 48 / 64, 510.0 * 48 / 64, 0}));
    EXPECT_EQ(profile->horizontalEdges, (QList<double>{0, 8, 56, 64}));
    EXPECT_EQ(CropContentAnalyzer::contentBounds(QRectF(0, 0, 64, 64), *profile, 20), QRectF(16, 8, 32, 48));
}

TEST(CropContentAnalyzer, LargeImagesAreAnalysedSmallerButMeasuredInPoints)
{
    // 4000 × 1000 pixels at 2000 × 500 points: analysed at 1024 × 256.
    QImage image = withRect(filled({4000, 1000}, Qt::black), QRect(2000, 0, 2000, 1000), Qt::white);
    image = withRect(image, QRect(0, 500, 4000, 500), QColor(0, 0, 255));
    const auto profile = CropContentAnalyzer::edgeProfile(image, {2000, 500}, 1024);
    ASSERT_TRUE(profile);
    const auto onGrid = [](const QList<double>& positions, double unit) {
        for (double p : positions)
            if (std::abs(p / unit - std::round(p / unit)) > 1e-9)
                return false;
        return true;
    };
    EXPECT_TRUE(onGrid(profile->verticalEdges, 2000.0 / 1024)) << profile->verticalEdges.size();
    EXPECT_TRUE(onGrid(profile->horizontalEdges, 500.0 / 256));
    EXPECT_TRUE(profile->verticalEdges.contains(1000));
    EXPECT_TRUE(profile->horizontalEdges.contains(250));
    EXPECT_EQ(profile->verticalEdges.front(), 0);
    EXPECT_EQ(profile->verticalEdges.back(), 2000);
    EXPECT_EQ(profile->horizontalEdges.back(), 500);
}

TEST(CropContentAnalyzer, PaletteImagesAtHighDensityAreAnalysedLikeTheirColours)
{
    // A palette PNG opened at 144 or 216 dpi: mono or indexed pixels with a pixel ratio above 1,
    // larger than the analysis size, so the analysis scales them.
    const QImage colours = withRect(filled({1200, 600}, Qt::white), QRect(300, 150, 600, 300), Qt::black);
    const auto expected = CropContentAnalyzer::edgeProfile(colours, {400, 200}, 1024);
    ASSERT_TRUE(expected);
    ASSERT_GT(expected->verticalEdges.size(), 2);
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_MonoLSB, QImage::Format_Indexed8}) {
        SCOPED_TRACE(int(format));
        QImage image = colours.convertToFormat(format, Qt::ThresholdDither);
        image.setDevicePixelRatio(3);
        const auto profile = CropContentAnalyzer::edgeProfile(image, {400, 200}, 1024);
        ASSERT_TRUE(profile);
        EXPECT_EQ(*profile, *expected);
    }
}

TEST(CropContentAnalyzer, PeaksCloserThanTheMinimumSeparationKeepOnlyTheStronger)
{
    // 100 columns (separation 2): a band of `bandWidth` columns from column 50 between two colours.
    const struct { const char* name; int left, band, right, bandWidth; QList<double> edges; } cases[] = {
        {"second step stronger", 0, 100, 255, 2, {0, 52, 100}},
        {"first step stronger", 0, 200, 255, 2, {0, 50, 100}},
        {"equal steps: the lower index", 0, 100, 200, 2, {0, 50, 100}},
        {"one column further apart", 0, 100, 200, 3, {0, 50, 53, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = columns({100, 10}, [&](int x) {
            const int v = x < 50 ? c.left : x < 50 + c.bandWidth ? c.band : c.right;
            return QColor(v, v, v);
        });
        const auto profile = CropContentAnalyzer::edgeProfile(image, {100, 10}, 1024);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->verticalEdges, c.edges);
    }
}

TEST(CropContentAnalyzer, AnEdgeWithinHalfAPointOfABoundTakesItsPlace)
{
    // 10 columns over 3 points: one column is 0.3 points wide.
    const struct { const char* name; int oddColumn; QList<double> edges; QList<double> strengths; } cases[] = {
        {"near the left bound", 0, {0.3, 3}, {765, 0}},
        {"near the right bound", 9, {0, 2.7}, {0, 765}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = columns({10, 4}, [&](int x) { return x == c.oddColumn ? QColor(Qt::black) : QColor(Qt::white); });
        const auto profile = CropContentAnalyzer::edgeProfile(image, {3, 4}, 1024);
        ASSERT_TRUE(profile);
        ASSERT_EQ(profile->verticalEdges.size(), c.edges.size());
        for (qsizetype i = 0; i < c.edges.size(); ++i)
            EXPECT_NEAR(profile->verticalEdges[i], c.edges[i], 1e-9) << i;
        EXPECT_EQ(profile->verticalStrengths, c.strengths);
    }
}

TEST(CropContentAnalyzer, ContentBoundsPicksTheStrongestOrOutermostEdgePerSide)
{
    const auto vertical = [](QList<double> edges, QList<double> strengths) {
        CropEdgeProfile p = boundsOnly(100, 100);
        p.verticalEdges = std::move(edges);
        p.verticalStrengths = std::move(strengths);
        return p;
    };
    const struct { const char* name; QRectF rect; CropEdgeProfile profile; double minSize; std::optional<QRectF> expected; } cases[] = {
        {"bounds only trim nothing", {0, 0, 100, 100}, boundsOnly(100, 100), 20, std::nullopt},
        {"near-equal: the outermost on the left", {0, 0, 100, 100}, vertical({0, 10, 20, 100}, {0, 100, 100.5, 0}), 20,
         QRectF(10, 0, 90, 100)},
        {"near-equal: the outermost on the right", {0, 0, 100, 100}, vertical({0, 70, 80, 100}, {0, 100.5, 100, 0}), 20,
         QRectF(0, 0, 80, 100)},
        {"clearly stronger wins wherever it lies", {0, 0, 100, 100}, vertical({0, 10, 20, 100}, {0, 100, 102, 0}), 20,
         QRectF(20, 0, 80, 100)},
        {"the midline belongs to the right half", {0, 0, 100, 100}, vertical({0, 50, 100}, {0, 300, 0}), 20,
         QRectF(0, 0, 50, 100)},
        {"19 wide is too narrow", {0, 0, 100, 100}, vertical({0, 40, 59, 100}, {0, 300, 300, 0}), 20, std::nullopt},
        {"19 wide with a smaller minimum", {0, 0, 100, 100}, vertical({0, 40, 59, 100}, {0, 300, 300, 0}), 19,
         QRectF(40, 0, 19, 100)},
        {"trims less than 5 %", {0, 0, 100, 100}, vertical({0, 4, 100}, {0, 300, 0}), 20, std::nullopt},
        {"trims 6 %", {0, 0, 100, 100}, vertical({0, 6, 100}, {0, 300, 0}), 20, QRectF(6, 0, 94, 100)},
        {"negative size is standardised", {100, 100, -100, -100}, vertical({0, 10, 90, 100}, {0, 300, 300, 0}), 20,
         QRectF(10, 0, 80, 100)},
        {"edges outside the rectangle are ignored", {30, 0, 60, 100}, vertical({0, 20, 40, 85, 95, 100}, {0, 500, 300, 300, 500, 0}),
         20, QRectF(40, 0, 45, 100)},
        {"no edge on any side", {10, 10, 20, 20}, boundsOnly(100, 100), 5, std::nullopt},
        {"empty rectangle", {0, 0, 0, 100}, boundsOnly(100, 100), 0, std::nullopt},
        {"mismatched arrays stop at the shorter", {0, 0, 100, 100}, vertical({0, 10, 20, 100}, {0, 100}), 20,
         QRectF(10, 0, 90, 100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropContentAnalyzer::contentBounds(c.rect, c.profile, c.minSize), c.expected) << c.name;
}

TEST(CropContentAnalyzer, ContentBoundsUsesHorizontalEdgesForBottomAndTop)
{
    CropEdgeProfile profile = boundsOnly(200, 100);
    profile.horizontalEdges = {0, 15, 70, 100};
    profile.horizontalStrengths = {0, 400, 400, 0};
    EXPECT_EQ(CropContentAnalyzer::contentBounds(QRectF(0, 0, 200, 100), profile, 20), QRectF(0, 15, 200, 55));
}
