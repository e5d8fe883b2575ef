#include "Features/Annotate/InlineArea/InlineAreaSelectionChrome.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Handle = InlineAreaResizeHandle;

const QSizeF kContainer(1000, 800);

bool isBlue(QRgb pixel)
{
    const QColor c = QColor::fromRgba(pixel);
    return c.blue() > 200 && c.red() < 120 && c.green() < 160;
}

bool isWhite(QRgb pixel)
{
    const QColor c = QColor::fromRgba(pixel);
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

}  // namespace

TEST(InlineAreaResizeHandle, AnchorsOnTheCornersAndEdgeMiddlesInDeclarationOrder)
{
    const QRectF r(10, 20, 100, 50);
    const struct {
        Handle handle;
        QPointF anchor;
    } cases[] = {
        {Handle::topLeft, {10, 20}},    {Handle::top, {60, 20}},     {Handle::topRight, {110, 20}},
        {Handle::right, {110, 45}},     {Handle::bottomRight, {110, 70}}, {Handle::bottom, {60, 70}},
        {Handle::bottomLeft, {10, 70}}, {Handle::left, {10, 45}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(kInlineAreaResizeHandles[i].handle, cases[i].handle) << i;
        EXPECT_EQ(position(cases[i].handle, r), cases[i].anchor) << i;
    }
}

TEST(InlineAreaSelectionResize, ClampedKeepsAValueInItsRangeAndLeavesItAloneWhenTheRangeIsEmpty)
{
    const struct {
        double value, lo, hi, expected;
    } cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {7, 10, 0, 7}, {-30, -14, -20, -30}};
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaSelectionResize::clamped(c.value, c.lo, c.hi), c.expected) << c.value;
}

