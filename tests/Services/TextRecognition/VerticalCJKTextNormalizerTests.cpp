#include "Services/TextRecognition/VerticalCJKTextNormalizer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Band = VerticalCJKGlyphBand;

QImage blank(int width, int height, QColor color = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void ink(QImage& image, QRect rect, QColor color = Qt::black)
{
    QPainter painter(&image);
    painter.fillRect(rect, color);
}

// Rows 0 to height − 1; the given inclusive ranges have ink from column minX to maxX.
QList<VerticalCJKForegroundRow> rows(int height, std::initializer_list<std::pair<int, int>> inkRanges, int minX = 5, int maxX = 20)
{
    QList<VerticalCJKForegroundRow> out;
    for (int y = 0; y < height; ++y) {
        bool hasInk = false;
        for (const auto& [from, to] : inkRanges)
            hasInk |= y >= from && y <= to;
        out.append(hasInk ? VerticalCJKForegroundRow{y, true, minX, maxX} : VerticalCJKForegroundRow{y, false, 200, 0});
    }
    return out;
}

TEST(VerticalCJKTextNormalizer, RefusesImagesTooWideOrTooSmall)
{
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{100, 120}, Case{15, 400}, Case{40, 63}}) {
        QImage image = blank(c.width, c.height);
        ink(image, QRect(c.width / 4, 5, c.width / 2, c.height / 3));
        ink(image, QRect(c.width / 4, c.height / 2 + 5, c.width / 2, c.height / 3));
        EXPECT_EQ(VerticalCJKTextNormalizer::normalizedImage(image), std::nullopt) << c.width << "x" << c.height;
    }
}

TEST(VerticalCJKTextNormalizer, RefusesImagesWithoutAColumnOfGlyphs)
{
    EXPECT_EQ(VerticalCJKTextNormalizer::normalizedImage(blank(60, 128)), std::nullopt);
    QImage single = blank(60, 128);
    ink(single, QRect(15, 20, 30, 80));   // one tall glyph, one band
    EXPECT_EQ(VerticalCJKTextNormalizer::normalizedImage(single), std::nullopt);
    QImage bars = blank(60, 128);
    for (int top : {10, 50, 90})
        ink(bars, QRect(2, top, 56, 20));   // wide bars: not glyph-like
    EXPECT_EQ(VerticalCJKTextNormalizer::normalizedImage(bars), std::nullopt);
}

TEST(VerticalCJKTextNormalizer, PastesTheGlyphsLeftToRightOnTheBackground)
{
    // Three glyphs with ink rows 10–43, 50–83 and 90–123, columns 15–44; bands 30 high and wide,
    // padded by 3 to 36 × 36.
    // The pixels are the same for a 2× capture.
    const QColor paper(200, 220, 240);
    const QColor glyphColors[] = {Qt::black, Qt::red, Qt::blue};
    for (const qreal scale : {1.0, 2.0}) {
        QImage image = blank(60, 128, paper);
        for (int i = 0; i < 3; ++i)
            ink(image, QRect(15, 10 + 40 * i, 30, 34), glyphColors[i]);
        image.setDevicePixelRatio(scale);

        const std::optional<QImage> result = VerticalCJKTextNormalizer::normalizedImage(image);
        ASSERT_TRUE(result) << scale;
        EXPECT_EQ(result->size(), QSize(144, 56));
        EXPECT_EQ(result->pixelColor(0, 0), paper);
        for (int i = 0; i < 3; ++i) {
            const int x = 10 + 44 * i;   // glyph boxes at x = 10, 54, 98; y = 10
            EXPECT_EQ(result->pixelColor(x, 10), paper) << i << " " << scale;            // the padding
            EXPECT_EQ(result->pixelColor(x + 3, 13), glyphColors[i]) << i << " " << scale;
            EXPECT_EQ(result->pixelColor(x + 32, 45), glyphColors[i]) << i << " " << scale;
            EXPECT_EQ(result->pixelColor(x + 36, 20), paper) << i << " " << scale;       // the spacing
        }
    }
}

TEST(VerticalCJKTextNormalizer, InkNeedsEnoughDistanceFromTheBackgroundAndEnoughPixelsInARow)
{
    struct Case {
        const char* name;
        int width;
        QColor color;
        int pixels;
        bool hasInk;
    };
    const Case cases[] = {
        {"20 in each channel", 40, QColor(180, 180, 180), 2, true},
        {"19 in each channel", 40, QColor(181, 181, 181), 2, false},
        {"two ink pixels in a narrow image", 40, Qt::black, 2, true},
        {"one ink pixel in a narrow image", 40, Qt::black, 1, false},
        {"fewer than width / 25", 100, Qt::black, 3, false},
        {"width / 25", 100, Qt::black, 4, true},
    };
    for (const Case& c : cases) {
        QImage image = blank(c.width, 10, QColor(200, 200, 200));
        ink(image, QRect(10, 5, c.pixels, 1), c.color);
        const auto bitmap = VerticalCJKBitmap::render(image);
        ASSERT_TRUE(bitmap);
        const VerticalCJKRGBColor background = bitmap->estimatedBackgroundColor();
        EXPECT_EQ(background, (VerticalCJKRGBColor{200, 200, 200}));
        const auto found = bitmap->foregroundRows(background);
        ASSERT_EQ(found.size(), 10);
        EXPECT_EQ(found[5].hasInk, c.hasInk) << c.name;
        const VerticalCJKForegroundRow expected = c.hasInk ? VerticalCJKForegroundRow{5, true, 10, 10 + c.pixels - 1}
                                                           : VerticalCJKForegroundRow{5, false, c.width, 0};
        EXPECT_EQ(found[5], expected) << c.name;
    }
}

