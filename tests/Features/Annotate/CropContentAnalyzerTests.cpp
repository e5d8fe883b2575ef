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

    const auto bounds = CropContentAnalyzer::contentBounds(QRectF(0, 0, 100, 50), image, {100, 50}, 20);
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
    EXPECT_EQ(CropContentAnalyzer::contentBounds(QRectF(0, 0, 64, 64), image, {64, 64}, 20), QRectF(16, 8, 32, 48));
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

namespace {

// A window with a title bar, a lighter client area and lines of text in it: edges inside it are
// stronger than its own borders.
QImage window(QSize size)
{
    QImage image = filled(size, QColor(245, 245, 245));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), 14), QColor(40, 60, 160));
    painter.fillRect(QRect(size.width() - 12, 3, 8, 8), Qt::white);
    for (int line = 0; line * 9 + 24 < size.height() - 4; ++line)
        painter.fillRect(QRect(6, 24 + line * 9, (line * 37) % (size.width() - 20) + 8, 4), Qt::black);
    return image;
}

// `content` drawn on a `size` canvas of `background` at `at` (pixels, top-left origin).
QImage placed(QSize size, QColor background, const QImage& content, QPoint at)
{
    QImage image = filled(size, background);
    QPainter(&image).drawImage(at, content);
    return image;
}

// `pixels` (top-left origin) of an image `height` pixels high at one pixel a point, y up.
QRectF points(const QRect& pixels, int height)
{
    return {double(pixels.x()), double(height - pixels.y() - pixels.height()), double(pixels.width()),
            double(pixels.height())};
}

// The desktop screenshot fixture, or a null image when it is not there.
QImage desktopFixture()
{
    QImage desktop;
    for (const char* path : {DZ_SOURCE_DIR "/../shared/fixtures/desktop-1080p.png", DZ_SOURCE_DIR "/../../shared/fixtures/desktop-1080p.png"})
        if (desktop.load(QString::fromUtf8(path)))
            break;
    return desktop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TEST(CropContentAnalyzer, ContentBoundsEncloseWhatDiffersFromThePlainBackground)
{
    const QSize canvas(400, 300);
    const QColor grey(128, 128, 128);
    const QImage card = window({120, 90});
    // Ragged lines of "words" on white: the longest line is the middle one.
    QImage page = filled(canvas, Qt::white);
    {
        QPainter painter(&page);
        painter.fillRect(QRect(60, 80, 140, 10), Qt::black);
        painter.fillRect(QRect(60, 100, 260, 10), Qt::black);
        painter.fillRect(QRect(60, 120, 30, 10), Qt::black);
        painter.fillRect(QRect(64, 140, 3, 3), QColor(180, 180, 180));  // a faint dot of the last line
    }
    QImage stray = placed(canvas, grey, card, {250, 30});
    stray.setPixelColor(20, 280, Qt::red);
    const struct {
        const char* name;
        QImage image;
        QRectF rect;  // points, y up
        std::optional<QRectF> expected;
    } cases[] = {
        {"a window in the top-left quadrant", placed(canvas, grey, card, {20, 10}), {0, 0, 400, 300}, points({20, 10, 120, 90}, 300)},
        {"a window in the top-right quadrant", placed(canvas, grey, card, {260, 20}), {0, 0, 400, 300}, points({260, 20, 120, 90}, 300)},
        {"a window in the bottom-left quadrant", placed(canvas, grey, card, {30, 190}), {0, 0, 400, 300}, points({30, 190, 120, 90}, 300)},
        {"a window in the bottom-right quadrant", placed(canvas, grey, card, {270, 200}), {0, 0, 400, 300}, points({270, 200, 120, 90}, 300)},
        {"text over white is kept whole", page, {0, 0, 400, 300}, points({60, 80, 260, 63}, 300)},
        {"a stray pixel is content too", stray, {0, 0, 400, 300}, points({20, 30, 350, 251}, 300)},
        {"only what lies inside the crop", stray, {200, 100, 200, 200}, points({250, 30, 120, 90}, 300)},
        {"a plain picture has nothing to frame", filled(canvas, grey), {0, 0, 400, 300}, std::nullopt},
        {"a gradient has no plain background", columns(canvas, [](int x) { return QColor(x * 255 / 399, 90, 90); }),
         {0, 0, 400, 300}, std::nullopt},
        {"trimming less than 5 % is no crop", withRect(filled(canvas, grey), QRect(3, 4, 394, 292), QColor(30, 30, 30)),
         {0, 0, 400, 300}, std::nullopt},
        {"trimming 5.75 % is a crop", withRect(filled(canvas, grey), QRect(5, 5, 390, 290), QColor(30, 30, 30)),
         {0, 0, 400, 300}, points({5, 5, 390, 290}, 300)},
        {"narrower than the minimum", placed(canvas, grey, window({19, 90}), {100, 100}), {0, 0, 400, 300}, std::nullopt},
        {"a negative size is standardised", placed(canvas, grey, card, {20, 10}), {400, 300, -400, -300}, points({20, 10, 120, 90}, 300)},
        {"an empty rectangle", placed(canvas, grey, card, {20, 10}), {0, 0, 0, 300}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropContentAnalyzer::contentBounds(c.rect, c.image, {400, 300}, 20), c.expected) << c.name;
}

TEST(CropContentAnalyzer, ContentBoundsAreInPointsOfTheImage)
{
    // 2 pixels a point; a subject on a transparent canvas, found by its alpha alone.
    QImage image = withRect(filled({400, 300}, Qt::transparent), QRect(41, 60, 200, 101), Qt::black);
    image.setDevicePixelRatio(2);
    const auto bounds = CropContentAnalyzer::contentBounds(QRectF(0, 0, 200, 150), image, {200, 150}, 20);
    ASSERT_TRUE(bounds);
    // Pixel columns 41 … 240 and rows 60 … 160 from the top: half-pixel edges widen outwards.
    EXPECT_EQ(*bounds, QRectF(20.5, 69.5, 100, 50.5));
}

// Pieces of the desktop screenshot: a terminal window pasted into one quadrant of a plain
// background is framed by its own borders, and a paragraph of its text over white is kept whole.
TEST(CropContentAnalyzer, ContentBoundsFrameRealWindowsAndText)
{
    const QImage desktop = desktopFixture();
    if (desktop.isNull())
        GTEST_SKIP() << "The desktop screenshot fixture is missing";
    const QImage terminal = desktop.copy(QRect(40, 60, 760, 640));
    const QImage onDesktop = placed({1920, 1080}, QColor(58, 110, 165), terminal, {1100, 60});
    EXPECT_EQ(CropContentAnalyzer::contentBounds(QRectF(0, 0, 1920, 1080), onDesktop, {1920, 1080}, 20),
              points({1100, 60, 760, 640}, 1080));

    const QImage paragraph = desktop.copy(QRect(700, 780, 630, 115));
    const QImage page = placed({1400, 700}, Qt::white, paragraph, {500, 400});
    const auto bounds = CropContentAnalyzer::contentBounds(QRectF(0, 0, 1400, 700), page, {1400, 700}, 20);
    ASSERT_TRUE(bounds);
    EXPECT_TRUE(points({500, 400, 630, 115}, 700).contains(*bounds));
    // Every dark pixel of the text lies inside.
    int outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160 && !bounds->contains(QPointF(x + 0.5, 700 - y - 0.5)))
                ++outside;
    EXPECT_EQ(outside, 0);
}