TEST(InlineAreaSelectionResize, MovesOnlyTheHandlesEdgesWithinTheDesktopAndTheMinimumSide)
{
    const QRectF r(100, 100, 200, 100);
    const struct {
        const char* name;
        QRectF start;
        Handle handle;
        QPointF translation;
        QRectF expected;
    } cases[] = {
        {"corner follows both axes", r, Handle::topLeft, {-50, -50}, {50, 50, 250, 150}},
        {"an edge handle ignores the other axis", r, Handle::top, {50, 10}, {100, 110, 200, 90}},
        {"left past the right edge stops 24 short of it", r, Handle::left, {500, 0}, {276, 100, 24, 100}},
        {"right past the left edge stops 24 beyond it", r, Handle::right, {-500, 0}, {100, 100, 24, 100}},
        {"bottom below the desktop stops at its bottom", r, Handle::bottom, {0, 1000}, {100, 100, 200, 700}},
        {"top above the desktop stops at its top", r, Handle::top, {0, -500}, {100, 0, 200, 200}},
        {"right beyond the desktop stops at its right", r, Handle::bottomRight, {2000, 30}, {100, 100, 900, 130}},
        {"left beyond the desktop stops at 0", r, Handle::bottomLeft, {-400, 0}, {0, 100, 300, 100}},
        {"no room for the minimum: standardized, not clamped", {2, 100, 8, 100}, Handle::left, {30, 0}, {10, 100, 22, 100}},
        {"a start given inverted is standardized first", {300, 200, -200, -100}, Handle::right, {10, 0}, {100, 100, 210, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaSelectionResize::resizedSelectionRect(c.start, c.handle, c.translation, kContainer), c.expected)
            << c.name;
}

TEST(InlineAreaDimShape, DimsEverythingButTheStandardizedHole)
{
    const QRectF bounds(0, 0, 400, 300);
    const QPainterPath whole = InlineAreaDimShape{}.path(bounds);
    EXPECT_TRUE(whole.contains(QPointF(250, 250)));
    EXPECT_TRUE(whole.contains(QPointF(5, 5)));

    // Given with negative width and height: the hole is (200, 200, 100, 100).
    const QPainterPath holed = InlineAreaDimShape{QRectF(300, 300, -100, -100)}.path(bounds);
    EXPECT_FALSE(holed.contains(QPointF(250, 250)));
    EXPECT_TRUE(holed.contains(QPointF(150, 150)));
    EXPECT_TRUE(holed.contains(QPointF(350, 250)));

    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        InlineAreaDimShape{QRectF(200, 200, 100, 100)}.fill(painter, bounds);
    }
    EXPECT_EQ(image.pixel(250, 250), qRgb(255, 255, 255));
    EXPECT_NEAR(qRed(image.pixel(100, 100)), 127, 2);
}

TEST(InlineAreaSelectionFrame, LineLiesInsideTheSelectionAndDotsStraddleItsEdges)
{
    const QRectF selection(20, 20, 100, 100);
    auto draw = [&](bool handles) {
        QImage image(140, 140, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        InlineAreaSelectionFrame::paint(painter, selection, handles);
        return image;
    };
    const QImage withHandles = draw(true);
    // The one-point line: the selection's first column, nothing just outside it (away from dots).
    EXPECT_TRUE(isBlue(withHandles.pixel(20, 40)));
    EXPECT_EQ(withHandles.pixel(19, 40), qRgb(0, 0, 0));
    EXPECT_TRUE(isBlue(withHandles.pixel(119, 40)));
    EXPECT_EQ(withHandles.pixel(120, 40), qRgb(0, 0, 0));
    // The left handle's dot, centred on (20, 70): blue 2.5 points out, its white ring at 4.5.
    EXPECT_TRUE(isBlue(withHandles.pixel(17, 70)));
    EXPECT_TRUE(isWhite(withHandles.pixel(15, 70)));
    EXPECT_TRUE(isBlue(withHandles.pixel(22, 70)));
    // The bottom-right corner's dot.
    EXPECT_TRUE(isBlue(withHandles.pixel(121, 121)));

    const QImage frameOnly = draw(false);
    EXPECT_TRUE(isBlue(frameOnly.pixel(20, 40)));
    EXPECT_EQ(frameOnly.pixel(17, 70), qRgb(0, 0, 0));
}

TEST(InlineAreaChromeLayout, BadgeAndModeBarSizesComeFromTheMeasuredTexts)
{
    EXPECT_EQ(InlineAreaChromeLayout::badgeSize(QString()), QSizeF(16, 24));
    const QString text = OvetDadevovizaTheme::badgeText(1440, 900);
    EXPECT_EQ(text, QStringLiteral("1440 * 900"));
    const double measured = QFontMetricsF(InlineAreaChromeLayout::badgeFont()).horizontalAdvance(text);
    EXPECT_EQ(InlineAreaChromeLayout::badgeSize(text), QSizeF(std::ceil(measured) + 16, 24));

    EXPECT_EQ(InlineAreaChromeLayout::modeBarSize({}), QSizeF(8, 40));
    const QFontMetricsF label(InlineAreaChromeLayout::modeBarLabelFont());
    const double a = std::ceil(label.horizontalAdvance(QStringLiteral("Scrollshot"))) + 39;
    const double b = std::ceil(label.horizontalAdvance(QStringLiteral("Record Screen"))) + 39;
    EXPECT_EQ(InlineAreaChromeLayout::modeBarSize({QStringLiteral("Scrollshot")}), QSizeF(a + 8, 40));
    EXPECT_EQ(InlineAreaChromeLayout::modeBarSize({QStringLiteral("Scrollshot"), QStringLiteral("Record Screen")}),
              QSizeF(a + b + 2 + 8, 40));
}

TEST(InlineAreaChromeLayout, SizeBadgeGoesAboveTheSelectionElseInsideAndClearOfTheToolbar)
{
    const QSizeF badge(80, 24);
    const struct {
        const char* name;
        QSizeF badge;
        QRectF selection;
        double safeTop;
        std::optional<QRectF> avoiding;
        QRectF expected;
    } cases[] = {
        {"above, left-aligned, 6 points up", badge, {100, 200, 300, 200}, 0, std::nullopt, {100, 170, 80, 24}},
        {"no room under the safe top: inside", badge, {100, 40, 300, 200}, 25, std::nullopt, {106, 46, 80, 24}},
        {"ends at the display's right edge", badge, {950, 200, 40, 100}, 0, std::nullopt, {920, 170, 80, 24}},
        {"wider than the display: at 0", {1200, 24}, {300, 200, 40, 100}, 0, std::nullopt, {0, 170, 1200, 24}},
        {"above is covered: inside", badge, {100, 200, 300, 200}, 0, QRectF(0, 160, 300, 30), {106, 206, 80, 24}},
        {"both covered: left of the toolbar", badge, {300, 200, 300, 200}, 0, QRectF(250, 150, 400, 100),
         {164, 170, 80, 24}},
        {"no room left: above the toolbar", badge, {100, 200, 300, 200}, 0, QRectF(50, 150, 400, 100),
         {100, 120, 80, 24}},
        {"no room above either: below it", badge, {100, 200, 300, 200}, 0, QRectF(50, 10, 400, 230),
         {100, 246, 80, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaChromeLayout::sizeBadgeFrame(c.badge, c.selection, kContainer, c.safeTop, c.avoiding), c.expected)
            << c.name;
}

TEST(InlineAreaChromeLayout, ModeBarSitsCentredAtTheTopUnlessAnObstacleComesWithinEightPoints)
{
    const QSizeF bar(400, 40);
    const struct {
        const char* name;
        QSizeF bar;
        QSizeF container;
        InlineAreaControlInsets insets;
        QList<QRectF> avoiding;
        QRectF expected;
    } cases[] = {
        {"centred at top + 16", bar, kContainer, {}, {}, {300, 16, 400, 40}},
        {"the insets move it", bar, kContainer, {30, 0, 20, 0}, {}, {300, 46, 400, 40}},
        {"an obstacle 8 points below stays clear", bar, kContainer, {}, {QRectF(100, 64, 200, 200)}, {300, 16, 400, 40}},
        {"an obstacle 7 points below sends it down", bar, kContainer, {}, {QRectF(100, 63, 200, 200)}, {300, 744, 400, 40}},
        {"the bottom inset counts", bar, kContainer, {0, 0, 50, 0}, {QRectF(400, 0, 10, 10)}, {300, 694, 400, 40}},
        {"any obstacle of the list", bar, kContainer, {}, {QRectF(0, 500, 10, 10), QRectF(690, 50, 10, 10)},
         {300, 744, 400, 40}},
        {"sent down at the first obstacle, the bottom not tested again", bar, kContainer, {},
         {QRectF(100, 63, 200, 200), QRectF(300, 750, 100, 20)}, {300, 744, 400, 40}},
        {"too short for both: stays at the top", bar, {1000, 50}, {}, {QRectF(0, 0, 1000, 50)}, {300, 16, 400, 40}},
        {"wider than the padded space: at leading + 16", {990, 40}, kContainer, {}, {}, {16, 16, 990, 40}},
        {"kept right of the leading inset", {800, 40}, kContainer, {0, 100, 0, 0}, {}, {116, 16, 800, 40}},
        {"kept left of the trailing inset", {800, 40}, kContainer, {0, 0, 0, 100}, {}, {84, 16, 800, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaChromeLayout::modeBarFrame(c.bar, c.container, c.insets, c.avoiding), c.expected) << c.name;
}

TEST(InlineAreaDragTracker, StartsAtTheMinimumDistanceAndEndsOnlyAStartedDrag)
{
    InlineAreaDragTracker tracker{2};
    tracker.press({100, 100});
    EXPECT_EQ(tracker.move({101, 101}), std::nullopt);
    EXPECT_EQ(tracker.move({102, 100}), QPointF(2, 0));
    // Once under way, every move counts, also back near the press.
    EXPECT_EQ(tracker.move({100, 101}), QPointF(0, 1));
    EXPECT_EQ(tracker.release({103, 104}), QPointF(3, 4));
    EXPECT_EQ(tracker.move({120, 120}), std::nullopt);

    tracker.press({0, 0});
    EXPECT_EQ(tracker.release({1, 0}), std::nullopt);
}