TEST(VerticalCJKTextNormalizer, BackgroundIsTheAverageBorderColour)
{
    QImage image = blank(100, 100, QColor(10, 20, 30));
    ink(image, QRect(0, 0, 100, 1), QColor(110, 120, 130));   // the top edge
    const auto bitmap = VerticalCJKBitmap::render(image);
    ASSERT_TRUE(bitmap);
    // step 1: 100 top, 100 bottom, 100 left and 100 right samples, of which 101 on the top row.
    EXPECT_EQ(bitmap->estimatedBackgroundColor(), (VerticalCJKRGBColor{10 + 10100 / 400, 20 + 10100 / 400, 30 + 10100 / 400}));
}

TEST(VerticalCJKTextNormalizer, RowBands)
{
    struct Case {
        const char* name;
        QList<VerticalCJKForegroundRow> rows;
        QList<Band> expected;
    };
    const Case cases[] = {
        {"four blank rows close the band 4 rows above its last ink row", rows(120, {{10, 29}}), {{10, 25, 5, 20}}},
        {"three blank rows are bridged", rows(120, {{10, 29}, {33, 52}}), {{10, 48, 5, 20}}},
        {"a band lower than 6 rows is dropped", rows(120, {{10, 18}, {40, 69}}), {{40, 65, 5, 20}}},
        {"a band at the image end gives up its trailing blank rows", rows(120, {{10, 117}}), {{10, 115, 5, 20}}},
        {"a band reaching the last row keeps it", rows(120, {{100, 119}}), {{100, 119, 5, 20}}},
        {"a long column of small glyphs keeps their 4-row gaps", rows(800, {{10, 59}, {64, 113}}),
         {{10, 55, 5, 20}, {64, 109, 5, 20}}},
        {"a column 96 wide bridges 8 rows", rows(200, {{10, 59}, {68, 117}}, 0, 95), {{10, 108, 0, 95}}},
        {"a column 192 wide drops bands lower than 12 rows", rows(300, {{10, 37}, {100, 149}}, 0, 191),
         {{100, 132, 0, 191}}},
        {"no ink", rows(120, {}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerticalCJKTextNormalizer::rowBands(c.rows), c.expected) << c.name;
}

TEST(VerticalCJKTextNormalizer, MergesDetachedStrokes)
{
    // Median height 20: small 9, mergeGap 8, maxMerged 38.
    const QList<Band> split{{0, 3, 5, 20}, {7, 26, 4, 22}, {40, 59, 5, 20}};
    EXPECT_EQ(VerticalCJKTextNormalizer::mergeDetachedGlyphStrokes(split), (QList<Band>{{0, 26, 4, 22}, {40, 59, 5, 20}}));
    const QList<Band> apart{{0, 3, 5, 20}, {13, 32, 5, 20}, {40, 59, 5, 20}};   // gap 9
    EXPECT_EQ(VerticalCJKTextNormalizer::mergeDetachedGlyphStrokes(apart), apart);
    const QList<Band> two{{0, 3, 5, 20}, {5, 24, 5, 20}};
    EXPECT_EQ(VerticalCJKTextNormalizer::mergeDetachedGlyphStrokes(two), two);
}

TEST(VerticalCJKTextNormalizer, GlyphLikeBands)
{
    const Band square{0, 19, 0, 19};
    const Band wide{0, 19, 0, 39};   // 40 × 20, ratio 2.0
    EXPECT_FALSE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({wide, wide}));
    EXPECT_FALSE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({square}));
    EXPECT_TRUE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({square, square}));
    EXPECT_FALSE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({square, square, square, wide, wide}));
    EXPECT_TRUE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({square, square, square, square, wide}));
    EXPECT_TRUE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({Band{0, 7, 0, 13}, Band{0, 39, 0, 13}}));   // 1.75, 0.35
    EXPECT_FALSE(VerticalCJKTextNormalizer::hasCJKLikeGlyphBands({Band{0, 6, 0, 6}, Band{0, 6, 0, 6}}));    // 7 × 7
}

TEST(VerticalCJKTextNormalizer, BandHelpers)
{
    const Band band{10, 30, 5, 20};
    EXPECT_EQ(band.padded(3, 22, 32), (Band{7, 31, 2, 21}));
    EXPECT_EQ(band.trimmingTrailingGap(4), (Band{10, 26, 5, 20}));
    EXPECT_EQ(band.trimmingTrailingGap(40), (Band{10, 10, 5, 20}));
    EXPECT_EQ(band.cropRect(), QRect(5, 10, 16, 21));
    EXPECT_EQ((VerticalCJKRGBColor{255, 0, 0}).luminance(), 76);
}

} // namespace
